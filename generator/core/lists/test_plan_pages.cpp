/*
 * Lays out the Prüfplan as tables, either as finished pages or straight into a running report.
 * Both ways use the same form and the same content callback, so they carry the same rows. The
 * callback sets a summary of the four inspections and a sign-off table, then one block for each
 * module with planned points, asking the plan for the quarter of each point. Texts are
 * Windows-1252 throughout, hence the _cp1252 on literals with umlauts or a dash.
 */
#include "generator/core/lists/test_plan_pages.h"

#include "generator/core/lists/element_list_pages.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <map>

namespace core {

using namespace platform::literals;

namespace {

// The widths add up to 889, as do those of AbnahmeSpalten and PruefplanSpalten, which keeps the
// blocks equally wide; a change to one width has to be made up in another column.
const std::vector<ListenSpalte>& PlanSpalten() {
    static const std::vector<ListenSpalte> spalten = {
        {"Inspektion", 90}, {"Meldergruppen", 589}, {"Melder (A, M)", 70}, {"St, E", 70}, {"geplant", 70},
    };
    return spalten;
}

const std::vector<ListenSpalte>& AbnahmeSpalten() {
    static const std::vector<ListenSpalte> spalten = {
        {"Inspektion", 90}, {"Datum", 110},         {"Prüfer"_cp1252, 200}, {"Unterschrift", 229},
        {"geplant", 80},    {"geprüft"_cp1252, 90}, {"Mängel"_cp1252, 90},
    };
    return spalten;
}

std::string Inspektion(int quartal) {
    return std::to_string(quartal) + ". Inspektion";
}

} // namespace

// Cells are matched to these ten columns by position: PruefplanInhalt pushes four for the point,
// one per quarter and two blank ones, so a column added here needs its cell there.
const std::vector<ListenSpalte>& PruefplanSpalten() {
    static const std::vector<ListenSpalte> spalten = {
        {"MG/Nr.", 52},
        {"Elementtyp", 150},
        {"Art", 30},
        {"Bezeichnung", 231},
        {"1", 24},
        {"2", 24},
        {"3", 24},
        {"4", 24},
        {"Ergebnis (i. O. / Mangel)", 110},
        {"Bemerkung", 220},
    };
    return spalten;
}

// Gathers the quarter's groups by node in ordered maps, so the lines come out by ascending node.
// Groups 13 and 10 and two points without a group on node 1 give "Knoten 1: MG 10, 13, 2 Melder
// ohne Gruppe".
std::vector<std::string> GeplanteGruppen(const Pruefplan& plan, int quartal) {
    std::map<int, std::vector<std::string>> nachKnoten;
    std::map<int, int> ohneGruppe;
    for (const PlanGruppe& g : plan.Gruppen()) {
        if (g.Quartal != quartal) continue;
        if (g.Gruppe.empty())
            ++ohneGruppe[g.Knoten];
        else
            nachKnoten[g.Knoten].push_back(g.Gruppe);
        // Gives a node an entry even when all its points of this quarter lack a group; otherwise
        // the loop below would drop their count.
        nachKnoten.try_emplace(g.Knoten);
    }
    std::vector<std::string> zeilen;
    for (auto& [knoten, gruppen] : nachKnoten) {
        // The plan holds the groups by size, largest first, so they are put back in number order
        // for reading.
        std::stable_sort(gruppen.begin(), gruppen.end(), GruppeVor);
        std::string zeile = "Knoten " + std::to_string(knoten) + ":";
        if (!gruppen.empty()) zeile += " MG";
        for (size_t i = 0; i < gruppen.size(); ++i)
            zeile += (i ? ", " : " ") + gruppen[i];
        if (const int n = ohneGruppe[knoten]; n > 0)
            zeile += (gruppen.empty() ? " " : ", ") + std::to_string(n) + " Melder ohne Gruppe";
        zeilen.push_back(std::move(zeile));
    }
    // A quarter without any group still gets one line, so its cell shows a dash instead of staying
    // empty.
    if (zeilen.empty()) zeilen.push_back("–"_cp1252);
    return zeilen;
}

namespace {

Tabellenform PruefplanForm(const PruefplanKopf& kopf) {
    Tabellenform form = Listenform("Prüfplan"_cp1252, PruefplanSpalten(), {});
    const std::string stand = kopf.ExportDatum.empty() ? std::string() : " (Stand " + kopf.ExportDatum + ")";
    form.KopfErste = {
        Beschriftung(24, 34, 600, 24, "Prüfplan – Übersicht"_cp1252, 16, true),
        Beschriftung(24, 62, 860, 14, "Kunde: " + kopf.Kunde, 10, false),
        Beschriftung(24, 76, 860, 14, "Anlage: " + kopf.Anlage, 10, false),
        Beschriftung(24, 90, 860, 14, "Export: " + kopf.Export + stand, 10, false),
        Beschriftung(24, 108, 860, 14,
                     "Jahr: ____________          Prüffirma: ________________________________________"_cp1252,
                     10, false),
    };
    form.ObenErste = 124;
    return form;
}

// The overview's two blocks, then one module's block at a time.
Tabelleninhalt PruefplanInhalt(const Melderliste& liste, const Pruefplan& plan) {
    // The callback holds references only, so list and plan must live until the typesetter has run
    // it.
    return [&liste, &plan](Tabellensatz& satz) {
        Tabellenblock geplant{
            "Geplante Inspektionen (jede Meldergruppe ganz in einer, jeder Melder einmal im Jahr)",
            {},
            PlanSpalten(),
            false};
        Tabellenblock abnahme{"Abnahme der Inspektionen", {}, AbnahmeSpalten(), false};
        for (int q = 1; q <= kQuartale; ++q) {
            // What the technician tests in that inspection: 120 points of the quarter and 30
            // checked every time give "150", shown in both tables.
            const std::string summe = std::to_string(plan.Punkte(q) + plan.JedeInspektion());
            geplant.Zeilen.push_back({Inspektion(q), ListenZelle(GeplanteGruppen(plan, q)),
                                      std::to_string(plan.Punkte(q)), std::to_string(plan.JedeInspektion()),
                                      summe});
            // Room to write the date and name and to sign: three lines a row.
            abnahme.Zeilen.push_back({ListenZelle({Inspektion(q), "", ""}), "", "", "", summe, "", ""});
        }
        satz.Block(geplant);
        satz.Block(abnahme);

        bool ersterBlock = true;
        for (const MelderlisteModul& modul : liste) {
            // The last value stays true until a block has really been set, so modules skipped as
            // empty do not use it up.
            Tabellenblock block{MelderlisteBlockTitel(modul), {}, {}, ersterBlock};
            for (const Meldepunkt& p : modul.Punkte) {
                const int quartal = plan.Quartal(p);
                if (quartal < 0) continue;
                std::vector<ListenZelle> zeile{ListenZelle::FuerElement(p.Adresse(), p.Stelle()),
                                               p.Elementtyp.str(), p.Art.str(), p.Bezeichnung.str()};
                // A point of quarter 2 gets dash, box, dash, dash; quarter 0 gets four boxes.
                for (int q = 1; q <= kQuartale; ++q)
                    zeile.push_back(quartal == 0 || quartal == q ? ListenZelle::MitKasten()
                                                                 : ListenZelle("–"_cp1252));
                zeile.emplace_back("");
                zeile.emplace_back("");
                block.Zeilen.push_back(std::move(zeile));
            }
            // A module with no planned point would leave a title without rows.
            if (block.Zeilen.empty()) continue;
            satz.Block(block);
            ersterBlock = false;
        }
    };
}

} // namespace

std::vector<ListenSeite> PruefplanSetzen(const Melderliste& liste, const Pruefplan& plan,
                                         const PruefplanKopf& kopf, const std::string& dateiName,
                                         int ersteSeite) {
    return TabelleSetzen(PruefplanForm(kopf), PruefplanInhalt(liste, plan), dateiName, ersteSeite);
}

int PruefplanDrucken(pdf::TPReport& report, const Melderliste& liste, const Pruefplan& plan,
                     const PruefplanKopf& kopf, const std::string& dateiName, int ersteSeite,
                     const FertigeSeite& gedruckt) {
    return TabelleDrucken(report, PruefplanForm(kopf), PruefplanInhalt(liste, plan), dateiName, ersteSeite,
                          gedruckt);
}

} // namespace core
