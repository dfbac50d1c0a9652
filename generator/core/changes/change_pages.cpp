/*
 * Lays the findings of a comparison out as table pages. A finding becomes six cells, in CP1252 for
 * the pages or in UTF-8 for the CSV, through one shared function, so both show the same columns.
 * The form fixes headings, columns and positions; the content function feeds the rows to the table
 * typesetter. Setting and printing use that same content function and differ in where the form
 * comes from: the caller hands it in for setting, printing builds it itself.
 */
#include "generator/core/changes/change_pages.h"

#include "platform/cp1252.h"

namespace core {

using namespace platform::literals;

namespace {

// The summary line starts at 96 and is 18 high, so it ends at 114 and the table can start at 118.
// The warning line runs from 113 to 131, which moves the start to 134. Whoever shifts a heading
// line must shift these too.
constexpr int kTabelleObenErste = 118;
constexpr int kTabelleObenErsteMitHinweis = 134; // below the warning line of unrelated exports
constexpr const char* kTitel = "Änderungsnachweis"_cp1252;

std::string InKlammern(const std::string& element) {
    return element.empty() ? std::string() : "(" + element + ")";
}

// The element a finding is about, in brackets after the change; empty when the row names it.
std::string ElementInKlammern(const Aenderung& aenderung) {
    return InKlammern(aenderung.Element);
}

// Joins art and element into one text, so the caller must pass both in the same encoding. A
// negative Steckplatz means the finding has none and gives an empty cell, while 0 is printed as
// "0". Without an element the change stands alone, with no empty brackets.
std::array<std::string, kAenderungsSpalten> Zellen(const Aenderung& a, std::string art,
                                                   const std::string& element, std::string vorher,
                                                   std::string nachher) {
    return {std::to_string(a.Knoten),
            a.Steckplatz < 0 ? std::string() : std::to_string(a.Steckplatz),
            a.Adresse,
            element.empty() ? std::move(art) : std::move(art) + " " + InKlammern(element),
            std::move(vorher),
            std::move(nachher)};
}

// The finding's own UTF-8 text wins; only where it is empty is the CP1252 text converted.
std::string Utf8Text(const std::string& eigen, const std::string& cp1252) {
    return eigen.empty() ? platform::Cp1252ToUtf8(cp1252) : eigen;
}

std::string ExportZeile(const char* was, const ExportDatei& datei) {
    std::string text = std::string(was) + datei.Name;
    if (!datei.Datum.empty()) text += " " + datei.DatumZusatz();
    return text;
}

} // namespace

std::array<std::string, kAenderungsSpalten> AenderungsZellen(const Aenderung& a) {
    return Zellen(a, AenderungsText(a.Art), a.Element, a.Vorher, a.Nachher);
}

std::array<std::string, kAenderungsSpalten> AenderungsZellenUtf8(const Aenderung& a) {
    return Zellen(a, platform::Cp1252ToUtf8(AenderungsText(a.Art)), Utf8Text(a.Utf8.Element, a.Element),
                  Utf8Text(a.Utf8.Vorher, a.Vorher), Utf8Text(a.Utf8.Nachher, a.Nachher));
}

// All three counts are named even when they are zero, as in "0 entfernt".
std::string Zusammenfassung(const Vergleich& vergleich) {
    return std::to_string(vergleich.Anzahl(AenderungsGruppe::Hinzugefuegt)) + " hinzugefügt, "_cp1252 +
           std::to_string(vergleich.Anzahl(AenderungsGruppe::Entfernt)) + " entfernt, " +
           std::to_string(vergleich.Anzahl(AenderungsGruppe::Geaendert)) + " geändert"_cp1252;
}

Tabellenform Aenderungsform(const Aenderungsnachweis& nachweis, const std::uint16_t* breiten) {
    // The order must match the cells from Zellen, since texts are assigned to columns by position.
    static const std::vector<ListenSpalte> spalten = {{"Knoten", 52},  {"Steckplatz", 76},
                                                      {"Adresse", 64}, {"Änderung"_cp1252, 171},
                                                      {"vorher", 255}, {"nachher", 255}};
    const Vergleich& ergebnis = nachweis.Ergebnis;
    // Two exports without a common node get the warning line, and this one flag also moves the
    // table down to make room for it.
    const bool hinweis = !ergebnis.GemeinsamerKnoten;
    Tabellenform form;
    form.Titel = kTitel;
    form.Spalten = spalten;
    form.Gitter = Tabellenform::Linien::UmJedeZeile;
    form.Links = 32;
    form.ObenErste = hinweis ? kTabelleObenErsteMitHinweis : kTabelleObenErste;
    // The continuation heading ends at 34 + 22 = 56, so later pages start their table higher than
    // the first.
    form.ObenFolge = 62;
    form.Blockkopf = 0;
    form.Kopfhoehe = 18;
    form.Schrift = 10;
    form.Breiten = breiten;
    form.Zeilenabstand = 12;
    form.Zeilenrand = 5;
    form.Innenrand = 4;
    form.Kopffarbe = 0xE6E6E6;
    form.Fusstexte = ListenObjekt::Art::Beschriftung;
    form.Druck = Druckweise::JeObjekt;
    form.KopfErste = {
        Beschriftung(32, 34, 600, 24, kTitel, 16, true),
        Beschriftung(32, 62, 860, 16, ExportZeile("Früherer Export: "_cp1252, nachweis.Frueher), 10, false),
        Beschriftung(32, 77, 860, 16, ExportZeile("Aktueller Export: ", nachweis.Jetzt), 10, false),
        Beschriftung(32, 96, 860, 18,
                     ergebnis.Aenderungen.empty()
                         ? "Keine Änderungen: beide Exporte beschreiben die Anlage gleich."_cp1252
                         : Zusammenfassung(ergebnis),
                     11, true),
    };
    // The warning is kept in UTF-8, but the page texts are CP1252, hence the conversion.
    if (hinweis)
        form.KopfErste.push_back(
            Beschriftung(32, 113, 860, 18, platform::Utf8ToCp1252(kFremdeAnlage), 11, true, pdf::clMaroon));
    form.KopfFolge = {Beschriftung(32, 34, 600, 22, std::string(kTitel) + " (Fortsetzung)", 14, true)};
    return form;
}

namespace {

// One finding's row at a time into the one block of the table.
Tabelleninhalt AenderungsInhalt(const Aenderungsnachweis& nachweis) {
    // The record is captured by reference, so it must outlive the returned function.
    return [&nachweis](Tabellensatz& satz) {
        // Without a block no table appears, and the heading's "Keine Änderungen" line stands
        // alone.
        if (nachweis.Ergebnis.Aenderungen.empty()) return;
        Tabellenblock block;
        block.Zeilen.reserve(nachweis.Ergebnis.Aenderungen.size());
        for (const Aenderung& aenderung : nachweis.Ergebnis.Aenderungen) {
            auto& zeile = block.Zeilen.emplace_back();
            // Fills the cells in column order first, so that index 3 below is the change column;
            // its single-line text is then replaced by two lines, the change and the bracketed
            // element.
            for (std::string& text : AenderungsZellen(aenderung))
                zeile.emplace_back(std::move(text));
            // The element starts a line of its own, so the change reads at a glance and a bracket
            // is not split from the name it opens.
            if (const std::string element = ElementInKlammern(aenderung); !element.empty())
                zeile[3] = ListenZelle({AenderungsText(aenderung.Art), element});
        }
        satz.Block(block);
    };
}

} // namespace

std::vector<ListenSeite> AenderungsSeitenSetzen(const Aenderungsnachweis& nachweis, const Tabellenform& form,
                                                const std::string& dateiName, int ersteSeite) {
    return TabelleSetzen(form, AenderungsInhalt(nachweis), dateiName, ersteSeite);
}

int AenderungsSeitenDrucken(pdf::TPReport& report, const Aenderungsnachweis& nachweis, int seitenNr,
                            const std::string& dateiName, const FertigeSeite& gedruckt) {
    // Uses the form's default widths, those of Helvetica.
    return TabelleDrucken(report, Aenderungsform(nachweis), AenderungsInhalt(nachweis), dateiName, seitenNr,
                          gedruckt);
}

} // namespace core
