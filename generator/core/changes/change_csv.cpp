#include "generator/core/changes/change_csv.h"

#include "generator/core/changes/change_pages.h"
#include "platform/cp1252.h"

namespace core {

std::vector<platform::CsvRow> AenderungsTabelle(const Vergleich& vergleich) {
    std::vector<platform::CsvRow> rows;
    rows.push_back({"Knoten", "Steckplatz", "Adresse", "Änderung", "vorher", "nachher"});
    for (const Aenderung& aenderung : vergleich.Aenderungen) {
        platform::CsvRow row;
        for (const std::string& zelle : AenderungsZellen(aenderung))
            row.push_back(platform::Cp1252ToUtf8(zelle));
        rows.push_back(std::move(row));
    }
    return rows;
}

void AenderungenSchreiben(const std::filesystem::path& file, const Vergleich& vergleich) {
    platform::WriteCsvFile(file, AenderungsTabelle(vergleich));
}

} // namespace core
