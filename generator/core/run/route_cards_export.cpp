/*
 * Turns an installation and the program folder's data files into route card rows and writes them
 * as CSV. LaufkartenZeilen reads the point list, makes the cards and then the rows;
 * LaufkartenExportieren only adds the writing.
 */
#include "generator/core/run/route_cards_export.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/changes/change_record.h"
#include "generator/core/changes/changed_groups.h"
#include "generator/core/lists/route_cards_csv.h"
#include "generator/core/model/export_header.h"
#include "generator/core/pages/cover_page.h"
#include "platform/line_list.h"

namespace core {

std::string LaufkartenStand(const Installation& installation, const std::string& deckblattDatum) {
    const std::string datum = ExportDatum(installation.ExportZeilen);
    if (!datum.empty()) return datum;
    // As the cover fills an empty date: the CSV written alone says what the document would.
    const std::string deckblatt = platform::TrimmedCopy(deckblattDatum);
    // Trimming comes first, so a cover date of blanks alone also yields today's date.
    return deckblatt.empty() ? HeutigesDatum() : deckblatt;
}

std::vector<platform::CsvRow> LaufkartenZeilen(const Installation& installation, const std::string& stand,
                                               const Aenderungsnachweis* aenderungen) {
    BusElementBibliothek bibliothek(installation.ProgrammPfad);
    const auto arten = formats::ElementArten::Lesen(installation.ProgrammPfad);
    const auto bereiche = formats::Bereichsnamen::Lesen(installation.ProgrammPfad);
    const Melderliste liste = MelderlisteLesen(installation, bibliothek, arten);
    const GruppenAenderungen gruppen =
        aenderungen ? GeaenderteGruppen(aenderungen->Ergebnis) : GruppenAenderungen();
    // The last argument tells "not compared" from "compared, nothing changed", since `gruppen` can
    // be empty in both cases.
    return LaufkartenCsv(Laufkarten(liste, bereiche, stand, installation.KnotenAnzahl > 1, gruppen),
                         aenderungen != nullptr);
}

void LaufkartenExportieren(const Installation& installation, const std::filesystem::path& csv,
                           const std::string& stand, const Aenderungsnachweis* aenderungen) {
    // The rows are complete before the writer is called, so a reader that throws leaves an earlier
    // CSV file untouched.
    platform::WriteCsvFile(csv, LaufkartenZeilen(installation, stand, aenderungen));
}

} // namespace core
