/*
 * Sets the data sheets of the route cards, with the card's data and table on the left and an empty
 * field for the plan on the right, and a separate list of the cards to be renewed. For each card
 * KarteSetzen builds the heads, fills one block with the card's points and hands finished pages to
 * a callback. Printing uses the same path with a callback that prints, either from finished cards
 * or from cards made one by one out of the list. The page count so far gives each card its first
 * page number.
 */
#include "generator/core/lists/route_card_pages.h"

#include "generator/core/pages/text_wrap.h"
#include "platform/cp1252.h"
#include "platform/line_list.h"

#include <algorithm>

namespace core {

using namespace platform::literals;

namespace {

constexpr const char* kTitel = "Laufkarten-Datenblatt";
constexpr const char* kErneuernTitel = "Zu erneuernde Laufkarten";

// The left half holds the data, the right half the plan.
constexpr int kLinks = 24;
// Must equal the sum of the widths in LaufkartenSpalten, 28 + 104 + 26 + 160 + 42 + 80 = 440. The
// half ends at 464, 12 short of the plan.
constexpr int kDatenBreite = 440;
constexpr int kOben = 32;
constexpr int kUnten = 552;
constexpr int kPlanLinks = 476;
constexpr int kPlanBreite = 437;
constexpr int kFeldname = 144; // the names of the head's fields, their values beside them
// 24 + 144 + 2 = 170, which leaves the values a width of 464 - 170 = 294.
constexpr int kWertLinks = kLinks + kFeldname + 2;
constexpr int kWertBreite = kLinks + kDatenBreite - kWertLinks;
constexpr int kZeile = 12;
constexpr int kBereichZeilen = 2; // of the Meldebereich in the head; the table names every label whole
constexpr pdf::TColor kGrau = 0x808080;

// A frame of height 1 whose kind is changed, so that it is drawn as a line.
ListenObjekt Linie(int x, int y, int w) {
    ListenObjekt o = Rahmen(x, y, w, 1, 0.5f);
    o.Typ = ListenObjekt::Art::Linie;
    return o;
}

void Planfeld(std::vector<ListenObjekt>& o) {
    o.push_back(Rahmen(kPlanLinks, kOben, kPlanBreite, kUnten - kOben, 1));
    o.push_back(Beschriftung(kPlanLinks + 6, kOben + 4, kPlanBreite - 12, 14,
                             "Grundriss / Laufweg (vom Errichter einzufügen)"_cp1252, 9, false, kGrau));
}

// At most `n` lines of the text in the value column, the last cut with "…" where more would follow.
std::vector<std::string> Hoechstens(const std::string& text, size_t n, float groesse, bool fett) {
    // `n` must be at least 1, as the last line kept is the one that takes the "…".
    std::vector<std::string> zeilen = TextUmbrechen(text, kWertBreite, groesse, fett);
    if (zeilen.size() <= n) return zeilen;
    zeilen.resize(n);
    std::string& letzte = zeilen.back();
    // The line was broken to fill the column, so the "…" may not fit beside it: characters go from
    // the end until both stand on one line. One byte is one character in Windows-1252, so none is
    // split.
    while (!letzte.empty() && TextUmbrechen(letzte + "…"_cp1252, kWertBreite, groesse, fett).size() > 1)
        letzte.pop_back();
    letzte += "…"_cp1252;
    return zeilen;
}

// A field of the head: its name, its value's lines; the next field's place is returned.
int Feld(std::vector<ListenObjekt>& o, int y, const char* name, std::vector<std::string> zeilen,
         float groesse = 9, bool fett = false) {
    o.push_back(Beschriftung(kLinks, y, kFeldname, kZeile, name, 9, true));
    // Lines are groesse + 2 apart: two lines at size 9 take 2 * 11 + 1 = 23. A value without lines
    // still takes the room of one. Worked out before the lines are moved away.
    const int hoehe = std::max<int>(1, int(zeilen.size())) * int(groesse + 2) + 1;
    o.push_back(Text(kWertLinks, y, kWertBreite, hoehe, std::move(zeilen), groesse, fett));
    return y + std::max(hoehe, kZeile) + 2;
}

// A field to fill in by hand: its name and empty lines to write on.
int LeeresFeld(std::vector<ListenObjekt>& o, int y, const char* name, int linien) {
    o.push_back(Beschriftung(kLinks, y + 4, kFeldname, kZeile, name, 9, true));
    // The first line lies 16 below y and the others 18 apart: two lines are at y + 16 and y + 34,
    // and the next field starts at y + 38.
    for (int i = 0; i < linien; ++i)
        o.push_back(Linie(kWertLinks, y + 16 + 18 * i, kWertBreite));
    return y + 18 * linien + 2;
}

// The head on the card's first page; returns where the table begins.
int Kopf(std::vector<ListenObjekt>& o, const Laufkarte& karte) {
    o.push_back(Beschriftung(kLinks, kOben, 240, 30, karte.Titel(), 24, true));
    // The box ends at the right edge of the data half and starts at 294, clear of the title, whose
    // room ends at 264.
    if (!karte.Erneuern.empty()) {
        o.push_back(Rahmen(kLinks + kDatenBreite - 170, kOben + 3, 170, 24, 1.5f));
        o.push_back(Beschriftung(kLinks + kDatenBreite - 164, kOben + 8, 160, 16, "Laufkarte erneuern", 12,
                                 true, pdf::clRed));
    }
    // Each field returns where the next begins, so the order of the calls is the order on the
    // page. With one line in each printed value the fields end at 233 and the table starts at 241.
    int y = kOben + 36;
    y = Feld(o, y, "Meldebereich:", Hoechstens(karte.Meldebereich, kBereichZeilen, 10, true), 10, true);
    std::vector<std::string> arten;
    // Each kind is wrapped by itself and so begins on a line of its own. Unlike the Meldebereich
    // these lines are not limited, which is how a head can grow until the limit at the end takes
    // hold.
    for (size_t i = 0; i < karte.Melderarten.size(); ++i)
        for (std::string& zeile : TextUmbrechen(karte.MelderartZeile(i), kWertBreite, 9, false))
            arten.push_back(std::move(zeile));
    y = Feld(o, y, "Melderart:", std::move(arten));
    y = Feld(o, y, "Knoten / Modul / Anschluss:",
             TextUmbrechen(karte.KnotenModulAnschluss(), kWertBreite, 9, false));
    y = Feld(o, y, "Geschoss:", {karte.GeschossText()});
    y = Feld(o, y, "Stand:", {karte.Stand});
    y = Feld(o, y, "Laufkarte Nr.:", {karte.Nummer()});
    y += 2;
    y = LeeresFeld(o, y, "Zugang / Laufweg:", 1);
    y = LeeresFeld(o, y, "Schlüssel / Depot:"_cp1252, 1);
    y = LeeresFeld(o, y, "Besonderheiten:", 2);
    // A head that long leaves the table at least a few rows on its first page.
    return std::min(y + 8, kUnten - 80);
}

Tabellenform Form(std::string titel, std::vector<ListenSpalte> spalten) {
    Tabellenform form;
    form.Titel = std::move(titel);
    form.Spalten = std::move(spalten);
    form.Links = kLinks;
    form.Unten = kUnten;
    // The blocks set with this form carry no heading, so no room is kept for one.
    form.Blockkopf = 0;
    return form;
}

} // namespace

const std::vector<ListenSpalte>& LaufkartenSpalten() {
    // KarteSetzen fills its cells in this order.
    static const std::vector<ListenSpalte> spalten = {
        {"Nr.", 28},      {"Elementtyp", 104},     {"Art", 26}, {"Bezeichnung (Einbauort)", 160},
        {"verdeckt", 42}, {"Parallelanzeige", 80},
    };
    return spalten;
}

namespace {

// The form of every card's pages, but for its heads (KarteSetzen).
Tabellenform KartenForm() {
    Tabellenform form = Form(kTitel, LaufkartenSpalten());
    // The table starts at 58 on later pages, below their short head, whose title ends at 52. Where
    // it starts on the first page depends on the card, see KarteSetzen.
    form.ObenFolge = kOben + 26;
    return form;
}

// One card's pages from ersteSeite on; returns how many.
int KarteSetzen(Tabellenform& form, const Laufkarte& karte, const std::string& dateiName, int ersteSeite,
                const FertigeSeite& fertig) {
    // The form is used for one card after another; without clearing, the heads of earlier cards
    // would be drawn over this one's.
    form.KopfErste.clear();
    form.KopfFolge.clear();
    Planfeld(form.KopfErste);
    // The height of the head varies with the card's texts, so the table's start is taken from what
    // Kopf returns.
    form.ObenErste = Kopf(form.KopfErste, karte);
    Planfeld(form.KopfFolge);
    form.KopfFolge.push_back(Beschriftung(kLinks, kOben, 110, 20, karte.Titel(), 14, true));
    // One line is all the room there is. Hoechstens cuts to the value column's 294, narrower than
    // the 330 here, so the result fits.
    form.KopfFolge.push_back(Text(kLinks + 110, kOben + 4, kDatenBreite - 110, 14,
                                  Hoechstens(karte.Meldebereich + " (Fortsetzung)", 1, 10, false), 10,
                                  false));
    Tabellenblock block;
    block.Zeilen.reserve(karte.Punkte.size());
    for (const LaufkartenPunkt& p : karte.Punkte)
        block.Zeilen.push_back({ListenZelle::FuerElement(p.Nummer(), p.Element()), p.Elementtyp(), p.Art(),
                                std::string(p.Bezeichnung()), p.Verdeckt ? "×"_cp1252 : "",
                                karte.Parallelanzeige(p)});
    // Made anew for each card, after both heads are in the form, so that a card begins on a page
    // of its own with its full head.
    Tabellensatz satz(form, dateiName, ersteSeite, fertig);
    satz.Block(block);
    return satz.Ende();
}

} // namespace

Laufkartenseiten LaufkartenSetzen(const std::vector<Laufkarte>& karten, const std::string& dateiName,
                                  int ersteSeite, const FertigeSeite& fertig) {
    Laufkartenseiten result;
    Tabellenform form = KartenForm();
    for (const Laufkarte& karte : karten) {
        // Taken before the card's pages are added, so it counts from 0. Cards of 2, 1 and 3 pages
        // with ersteSeite 5 give the starts 0, 2 and 3, the page numbers 5, 7 and 8, and 6 pages
        // in all.
        result.Anfang.push_back(result.Seiten);
        result.Seiten += KarteSetzen(form, karte, dateiName, ersteSeite + result.Seiten, fertig);
    }
    return result;
}

Laufkartenseiten LaufkartenDrucken(pdf::TPReport& report, const std::vector<Laufkarte>& karten,
                                   const std::string& dateiName, int ersteSeite,
                                   const FertigeSeite& gedruckt) {
    // Every card's page prints alike, whatever its head: the printer needs the form's print only.
    const Tabellenform form = Form(kTitel, LaufkartenSpalten());
    Tabellendruck druck(report, form, gedruckt);
    // Setting and printing run in step: each page goes to the printer as KarteSetzen finishes it.
    return LaufkartenSetzen(karten, dateiName, ersteSeite,
                            [&](const ListenSeite& seite) { druck.Drucken(seite); });
}

int LaufkartenDrucken(pdf::TPReport& report, const Melderliste& liste, const formats::Bereichsnamen& bereiche,
                      const std::string& stand, bool mehrereKnoten, const std::string& dateiName,
                      int ersteSeite, const FertigeSeite& gedruckt,
                      const std::function<void(const Laufkarte&, int anfang)>& karteGedruckt) {
    // The printer has a form of its own, which stays as it is while the one below gets new heads
    // with each card.
    Tabellendruck druck(report, Form(kTitel, LaufkartenSpalten()), gedruckt);
    const FertigeSeite drucken = [&](const ListenSeite& seite) { druck.Drucken(seite); };
    Tabellenform form = KartenForm();
    int seiten = 0;
    // The cards are handed over one at a time and dealt with inside the callback, so no vector of
    // them is built here.
    LaufkartenJe(liste, bereiche, stand, mehrereKnoten, {}, [&](const Laufkarte& karte) {
        // Kept before `seiten` grows, because the callback is told where the card began, counted
        // from 0 and without ersteSeite.
        const int anfang = seiten;
        seiten += KarteSetzen(form, karte, dateiName, ersteSeite + seiten, drucken);
        if (karteGedruckt) karteGedruckt(karte, anfang);
    });
    return seiten;
}

namespace {

Tabellenform ErneuerungsForm() {
    // No plan stands beside this table, so its columns take the whole width: 50 + 50 + 260 + 529 =
    // 889, from 24 to the plan field's right edge at 913.
    Tabellenform form =
        Form(kErneuernTitel, {{"Knoten", 50}, {"MG", 50}, {"Meldebereich", 260}, {"Änderungen"_cp1252, 529}});
    form.KopfErste.push_back(Beschriftung(kLinks, kOben, 600, 20, kErneuernTitel, 14, true));
    form.KopfErste.push_back(
        Text(kLinks, kOben + 24, 889, 13,
             {"Die Laufkarten dieser Meldergruppen zeigen nicht mehr, was der Export enthält: "
              "ein Element kam hinzu, entfiel, wurde umnummeriert, ersetzt, umbenannt oder "
              "verlegt."_cp1252},
             9, false));
    // Below the introduction, which ends at kOben + 37. A head is given for the first page alone.
    form.ObenErste = kOben + 46;
    form.Leer =
        "Keine Laufkarte ist zu erneuern: an den Elementen der Meldergruppen hat sich nichts geändert."_cp1252;
    return form;
}

Tabelleninhalt ErneuerungsInhalt(const std::vector<Laufkarte>& karten) {
    return [&karten](Tabellensatz& satz) {
        Tabellenblock block;
        for (const Laufkarte& karte : karten) {
            // A card without changes is still up to date and gets no row.
            if (karte.Erneuern.empty()) continue;
            block.Zeilen.push_back({std::to_string(karte.Knoten), karte.Gruppe, karte.Meldebereich,
                                    platform::Joined(karte.Erneuern, ", ")});
        }
        // With nothing to renew no block is set, which leaves the table empty, the case the form's
        // Leer text is for.
        if (!block.Zeilen.empty()) satz.Block(block);
    };
}

} // namespace

std::vector<ListenSeite> ErneuerungsSeitenSetzen(const std::vector<Laufkarte>& karten,
                                                 const std::string& dateiName, int ersteSeite) {
    return TabelleSetzen(ErneuerungsForm(), ErneuerungsInhalt(karten), dateiName, ersteSeite);
}

int ErneuerungsSeitenDrucken(pdf::TPReport& report, const std::vector<Laufkarte>& karten,
                             const std::string& dateiName, int ersteSeite) {
    return TabelleDrucken(report, ErneuerungsForm(), ErneuerungsInhalt(karten), dateiName, ersteSeite);
}

} // namespace core
