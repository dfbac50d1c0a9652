/*
 * Turns the points of a Melderliste into rows of UTF-8 text and writes them to disk, reading the
 * list first with the program folder's kinds and layouts.
 */
#include "generator/core/lists/element_list_csv.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/lists/element_list_pages.h"
#include "platform/cp1252.h"

namespace core {

std::vector<platform::CsvRow> MelderlisteCsv(const Melderliste& liste) {
    std::vector<platform::CsvRow> rows;
    // The page columns have no node, so its heading goes in front; with the nine of
    // MelderlisteSpalten that makes ten cells, and the point rows must keep that count and order.
    // Their last two stay blank for "geprüft" and "Bemerkung".
    platform::CsvRow kopf{"Knoten"};
    for (const ListenSpalte& spalte : MelderlisteSpalten())
        kopf.push_back(platform::Cp1252ToUtf8(spalte.Kopf));
    rows.push_back(std::move(kopf));
    for (const MelderlisteModul& modul : liste)
        for (const Meldepunkt& p : modul.Punkte)
            rows.push_back({std::to_string(p.Knoten), platform::Cp1252ToUtf8(p.Modul()),
                            std::to_string(p.Anschluss), std::to_string(p.Position),
                            platform::Cp1252ToUtf8(p.Adresse()), platform::Cp1252ToUtf8(p.Elementtyp),
                            platform::Cp1252ToUtf8(p.Art), p.BezeichnungUtf8(), "", ""});
    return rows;
}

std::vector<platform::CsvRow> MelderlisteZeilen(const Installation& installation) {
    BusElementBibliothek bibliothek(installation.ProgrammPfad);
    const auto arten = formats::ElementArten::Lesen(installation.ProgrammPfad);
    return MelderlisteCsv(MelderlisteLesen(installation, bibliothek, arten));
}

void MelderlisteExportieren(const Installation& installation, const std::filesystem::path& csv) {
    // The rows are complete before WriteCsvFile is called, so a reader that throws does so before
    // any writing.
    platform::WriteCsvFile(csv, MelderlisteZeilen(installation));
}

} // namespace core
