#pragma once
// The "Änderungsnachweis" pages right after the cover: both exports named with their dates, a
// summary line, then one table row per finding (Knoten | Steckplatz | Adresse | Änderung |
// vorher | nachher) in the order of the document, long texts wrapped within their column, the
// column heads repeated on every page.
#include "generator/core/changes/change_record.h"
#include "generator/core/pages/table_typesetter.h"
#include "pdf/font_widths.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

constexpr int kAenderungsSpalten = 6;

// The texts of a finding's cells, unwrapped; the element it is about follows the change in brackets,
// "Adresse geändert (Rauchmelder: OG Flur West)".
std::array<std::string, kAenderungsSpalten> AenderungsZellen(const Aenderung& aenderung);
// The same cells in UTF-8, labels as the export spells them, for the CSV.
std::array<std::string, kAenderungsSpalten> AenderungsZellenUtf8(const Aenderung& aenderung);

// "3 hinzugefügt, 1 entfernt, 7 geändert".
std::string Zusammenfassung(const Vergleich& vergleich);

// The table's form: the first page holds fewer rows below the heading (fewer still below the
// warning line of unrelated exports); `breiten` are the table font's widths.
Tabellenform Aenderungsform(const Aenderungsnachweis& nachweis,
                            const std::uint16_t* breiten = pdf::HelveticaWidths);

// The pages set with page numbers from ersteSeite on: a row that does not fit the rest of a page
// goes on to the next, a row taller than a whole page is split between pages, so no line is
// dropped. No findings: one page without a table. `dateiName` is the current export's name for
// the footers, as on the other pages.
std::vector<ListenSeite> AenderungsSeitenSetzen(const Aenderungsnachweis& nachweis, const Tabellenform& form,
                                                const std::string& dateiName, int ersteSeite);

// Prints the pages, the first numbered `seitenNr`, each then handed to `gedruckt` (its rows are
// the findings in order); returns how many it printed.
int AenderungsSeitenDrucken(pdf::TPReport& report, const Aenderungsnachweis& nachweis, int seitenNr,
                            const std::string& dateiName, const FertigeSeite& gedruckt = {});

} // namespace core
