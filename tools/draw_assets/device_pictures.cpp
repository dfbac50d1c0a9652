/*
 * Draws the device pictures for the node pages, the cover and the network page, plus the logo, and
 * stores them below the data folder. The large devices are drawn into a rectangle given by the
 * caller, and Zentrale and Bedienterminal both embed the same operating unit through Bedienfeld.
 * The small network pictures have fixed coordinates of their own, except the computer, where
 * Rechner is simply called with a small rectangle. Later shapes cover earlier ones, so housings
 * are painted before what sits on them.
 */
#include "tools/draw_assets/device_pictures.h"

#include "tools/draw_assets/canvas.h"

#include <QPainterPath>

namespace tools {

namespace {

// The palette for 8-bit pictures contains neither of these two colours, so there they turn into
// its nearest entry; 24-bit pictures keep them.
const QColor kAmber(230, 150, 0);
const QColor kAnzeige(200, 225, 200);

// A closed outline in fractions of r, starting and ending at the bottom centre. It climbs the left
// side to a small tip, dips into a notch, rises to the main tip at 0.6 of the width and comes down
// the right side. For the rectangle (38, 34, 60, 82) it starts at (68, 116) and the main tip is at
// (74, 34).
QPainterPath Flamme(const QRectF& r) {
    auto pt = [&r](double fx, double fy) {
        return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height());
    };
    QPainterPath f;
    f.moveTo(pt(0.5, 1.0));
    f.cubicTo(pt(0.1, 1.0), pt(0.0, 0.65), pt(0.25, 0.35));
    f.cubicTo(pt(0.27, 0.55), pt(0.35, 0.6), pt(0.4, 0.6));
    f.cubicTo(pt(0.3, 0.35), pt(0.45, 0.15), pt(0.6, 0.0));
    f.cubicTo(pt(0.6, 0.3), pt(0.95, 0.45), pt(0.9, 0.72));
    f.cubicTo(pt(0.88, 0.9), pt(0.72, 1.0), pt(0.5, 1.0));
    return f;
}

// Display, status lamps and a few keys: the operating unit, scaled into r.
void Bedienfeld(QPainter& p, const QRectF& r) {
    // The layout is designed 150 units wide and scaled by width alone; the height of r only sizes
    // the frame. The lowest keys end at unit 74, so r must be at least about half as high as it is
    // wide. The callers use 0.55, which gives 82.5 units.
    const double s = r.width() / 150.0;
    p.setPen(Stift(kSchwarz, kFein));
    p.setBrush(kWeiss);
    p.drawRect(r);
    p.setBrush(kAnzeige);
    p.drawRect(QRectF(r.left() + 10 * s, r.top() + 8 * s, 86 * s, 38 * s));
    p.setPen(Stift(kSchwarz, kFein));
    // The middle line stops at 60 units and the other two at 80, so they read as lines of text.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(r.left() + 16 * s, r.top() + (17 + 10 * i) * s),
                   QPointF(r.left() + (80 - 20 * (i % 2)) * s, r.top() + (17 + 10 * i) * s));
    const QColor lampen[] = {kRot, kAmber, kAmber, kGruen};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(lampen[i]);
        p.drawEllipse(QPointF(r.left() + 108 * s, r.top() + (11 + 10 * i) * s), 3 * s, 3 * s);
    }
    p.setBrush(kHellgrau);
    // Two rows of six: i % 6 is the column and i / 6, an integer division, the row. Key 7 is in
    // column 1 of row 1, at units (25, 66).
    for (int i = 0; i < 12; ++i)
        p.drawRect(
            QRectF(r.left() + (10 + (i % 6) * 15) * s, r.top() + (54 + (i / 6) * 12) * s, 11 * s, 8 * s));
    p.setBrush(kRot);
    p.drawRect(QRectF(r.left() + 104 * s, r.top() + 54 * s, 34 * s, 20 * s));
}

