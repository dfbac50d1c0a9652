#include "generator/core/bus_picture/bus_picture.h"

#include "formats/position_list.h"
#include "generator/core/model/data_error.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/line_list.h"

#include <algorithm>
#include <string_view>

namespace core {

namespace {
// Columns and rows of the picture (see the position list's rows).
constexpr int kErsteSpalteX = 100;   // x of the first column; the first row is (100, 30)
constexpr int kOberkante = 30;       // y of a column's first row and of the bus's start on a page
constexpr int kSpaltenAbstand = 150; // from one column to the next
constexpr int kLetzteSpalte = 700;
constexpr int kUntereGrenze = 482; // no element's bottom below this

// The bus line runs kLinie to the right of its column's x, the side line kNak right of that.
constexpr int kLinie = 5;
constexpr int kNak = 15;
// Where the lines cross from one column to the next: over the top of a downward column, under
// the bottom of an upward one; the side line keeps outside the main line.
constexpr int kObenQuer = 20;    // main line, entering a downward column (it leaves one row lower)
constexpr int kObenQuerNak = 10; // side line; also where both lines come in at a page's top
constexpr int kUntenQuer = 490;
constexpr int kUntenQuerNak = 500; // also where the lines run off at a full page's bottom
constexpr int kRingUnten = 510;    // the closed ring's way back to the second terminal
constexpr int kRingAufstieg = 30;  // from an upward column it first climbs this far above the last element

// The terminal at the page's top left and the line from it to the first column.
constexpr int kKlemmeX = 5, kKlemmeY = 5;
constexpr int kKlemmeLinieX = 50, kKnickX = 70, kKnickY = 19;
// The second terminal of a ring, at the bottom left.
constexpr int kRingKlemmeY = 470, kRingLinieY = 500;
// "LSN: n" beside each terminal.
constexpr int kAnschlussTextX = 10, kAnschlussTextY = 55, kRingTextY = 455;

// The texts of an element, right of its picture at (x, y).
constexpr int kTextX = 35;             // heading, number, label and info lines
constexpr int kUeberschriftY = -2;     // bold heading
constexpr int kNummerY = 10;           // "Nr.: 12/1"
constexpr int kBezeichnungY = 20;      // label in green
constexpr int kInfoZeile = 11;         // line t of the layout prints (t - 1) rows below y
constexpr int kWertAbstand = 5;        // between an info text and its value in the same row
constexpr int kSeitenlinieEinzug = 10; // an element on the side line sits this far right

} // namespace

BusBildZeichner::BusBildZeichner(const Installation& installation, const BusElementTabelle& elemente,
                                 BusElementBibliothek& bibliothek, BusCanvas& canvas,
                                 BusSeitenDrucker& drucker)
    : installation(installation), elemente(elemente), bibliothek(bibliothek), canvas(canvas),
      drucker(drucker) {}

const formats::Position& BusBildZeichner::Zeile(int zeile) {
    if (positionen == nullptr) positionen = &bibliothek.Positionen();
    // The walk reads rows many times per element: the message is made elsewhere, so this stays
    // small enough to be inlined.
    if (zeile < 0 || zeile >= static_cast<int>(positionen->size())) [[unlikely]]
        ListenEnde(zeile);
    return (*positionen)[size_t(zeile)];
}

void BusBildZeichner::ListenEnde(int zeile) const {
    throw DataError("Die Positionsliste " + platform::DisplayPath(bibliothek.PositionslistePfad()) +
                        " endet vor einer Zeile mit X = " + std::to_string(formats::SeitenendeX) +
                        " (Zeile " + std::to_string(zeile + 1) + " gesucht)",
                    bibliothek.PositionslistePfad(), zeile);
}

BusStift BusBildZeichner::NakStift() const {
    return Zustand.NakGestrichelt ? BusStift::Gepunktet : BusStift::Durchgezogen;
}

void BusBildZeichner::Drucken() {
    drucker.SeiteDrucken(canvas);
    ++gedruckt;
}

void BusBildZeichner::Umfassen(int k, int x, int y, int w, int h) {
    if (size_t(k) >= orte->size()) orte->resize(size_t(k) + 1);
    BusElementOrt& ort = (*orte)[size_t(k)];
    if (ort.Seite != gedruckt) {
        ort = {gedruckt, x, y, x + w, y + h};
        return;
    }
    ort.Links = std::min(ort.Links, x);
    ort.Oben = std::min(ort.Oben, y);
    ort.Rechts = std::max(ort.Rechts, x + w);
    ort.Unten = std::max(ort.Unten, y + h);
}

void BusBildZeichner::SeiteBeginnen() {
    auto& z = Zustand;
    z.PosiZeile = -1;
    z.VorX = kErsteSpalteX;
    z.VorY = kOberkante;
    canvas.Fuellen();
    canvas.Zeichnen(kKlemmeX, kKlemmeY, bibliothek.Klemme());
    canvas.SetStift(BusStift::Durchgezogen);
    canvas.MoveTo(kKlemmeLinieX, kOberkante);
    canvas.LineTo(kKnickX, kOberkante);
    canvas.LineTo(kKnickX, kKnickY);
    canvas.LineTo(kErsteSpalteX + kLinie, kObenQuer);
    canvas.LineTo(kErsteSpalteX + kLinie, kOberkante);
    z.SpaltenGrenze = 0;
    z.NakEnde = 0;
}

void BusBildZeichner::BusBild(const std::string& topologie) {
    if (elemente[1].Name.empty()) return;
    Zustand = BusZeichenZustand{};
    gedruckt = 0;
    SeiteBeginnen();
    int anschluss = elemente[1].Anschluss;
    // The first page's label and every later connection's label look the same: bold 12 black.
    auto anschlussText = [&] {
        canvas.SetSchrift(BusSchrift::Fett12);
        canvas.SetFarbe(BusFarbe::Schwarz);
        canvas.TextOut(kAnschlussTextX, kAnschlussTextY, "LSN: " + std::to_string(anschluss));
    };
    anschlussText();
    for (int k = 1; k <= kMaxElemente && !elemente[k].Name.empty(); ++k) {
        const TElement& element = elemente[k];
        if (Zustand.NakEnde < element.Start) {
            Zustand.NakAktiv = false;
            Zustand.NakGestrichelt = false;
            canvas.SetStift(BusStift::Durchgezogen);
        }
        if (element.Anschluss != anschluss && element.Anschluss < 3) {
            // Printing advances the page number; nothing else does.
            Drucken();
            SeiteBeginnen();
            anschluss = element.Anschluss;
            anschlussText();
        }
        ElementZeichnen(k);
    }
    if (topologie.find("LOOP") != std::string::npos) {
        const auto& z = Zustand;
        canvas.SetStift(BusStift::Durchgezogen);
        canvas.MoveTo(z.VorX + kLinie, z.VorY);
        if (SpalteAbwaerts(z.VorX)) {
            canvas.LineTo(z.VorX + kLinie, kRingUnten);
        } else {
            // Up past the last element, over into the next column's place and down from there.
            const int ueber = z.VorY - kRingAufstieg;
            canvas.LineTo(z.VorX + kLinie, ueber);
            canvas.LineTo(z.VorX + kSpaltenAbstand + kLinie, ueber);
            canvas.LineTo(z.VorX + kSpaltenAbstand + kLinie, kRingUnten);
        }
        canvas.LineTo(kKnickX, kRingUnten);
        canvas.LineTo(kKnickX, kRingLinieY);
        canvas.LineTo(kKlemmeLinieX, kRingLinieY);
        canvas.Zeichnen(kKlemmeX, kRingKlemmeY, bibliothek.Klemme());
        canvas.SetSchrift(BusSchrift::Fett12);
        canvas.SetFarbe(BusFarbe::Schwarz);
        canvas.TextOut(kAnschlussTextX, kRingTextY, "LSN: 2");
    }
    Drucken();
}

void BusBildZeichner::ElementZeichnen(int k) {
    auto& z = Zustand;
    const TElement& element = elemente[size_t(k)];
    const formats::ElementLayout& layout = bibliothek.Layout(element.Name);
    const QImage& bild = bibliothek.Bild(layout.Bitmap);
    if (layout.NakGestrichelt) z.NakGestrichelt = true;
    const int h = bild.height();
    // A picture taller than a column would run the search for its place past the position list's
    // end, and the message would blame the list.
    if (h > kUntereGrenze - kOberkante) {
        const std::filesystem::path bildDatei =
            platform::DataFilePath(installation.ProgrammPfad, "LSN\\" + layout.Bitmap);
        throw DataError("Das Elementbild " + platform::DisplayPath(bildDatei) + " ist " + std::to_string(h) +
                            " Pixel hoch, eine Seite des Busbilds hat Platz für " +
                            std::to_string(kUntereGrenze - kOberkante),
                        bildDatei);
    }
    canvas.SetStift(BusStift::Durchgezogen);

    if (!NaechstePosition(h)) {
        // Page full: run the lines off the bottom, print, and let them come in again at the top.
        canvas.MoveTo(z.VorX + kLinie, z.VorY);
        canvas.LineTo(z.VorX + kLinie, kUntenQuerNak);
        if (z.NakAktiv) {
            canvas.SetStift(NakStift());
            canvas.MoveTo(z.VorX + kLinie + kNak, z.VorY);
            canvas.LineTo(z.VorX + kLinie + kNak, kUntenQuerNak);
        }
        Drucken();
        z.VorX = kErsteSpalteX;
        z.VorY = kOberkante;
        canvas.Fuellen();
        canvas.SetStift(BusStift::Durchgezogen);
        canvas.MoveTo(kErsteSpalteX + kLinie, kObenQuerNak);
        canvas.LineTo(kErsteSpalteX + kLinie, kOberkante);
        if (z.NakAktiv) {
            canvas.SetStift(NakStift());
            canvas.MoveTo(kErsteSpalteX + kLinie + kNak, kObenQuerNak);
            canvas.LineTo(kErsteSpalteX + kLinie + kNak, kOberkante);
        }
    }

    if (z.NakAktiv) {
        // On the side line the element moves right, out of the main line's way.
        ElementTexte(k, z.PosX + kSeitenlinieEinzug, z.PosY, layout, bild);
        Verbinder(kNak, NakStift(), false, h);
        Verbinder(0, BusStift::Durchgezogen, true, h);
    } else {
        ElementTexte(k, z.PosX, z.PosY, layout, bild);
        const bool neueSpalte = NeueSpalte();
        canvas.MoveTo(z.VorX + kLinie, z.VorY);
        if (SpalteAbwaerts(z.PosX)) {
            if (neueSpalte) {
                canvas.LineTo(z.VorX + kLinie, kObenQuer + 1);
                canvas.LineTo(z.PosX + kLinie, kObenQuer);
            }
            canvas.LineTo(z.PosX + kLinie, z.PosY);
        } else {
            if (neueSpalte) {
                canvas.LineTo(z.VorX + kLinie, kUntenQuer);
                canvas.LineTo(z.PosX + kLinie, kUntenQuer);
            }
            canvas.LineTo(z.PosX + kLinie, z.PosY + h);
        }
    }

    z.VorX = z.PosX;
    z.VorY = SpalteAbwaerts(z.PosX) ? z.PosY + h : z.PosY;
    if (layout.OeffnetNak) {
        z.NakAktiv = true;
        z.NakEnde = element.Ende;
    }
}

void BusBildZeichner::Verbinder(int off, BusStift stift, bool vorbei, int h) {
    const auto& z = Zustand;
    const bool neueSpalte = NeueSpalte();
    const int vonX = z.VorX + kLinie + off;
    const int nachX = z.PosX + kLinie + off;
    canvas.SetStift(stift);
    canvas.MoveTo(vonX, z.VorY);
    if (SpalteAbwaerts(z.PosX)) {
        if (neueSpalte) {
            if (z.NakAktiv && !vorbei) {
                canvas.LineTo(vonX, kObenQuerNak);
                canvas.LineTo(nachX, kObenQuerNak);
            } else {
                canvas.LineTo(vonX, kObenQuer + 1);
                canvas.LineTo(nachX, kObenQuer);
            }
        }
        canvas.LineTo(nachX, vorbei ? z.PosY + h : z.PosY);
    } else {
        if (neueSpalte) {
            const int y = z.NakAktiv && !vorbei ? kUntenQuerNak : kUntenQuer;
            canvas.LineTo(vonX, y);
            canvas.LineTo(nachX, y);
        }
        canvas.LineTo(nachX, vorbei ? z.PosY : z.PosY + h);
    }
}

bool BusBildZeichner::NeueSpalte() const {
    return Zustand.PosX == Zustand.VorX + kSpaltenAbstand;
}

void BusBildZeichner::Seitenumbruch(int h) {
    auto& z = Zustand;
    z.PosiZeile = 0;
    z.PosY = Py(0);
    z.PosX = Px(0);
    z.SpaltenGrenze = h + z.PosY;
}

bool BusBildZeichner::NaechstePosition(int h) {
    auto& z = Zustand;
    z.PosiZeile += 1;
    z.PosY = Py(z.PosiZeile);
    z.PosX = Px(z.PosiZeile);
    if (z.PosX == formats::SeitenendeX) {
        Seitenumbruch(h);
        return false;
    }

    if (!SpalteAbwaerts(z.PosX)) {
        // Upward: climb until the element fits below the top of the one before.
        while (z.PosY + h > z.SpaltenGrenze) {
            z.PosiZeile += 1;
            z.PosY = Py(z.PosiZeile);
            if (Px(z.PosiZeile) > z.PosX) {
                z.SpaltenGrenze = h + kOberkante;
                z.PosX = Px(z.PosiZeile);
                return true;
            }
        }
        z.SpaltenGrenze = z.PosY;
        return true;
    }

    bool neueSpalte = false;
    while (z.PosY < z.SpaltenGrenze) {
        z.PosiZeile += 1;
        z.PosY = Py(z.PosiZeile);
        if (Px(z.PosiZeile) > z.PosX) {
            neueSpalte = true;
            break;
        }
    }
    if (!neueSpalte) {
        while (Py(z.PosiZeile) + h > kUntereGrenze)
            z.PosiZeile += 1; // PosY stays
        if (Px(z.PosiZeile) > z.PosX) {
            neueSpalte = true;
        } else if (Px(z.PosiZeile) > kLetzteSpalte) {
            Seitenumbruch(h);
            return false;
        } else {
            z.SpaltenGrenze = h + z.PosY;
            z.PosY = Py(z.PosiZeile);
            z.PosX = Px(z.PosiZeile);
            return true;
        }
    }
    if (Px(z.PosiZeile) > kLetzteSpalte) {
        Seitenumbruch(h);
        return false;
    }
    while (z.PosY + h > kUntereGrenze) {
        z.PosiZeile += 1;
        z.PosY = Py(z.PosiZeile);
    }
    z.SpaltenGrenze = z.PosY;
    z.PosX = Px(z.PosiZeile);
    return true;
}

void BusBildZeichner::ElementTexte(int k, int x, int y, const formats::ElementLayout& layout,
                                   const QImage& bild) {
    const Installation& in = installation;
    const TElement& element = elemente[size_t(k)];
    const ElementAngaben angaben = ElementAngabenLesen(in, element);
    const std::string nummer = layout.NummerText + " " + angaben.Adresse();

    // The element's place is what its picture and texts cover as drawn here: each text by its
    // width in the font it is drawn in and a line's height, ascent and descent with room to spare.
    const auto text = [&](int tx, int ty, const std::string& t, int zeilenHoehe) {
        canvas.TextOut(tx, ty, t);
        if (orte != nullptr && !t.empty()) Umfassen(k, tx, ty, canvas.TextBreite(t), zeilenHoehe);
    };
    constexpr int kHoehe12 = 15, kHoehe14 = 18;
    canvas.Zeichnen(x, y, bild);
    if (orte != nullptr) Umfassen(k, x, y, bild.width(), bild.height());
    canvas.SetSchrift(BusSchrift::Fett14);
    canvas.SetFarbe(BusFarbe::Schwarz);
    text(x + kTextX, y + kUeberschriftY, layout.Ueberschrift, kHoehe14);
    canvas.SetSchrift(BusSchrift::Normal12);
    text(x + kTextX, y + kNummerY, nummer, kHoehe12);
    canvas.SetFarbe(BusFarbe::Gruen);
    text(x + kTextX, y + kBezeichnungY, Kuerzen(0, angaben.Bezeichnung), kHoehe12);

    if (layout.NurKopf) return;

    const ElementPorts ports = ElementPortsLesen(in, element);
    for (const formats::InfoZeile& zeile : layout.Infos) {
        if (zeile.Schluessel.empty()) continue;
        const std::string info = InfoText(ports, zeile.Schluessel);
        const size_t q = info.find(' ');
        const std::string wert = q == std::string::npos ? std::string() : info.substr(0, q + 1);
        const std::string label = (q == std::string::npos ? info : info.substr(q + 1)).substr(0, 50);
        const std::string infoText = zeile.Text + " " + wert;
        const int zeileY = y + (zeile.Zeile - 1) * kInfoZeile;
        canvas.SetSchrift(BusSchrift::Normal12);
        canvas.SetFarbe(BusFarbe::Schwarz);
        text(x + kTextX, zeileY, infoText, kHoehe12);
        canvas.SetFarbe(BusFarbe::Gruen);
        if (layout.GleicheZeile) {
            const int w = canvas.TextBreite(infoText);
            text(x + kTextX + kWertAbstand + w, zeileY, Kuerzen(w, label), kHoehe12);
        } else {
            text(x + kTextX, zeileY + kInfoZeile, Kuerzen(0, label), kHoehe12);
        }
    }
}

namespace {

// Whether the trimmed "Name;Port" is the key, without making it: the ";" between them keeps the
// trim to the name's head and the port's tail.
bool IstSchluessel(const ElementPort& port, std::string_view key) {
    std::string_view name = port.Name, anschluss = port.Port;
    while (!name.empty() && static_cast<unsigned char>(name.front()) <= 32)
        name.remove_prefix(1);
    while (!anschluss.empty() && static_cast<unsigned char>(anschluss.back()) <= 32)
        anschluss.remove_suffix(1);
    return key.size() == name.size() + 1 + anschluss.size() && key.starts_with(name) &&
           key[name.size()] == ';' && key.ends_with(anschluss);
}

} // namespace

std::string BusBildZeichner::InfoText(const ElementPorts& ports, const std::string& key) {
    const ElementPort* letzter = nullptr;
    for (const ElementPort& port : ports)
        if (IstSchluessel(port, key)) letzter = &port;
    return letzter == nullptr ? std::string() : letzter->Adresse() + " " + letzter->Bezeichnung;
}

std::string BusBildZeichner::Kuerzen(int w, std::string s) {
    canvas.SetSchrift(BusSchrift::Normal12);
    const auto passt = [&](size_t laenge) { return w + canvas.TextBreite(s.substr(0, laenge)) <= 100; };
    // Most labels fit whole: measured as they are, without a copy.
    if (s.empty() || w + canvas.TextBreite(s) <= 100) return s;
    // The longest head that fits, as dropping one character at a time finds it, but searched:
    // heads of doubling length up to the first that is too wide, then halving between the last
    // two. Each measure is of a head no longer than twice the cut, so a label of any length costs
    // one measure of itself and a few short ones (a head never narrows as it grows).
    size_t passend = 0, zuLang = 1;
    while (zuLang < s.size() && passt(zuLang)) {
        passend = zuLang;
        zuLang *= 2;
    }
    zuLang = std::min(zuLang, s.size());
    while (zuLang - passend > 1) {
        const size_t mitte = passend + (zuLang - passend) / 2;
        (passt(mitte) ? passend : zuLang) = mitte;
    }
    s.resize(passend);
    return s;
}

void BusBild(const Installation& installation, const BusElementTabelle& elemente,
             BusElementBibliothek& bibliothek, BusCanvas& canvas, BusSeitenDrucker& drucker,
             const std::string& topologie, BusElementOrte* orte) {
    BusBildZeichner zeichner(installation, elemente, bibliothek, canvas, drucker);
    if (orte != nullptr) zeichner.OrteMerken(*orte);
    zeichner.BusBild(topologie);
}

} // namespace core
