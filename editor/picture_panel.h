#pragma once
// Image1: the element picture three times its size from the top left, on a cleared area.
#include <QImage>
#include <QWidget>

namespace editor {

class PicturePanel : public QWidget {
public:
    explicit PicturePanel(QWidget* parent);
    void SetPicture(const QImage& image);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage picture;
};

} // namespace editor