// The panel housing, open, with the operating unit above a rail of plug-in modules.
void Zentrale(QPainter& p, const QRectF& r, bool offen) {
    p.setPen(Stift(kSchwarz));
    p.setBrush(kHellgrau);
    p.drawRoundedRect(r, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kRot);
    // The band is inset by one pixel on either side because the 2-pixel outline reaches that far
    // into the housing.
    p.drawRect(QRectF(r.left() + 1, r.top() + 8, r.width() - 2, 7));
    const QRectF bedien(r.left() + 14, r.top() + 26, r.width() - 28, (r.width() - 28) * 0.55);
    Bedienfeld(p, bedien);
    // The rail takes the height left between the operating unit and the foot. With r 169 wide and
    // 253 high, the unit is 77.55 high and the rail gets 99.45. The offsets are fixed pixels, so a
    // much lower r would leave no room, or even a negative height.
    const double schieneOben = bedien.bottom() + 16;
    const double schieneUnten = r.bottom() - 34;
    p.setPen(Stift(kSchwarz, kFein));
    p.setBrush(offen ? kWeiss : kHellgrau);
    p.drawRect(QRectF(r.left() + 14, schieneOben, r.width() - 28, schieneUnten - schieneOben));
    if (offen) {
        // Six slots of plug-in modules, each with its label strip, lamps and terminals.
        const double breite = (r.width() - 36) / 6.0;
        for (int i = 0; i < 6; ++i) {
            const QRectF m(r.left() + 18 + i * breite, schieneOben + 6, breite - 4,
                           schieneUnten - schieneOben - 12);
            p.setPen(Stift(kSchwarz, kFein));
            p.setBrush(kHellgrau);
            p.drawRect(m);
            // The first two modules get a red strip, the other four a blue one.
            p.setBrush(i < 2 ? kRot : QColor(30, 80, 160));
            p.setPen(Qt::NoPen);
            p.drawRect(QRectF(m.left() + 1, m.top() + 4, m.width() - 2, 4));
            p.setPen(Stift(kSchwarz, kFein));
            p.setBrush(kGruen);
            p.drawEllipse(QPointF(m.center().x(), m.top() + 16), 2.2, 2.2);
            p.setBrush(kAmber);
            p.drawEllipse(QPointF(m.center().x(), m.top() + 24), 2.2, 2.2);
            p.setBrush(kWeiss);
            // The terminals stack upwards from the module's bottom edge, 8 pixels apart, the
            // topmost starting 34 pixels above it.
            for (int k = 0; k < 4; ++k)
                p.drawRect(QRectF(m.left() + 3, m.bottom() - 10 - k * 8, m.width() - 6, 6));
        }
    } else {
        p.setPen(Stift(kSchwarz, kFein));
        // Runs from 1 to 7, so the seven lines split the cover into eight equal strips and none
        // falls on its frame.
        for (int i = 1; i < 8; ++i) {
            const double y = schieneOben + i * (schieneUnten - schieneOben) / 8;
            p.drawLine(QPointF(r.left() + 30, y), QPointF(r.right() - 30, y));
        }
    }
    // Door lock and the cable entries at the foot.
    p.setPen(Stift(kSchwarz, kFein));
    p.setBrush(kGrau);
    p.drawEllipse(QPointF(r.right() - 12, r.center().y()), 3.5, 3.5);
    // Dividing by 4 spreads five circles evenly, the first 30 pixels from the left edge and the
    // last 30 from the right.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(r.left() + 30 + i * (r.width() - 60) / 4, r.bottom() - 16), 5, 5);
}

