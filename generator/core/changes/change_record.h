#pragma once
// The Änderungsnachweis of a document: the earlier export it is compared with, read whole when
// the user picks it, and the findings against the current export with both files' names and
// dates, as the pages and the CSV show them.
#include "generator/core/changes/export_comparison.h"

#include <filesystem>
#include <string>

namespace core {

// An export file as the heading names it.
struct ExportDatei {
    std::string Name;       // file name without folder, Windows-1252
    std::string Datum;      // "12.11.2026 09:30": the export's own "<exportDate>", else the file's date;
                            // empty when neither can be told
    bool Dateizeit = false; // Datum is the file's date: a copy made later moves it, so it is named so
    // " (Export vom …)", " (Datei vom …)" or nothing, as headings and the window show it.
    std::string DatumZusatz() const;
};

struct FruehererExport {
    std::filesystem::path Pfad;
    ExportDatei Datei;
    AnlagenStand Stand;
};

// Said when the two exports have no node in common: on the first page of the Änderungsnachweis,
// and by the command line and the window, so that a run writing only the CSV does not hide it
// (UTF-8).
inline constexpr char kFremdeAnlage[] =
    "Die beiden Exporte scheinen nicht dieselbe Anlage zu beschreiben: kein Knoten stimmt überein.";

struct Aenderungsnachweis {
    ExportDatei Frueher;
    ExportDatei Jetzt;
    Vergleich Ergebnis;
};

// Name and date of an export whose lines are read: its "<exportDate>", else its file's date.
ExportDatei ExportAngaben(const std::filesystem::path& file, const platform::TrimmedLines& zeilen);

// The date of a file's last change, local time. Under SOURCE_DATE_EPOCH a later date is taken
// back to that instant (UTC), as reproducible builds clamp file times, so a checkout made
// yesterday or today gives the same document.
std::string DateiDatum(const std::filesystem::path& file);

// Reads an earlier export as a document run reads an export: its lines, the export reader and
// every LSN bus. Throws platform::PlatformError whose message begins with the file's path for a
// file that cannot be read, a value the readers refuse, or a file in which no node is found
// (which is no export of an installation); std::bad_alloc as it comes, for memory that ran out
// says nothing against the file.
FruehererExport FruehererExportLesen(const std::filesystem::path& file);

// The findings of the current model (as ExportLesen left it; see StandLesen) against the earlier
// export, element types named by the headings of the layout files in the current model's program
// folder. `jetzigeDatei` is the current export's file, for its name and date.
Aenderungsnachweis NachweisErstellen(const FruehererExport& frueher, const Installation& jetzt,
                                     const std::filesystem::path& jetzigeDatei);

} // namespace core
