/*
 * Lays out the two list tables, points by module and detector groups by node. A Tabellenform gives
 * the title, columns and text for an empty table, while a Tabelleninhalt is a function that fills
 * one reused block and hands it to the Tabellensatz again and again. The setting and the printing
 * functions take the same form and content, so both give the same pages. The contents hold
 * references to the caller's lists, which must stay alive and unchanged until the call returns.
 */
#include "generator/core/lists/element_list_pages.h"

#include "platform/cp1252.h"
#include "platform/line_list.h"

namespace core {

using namespace platform::literals;

std::string MelderlisteBlockTitel(const MelderlisteModul& modul) {
    // The dash is converted because the list's texts are Windows-1252; a plain literal would put
    // UTF-8 bytes among them.
    std::string titel = "Knoten " + std::to_string(modul.Knoten) + " – Steckplatz "_cp1252 +
                        std::to_string(modul.Steckplatz) + ": " + modul.ModulTyp;
    // A module without Kurzinfo ends at its type, with no dash left hanging.
    if (!modul.Kurzinfo.empty()) titel += " – "_cp1252 + modul.Kurzinfo;
    return titel;
}

Tabellenform Listenform(std::string titel, const std::vector<ListenSpalte>& spalten, std::string leer) {
    Tabellenform form;
    form.Titel = std::move(titel);
    form.Spalten = spalten;
    form.Leer = std::move(leer);
    return form;
}

const std::vector<ListenSpalte>& MelderlisteSpalten() {
    // Built once, on the first call, so the reference returned stays valid. The widths add up to
    // 889, as do those of MeldergruppenSpalten; widening one column means narrowing another.
    static const std::vector<ListenSpalte> spalten = {
        {"Modul", 82}, {"Anschl.", 40},      {"Pos.", 32},           {"Adresse", 52},    {"Elementtyp", 150},
        {"Art", 30},   {"Bezeichnung", 250}, {"geprüft"_cp1252, 46}, {"Bemerkung", 207},
    };
    return spalten;
}

const std::vector<ListenSpalte>& MeldergruppenSpalten() {
    static const std::vector<ListenSpalte> spalten = {
        {"MG", 40},       {"Bezeichnung", 200},       {"Art", 70},
        {"Anzahl", 46},   {"Nr. von–bis"_cp1252, 70}, {"Modul/Anschluss", 100},
        {"Hinweis", 363},
    };
    return spalten;
}

namespace {

Tabellenform MelderlisteForm() {
    return Listenform("Melderliste", MelderlisteSpalten(), "Keine LSN-Module mit Buselementen im Export.");
}

Tabellenform MeldergruppenForm() {
    return Listenform("Meldergruppenübersicht"_cp1252, MeldergruppenSpalten(),
                      "Keine Meldergruppen im Export.");
}

// One module's block at a time: the list's cells exist for one block, never for the whole list.
Tabelleninhalt MelderlisteInhalt(const Melderliste& liste) {
    // The list is captured by reference: this function runs later, when the table is set, not when
    // it is made here.
    return [&liste](Tabellensatz& satz) {
        // One block for every module: its rows keep their room from one module to the next.
        Tabellenblock block;
        for (const MelderlisteModul& modul : liste) {
            block.Ueberschrift = MelderlisteBlockTitel(modul);
            block.Zeilen.resize(modul.Punkte.size());
            // The points' own texts are read where they are; they outlive the block.
            for (size_t i = 0; i < modul.Punkte.size(); ++i) {
                const Meldepunkt& p = modul.Punkte[i];
                // Nine cells in the order of MelderlisteSpalten: the box belongs to "geprüft", the
                // empty text to "Bemerkung". A column added there needs its cell here.
                ZeileFuellen(block.Zeilen[i], p.Modul(), std::to_string(p.Anschluss),
                             std::to_string(p.Position), ListenZelle::FuerElement(p.Adresse(), p.Stelle()),
                             ListenZelle::Geliehen(p.Elementtyp.str()), ListenZelle::Geliehen(p.Art.str()),
                             ListenZelle::Geliehen(p.Bezeichnung), ListenZelle::MitKasten(), "");
            }
            satz.Block(block);
        }
    };
}

// The rows of the groups `gruppe(i)` makes for i from 0 to anzahl, one block per node; each
// handed to `gesetzt` once its row is made.
template <class Gruppe, class Gesetzt>
Tabelleninhalt MeldergruppenInhalt(size_t anzahl, Gruppe gruppe, Gesetzt gesetzt) {
    // The two callables are copied, since the callers pass temporaries; whatever those capture by
    // reference must still outlive the setting.
    return [anzahl, gruppe, gesetzt](Tabellensatz& satz) {
        // One block for every node: its rows keep their room from one node to the next.
        Tabellenblock block;
        size_t zeilen = 0;
        // Cuts off rows left from a longer node before the block is set. After a node with five
        // groups, one with three fills rows 0 to 2, and resize(3) drops the old rows 3 and 4.
        const auto setzen = [&] {
            block.Zeilen.resize(zeilen);
            satz.Block(block);
        };
        int knoten = 0;
        for (size_t i = 0; i < anzahl; ++i) {
            // Binds to a group in a vector as well as to one just made by `gruppe`, which then
            // lives until the end of this pass.
            auto&& g = gruppe(i);
            // The test for i == 0 opens the first block even when the first node's number equals
            // the starting value 0. Groups of a node must follow one another: a node that came
            // back later would get a second block.
            if (i == 0 || g.Knoten != knoten) {
                if (i > 0) setzen();
                block.Ueberschrift = "Knoten " + std::to_string(g.Knoten);
                zeilen = 0;
                knoten = g.Knoten;
            }
            // A row is added when the block has none left to overwrite; zeilen counts those in
            // use.
            if (zeilen == block.Zeilen.size()) block.Zeilen.emplace_back();
            ZeileFuellen(block.Zeilen[zeilen++], g.Gruppe, g.Bezeichnung, g.Arten, std::to_string(g.Anzahl),
                         g.NummernVonBis, g.ModulAnschluss, platform::Joined(g.Hinweise, "; "));
            // Comes after the row is filled, because the callback may take the group's hints away.
            gesetzt(g);
        }
        // A block is set when the next node begins, so the last one has to be set here. Without
        // groups no block is set.
        if (anzahl > 0) setzen();
    };
}

Tabelleninhalt MeldergruppenInhalt(const std::vector<Meldergruppe>& gruppen) {
    // The groups already exist, so they are passed by reference and nothing is to be done after a
    // row.
    return MeldergruppenInhalt(
        gruppen.size(), [&gruppen](size_t i) -> const Meldergruppe& { return gruppen[i]; },
        [](const Meldergruppe&) {});
}

} // namespace

std::vector<ListenSeite> MelderlisteSetzen(const Melderliste& liste, const std::string& dateiName,
                                           int ersteSeite) {
    return TabelleSetzen(MelderlisteForm(), MelderlisteInhalt(liste), dateiName, ersteSeite);
}

std::vector<ListenSeite> MeldergruppenSetzen(const std::vector<Meldergruppe>& gruppen,
                                             const std::string& dateiName, int ersteSeite) {
    return TabelleSetzen(MeldergruppenForm(), MeldergruppenInhalt(gruppen), dateiName, ersteSeite);
}

int MelderlisteDrucken(pdf::TPReport& report, const Melderliste& liste, const std::string& dateiName,
                       int ersteSeite, const FertigeSeite& gedruckt) {
    return TabelleDrucken(report, MelderlisteForm(), MelderlisteInhalt(liste), dateiName, ersteSeite,
                          gedruckt);
}

int MeldergruppenDrucken(pdf::TPReport& report, const std::vector<Meldergruppe>& gruppen,
                         const std::string& dateiName, int ersteSeite, const FertigeSeite& gedruckt) {
    return TabelleDrucken(report, MeldergruppenForm(), MeldergruppenInhalt(gruppen), dateiName, ersteSeite,
                          gedruckt);
}

int MeldergruppenDrucken(pdf::TPReport& report, const Melderliste& liste,
                         const formats::Bereichsnamen* pruefung, const std::string& dateiName, int ersteSeite,
                         const FertigeSeite& gedruckt, const std::function<void(Meldergruppe&)>& gesetzt) {
    // Holds pointers to the points inside `liste`, one vector per group. It may be captured by
    // reference below because the content has run by the time TabelleDrucken returns the page
    // count.
    const std::vector<std::vector<const Meldepunkt*>> punkte = GruppenPunkte(liste);
    return TabelleDrucken(report, MeldergruppenForm(),
                          MeldergruppenInhalt(
                              punkte.size(),
                              [&punkte, pruefung](size_t i) { return MeldergruppeAus(punkte[i], pruefung); },
                              [&gesetzt](Meldergruppe& g) {
                                  // The callback is optional; calling an empty std::function would
                                  // throw.
                                  if (gesetzt) gesetzt(g);
                              }),
                          dateiName, ersteSeite, gedruckt);
}

void ListenSeitenDrucken(pdf::TPReport& report, const std::vector<ListenSeite>& seiten) {
    // The pages are already set, so the form needs no title, columns or empty text.
    TabellenSeitenDrucken(report, seiten, Listenform({}, {}, {}));
}

} // namespace core