// The housing reuses Bedienfeld with a margin of 10 pixels at the sides; the panel starts at 22,
// below the red band that ends at 14.
void Bedienterminal(QPainter& p, const QRectF& r) {
    p.setPen(Stift(kSchwarz));
    p.setBrush(kHellgrau);
    p.drawRoundedRect(r, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(kRot);
    p.drawRect(QRectF(r.left() + 1, r.top() + 8, r.width() - 2, 6));
    Bedienfeld(p, QRectF(r.left() + 10, r.top() + 22, r.width() - 20, (r.width() - 20) * 0.55));
}

void Rechner(QPainter& p, const QRectF& r) {
    // Server tower beside its monitor, on the network.
    const double s = r.width() / 150.0;
    p.setPen(Stift(kSchwarz));
    p.setBrush(kHellgrau);
    const QRectF turm(r.left() + 98 * s, r.top() + 10 * s, 48 * s, 110 * s);
    p.drawRoundedRect(turm, 3, 3);
    p.setPen(Stift(kSchwarz, kFein));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(turm.left() + 6 * s, turm.top() + (10 + 12 * i) * s, turm.width() - 12 * s, 8 * s));
    p.setBrush(kGruen);
    p.drawEllipse(QPointF(turm.center().x(), turm.bottom() - 14 * s), 3 * s, 3 * s);
    p.setPen(Stift(kSchwarz));
    p.setBrush(kHellgrau);
    const QRectF schirm(r.left() + 2 * s, r.top() + 18 * s, 88 * s, 64 * s);
    p.drawRect(schirm);
    p.setBrush(kAnzeige);
    // The screen is inset by 6 units on all sides, which leaves the housing grey as a frame.
    p.drawRect(schirm.adjusted(6 * s, 6 * s, -6 * s, -6 * s));
    p.setPen(Stift(kSchwarz, kFein));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(schirm.left() + 14 * s, schirm.top() + (16 + 9 * i) * s),
                   QPointF(schirm.right() - (20 + 12 * (i % 2)) * s, schirm.top() + (16 + 9 * i) * s));
    p.setPen(Stift(kSchwarz));
    p.drawLine(QPointF(schirm.center().x(), schirm.bottom()),
               QPointF(schirm.center().x(), schirm.bottom() + 12 * s));
    p.drawLine(QPointF(schirm.center().x() - 20 * s, schirm.bottom() + 12 * s),
               QPointF(schirm.center().x() + 20 * s, schirm.bottom() + 12 * s));
    // Network line to the panels.
    p.setPen(Stift(kRot));
    // Starts at the tower's lower edge, and the horizontal line then crosses its foot. Both hang
    // on r.bottom(), so a higher r only lengthens the drop.
    p.drawLine(QPointF(turm.center().x(), turm.bottom()), QPointF(turm.center().x(), r.bottom() - 4 * s));
    p.drawLine(QPointF(r.left() + 10 * s, r.bottom() - 4 * s),
               QPointF(r.right() - 2 * s, r.bottom() - 4 * s));
}

// The network page prints these at 40 x 60 points: only the outline that tells the kinds apart.
void ZentraleKlein(QPainter& p) {
    p.setPen(Stift(kSchwarz, 1.5));
    p.setBrush(kHellgrau);
    p.drawRoundedRect(QRectF(5, 3, 30, 54), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kRot);
    p.drawRect(QRectF(6, 7, 28, 4));
    p.setPen(Stift(kSchwarz, kFein));
    p.setBrush(kAnzeige);
    // The half coordinates centre the 1-pixel outline on a pixel row and column, which keeps it
    // crisp at this size.
    p.drawRect(QRectF(9.5, 14.5, 15, 9));
    p.setBrush(kRot);
    p.drawEllipse(QPointF(29, 16.5), 1.8, 1.8);
    p.setBrush(kGruen);
    p.drawEllipse(QPointF(29, 21.5), 1.8, 1.8);
    p.setBrush(kWeiss);
    p.drawRect(QRectF(9.5, 28.5, 21, 20));
    // Three dividers split the 21-pixel-wide field into four slots of 5.25 each.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(9.5 + i * 5.25, 28.5), QPointF(9.5 + i * 5.25, 48.5));
}

