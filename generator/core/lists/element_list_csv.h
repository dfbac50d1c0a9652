#pragma once
// The Melderliste as a CSV file for spreadsheet programs (see platform/csv_file.h): the columns
// of the list pages with the node in front, one row per addressed point, in the order of the
// pages.
#include "generator/core/lists/element_list.h"
#include "platform/csv_file.h"

#include <filesystem>

namespace core {

// The heading row, then the points (UTF-8), each handed on as it is made.
void MelderlisteCsv(const Melderliste& liste, const platform::CsvRows& zeile);

// The rows of the list of every LSN module of the export, read with the program folder's data
// files, into `csv`. Throws what the readers throw (a missing kinds or layout file, a bad number).
void MelderlisteZeilen(const Installation& installation, platform::CsvWriter& csv);

// Reads the list of every LSN module of the export with the program folder's data files and
// writes it atomically. Throws what the readers throw (a missing kinds or layout file, a bad
// number in the export) and platform::FileError when the file cannot be written; nothing is
// written then and an earlier file stays as it was.
void MelderlisteExportieren(const Installation& installation, const std::filesystem::path& csv);

} // namespace core
