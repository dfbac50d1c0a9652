#pragma once
// The document run ("PDF erzeugen") behind a small interface, so that the window, velmora-cli
// and the tests drive the very same code. Cover data in, output path in, progress and debug
// lines out, the run's message and its cause out.
#include "generator/core/model/model.h"
#include "generator/core/pages/captions.h"
#include "generator/core/pages/cover_data.h"
#include "generator/core/run/document_options.h"
#include "platform/text_spill.h"

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class AtomicFile;
}

namespace core {

class PageTemplates; // the six page templates (page_templates.h), owned by the caller

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // Per node: 0..50 through the slots of the central-module pages, then 51..100 through those
    // of the bus pages. (The window's bar takes positions up to 110.)
    virtual void Progress(int /*position 0..100*/) {}
    // After the cover page: the one moment the window shows its progress group and repaints.
    virtual void CoverPrinted() {}
    // Between pages, so a window stays painted during a long run.
    virtual void KeepResponsive() {}
    // The run goes on with node n (0..32); progress positions start again for each node.
    virtual void NodeStarted(int /*n*/) {}
    // Asked after each KeepResponsive: true ends the run at once, and nothing is written.
    virtual bool CancelRequested() { return false; }
};

struct RunOutcome {
    bool Ok = false;
    std::string Message; // Captions::FehlerPdf on failure (Windows-1252)
    std::string Cause;   // what to fix: file with its path, line and value (UTF-8)
    std::filesystem::path Output;
    int Pages = 0;
    int SeitenNr = 0;       // the run's page counter at its end: the number a next page would get
    bool Cancelled = false; // the observer asked to stop; not Ok, no message, nothing written
    // The hints of the Meldergruppenübersicht, "Knoten 1, MG 19: ..." (Windows-1252): findings
    // for the installer, which do not stop the run. A large installation has them by the ten
    // thousand: they wait in a scratch file beside the output.
    platform::TextSpill Hinweise;
    // What the document holds otherwise than the data asked for: labels printed with "?" for
    // characters Windows-1252 cannot hold, naming the element, then the stand-ins the data files
    // allow (an element picture missing or not loading), naming the file. UTF-8, one line each.
    std::vector<std::string> Warnungen;
};

// The extension rule applied to the file name only, in the folder the user chose:
// a name not ending in ".pdf" (compared in lower case) is cut after its first "." and gets "pdf";
// a name without "." gets ".pdf".
std::filesystem::path OutputName(const std::filesystem::path& chosen);

// The output an export gets when none is chosen, as the window presets it: beside the export, its
// name with a three-letter extension replaced by "pdf" ("anlage.xml" -> "anlage.pdf"), any other
// name with ".pdf" appended ("anlage" -> "anlage.pdf").
std::filesystem::path DefaultOutputName(const std::filesystem::path& exportFile);

// Runs the whole documentation into `output` (written atomically at the end; on failure nothing
// is written and an earlier file there stays as it was). The date field of `cover` is filled
// with today's date when empty, as the window shows it afterwards. `options` adds to the designed
// pages; the defaults print exactly those. Never throws: every failure, also of the run's set-up,
// is the outcome's Message and Cause.
RunOutcome DocumentRun(Installation& installation, PageTemplates& templates, const Captions& captions,
                       CoverData& cover, const std::string& exportFileName,
                       const std::filesystem::path& output, RunObserver& observer,
                       const DocumentOptions& options = {});

// The same run into a save the caller opened and commits, together with the other files of the
// run (see StagedOutputs in output_target.h): the document is written into it, never committed.
RunOutcome DocumentRun(Installation& installation, PageTemplates& templates, const Captions& captions,
                       CoverData& cover, const std::string& exportFileName, platform::AtomicFile& output,
                       RunObserver& observer, const DocumentOptions& options = {});

} // namespace core
