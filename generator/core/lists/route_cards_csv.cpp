/*
 * Turns finished route cards into CSV rows, converting their Windows-1252 texts to UTF-8 on the
 * way.
 */
#include "generator/core/lists/route_cards_csv.h"

#include "platform/cp1252.h"

namespace core {

std::vector<platform::CsvRow> LaufkartenCsv(const std::vector<Laufkarte>& karten, bool verglichen) {
    std::vector<platform::CsvRow> rows;
    // Cells are matched to headings by position alone, so a new column has to be added at the same
    // place in the row below.
    rows.push_back({"MG", "Meldebereich", "Melderart", "Anzahl", "Nr_von", "Nr_bis", "Knoten", "Modul",
                    "Anschluss", "Geschoss", "Stand", "erneuern"});
    for (const Laufkarte& k : karten) {
        std::string arten;
        for (size_t i = 0; i < k.Melderarten.size(); ++i)
            arten += (i ? ", " : "") + k.MelderartZeile(i);
        // AnschlussText goes in unconverted: it holds only digits, commas, semicolons and spaces,
        // which are the same bytes in both encodings.
        rows.push_back({platform::Cp1252ToUtf8(k.Gruppe), platform::Cp1252ToUtf8(k.Meldebereich),
                        platform::Cp1252ToUtf8(arten), std::to_string(k.Anzahl),
                        platform::Cp1252ToUtf8(k.NummerVon), platform::Cp1252ToUtf8(k.NummerBis),
                        std::to_string(k.Knoten), platform::Cp1252ToUtf8(k.ModulText()), k.AnschlussText(),
                        platform::Cp1252ToUtf8(k.GeschossText()), platform::Cp1252ToUtf8(k.Stand),
                        verglichen ? (k.Erneuern.empty() ? "nein" : "ja") : ""});
    }
    return rows;
}

} // namespace core
