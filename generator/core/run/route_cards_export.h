#pragma once
// The route cards' data for their CSV file, read as a document run reads them: every LSN module's
// points with the program folder's kinds and area names, the cards marked after a comparison.
#include "generator/core/model/model.h"
#include "platform/csv_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace core {

struct Aenderungsnachweis;

// The date the cards print: the export's own ("<exportDate>"), else the cover's, else today's.
std::string LaufkartenStand(const Installation& installation, const std::string& deckblattDatum);

// The heading row, then a row per card (UTF-8). Without `aenderungen` the column "erneuern" is
// empty. Throws what the readers throw (a missing kinds, area names or layout file, a bad number).
std::vector<platform::CsvRow> LaufkartenZeilen(const Installation& installation, const std::string& stand,
                                               const Aenderungsnachweis* aenderungen);

// The same written atomically; throws platform::FileError when the file cannot be written, and
// an earlier file stays as it was.
void LaufkartenExportieren(const Installation& installation, const std::filesystem::path& csv,
                           const std::string& stand, const Aenderungsnachweis* aenderungen);

} // namespace core
