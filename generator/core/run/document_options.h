#pragma once
// The additions to the document as designed, each off unless asked for: without them a run
// prints exactly the designed pages. Each has its row in additions.h. The window keeps its choice in
// "Velm\Optionen.ini", apart from the cover options, so "Logo1.txt" keeps its two-line form.
#include "generator/core/bus_picture/bus_picture_form.h"
#include "platform/data_folders.h"

#include <filesystem>
#include <memory>

namespace core {

struct Aenderungsnachweis; // change_record.h

struct DocumentOptions {
    BusBildForm BusBilder = BusBildForm::Bitmap; // the form of the bus element pages
    bool ElementList = false;                    // Melderliste and Meldergruppenübersicht pages at the end
    bool Bookmarks = false;                      // the document's outline for the viewer's side panel
    // Prüfplan pages after the lists, and the inspection's hints in the Meldergruppenübersicht
    bool TestPlan = false;
    bool RouteCards = false; // a Laufkarten-Datenblatt per detector group after the lists
    bool Archive = false;    // PDF/A-1b: fonts embedded, colours and metadata as archives want
    bool Links = false;      // links from overview entries and table rows to the pages they name
    // "Änderungsnachweis" pages after the cover against an earlier export. Chosen for one
    // export and never kept in the options file.
    std::shared_ptr<const Aenderungsnachweis> Aenderungen = nullptr;
    // No addition either: whether the run keeps the LSN trace (Debug.LsnTrace) for --debug or the
    // window's debug view. Kept only when asked, since it grows with every bus of the export.
    bool LsnSpur = false;
    // Neither: the caller reads the export's lines no more once the run is done, so the run lets
    // them go after the bus pages, and a large export's lists and save need that much less memory.
    // The model stays; only the lines go.
    bool ExportLoslassen = false;
};

// "Vektor=1", "Melderliste=0", "Lesezeichen=1", "Pruefplan=1": one "key=value" a line; a missing file, line
// or unknown key keeps the default, any value but "1" is off. Throws platform::FileError only when an
// existing file cannot be read.
DocumentOptions ReadDocumentOptions(const platform::DataFolders& folders);

// Replaces the file atomically; throws platform::FileError naming it (the earlier file stays).
void WriteDocumentOptions(const platform::DataFolders& folders, const DocumentOptions& options);

} // namespace core