void BedienfeldKlein(QPainter& p) {
    p.setPen(Stift(kSchwarz, 1.5));
    p.setBrush(kHellgrau);
    p.drawRoundedRect(QRectF(3, 16, 34, 28), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kRot);
    p.drawRect(QRectF(4, 19, 32, 3));
    p.setPen(Stift(kSchwarz, kFein));
    p.setBrush(kAnzeige);
    p.drawRect(QRectF(7.5, 25.5, 15, 9));
    p.setBrush(kWeiss);
    // Four keys in two columns and two rows, from the remainder and the integer quotient of i.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(25.5 + (i % 2) * 5, 25.5 + (i / 2) * 5, 3, 3));
    p.setBrush(kRot);
    p.drawRect(QRectF(7.5, 37.5, 8, 3));
}

QImage Logo() {
    return Zeichnen(340, 150, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kRot);
        p.drawRoundedRect(QRectF(14, 21, 108, 108), 14, 14);
        p.setBrush(kWeiss);
        // Both flames share the badge's centre line at x 68. The red one is painted over the white
        // one, so the order of the two calls must stay.
        p.drawPath(Flamme(QRectF(38, 34, 60, 82)));
        p.setBrush(kRot);
        p.drawPath(Flamme(QRectF(56, 78, 24, 34)));
        p.save();
        p.setPen(kSchwarz);
        p.setFont(Schrift(25, true));
        // Given a point, drawText takes it as the left end of the baseline, not as the upper
        // corner of the text.
        p.drawText(QPointF(136, 66), QStringLiteral("Brandmelde-"));
        p.drawText(QPointF(136, 96), QStringLiteral("technik"));
        p.setFont(Schrift(13));
        p.setPen(QColor(80, 80, 80));
        p.drawText(QPointF(137, 124), QString::fromUtf8("Planung · Errichtung · Wartung"));
        p.restore();
    });
}

} // namespace

// The three subfolders are created on demand when the pictures are saved. An exception from one
// picture ends the run, leaving the earlier ones written and the later ones not.
void GeraeteBilderSchreiben(const std::filesystem::path& datenOrdner) {
    const std::filesystem::path bilder = datenOrdner / "Bilder";
    // Node page pictures, 193 x 273.
    Speichern24Bit(Zeichnen(193, 273, [](QPainter& p) { Zentrale(p, QRectF(12, 10, 169, 253), true); }),
                   bilder / "Geh6Start.bmp");
    Speichern24Bit(Zeichnen(193, 273, [](QPainter& p) { Rechner(p, QRectF(20, 66, 153, 140)); }),
                   bilder / "OPC.bmp");
    Speichern8Bit(Zeichnen(193, 273, [](QPainter& p) { Bedienterminal(p, QRectF(16, 76, 161, 120)); }),
                  datenOrdner / "Module" / "BE.bmp");
    // The cover's device picture: the closed housing.
    Speichern24Bit(Zeichnen(193, 281, [](QPainter& p) { Zentrale(p, QRectF(10, 8, 173, 262), false); }),
                   bilder / "Vorlage_Geraet.bmp");
    // Network positions, 40 x 60; "leer" marks a position without a node and is not printed.
    Speichern8Bit(Zeichnen(40, 60, ZentraleKlein), bilder / "Z1.bmp");
    Speichern8Bit(Zeichnen(40, 60, BedienfeldKlein), bilder / "B1.bmp");
    // The same drawing as the large computer, at a scale of 38 / 150, about a quarter.
    Speichern8Bit(Zeichnen(40, 60, [](QPainter& p) { Rechner(p, QRectF(1, 12, 38, 36)); }),
                  bilder / "OPC1.bmp");
    // Nothing is drawn, so the file is the plain white background from Zeichnen.
    Speichern8Bit(Zeichnen(40, 60, [](QPainter&) {}), bilder / "leer.bmp");
    Speichern24Bit(Logo(), datenOrdner / "Velm" / "Logo1.bmp");
}

} // namespace tools
