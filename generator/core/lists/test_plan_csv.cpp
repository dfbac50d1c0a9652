#include "generator/core/lists/test_plan_csv.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "platform/cp1252.h"

namespace core {

std::vector<platform::CsvRow> PruefplanCsv(const Melderliste& liste, const Pruefplan& plan) {
    std::vector<platform::CsvRow> rows;
    rows.push_back({"Knoten", "Modul", "Anschl.", "Pos.", "Adresse", "Elementtyp", "Art", "Bezeichnung",
                    "Quartal", "Ergebnis", "Bemerkung"});
    for (const MelderlisteModul& modul : liste)
        for (const Meldepunkt& p : modul.Punkte) {
            const int quartal = plan.Quartal(p);
            if (quartal < 0) continue;
            rows.push_back({std::to_string(p.Knoten), platform::Cp1252ToUtf8(p.Modul()),
                            std::to_string(p.Anschluss), std::to_string(p.Position),
                            platform::Cp1252ToUtf8(p.Adresse()), platform::Cp1252ToUtf8(p.Elementtyp),
                            platform::Cp1252ToUtf8(p.Art), platform::Cp1252ToUtf8(p.Bezeichnung),
                            quartal == 0 ? "1, 2, 3, 4" : std::to_string(quartal), "", ""});
        }
    return rows;
}

std::vector<platform::CsvRow> PruefplanZeilen(const Installation& installation) {
    BusElementBibliothek bibliothek(installation.ProgrammPfad);
    const auto arten = formats::ElementArten::Lesen(installation.ProgrammPfad);
    const Melderliste liste = MelderlisteLesen(installation, bibliothek, arten);
    return PruefplanCsv(liste, Pruefplan(liste));
}

void PruefplanExportieren(const Installation& installation, const std::filesystem::path& csv) {
    platform::WriteCsvFile(csv, PruefplanZeilen(installation));
}

} // namespace core
