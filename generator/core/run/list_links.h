#pragma once
// The links of the table pages with DocumentOptions::Links: the Melderliste's rows and the route
// cards as targets, the group numbers of the Meldergruppenübersicht and the findings of the
// Änderungsnachweis as spots that lead to them. Each spot is the cell the typesetter placed; the
// tables print page by page, so each of these is handed every page of its table as it is
// printed (the report's last page is the one printed from it). Without links they are empty.
#include "generator/core/changes/export_comparison.h"
#include "generator/core/lists/element_list.h"
#include "generator/core/lists/route_card_pages.h"
#include "generator/core/pages/table_typesetter.h"
#include "generator/core/run/document_links.h"

#include <string>
#include <vector>

namespace core {

// Each group's first Melderliste row, by node and group. `liste` must outlive it.
FertigeSeite MelderlisteZiele(Verweise& verweise, const Melderliste& liste);

// Each group number to the group's route card, where it has one, else to its first Melderliste
// row. `gruppen` must outlive it.
FertigeSeite GruppenVerweise(Verweise& verweise, const std::vector<Meldergruppe>& gruppen);

// Each finding about what the current export holds, from the cell that names it (Knoten,
// Steckplatz or Adresse) to the page that draws it. `vergleich` must outlive it.
FertigeSeite AenderungsVerweise(Verweise& verweise, const Vergleich& vergleich);

// Where a finding leads: a node's, a module's or an element's page, the best first; nothing for
// what the current export no longer holds.
std::vector<VerweisZiel> AenderungsZiele(const Aenderung& aenderung);

} // namespace core
