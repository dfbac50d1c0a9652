/*
 * Paints the central-module pictures with QPainter and saves them as bitmaps. ModulBilderSchreiben
 * walks a table of Modul rows, and ModulZeichnen layers housing, name plate, lamps, symbol and
 * terminals for each on one set of fixed coordinates; Bedienteil has a layout of its own and
 * shares only the lamp column. The helpers work on the same painter and leave its pen and brush
 * changed, so each one sets what it needs before it draws. The symbol is chosen by the row's
 * Zeichen value, the terminal strip by its terminal count.
 */
#include "tools/draw_assets/module_pictures.h"

#include "tools/draw_assets/canvas.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <functional>
#include <vector>

namespace tools {

namespace {

constexpr int kBreite = 233;
constexpr int kHoehe = 329;
// Housing, plate and symbol field share the centre line x = 116.5, half of kBreite. From top to
// bottom the plate ends at 90, the lamps sit between 100 and 128, the symbol field runs from 134
// to 204 and the terminals start at 222 or lower. Moving one of these means checking its
// neighbours.
const QRectF kGehaeuse(41, 10, 151, 309);
const QRectF kSchild(53, 34, 127, 56);
const QRectF kSymbolFeld(53, 134, 127, 70);

// Selects the drawing in Symbol. A new value needs its own case there, because the switch has no
// default and would leave the field blank.
enum class Zeichen {
    Batterie,
    Feuerwehr,
    EinAus,
    Konventionell,
    Relais,
    Seriell,
    Led,
    Lsn,
    Signal,
    Uebertragung,
    Leer
};

// One row of the picture table. The pointers refer to string literals, so copying a row is cheap
// and nothing has to be freed; the texts are UTF-8.
struct Modul {
    const char* datei;
    const char* titel;
    const char* untertitel;
    Zeichen zeichen;
    int klemmen;   // screw terminals on the front strip
    QColor akzent; // colour band of the module family
};

const QColor kAmber(230, 150, 0);
const QColor kBlau(30, 80, 160);

// Has to run first, because the filled housing would cover whatever was drawn before it.
void Gehaeuse(QPainter& p, const QColor& akzent) {
    p.setPen(Stift(kSchwarz));
    p.setBrush(kHellgrau);
    p.drawRoundedRect(kGehaeuse, 6, 6);
    // Latch at the top, guide rail at the bottom.
    p.setBrush(kGrau);
    p.drawRect(QRectF(96, 4, 41, 8));
    p.drawRect(QRectF(96, 317, 41, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(akzent);
    // The band is one pixel narrower on each side so that the housing outline stays visible. It
    // ends at y = 28, above the plate that starts at 34.
    p.drawRect(QRectF(kGehaeuse.left() + 1, 22, kGehaeuse.width() - 2, 6));
}

// The title takes the upper 26 pixels and the subtitle the 24 below it, which end 2 pixels above
// the plate's lower edge. The subtitle wraps at word breaks within 121 pixels and also follows
// line breaks in the text.
void Schild(QPainter& p, const QString& titel, const QString& untertitel) {
    p.setPen(Stift(kSchwarz, kFein));
    p.setBrush(kWeiss);
    p.drawRect(kSchild);
    TextMitte(p, QRectF(kSchild.left(), kSchild.top() + 4, kSchild.width(), 26), titel, Schrift(20, true));
    // Save and restore keep the small font from leaking into later drawing.
    p.save();
    p.setFont(Schrift(10));
    p.setPen(kSchwarz);
    p.drawText(QRectF(kSchild.left() + 3, kSchild.top() + 30, kSchild.width() - 6, 24),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, untertitel);
    p.restore();
}

struct Lampe {
    QColor farbe;
    const char* text;
};

// A column of status lamps, each with its name to the right.
void Lampen(QPainter& p, std::initializer_list<Lampe> lampen, QPointF erste, double abstand, double radius,
            int schrift) {
    // The point erste is the centre of the first lamp, not a corner; further lamps follow at the
    // distance abstand.
    double y = erste.y();
    for (const Lampe& lampe : lampen) {
        p.setPen(Stift(kSchwarz, kFein));
        p.setBrush(lampe.farbe);
        p.drawEllipse(QPointF(erste.x(), y), radius, radius);
        p.save();
        p.setFont(Schrift(schrift));
        // This drawText overload takes the baseline, not the top. Moving it down by 0.38 of the
        // font size puts the letters about level with the lamp: 3.42 pixels for size 9. The text
        // starts 4.5 pixels right of the lamp's edge.
        p.drawText(QPointF(erste.x() + radius + 4.5, y + schrift * 0.38), QString::fromUtf8(lampe.text));
        p.restore();
        y += abstand;
    }
}

void Leds(QPainter& p) {
    // The centres lie at y = 104, 114 and 124, which just fits the gap between plate and symbol
    // field.
    Lampen(p, {{kGruen, "Betrieb"}, {kAmber, "Störung"}, {kRot, "Alarm"}}, {62, 104}, 10, 3.5, 9);
}

// Up to 8 terminals form one row, more are split over two. An odd count gives the upper row the
// extra one: 9 would become 5 and 4. The strip keeps its 127 pixels and the cells share them, so 4
// terminals are 31.75 wide each and 16, at 8 a row, 15.875.
void Klemmleiste(QPainter& p, int anzahl) {
    // Two rows of screw terminals at the foot of the front, numbered as the module text file.
    const int proReihe = anzahl > 8 ? (anzahl + 1) / 2 : anzahl;
    const int reihen = anzahl > 8 ? 2 : 1;
    const double breite = 127.0 / proReihe;
    // Two rows start higher so that both stay inside the housing: the strip then runs from 222 to
    // 306, with one row from 254 to 298.
    const double oben = reihen == 2 ? 226 : 258;
    p.setPen(Stift(kSchwarz, kFein));
    p.setBrush(kGrau);
    p.drawRect(QRectF(53, oben - 4, 127, reihen * 40 + 4));
    int nummer = 1;
    for (int r = 0; r < reihen; ++r) {
        // The number runs on across the rows, and the second condition stops at the last terminal,
        // so an odd count leaves the final cell empty.
        for (int k = 0; k < proReihe && nummer <= anzahl; ++k, ++nummer) {
            const double x = 53 + k * breite;
            const double y = oben + r * 40;
            p.setPen(Stift(kSchwarz, kFein));
            p.setBrush(kWeiss);
            p.drawRect(QRectF(x + 1, y, breite - 2, 34));
            // The screw head is at most 5 in radius and shrinks in narrow cells: at 15.875 wide it
            // is about 4.94.
            const double r2 = std::min(breite / 2 - 3, 5.0);
            p.drawEllipse(QPointF(x + breite / 2, y + 11), r2, r2);
            // The slot runs at 45 degrees; 0.7 is close to the cosine of that angle, so its ends
            // just reach the edge of the screw head.
            p.drawLine(QPointF(x + breite / 2 - r2 * 0.7, y + 11 + r2 * 0.7),
                       QPointF(x + breite / 2 + r2 * 0.7, y + 11 - r2 * 0.7));
            // Nine terminals a row leave 14.1 pixels each and keep font size 10; ten leave 12.7
            // and get size 8.
            TextMitte(p, QRectF(x, y + 19, breite, 14), QString::number(nummer),
                      Schrift(breite < 14 ? 8 : 10));
        }
    }
}

// All shapes are placed relative to the centre of the symbol field, (116.5, 169), so they move
// along when kSymbolFeld moves.
void Symbol(QPainter& p, Zeichen zeichen) {
    const QPointF m = kSymbolFeld.center();
    // Leds leaves its last lamp's green brush on the painter. Without this reset the bus ring and
    // the empty placeholder frame, which set no brush of their own, would be filled green.
    p.setBrush(Qt::NoBrush);
    switch (zeichen) {
    case Zeichen::Batterie:
        p.setPen(Stift(kSchwarz));
        for (int i = 0; i < 2; ++i) {
            const double x = m.x() - 38 + i * 42;
            // Set again on each pass, because the poles leave the brush black.
            p.setBrush(kWeiss);
            p.drawRect(QRectF(x, m.y() - 16, 34, 32));
            p.setBrush(kSchwarz);
            p.drawRect(QRectF(x + 6, m.y() - 21, 7, 5));
            p.drawRect(QRectF(x + 21, m.y() - 21, 7, 5));
            TextMitte(p, QRectF(x, m.y() - 14, 34, 28), QStringLiteral("+  −"), Schrift(12, true));
        }
        break;
    case Zeichen::Feuerwehr:
        p.setPen(Stift(kRot));
        p.setBrush(kRot);
        p.drawRect(QRectF(m.x() - 30, m.y() - 22, 60, 44));
        TextMitte(p, QRectF(m.x() - 30, m.y() - 22, 60, 44), QStringLiteral("FW"), Schrift(22, true), kWeiss);
        break;
    case Zeichen::EinAus:
        p.setPen(Stift(kSchwarz));
        p.setBrush(kSchwarz);
        for (int i = 0; i < 2; ++i) {
            const double y = m.y() - 12 + i * 24;
            // The sign mirrors the arrow head: the upper arrow points right, the lower one left.
            // The tip lies 2 pixels beyond the end of the line, and the head's base 9 pixels
            // behind the tip.
            const double richtung = i == 0 ? 1 : -1;
            p.drawLine(QPointF(m.x() - 30, y), QPointF(m.x() + 30, y));
            const double spitze = m.x() + 32 * richtung;
            p.drawPolygon(QPolygonF({QPointF(spitze, y), QPointF(spitze - 9 * richtung, y - 5),
                                     QPointF(spitze - 9 * richtung, y + 5)}));
        }
        break;
    case Zeichen::Konventionell:
        p.setPen(Stift(kRot));
        p.setBrush(kWeiss);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(m.x() - 45 + i * 30, m.y()), 11, 11);
        p.setPen(Stift(kSchwarz, kFein));
        p.drawLine(QPointF(m.x() - 60, m.y() + 20), QPointF(m.x() + 60, m.y() + 20));
        break;
    case Zeichen::Relais:
        p.setPen(Stift(kSchwarz));
        p.setBrush(kWeiss);
        p.drawRect(QRectF(m.x() - 40, m.y() - 16, 22, 32));
        p.drawLine(QPointF(m.x() - 40, m.y() + 16), QPointF(m.x() - 18, m.y() - 16));
        {
            // The pen lives in its own block because C++ does not allow the later case labels to
            // jump past its initialisation. Dash lengths count in pen widths, not pixels.
            QPen strich = Stift(kSchwarz, kFein);
            strich.setDashPattern({3, 3});
            p.setPen(strich);
            p.drawLine(QPointF(m.x() - 18, m.y()), QPointF(m.x() + 12, m.y()));
        }
        p.setPen(Stift(kSchwarz));
        p.drawLine(QPointF(m.x() + 10, m.y() + 20), QPointF(m.x() + 10, m.y() + 10));
        p.drawLine(QPointF(m.x() + 10, m.y() + 10), QPointF(m.x() + 24, m.y() - 12));
        p.drawLine(QPointF(m.x() + 22, m.y() - 18), QPointF(m.x() + 30, m.y() - 18));
        p.drawLine(QPointF(m.x() + 30, m.y() - 18), QPointF(m.x() + 30, m.y() - 24));
        break;
    case Zeichen::Seriell: {
        // A nine-pin connector.
        p.setPen(Stift(kSchwarz));
        p.setBrush(kWeiss);
        QPolygonF stecker({QPointF(m.x() - 36, m.y() - 16), QPointF(m.x() + 36, m.y() - 16),
                           QPointF(m.x() + 28, m.y() + 16), QPointF(m.x() - 28, m.y() + 16)});
        p.drawPolygon(stecker);
        p.setBrush(kSchwarz);
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(m.x() - 24 + i * 12, m.y() - 6), 2.5, 2.5);
        // The four lower pins start 6 pixels further right, half the pin spacing, so they sit
        // between the five upper ones.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(m.x() - 18 + i * 12, m.y() + 6), 2.5, 2.5);
        break;
    }
    case Zeichen::Led:
        p.setPen(Stift(kSchwarz, kFein));
        for (int i = 0; i < 16; ++i) {
            // Red, amber, green, green repeats every four lamps. A row has eight, so both rows
            // show the same colours.
            p.setBrush(i % 4 == 0 ? kRot : (i % 4 == 1 ? kAmber : kGruen));
            p.drawEllipse(QPointF(m.x() - 42 + (i % 8) * 12, m.y() - 10 + (i / 8) * 20), 4, 4);
        }
        break;
    case Zeichen::Lsn: {
        // The bus leaving and returning: a ring with elements on it.
        p.setPen(Stift(kSchwarz));
        p.drawRoundedRect(QRectF(m.x() - 50, m.y() - 24, 100, 48), 10, 10);
        p.setPen(Stift(kRot));
        // The white fill hides the ring line behind the circles, so the ring has to be drawn
        // before them.
        p.setBrush(kWeiss);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(m.x() - 36 + i * 24, m.y() - 24), 7, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(kSchwarz);
        p.drawRect(QRectF(m.x() - 8, m.y() + 18, 16, 12));
        TextMitte(p, QRectF(m.x() - 40, m.y() - 14, 80, 30), QStringLiteral("LSN"), Schrift(16, true));
        break;
    }
    case Zeichen::Signal: {
        p.setPen(Stift(kRot));
        p.setBrush(kRot);
        for (int i = 0; i < 2; ++i) {
            const double x = m.x() - 48 + i * 52;
            QPainterPath horn;
            horn.moveTo(x, m.y() - 6);
            horn.lineTo(x + 9, m.y() - 6);
            horn.lineTo(x + 22, m.y() - 16);
            horn.lineTo(x + 22, m.y() + 16);
            horn.lineTo(x + 9, m.y() + 6);
            horn.lineTo(x, m.y() + 6);
            horn.closeSubpath();
            p.drawPath(horn);
            p.setBrush(Qt::NoBrush);
            for (int b = 0; b < 2; ++b) {
                const double r = 6 + 6 * b;
                // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
                // o'clock. Starting at -45 and spanning 90 degrees opens the sound waves to the
                // right.
                p.drawArc(QRectF(x + 24 - r, m.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
            }
            // The arcs switched the brush off, and the second horn needs its red fill back.
            p.setBrush(kRot);
        }
        break;
    }
    case Zeichen::Uebertragung: {
        // Alarm transmission: a mast sending to the fire brigade.
        p.setPen(Stift(kSchwarz));
        p.drawLine(QPointF(m.x() - 20, m.y() + 24), QPointF(m.x() - 20, m.y() - 14));
        p.drawLine(QPointF(m.x() - 30, m.y() + 24), QPointF(m.x() - 20, m.y() - 4));
        p.drawLine(QPointF(m.x() - 10, m.y() + 24), QPointF(m.x() - 20, m.y() - 4));
        p.setPen(Stift(kRot));
        for (int b = 0; b < 3; ++b) {
            const double r = 8 + 8 * b;
            // Three arcs with radii 8, 16 and 24 around the mast's top, each from 40 degrees below
            // to 40 degrees above the horizontal on the right.
            p.drawArc(QRectF(m.x() - 20 - r, m.y() - 14 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
        }
        break;
    }
    case Zeichen::Leer:
        p.setPen(Stift(kGrau, kFein));
        p.drawRect(kSymbolFeld.adjusted(8, 8, -8, -8));
        break;
    }
}

// The order of the calls is the stacking order, housing at the back. The field datei is not used
// here; the caller chooses the file name.
QImage ModulZeichnen(const Modul& m) {
    return Zeichnen(kBreite, kHoehe, [&](QPainter& p) {
        Gehaeuse(p, m.akzent);
        Schild(p, QString::fromUtf8(m.titel), QString::fromUtf8(m.untertitel));
        Leds(p);
        Symbol(p, m.zeichen);
        Klemmleiste(p, m.klemmen);
    });
}

// The panel's operating unit: display, keys and status lamps.
QImage Bedienteil() {
    return Zeichnen(kBreite, kHoehe, [](QPainter& p) {
        p.setPen(Stift(kSchwarz));
        p.setBrush(kHellgrau);
        p.drawRoundedRect(QRectF(14, 20, 205, 290), 8, 8);
        p.setBrush(kRot);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(15, 34, 203, 8));
        // Display.
        p.setPen(Stift(kSchwarz));
        p.setBrush(QColor(200, 225, 200));
        p.drawRect(QRectF(34, 56, 165, 76));
        p.save();
        p.setFont(Schrift(10));
        p.setPen(kSchwarz);
        p.drawText(QPointF(42, 74), QStringLiteral("Betriebsbereit"));
        p.drawText(QPointF(42, 90), QStringLiteral("Keine Meldungen"));
        p.drawLine(QPointF(42, 100), QPointF(190, 100));
        p.drawText(QPointF(42, 118), QStringLiteral("Menü  Info  Zurück"));
        p.restore();
        // Status lamps.
        Lampen(p, {{kRot, "Feuer"}, {kAmber, "Störung"}, {kAmber, "Abschaltung"}, {kGruen, "Betrieb"}},
               {42, 150}, 16, 4.5, 10);
        // Keypad.
        const char* tasten[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
        for (int i = 0; i < 12; ++i) {
            // Remainder and quotient by 3 give column and row, so the order in tasten is the
            // reading order. The last key ends at (198, 230), 16 pixels above the function keys.
            const QRectF taste(130 + (i % 3) * 24, 146 + (i / 3) * 22, 20, 18);
            p.setPen(Stift(kSchwarz, kFein));
            p.setBrush(kWeiss);
            p.drawRoundedRect(taste, 3, 3);
            TextMitte(p, taste, QString::fromLatin1(tasten[i]), Schrift(10, true));
        }
        // Function keys.
        const char* funktionen[] = {"Akustik aus", "Rücksetzen"};
        for (int i = 0; i < 2; ++i) {
            // Two keys of 79 pixels with a gap of 7 fill the 165 pixels of the display's width.
            const QRectF taste(34 + i * 86, 246, 79, 24);
            p.setPen(Stift(kSchwarz, kFein));
            p.setBrush(i == 0 ? kWeiss : kHellgrau);
            p.drawRoundedRect(taste, 3, 3);
            TextMitte(p, taste, QString::fromUtf8(funktionen[i]), Schrift(10, true));
        }
        p.setPen(Stift(kSchwarz, kFein));
        p.setBrush(kGrau);
        p.drawRect(QRectF(34, 282, 165, 14));
        TextMitte(p, QRectF(34, 282, 165, 14), QStringLiteral("Bedienteil"), Schrift(9, true), kWeiss);
    });
}

} // namespace

// Writes into the subfolder "Module" of the given folder. A further module needs only another row
// in the table, unless it calls for a new symbol.
void ModulBilderSchreiben(const std::filesystem::path& datenOrdner) {
    const std::filesystem::path ordner = datenOrdner / "Module";
    // Subtitles break by hand where the plate's word wrap would part a number from its unit.
    const std::vector<Modul> module = {
        {"ModBCM0000.bmp", "BCM", "Batterie-Controller", Zeichen::Batterie, 8, kSchwarz},
        {"ModBCM0000B.bmp", "BCM-B", "Batterie-Controller, Variante B", Zeichen::Batterie, 8, kSchwarz},
        {"ModENO0000.bmp", "ENO", "Feuerwehr-Schnittstelle", Zeichen::Feuerwehr, 12, kRot},
        {"ModIOP0008.bmp", "IOP 8", "Ein-/Ausgabemodul\n8-fach", Zeichen::EinAus, 16, kBlau},
        {"ModCZM0004.bmp", "CZM 4", "Konventionelles Linienmodul", Zeichen::Konventionell, 8, kRot},
        {"ModRMH0002.bmp", "RMH 2", "Relaismodul 230 V", Zeichen::Relais, 6, kAmber},
        {"ModIOS0232.bmp", "IOS 232", "Serielle Schnittstelle RS232", Zeichen::Seriell, 6, kBlau},
        {"ModIOS0020.bmp", "IOS 20", "Schnittstelle 20 mA", Zeichen::Seriell, 4, kBlau},
        {"ModIOS20020.bmp", "IOS 2-20", "2 Schnittstellen 20 mA", Zeichen::Seriell, 8, kBlau},
        {"ModANI0016.bmp", "ANI 16", "Anzeigeschnittstelle\n16 LED", Zeichen::Led, 16, kGruen},
        {"ModLSN0300.bmp", "LSN 300", "LSN-Busmodul 300 mA", Zeichen::Lsn, 8, kRot},
        {"ModLSN1500.bmp", "LSN 1500", "LSN-Busmodul 1500 mA", Zeichen::Lsn, 8, kRot},
        {"ModRML0008.bmp", "RML 8", "Relaismodul Kleinspannung", Zeichen::Relais, 16, kAmber},
        {"ModNZM0002.bmp", "NZM 2", "Signalgebermodul\n2 Kreise", Zeichen::Signal, 8, kRot},
        {"ModIOS0002.bmp", "IOS 2", "Übertragungsmodul", Zeichen::Uebertragung, 6, kBlau},
    };
    for (const Modul& m : module)
        Speichern24Bit(ModulZeichnen(m), ordner / m.datei);
    // The default module goes through the same drawing as the others, with the placeholder frame
    // as its symbol. Its file name is given twice because only the loop above reads datei.
    Speichern24Bit(ModulZeichnen({"Vorlage_Modul.bmp", "Modul", "Zentralenmodul", Zeichen::Leer, 8, kGrau}),
                   ordner / "Vorlage_Modul.bmp");
    Speichern24Bit(Bedienteil(), ordner / "Display2.bmp");
}

} // namespace tools
