/*
 * Draws the program's icons with QPainter at run time. The paint functions take a side length s
 * and place their shapes by fractions of it, so one drawing serves every size. MakeIcon runs such
 * a function once per size on a transparent pixmap and gathers the results in a QIcon, from which
 * Qt picks the fitting one. The two public functions only wrap a paint function in a lambda.
 * QPixmap needs the application object, so they must not be called before it exists.
 */
#include "generator/app/program_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace app {

namespace {

const QColor kRed(196, 30, 36);
const QColor kDark(60, 60, 60);

// A document page with a folded corner and a red flame-like stripe: the generated documentation.
void PaintGenerator(QPainter& p, double s) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    page.moveTo(0.18 * s, 0.06 * s);
    page.lineTo(0.64 * s, 0.06 * s);
    page.lineTo(0.84 * s, 0.26 * s);
    page.lineTo(0.84 * s, 0.94 * s);
    page.lineTo(0.18 * s, 0.94 * s);
    page.closeSubpath();
    // The outline is a thirty-second of the side but at least one pixel: at size 16 the quotient
    // 0.5 is raised to 1, at 128 it is 4.
    p.setPen(QPen(kDark, std::max(1.0, s / 32)));
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(0.64 * s, 0.06 * s);
    fold.lineTo(0.64 * s, 0.26 * s);
    fold.lineTo(0.84 * s, 0.26 * s);
    p.setBrush(QColor(225, 225, 225));
    p.drawPath(fold);
    // Without this the dark outline pen of the page would still frame the stripe.
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(0.18 * s, 0.30 * s, 0.66 * s, 0.14 * s));
    p.setPen(QPen(QColor(120, 120, 120), std::max(1.0, s / 40)));
    for (double y : {0.56, 0.68, 0.80})
        p.drawLine(QPointF(0.28 * s, y * s), QPointF(0.74 * s, y * s));
    // A small panel symbol: the fire alarm network the page documents.
    p.setPen(QPen(kDark, std::max(1.0, s / 40)));
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(0.30 * s, 0.37 * s), 0.05 * s, 0.05 * s);
}

void PaintGlyph(QPainter& p, ToolGlyph glyph, double s) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = std::max(1.0, s / 14);
    switch (glyph) {
    case ToolGlyph::Open: {
        p.setPen(QPen(QColor(150, 110, 20), w));
        p.setBrush(QColor(240, 200, 90));
        QPainterPath folder;
        folder.moveTo(0.08 * s, 0.25 * s);
        folder.lineTo(0.38 * s, 0.25 * s);
        folder.lineTo(0.46 * s, 0.34 * s);
        folder.lineTo(0.90 * s, 0.34 * s);
        folder.lineTo(0.90 * s, 0.82 * s);
        folder.lineTo(0.08 * s, 0.82 * s);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case ToolGlyph::Pdf:
        PaintGenerator(p, s);
        break;
    case ToolGlyph::Help: {
        p.setPen(QPen(QColor(30, 90, 170), w));
        p.setBrush(QColor(70, 130, 210));
        p.drawEllipse(QRectF(0.08 * s, 0.08 * s, 0.84 * s, 0.84 * s));
        QFont font;
        font.setBold(true);
        // Tied to the side, not to the system font: at size 32 the product 19.84 is cut to 19
        // pixels.
        font.setPixelSize(static_cast<int>(0.62 * s));
        p.setFont(font);
        // Text takes its colour from the pen, which until here is the blue of the circle's edge.
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case ToolGlyph::Quit: {
        p.setPen(QPen(kDark, w));
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(0.12 * s, 0.10 * s, 0.46 * s, 0.80 * s));
        // The round caps close the arrow's tip, where the three lines meet at (0.90, 0.50).
        p.setPen(QPen(kRed, 1.6 * w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.42 * s, 0.50 * s), QPointF(0.90 * s, 0.50 * s));
        p.drawLine(QPointF(0.74 * s, 0.34 * s), QPointF(0.90 * s, 0.50 * s));
        p.drawLine(QPointF(0.74 * s, 0.66 * s), QPointF(0.90 * s, 0.50 * s));
        break;
    }
    }
}

template <typename Paint> QIcon MakeIcon(Paint paint) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(painter, double(size));
        // Ends the painting before the icon takes the pixmap, so no painter is active on it while
        // it is handed over.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon GeneratorIcon() {
    return MakeIcon([](QPainter& p, double s) { PaintGenerator(p, s); });
}

QIcon ToolIcon(ToolGlyph glyph) {
    return MakeIcon([glyph](QPainter& p, double s) { PaintGlyph(p, glyph, s); });
}

} // namespace app
