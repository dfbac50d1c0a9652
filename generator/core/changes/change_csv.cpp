/*
 * Turns the findings of a comparison into CSV rows below a fixed head row and hands them to the
 * CSV writer, with the cells in UTF-8.
 */
#include "generator/core/changes/change_csv.h"

#include "generator/core/changes/change_pages.h"

namespace core {

std::vector<platform::CsvRow> AenderungsTabelle(const Vergleich& vergleich) {
    std::vector<platform::CsvRow> rows;
    rows.push_back({"Knoten", "Steckplatz", "Adresse", "Änderung", "vorher", "nachher"});
    for (const Aenderung& aenderung : vergleich.Aenderungen) {
        platform::CsvRow row;
        // The cells come in a temporary array that lives until the loop ends, so their texts can
        // be moved out.
        for (std::string& zelle : AenderungsZellenUtf8(aenderung))
            row.push_back(std::move(zelle));
        rows.push_back(std::move(row));
    }
    return rows;
}

void AenderungenSchreiben(const std::filesystem::path& file, const Vergleich& vergleich) {
    platform::WriteCsvFile(file, AenderungsTabelle(vergleich));
}

} // namespace core
