#pragma once
// The route cards' data as a CSV file for spreadsheet programs (see platform/csv_file.h), one row
// per card: MG;Meldebereich;Melderart;Anzahl;Nr_von;Nr_bis;Knoten;Modul;Anschluss;Geschoss;Stand;
// erneuern. "erneuern" is "ja" or "nein" after a comparison, empty without one.
#include "generator/core/lists/route_cards.h"
#include "platform/csv_file.h"

#include <vector>

namespace core {

// The heading row, then the cards (UTF-8).
std::vector<platform::CsvRow> LaufkartenCsv(const std::vector<Laufkarte>& karten, bool verglichen);

} // namespace core
