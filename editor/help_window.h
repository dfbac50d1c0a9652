#pragma once
// The help pages of the program folder's help/ folder, shown in a window of their own
// (the desktop has no compiled help viewer here). Links between the pages work.
#include <QWidget>
#include <filesystem>

class QTextBrowser;

namespace editor {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowPage(const std::filesystem::path& page);
    QString PageTitle() const;

private:
    QTextBrowser* browser;
};

} // namespace editor
