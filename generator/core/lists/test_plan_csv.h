#pragma once
// The Prüfplan as a CSV file for spreadsheet programs, with the Melderliste's conventions (see
// platform/csv_file.h): the node in front, then the Melderliste's columns of each planned point,
// its quarter ("1" to "4", or "1, 2, 3, 4" for a point checked at every inspection), and empty
// "Ergebnis" and "Bemerkung" columns; in the order of the pages.
#include "generator/core/lists/element_list.h"
#include "generator/core/lists/test_plan.h"
#include "platform/csv_file.h"

#include <filesystem>

namespace core {

// The heading row, then the points (UTF-8), each handed on as it is made.
void PruefplanCsv(const Melderliste& liste, const Pruefplan& plan, const platform::CsvRows& zeile);

// The rows of the plan of every LSN module of the export, read with the program folder's data
// files, into `csv`. Throws what the readers throw (a missing kinds or layout file, a bad number).
void PruefplanZeilen(const Installation& installation, platform::CsvWriter& csv);

// Reads the list of every LSN module of the export with the program folder's data files, plans
// it and writes it atomically. Throws what the readers throw and platform::FileError when the
// file cannot be written; nothing is written then and an earlier file stays as it was.
void PruefplanExportieren(const Installation& installation, const std::filesystem::path& csv);

} // namespace core
