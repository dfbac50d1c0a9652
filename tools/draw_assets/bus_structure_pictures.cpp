/*
 * Paints five square pictures of how elements hang on a bus and stores them as BMP files in the
 * Module folder below the given data folder. Small helpers draw the parts, Ring and Stiche join
 * them into a layout, and the title goes on last, below the drawing. Painting order matters: the
 * lines come first, then the white-filled elements, which hide the line beneath them. The helpers
 * leave their pen and brush set in the shared painter, so each one sets what it needs before
 * drawing.
 */
#include "tools/draw_assets/bus_structure_pictures.h"

#include "tools/draw_assets/canvas.h"

#include <QPolygonF>
#include <vector>

namespace tools {

namespace {

constexpr int kGroesse = 313;
// The right edge lies at x 82 (18 + 64); every connection line starts there, so a shifted module
// takes the line starts with it, but not the fixed corner points at x 110.
const QRectF kModul(18, 118, 64, 92);
constexpr double kA1 = 138; // y of the first connection's a/b pair
constexpr double kA2 = 190; // y of the second connection

void Modul(QPainter& p) {
    p.setPen(Stift(kSchwarz));
    p.setBrush(kHellgrau);
    p.drawRect(kModul);
    TextMitte(p, QRectF(kModul.left(), kModul.top() + 30, kModul.width(), 30), QStringLiteral("LSN"),
              Schrift(16, true));
    p.setPen(Stift(kSchwarz, kFein));
    p.setBrush(kWeiss);
    for (double y : {kA1, kA2})
        p.drawRect(QRectF(kModul.right() - 10, y - 6, 10, 12));
    // Font and pen go back to what they were; without this the bold digit font would stay in the
    // painter.
    p.save();
    p.setFont(Schrift(10, true));
    p.setPen(kSchwarz);
    p.drawText(QPointF(kModul.left() + 6, kA1 + 4), QStringLiteral("1"));
    p.drawText(QPointF(kModul.left() + 6, kA2 + 4), QStringLiteral("2"));
    p.restore();
}

void Linie(QPainter& p, const std::vector<QPointF>& punkte) {
    p.setPen(Stift(kSchwarz));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(punkte.data(), static_cast<int>(punkte.size()));
}

// The white fill covers the bus line, so this has to run after Linie, or the line would cross the
// circle.
void Element(QPainter& p, const QPointF& m) {
    p.setPen(Stift(kRot));
    p.setBrush(kWeiss);
    p.drawEllipse(m, 8, 8);
}

// Elements evenly along a straight segment, leaving its ends free.
void Elemente(QPainter& p, const QPointF& a, const QPointF& b, int anzahl) {
    // Dividing by anzahl + 1 keeps both ends free: four elements from x 110 to 290 sit 36 apart,
    // at 146, 182, 218 and 254. The cast to double prevents an integer division that would put
    // them all on a.
    for (int i = 1; i <= anzahl; ++i)
        Element(p, a + (b - a) * (double(i) / (anzahl + 1)));
}

void Ende(QPainter& p, const QPointF& m) {
    // End of a stub: a short bar across the line.
    p.setPen(Stift(kSchwarz, 3));
    p.drawLine(m + QPointF(-7, 0), m + QPointF(7, 0));
}

void Titel(QPainter& p, const QString& text) {
    TextMitte(p, QRectF(0, 270, kGroesse, 30), text, Schrift(15, true));
}

// A negative laenge makes the branch run upwards: from y 250 with -80 it ends at y 170. The dot at
// von marks the junction on the line already drawn.
void TAbzweig(QPainter& p, const QPointF& von, double laenge, int elemente) {
    const QPointF bis = von + QPointF(0, laenge);
    Linie(p, {von, bis});
    p.setPen(Qt::NoPen);
    p.setBrush(kSchwarz);
    p.drawEllipse(von, 3.5, 3.5);
    Elemente(p, von, bis, elemente);
    Ende(p, bis);
}

void Ring(QPainter& p, bool tAbzweige) {
    Modul(p);
    const std::vector<QPointF> ring = {
        {kModul.right(), kA1}, {110, kA1}, {110, 40}, {290, 40}, {290, 250}, {110, 250}, {110, kA2},
        {kModul.right(), kA2}};
    Linie(p, ring);
    Elemente(p, {110, 40}, {290, 40}, 4);
    Elemente(p, {290, 40}, {290, 250}, 3);
    Elemente(p, {290, 250}, {110, 250}, 4);
    if (tAbzweige) {
        // The tap at x 200 falls midway between the elements at 182 and 218. The two branches end
        // at y 120 and y 170, so they do not meet inside the ring.
        TAbzweig(p, {200, 40}, 80, 2);
        TAbzweig(p, {200, 250}, -80, 2);
    }
}

void Stiche(QPainter& p, bool tAbzweige) {
    Modul(p);
    const std::vector<QPointF> stich1 = {{kModul.right(), kA1}, {110, kA1}, {110, 60}, {290, 60}};
    const std::vector<QPointF> stich2 = {{kModul.right(), kA2}, {110, kA2}, {110, 240}, {290, 240}};
    Linie(p, stich1);
    Linie(p, stich2);
    Elemente(p, {110, 60}, {290, 60}, 4);
    Elemente(p, {110, 240}, {290, 240}, 4);
    Ende(p, {290, 60});
    Ende(p, {290, 240});
    if (tAbzweige) {
        // Between two elements, as on the ring: at x 182 the tap sat on an element's circle.
        TAbzweig(p, {200, 60}, 70, 2);
        TAbzweig(p, {200, 240}, -70, 2);
    }
}

} // namespace

void BusstrukturBilderSchreiben(const std::filesystem::path& datenOrdner) {
    const std::filesystem::path ordner = datenOrdner / "Module";
    auto bild = [](const std::function<void(QPainter&)>& zeichnen) {
        return Zeichnen(kGroesse, kGroesse, zeichnen);
    };
    Speichern8Bit(bild([](QPainter& p) {
                      Ring(p, false);
                      Titel(p, QStringLiteral("Ring"));
                  }),
                  ordner / "LSNAnschlRing.bmp");
    Speichern8Bit(bild([](QPainter& p) {
                      Stiche(p, false);
                      Titel(p, QStringLiteral("Stichleitungen"));
                  }),
                  ordner / "LSNAnschl2Stich.bmp");
    Speichern24Bit(bild([](QPainter& p) {
                       Ring(p, true);
                       Titel(p, QStringLiteral("Ring mit T-Abzweigen"));
                   }),
                   ordner / "LSNAnschlTTap.bmp");
    Speichern24Bit(bild([](QPainter& p) {
                       Stiche(p, true);
                       Titel(p, QStringLiteral("Stiche mit T-Abzweigen"));
                   }),
                   ordner / "LSNAnschlTTapStich.bmp");
    // Only the first connection is wired here, with neither end bar nor taps, so it is put
    // together from the parts instead of calling Stiche.
    Speichern24Bit(bild([](QPainter& p) {
                       Modul(p);
                       Linie(p, {{kModul.right(), kA1}, {110, kA1}, {110, 60}, {290, 60}});
                       Elemente(p, {110, 60}, {290, 60}, 4);
                       Titel(p, QStringLiteral("Busstruktur"));
                   }),
                   ordner / "Vorlage_Busstruktur.bmp");
}

} // namespace tools
