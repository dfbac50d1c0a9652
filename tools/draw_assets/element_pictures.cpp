/*
 * Draws the symbol of each element type, and the terminal block, as images. ElementBild takes the
 * height for the type and lets Zeichne choose the symbol; most symbols consist of the bus line at
 * the left, a short lead and a body, with port markers below for modules. Everything is laid out
 * in unscaled pixels, and the factor only enlarges the finished layout. Pen and brush carry over
 * from one helper to the next, so each step sets its own, and white fills hide what was drawn
 * before them.
 */
#include "tools/draw_assets/element_pictures.h"

#include "tools/draw_assets/canvas.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tools {

namespace {

// Symbols share this grid. A 2-pixel line centred on the whole number 5 covers exactly the columns
// 4 and 5 and so stays sharp. The circle round (20, 15) spans x 10 to 30, which is why many leads
// end at x 10.
constexpr double kBusX = 5;
constexpr double kMitteX = 20;
constexpr double kMitteY = 15;
constexpr double kRadius = 10;

// Runs over the full height, so the line reaches the upper and lower edges of the picture whatever
// height the type has.
void BusLinie(QPainter& p, int hoehe) {
    p.setPen(Stift(kSchwarz));
    p.drawLine(QPointF(kBusX, 0), QPointF(kBusX, hoehe));
}

// The short lead from the bus line to a symbol whose left edge is at x.
void Zuleitung(QPainter& p, double x, double y = kMitteY) {
    // A 1-pixel line sits on pixel centres, or it smears over two rows.
    p.setPen(Stift(kSchwarz, kFein));
    p.drawLine(QPointF(kBusX, y + 0.5), QPointF(x, y + 0.5));
}

// Draws the lead up to the circle's left edge, then the circle. Without letters the text step is
// skipped, so a caller may pass 0 as the font size, which Qt would not accept as a pixel size.
void MelderKreis(QPainter& p, const QString& buchstaben, int schrift, const QColor& farbe = kRot) {
    Zuleitung(p, kMitteX - kRadius);
    p.setPen(Stift(farbe));
    p.setBrush(kWeiss);
    p.drawEllipse(QPointF(kMitteX, kMitteY), kRadius, kRadius);
    if (!buchstaben.isEmpty())
        TextMitte(p, QRectF(kMitteX - kRadius, kMitteY - kRadius, 2 * kRadius, 2 * kRadius + 1), buchstaben,
                  Schrift(schrift, true), farbe);
}

QPainterPath Horn(double x, double y, double s) {
    // A loudspeaker pointing right, s pixels tall, its back at x.
    QPainterPath horn;
    // The outline starts at the upper back corner and runs clockwise. The back is 0.44 s high, the
    // mouth s, and the whole 0.7 s long: with x 11 and s 20 the mouth is at x 25, where the caller
    // places the sound arcs.
    horn.moveTo(x, y - s * 0.22);
    horn.lineTo(x + s * 0.3, y - s * 0.22);
    horn.lineTo(x + s * 0.7, y - s * 0.5);
    horn.lineTo(x + s * 0.7, y + s * 0.5);
    horn.lineTo(x + s * 0.3, y + s * 0.22);
    horn.lineTo(x, y + s * 0.22);
    horn.closeSubpath();
    return horn;
}

// The arcs share the centre (x, y), with radii of 3, 6.5 and so on in steps of 3.5.
void Schallboegen(QPainter& p, double x, double y, int anzahl) {
    p.setPen(Stift(kRot, 1.5));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < anzahl; ++i) {
        const double r = 3.0 + 3.5 * i;
        // Qt counts angles in sixteenths of a degree, from three o'clock; -45 to +45 degrees opens
        // the arc to the right.
        p.drawArc(QRectF(x - r, y - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void Lampe(QPainter& p, double cx, double cy, double r, bool strahlen) {
    p.setPen(Stift(kRot));
    p.setBrush(kWeiss);
    p.drawEllipse(QPointF(cx, cy), r, r);
    // 0.7071 is the cosine of 45 degrees, so the ends of the cross lie on the circle.
    const double d = r * 0.7071;
    p.drawLine(QPointF(cx - d, cy - d), QPointF(cx + d, cy + d));
    p.drawLine(QPointF(cx - d, cy + d), QPointF(cx + d, cy - d));
    if (!strahlen) return;
    p.setPen(Stift(kRot, 1.5));
    for (int i = 0; i < 8; ++i) {
        if (i == 4) continue; // the lead comes in from the left
        const double a = i * 3.14159265 / 4;
        // The sine is subtracted because y grows downwards. With r 7 a ray runs from 8.5 to 10.5
        // pixels off the centre, leaving a gap to the circle.
        p.drawLine(QPointF(cx + std::cos(a) * (r + 1.5), cy - std::sin(a) * (r + 1.5)),
                   QPointF(cx + std::cos(a) * (r + 3.5), cy - std::sin(a) * (r + 3.5)));
    }
}

// A module box with its letters; ports hang below it on a thin line, one beside each info
// line, so the eye follows from the marker to the port's address and label.
void ModulKasten(QPainter& p, const QString& text, int schrift, const QColor& rahmen = kSchwarz) {
    // The lead meets the box at its left edge, x 10. As with the circle, an empty text skips the
    // lettering, and the caller can draw its own content inside.
    Zuleitung(p, 10);
    p.setPen(Stift(rahmen));
    p.setBrush(kWeiss);
    p.drawRect(QRectF(10, 4, 22, 22));
    if (!text.isEmpty()) TextMitte(p, QRectF(10, 4, 22, 22), text, Schrift(schrift, true), rahmen);
}

// Draws one trunk line down from the box and a tick with a marker for each info line. The marker's
// shape depends on how the port name begins. The box must already be there, since the trunk starts
// at its lower edge.
void PortMarken(QPainter& p, const ElementTyp& typ, double stammX = kMitteX + 0.5) {
    if (typ.infos.empty()) return;
    // The trunk ends at the last entry, so infos must be sorted by ascending zeile, or lower
    // markers would hang free. Rows are 11 pixels high: zeile 4 gives y 39.5 and zeile 5 gives
    // 50.5, both on a pixel centre.
    const double letzteY = 11.0 * (typ.infos.back().zeile - 1) + 6.5;
    p.setPen(Stift(kSchwarz, kFein));
    p.drawLine(QPointF(stammX, 25), QPointF(stammX, letzteY));
    for (const InfoZeile& info : typ.infos) {
        const double y = 11.0 * (info.zeile - 1) + 6.5;
        p.setPen(Stift(kSchwarz, kFein));
        p.drawLine(QPointF(stammX, y), QPointF(25, y));
        // rfind with position 0 can only match at the start, so this tests for a prefix.
        if (info.port.rfind("RELAY", 0) == 0) {
            // Normally open contact.
            p.drawLine(QPointF(25, y), QPointF(30, y - 4));
            p.drawLine(QPointF(30, y), QPointF(32, y));
        } else if (info.port.rfind("AUXPOWER", 0) == 0) {
            p.setBrush(kSchwarz);
            p.drawRect(QRectF(25, y - 2.5, 5, 5));
        } else {
            p.setBrush(kWeiss);
            p.drawEllipse(QPointF(28, y), 3, 3);
        }
    }
}

// Each case is a complete drawing and sets up its own bus line, because two symbols do without the
// continuous one. There is no default, so a symbol value without a case would leave the picture
// white.
void Zeichne(QPainter& p, const ElementTyp& typ, int h) {
    switch (typ.symbol) {
    case Symbol::Optisch:
        BusLinie(p, h);
        MelderKreis(p, QStringLiteral("O"), 12);
        break;
    case Symbol::Waerme:
        BusLinie(p, h);
        MelderKreis(p, QStringLiteral("T"), 12);
        break;
    case Symbol::OptischWaerme:
        BusLinie(p, h);
        MelderKreis(p, QStringLiteral("OT"), 10);
        break;
    case Symbol::OptischWaermeGas:
        BusLinie(p, h);
        MelderKreis(p, QStringLiteral("OTC"), 8);
        break;
    case Symbol::Kanal: {
        BusLinie(p, h);
        Zuleitung(p, 10);
        // The duct in section, with the detector's sampling tube across it.
        p.setPen(Stift(kSchwarz, kFein));
        p.setBrush(kHellgrau);
        p.drawRect(QRectF(10, 4, 21, 7));
        p.drawRect(QRectF(10, 25, 21, 7));
        p.setPen(Stift(kRot));
        p.setBrush(kWeiss);
        // With radius 7 round y 18 the circle spans 11 to 25, exactly the gap between the two duct
        // walls.
        p.drawEllipse(QPointF(kMitteX + 0.5, 18), 7, 7);
        TextMitte(p, QRectF(13.5, 11, 14, 15), QStringLiteral("O"), Schrift(9, true), kRot);
        break;
    }
    case Symbol::Flamme: {
        BusLinie(p, h);
        // Empty letters leave the circle blank for the flame, whose path begins and ends at the
        // bottom, at y 24, just inside the circle.
        MelderKreis(p, QString(), 0);
        QPainterPath flamme;
        flamme.moveTo(kMitteX, 24);
        flamme.cubicTo(14, 23, 14, 16, 18, 12);
        flamme.cubicTo(18, 15, 19, 16, 20, 16);
        flamme.cubicTo(19, 11, 21, 8, 24, 6);
        flamme.cubicTo(23, 11, 28, 14, 27, 19);
        flamme.cubicTo(27, 22, 25, 24, kMitteX, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(kRot);
        p.drawPath(flamme);
        break;
    }
    case Symbol::Linienmelder: {
        BusLinie(p, h);
        Zuleitung(p, 10);
        p.setPen(Stift(kRot));
        p.setBrush(kWeiss);
        p.drawRect(QRectF(10, 8, 6, 14));
        p.setBrush(kRot);
        p.drawRect(QRectF(26, 8, 5, 14));
        QPen strahl = Stift(kRot, 1.5);
        // Dash lengths count in pen widths: at 1.5 pixels a 2 means 3 pixels. The 8-pixel beam
        // thus shows a dash, a gap and a shorter dash.
        strahl.setDashPattern({2, 2});
        p.setPen(strahl);
        p.drawLine(QPointF(17, 12), QPointF(25, 12));
        p.drawLine(QPointF(17, 18), QPointF(25, 18));
        break;
    }
    case Symbol::Handmelder:
        BusLinie(p, h);
        Zuleitung(p, 10);
        p.setPen(Stift(kRot));
        p.setBrush(kRot);
        p.drawRect(QRectF(10, 5, 20, 20));
        p.setPen(Stift(kWeiss, 1.5));
        p.setBrush(Qt::NoBrush);
        // The frame and the dot share the centre of the red square, (20, 15).
        p.drawRect(QRectF(13.5, 8.5, 13, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(kWeiss);
        p.drawEllipse(QPointF(kMitteX, kMitteY), 3.5, 3.5);
        break;
    case Symbol::Signalgeber:
        BusLinie(p, h);
        Zuleitung(p, 11);
        p.setPen(Stift(kRot));
        p.setBrush(kRot);
        p.drawPath(Horn(11, kMitteY, 20));
        Schallboegen(p, 25, kMitteY, 2);
        break;
    case Symbol::Blitzleuchte:
        BusLinie(p, h);
        Zuleitung(p, 14);
        Lampe(p, kMitteX, kMitteY, 7, true);
        break;
    case Symbol::SignalgeberBlitz:
        BusLinie(p, h);
        // Horn and lamp share the height, the horn above and the lamp below, each with a lead of
        // its own. This one is at y 11.5.
        Zuleitung(p, 10, 11);
        p.setPen(Stift(kRot));
        p.setBrush(kRot);
        p.drawPath(Horn(10, 10, 13));
        Schallboegen(p, 19.5, 10, 2);
        p.setPen(Stift(kSchwarz, kFein));
        // The second lead ends at x 15, the left edge of the lamp with radius 5 round x 20.
        p.drawLine(QPointF(kBusX, 27.5), QPointF(15, 27.5));
        Lampe(p, 20, 27, 5, false);
        break;
    case Symbol::Sockelsirene:
        BusLinie(p, h);
        MelderKreis(p, QStringLiteral("O"), 10);
        // The base under the detector that carries the sounder.
        p.setPen(Stift(kSchwarz));
        p.setBrush(kSchwarz);
        // Starts at y 28, as the detector's outline ends at 26, so a white gap keeps the two
        // apart.
        p.drawRect(QRectF(12, 28, 18, 4));
        break;
    case Symbol::Eingabe:
        BusLinie(p, h);
        ModulKasten(p, QStringLiteral("E"), 13);
        PortMarken(p, typ);
        break;
    case Symbol::Ausgabe:
        BusLinie(p, h);
        ModulKasten(p, QStringLiteral("A"), 13);
        PortMarken(p, typ);
        break;
    case Symbol::EinAusgabe:
        BusLinie(p, h);
        ModulKasten(p, QStringLiteral("E/A"), 8);
        PortMarken(p, typ);
        break;
    case Symbol::Relais: {
        BusLinie(p, h);
        // The box stays without letters because the coil and the contact fill it; they have to be
        // drawn after it, or its white fill would cover them.
        ModulKasten(p, QString(), 0);
        // Relay coil (a box with its diagonal, as on plans and the relay module pictures), the
        // dotted link and the contact it moves; a filled coil read as a blot at print size.
        p.setPen(Stift(kSchwarz, kFein));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(12.5, 8.5, 8, 13));
        p.drawLine(QPointF(12.5, 21.5), QPointF(20.5, 8.5));
        QPen verbindung = Stift(kSchwarz, kFein);
        verbindung.setDashPattern({1, 1.5});
        p.setPen(verbindung);
        p.drawLine(QPointF(21, 15.5), QPointF(25, 15.5));
        p.setPen(Stift(kSchwarz, kFein));
        p.drawLine(QPointF(24.5, 22), QPointF(29.5, 11));
        p.drawLine(QPointF(27, 10.5), QPointF(30.5, 10.5));
        PortMarken(p, typ);
        break;
    }
    case Symbol::KonvSchnittstelle: {
        BusLinie(p, h);
        ModulKasten(p, QStringLiteral("K"), 13);
        // The conventional zone leaves at the bottom, where the bus picture continues it.
        QPen punkte = Stift(kSchwarz, kFein);
        punkte.setStyle(Qt::DotLine);
        p.setPen(punkte);
        // This dotted line also serves as the trunk for the port marker, so PortMarken is not
        // called.
        p.drawLine(QPointF(20.5, 26), QPointF(20.5, h));
        p.setPen(Stift(kSchwarz, kFein));
        // front() needs at least one info line; a type with this symbol and an empty list must not
        // get here. Only the first entry gets a marker.
        const double y = 11.0 * (typ.infos.front().zeile - 1) + 6.5;
        p.drawLine(QPointF(20.5, y), QPointF(25, y));
        p.setBrush(kWeiss);
        p.drawEllipse(QPointF(28, y), 3, 3);
        break;
    }
    case Symbol::KonvMelder: {
        // Hangs on the dotted side line, which the bus picture runs 10 pixels right of this
        // picture's left edge; no LSN passes here.
        QPen punkte = Stift(kSchwarz, kFein);
        punkte.setStyle(Qt::DotLine);
        p.setPen(punkte);
        p.drawLine(QPointF(10.5, 0), QPointF(10.5, h));
        p.setPen(Stift(kSchwarz, kFein));
        // The lead ends at x 14, the left edge of the circle with radius 9 round x 23.
        p.drawLine(QPointF(10.5, kMitteY + 0.5), QPointF(14, kMitteY + 0.5));
        p.setPen(Stift(kRot));
        p.setBrush(kWeiss);
        p.drawEllipse(QPointF(23, kMitteY), 9, 9);
        TextMitte(p, QRectF(14, 6, 18, 19), QStringLiteral("K"), Schrift(11, true), kRot);
        break;
    }
    case Symbol::Trennelement: {
        // Sits in the bus line itself.
        p.setPen(Stift(kSchwarz));
        // The line is drawn in two pieces, stopping at the box's upper edge at y 6 and going on
        // from its lower edge at y 28.
        p.drawLine(QPointF(kBusX, 0), QPointF(kBusX, 6));
        p.drawLine(QPointF(kBusX, 28), QPointF(kBusX, h));
        p.setBrush(kWeiss);
        p.drawRect(QRectF(0.5, 6, 18, 22));
        p.setPen(Stift(kSchwarz, kFein));
        p.setBrush(kSchwarz);
        // Both triangles meet with their tips at (9.5, 17), the centre of the box.
        p.drawPolygon(QPolygonF({QPointF(4, 10), QPointF(15, 10), QPointF(9.5, 17)}));
        p.drawPolygon(QPolygonF({QPointF(4, 24), QPointF(15, 24), QPointF(9.5, 17)}));
        break;
    }
    case Symbol::Abzweig: {
        BusLinie(p, h);
        ModulKasten(p, QString(), 0);
        // The branch leaves at the bottom as a second, solid line, 10 pixels right of the bus:
        // there the elements hung on it (drawn 10 pixels further right) carry it on.
        p.setPen(Stift(kSchwarz));
        p.drawLine(QPointF(15, 9), QPointF(15, h));
        p.drawLine(QPointF(15, 13), QPointF(26, 13));
        p.setPen(Qt::NoPen);
        p.setBrush(kSchwarz);
        // The dot marks the junction of the branch with the stub to the right and covers the
        // crossing, so it comes last.
        p.drawEllipse(QPointF(15, 13), 2.5, 2.5);
        break;
    }
    case Symbol::Parallelanzeige:
        BusLinie(p, h);
        Zuleitung(p, 10);
        p.setPen(Stift(kSchwarz));
        p.setBrush(kWeiss);
        p.drawRect(QRectF(10, 6, 21, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(kRot);
        p.drawEllipse(QPointF(16, 15), 3.5, 3.5);
        p.setPen(Stift(kSchwarz, kFein));
        p.drawLine(QPointF(22, 12.5), QPointF(28, 12.5));
        p.drawLine(QPointF(22, 17.5), QPointF(28, 17.5));
        break;
    case Symbol::Unbekannt:
        BusLinie(p, h);
        MelderKreis(p, QStringLiteral("?"), 14, kSchwarz);
        break;
    }
}

} // namespace

QImage ElementBild(const ElementTyp& typ, int faktor) {
    // The height is in unscaled pixels. At factor 4 the image becomes four times as wide and high,
    // while Zeichne still gets the plain h.
    const int h = BildHoehe(typ);
    return Zeichnen(
        kElementBreite, h, [&](QPainter& p) { Zeichne(p, typ, h); }, faktor);
}

QImage KlemmeBild(int faktor) {
    return Zeichnen(
        45, 50,
        [](QPainter& p) {
            // Terminal block with two screw clamps (a and b wire) and the tab the bus leaves from.
            p.setPen(Stift(kSchwarz));
            p.setBrush(kHellgrau);
            p.drawRect(QRectF(2, 6, 30, 40));
            p.setBrush(kSchwarz);
            // The tab runs from the block's right edge at x 32 to the picture's edge at 45, so a
            // line joined there meets it without a gap.
            p.drawRect(QRectF(32, 23, 13, 9));
            p.setBrush(kWeiss);
            for (double y : {16.0, 36.0}) {
                p.setPen(Stift(kSchwarz, 1.5));
                p.drawEllipse(QPointF(17, y), 6.5, 6.5);
                // The slot's ends lie about 5.7 pixels from the centre and so stay within the
                // screw's radius of 6.5.
                p.drawLine(QPointF(13, y + 4), QPointF(21, y - 4));
            }
        },
        faktor);
}

} // namespace tools
