#include "generator/core/lists/element_list_csv.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/lists/element_list_pages.h"
#include "platform/cp1252.h"

namespace core {

void MelderlisteCsv(const Melderliste& liste, const platform::CsvRows& zeile) {
    platform::CsvRow kopf{"Knoten"};
    for (const ListenSpalte& spalte : MelderlisteSpalten())
        kopf.push_back(platform::Cp1252ToUtf8(spalte.Kopf));
    zeile(kopf);
    for (const MelderlisteModul& modul : liste)
        for (const Meldepunkt& p : modul.Punkte)
            zeile({std::to_string(p.Knoten), platform::Cp1252ToUtf8(p.Modul()), std::to_string(p.Anschluss),
                   std::to_string(p.Position), platform::Cp1252ToUtf8(p.Adresse()),
                   platform::Cp1252ToUtf8(p.Elementtyp), platform::Cp1252ToUtf8(p.Art), p.BezeichnungUtf8(),
                   "", ""});
}

void MelderlisteZeilen(const Installation& installation, platform::CsvWriter& csv) {
    BusElementBibliothek bibliothek(installation.ProgrammPfad);
    const auto arten = formats::ElementArten::Lesen(installation.ProgrammPfad);
    MelderlisteCsv(MelderlisteLesen(installation, bibliothek, arten), csv.Into());
}

void MelderlisteExportieren(const Installation& installation, const std::filesystem::path& csv) {
    platform::WriteCsvFile(csv,
                           [&](platform::CsvWriter& zeilen) { MelderlisteZeilen(installation, zeilen); });
}

} // namespace core
