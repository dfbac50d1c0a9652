#pragma once
// The findings of an Änderungsnachweis as a CSV file for spreadsheet programs (see
// platform/csv_file.h): a head row Knoten;Steckplatz;Adresse;Änderung;vorher;nachher, then one
// row per finding in the order of the pages.
#include "generator/core/changes/export_comparison.h"
#include "platform/csv_file.h"

#include <filesystem>
#include <vector>

namespace core {

std::vector<platform::CsvRow> AenderungsTabelle(const Vergleich& vergleich);

// Written atomically; throws platform::FileError naming the file (an earlier file stays).
void AenderungenSchreiben(const std::filesystem::path& file, const Vergleich& vergleich);

} // namespace core
