/*
 * Turns a test plan into CSV rows: one heading row, then one row for each point the plan covers.
 * The export is read into a list, the plan is computed from that list, and both go to
 * PruefplanCsv, which passes each row on as soon as it is built.
 */
#include "generator/core/lists/test_plan_csv.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "platform/cp1252.h"

namespace core {

// `plan` must have been made from this very `liste`: Quartal finds a point by its place in memory,
// so the loop hands it references, not copies.
void PruefplanCsv(const Melderliste& liste, const Pruefplan& plan, const platform::CsvRows& zeile) {
    zeile({"Knoten", "Modul", "Anschl.", "Pos.", "Adresse", "Elementtyp", "Art", "Bezeichnung", "Quartal",
           "Ergebnis", "Bemerkung"});
    for (const MelderlisteModul& modul : liste)
        for (const Meldepunkt& p : modul.Punkte) {
            const int quartal = plan.Quartal(p);
            if (quartal < 0) continue;
            // Eleven cells in the heading's order; the list's texts are Windows-1252 and are
            // converted to UTF-8 here.
            zeile({std::to_string(p.Knoten), platform::Cp1252ToUtf8(p.Modul()), std::to_string(p.Anschluss),
                   std::to_string(p.Position), platform::Cp1252ToUtf8(p.Adresse()),
                   platform::Cp1252ToUtf8(p.Elementtyp), platform::Cp1252ToUtf8(p.Art),
                   platform::Cp1252ToUtf8(p.Bezeichnung),
                   quartal == 0 ? "1, 2, 3, 4" : std::to_string(quartal), "", ""});
        }
}

void PruefplanZeilen(const Installation& installation, platform::CsvWriter& csv) {
    BusElementBibliothek bibliothek(installation.ProgrammPfad);
    const auto arten = formats::ElementArten::Lesen(installation.ProgrammPfad);
    const Melderliste liste = MelderlisteLesen(installation, bibliothek, arten);
    PruefplanCsv(liste, Pruefplan(liste), csv.Into());
}

void PruefplanExportieren(const Installation& installation, const std::filesystem::path& csv) {
    platform::WriteCsvFile(csv, [&](platform::CsvWriter& zeilen) { PruefplanZeilen(installation, zeilen); });
}

} // namespace core
