/*
 * Paints the element picture enlarged on white with a grey frame; SetPicture only stores the image
 * and schedules the repaint, and a null image leaves just the frame on white.
 */
#include "editor/picture_panel.h"

#include "editor/grid_geometry.h"

#include <QPainter>

namespace editor {

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
}

void PicturePanel::SetPicture(const QImage& image) {
    picture = image;
    update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
    using geometry::PictureScale;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!picture.isNull()) {
        // Nearest-neighbour scaling keeps every picture pixel a sharp 3 x 3 block.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(0, 0, picture.width() * PictureScale, picture.height() * PictureScale),
                          picture);
    }
    painter.setPen(QColor(0xB0, 0xB0, 0xB0));
    // One pixel less, because drawRect with a one-pixel pen reaches one pixel beyond the
    // rectangle's width and height.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace editor
