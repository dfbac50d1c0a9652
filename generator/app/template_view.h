#pragma once
// A page template drawn on screen from the same objects the document prints: frames, shapes,
// pictures and texts at their template places, scaled to the widget. Texts the run fills are
// drawn grey, fixed texts black (or in their colour).
#include <QWidget>
#include <string>

namespace core {
class PageTemplates;
}

namespace app {

class TemplateView : public QWidget {
    Q_OBJECT
public:
    TemplateView(const core::PageTemplates& templates, std::string pageName, QWidget* parent = nullptr);
    const std::string& PageName() const { return pageName; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const core::PageTemplates& templates;
    std::string pageName;
};

} // namespace app
