#pragma once
// The "Änderungsnachweis" pages right after the cover: both exports named with their dates, a
// summary line, then one table row per finding (Knoten | Steckplatz | Adresse | Änderung |
// vorher | nachher) in the order of the document, long texts wrapped within their column, the
// column heads repeated on every page.
#include "generator/core/changes/change_record.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

constexpr int kAenderungsSpalten = 6;

// One row of the table as printed: each cell's lines, already wrapped to its column.
struct AenderungsZeile {
    std::array<std::vector<std::string>, kAenderungsSpalten> Zellen;
    size_t Hoehe() const; // lines of its tallest cell, at least 1
};

struct AenderungsSeite {
    std::vector<AenderungsZeile> Zeilen;
};

// The texts of a finding's cells, unwrapped; the element it is about follows the change in brackets,
// "Adresse geändert (Rauchmelder: OG Flur West)".
std::array<std::string, kAenderungsSpalten> AenderungsZellen(const Aenderung& aenderung);

// "3 hinzugefügt, 1 entfernt, 7 geändert".
std::string Zusammenfassung(const Vergleich& vergleich);

// The rows wrapped with `breite` (the width of a text in points at the table's font) and spread
// over pages: the first page holds fewer rows below its heading, a row that does not fit the rest
// of a page goes on to the next, and a row taller than a whole page is split between pages, so no
// line is dropped. No findings: one page without rows.
std::vector<AenderungsSeite> AenderungsSeitenAufteilen(const Vergleich& vergleich,
                                                       const std::function<float(std::string_view)>& breite);

// Prints the pages; the first gets `seitenNr`, which is advanced for every page printed.
// `dateiName` is the current export's name for the footers, as on the other pages.
void AenderungsSeitenDrucken(pdf::TPReport& report, const Aenderungsnachweis& nachweis, int& seitenNr,
                             const std::string& dateiName);

} // namespace core
