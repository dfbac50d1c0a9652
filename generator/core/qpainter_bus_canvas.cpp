/*
 * Draws on an in-memory image through one QPainter that stays open between calls. Pen, font,
 * colour and position are kept as members, and Anwenden hands pen and font to the painter at the
 * start, on a change of pen and after Bild has restarted it. Position and colour are read only
 * when a line or a text is drawn.
 */
#include "generator/core/qpainter_bus_canvas.h"

#include "platform/cp1252.h"

#include <QPen>

namespace core {

QPainterBusCanvas::QPainterBusCanvas(int breite, int hoehe) : bild(breite, hoehe, QImage::Format_RGB32) {
    // A new QImage has uninitialised pixels, so it is filled before anything draws.
    bild.fill(Qt::white);
    painter = std::make_unique<QPainter>(&bild);
    Anwenden();
}

QPainterBusCanvas::~QPainterBusCanvas() = default;

void QPainterBusCanvas::Anwenden() {
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black);
    if (stift == BusStift::Durchgezogen) {
        pen.setWidth(2);
        pen.setStyle(Qt::SolidLine);
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        // A bitmap canvas' dotted cosmetic pen: three pixels on, three off.
        pen.setWidth(1);
        // The pattern counts in pen widths, so width 1 makes its numbers pixels; a square cap
        // would lengthen each dash into the gaps.
        pen.setDashPattern({3, 3});
        pen.setCapStyle(Qt::FlatCap);
    }
    painter->setPen(pen);
    painter->setFont(BusFont(schrift));
}

void QPainterBusCanvas::Fuellen() {
    painter->fillRect(bild.rect(), Qt::white);
}

void QPainterBusCanvas::SetStift(BusStift neu) {
    stift = neu;
    Anwenden();
}

void QPainterBusCanvas::MoveTo(int x, int y) {
    position = QPoint(x, y);
}

void QPainterBusCanvas::LineTo(int x, int y) {
    const QPoint ziel(x, y);
    // A bitmap canvas leaves out a line's last pixel, so a line of no length draws nothing.
    if (ziel != position) painter->drawLine(position, ziel);
    position = ziel;
}

void QPainterBusCanvas::SetSchrift(BusSchrift neu) {
    schrift = neu;
    painter->setFont(BusFont(schrift));
}

void QPainterBusCanvas::SetFarbe(BusFarbe neu) {
    farbe = neu;
}

void QPainterBusCanvas::TextOut(int x, int y, const std::string& text) {
    if (text.empty()) return;
    const QPen linienStift = painter->pen();
    painter->setPen(farbe == BusFarbe::Gruen ? QColor(0, 128, 0) : QColor(Qt::black));
    // drawText takes the baseline, so the font's Oberlaenge is added to y, the top of the text.
    // The line pen is put back afterwards, or the next LineTo would draw in the text's colour.
    painter->drawText(QPoint(x, y + metrik.Oberlaenge(schrift)), platform::FromCp1252(text));
    painter->setPen(linienStift);
}

int QPainterBusCanvas::TextBreite(const std::string& text) {
    return metrik.Breite(schrift, text);
}

void QPainterBusCanvas::Zeichnen(int x, int y, const QImage& zeichnung) {
    painter->drawImage(QPoint(x, y), zeichnung);
}

QImage QPainterBusCanvas::Bild() {
    // Ending the painter completes the drawing before the copy; begin resets its settings to
    // defaults, hence Anwenden.
    painter->end();
    QImage kopie = bild.copy();
    painter->begin(&bild);
    Anwenden();
    return kopie;
}

} // namespace core
