#pragma once
// The links of the table pages with DocumentOptions::Links: the Melderliste's rows and the route
// cards as targets, the group numbers of the Meldergruppenübersicht and the findings of the
// Änderungsnachweis as spots that lead to them. The pages are set before they print, so each
// spot is the cell the typesetter placed; page indexes count from `erste`, the index of the
// first of the pages given.
#include "generator/core/changes/export_comparison.h"
#include "generator/core/lists/element_list.h"
#include "generator/core/lists/route_card_pages.h"
#include "generator/core/pages/table_typesetter.h"

#include <string>
#include <vector>

namespace core {

class Verweise;

// Each group's first Melderliste row, by node and group.
void MelderlisteZiele(Verweise& verweise, const Melderliste& liste, const std::vector<ListenSeite>& seiten,
                      int erste);

// The first page of each card, by node and group.
void LaufkartenZiele(Verweise& verweise, const std::vector<Laufkarte>& karten,
                     const Laufkartenseiten& gesetzt, int erste);

// Each group number to the group's route card, where it has one, else to its first Melderliste row.
void GruppenVerweise(Verweise& verweise, const std::vector<Meldergruppe>& gruppen,
                     const std::vector<ListenSeite>& seiten, int erste);

// Where a finding leads: a node's, a module's or an element's page, the best first; nothing for
// what the current export no longer holds.
std::vector<std::string> AenderungsZiele(const Aenderung& aenderung);

// Each finding about what the current export holds, from the cell that names it (Knoten,
// Steckplatz or Adresse) to the page that draws it.
void AenderungsVerweise(Verweise& verweise, const Vergleich& vergleich,
                        const std::vector<ListenSeite>& seiten, int erste);

} // namespace core
