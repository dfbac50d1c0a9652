#include "generator/core/bus_picture/qpainter_bus_canvas.h"

#include "platform/cp1252.h"

#include <QPen>
#include <new>

namespace core {

namespace {

QImage NeuesBild(int breite, int hoehe) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    // Qt answers a picture it has no memory for with an empty one, which a painter would silently
    // not draw on.
    if (bild.isNull()) throw std::bad_alloc();
    return bild;
}

} // namespace

QPainterBusCanvas::QPainterBusCanvas(int breite, int hoehe, BusBreitenTabelle* breiten)
    : metrik(breiten), bild(NeuesBild(breite, hoehe)) {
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
    painter->drawText(QPoint(x, y + metrik.Oberlaenge(schrift)), platform::FromCp1252(text));
    painter->setPen(linienStift);
}

int QPainterBusCanvas::TextBreite(const std::string& text) {
    return metrik.Breite(schrift, text);
}

void QPainterBusCanvas::Zeichnen(int x, int y, const QImage& zeichnung) {
    painter->drawImage(QPoint(x, y), Gezeichnet(zeichnung));
}

const QImage& QPainterBusCanvas::Gezeichnet(const QImage& zeichnung) {
    if (zeichnung.format() == QImage::Format_RGB32 ||
        zeichnung.format() == QImage::Format_ARGB32_Premultiplied)
        return zeichnung;
    // The element pictures are 8-bit; drawn as they are, the paint engine converts them for each
    // print on threads of its own and waits for them, which never ends in a process that cannot
    // start a thread. Converted once here, by hand, and then only copied.
    auto [it, neu] = gezeichnet.try_emplace(zeichnung.cacheKey());
    if (!neu) return it->second;
    QImage& ziel = it->second;
    if (zeichnung.format() == QImage::Format_Indexed8 && !zeichnung.colorTable().isEmpty()) {
        const QList<QRgb> farben = zeichnung.colorTable();
        ziel = QImage(zeichnung.size(), QImage::Format_ARGB32_Premultiplied);
        if (ziel.isNull() && !zeichnung.isNull()) {
            gezeichnet.erase(it);
            throw std::bad_alloc();
        }
        for (int y = 0; y < zeichnung.height(); ++y) {
            const uchar* quelle = zeichnung.constScanLine(y);
            auto* zeile = reinterpret_cast<QRgb*>(ziel.scanLine(y));
            for (int x = 0; x < zeichnung.width(); ++x)
                zeile[x] = quelle[x] < farben.size() ? qPremultiply(farben[quelle[x]]) : 0;
        }
    } else {
        ziel = zeichnung.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return ziel;
}

QImage QPainterBusCanvas::Bild() {
    painter->end();
    // Handed over, not copied; the next page starts with Fuellen, so the new picture needs no
    // filling of its own.
    QImage fertig = std::move(bild);
    bild = NeuesBild(fertig.width(), fertig.height());
    painter->begin(&bild);
    Anwenden();
    return fertig;
}

} // namespace core
