#pragma once
// The pages of the Prüfplan: "Prüfplan – Übersicht" with the groups planned for each of the four
// inspections and a table to sign each one off, then one block per node and LSN module listing
// the points to test, sorted as the Melderliste, with a box to tick in the column of each
// inspection that tests the point and "–" in the others.
#include "generator/core/lists/element_list.h"
#include "generator/core/lists/test_plan.h"
#include "generator/core/pages/table_typesetter.h"

#include <string>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

// What the plan's first page says about the installation (Windows-1252).
struct PruefplanKopf {
    std::string Kunde, Anlage;       // of the cover
    std::string Export, ExportDatum; // the export's name and date
};

const std::vector<ListenSpalte>& PruefplanSpalten();

// "Knoten 1: MG 10, 13, 24", a line per node, for the groups planned in a quarter (1..4).
std::vector<std::string> GeplanteGruppen(const Pruefplan& plan, int quartal);

// The pages set with page numbers from ersteSeite on; the footer reads dateiName.
std::vector<ListenSeite> PruefplanSetzen(const Melderliste& liste, const Pruefplan& plan,
                                         const PruefplanKopf& kopf, const std::string& dateiName,
                                         int ersteSeite);

// The same pages printed into the running document as each is set; returns how many. The points'
// address cells name their elements, told to `gedruckt` with each page printed.
int PruefplanDrucken(pdf::TPReport& report, const Melderliste& liste, const Pruefplan& plan,
                     const PruefplanKopf& kopf, const std::string& dateiName, int ersteSeite,
                     const FertigeSeite& gedruckt = {});

} // namespace core
