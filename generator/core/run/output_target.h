#pragma once
// Where a run may write, checked before it starts, and its files committed together at its end,
// so that the window and the command line refuse the same targets with the same words.
#include "platform/atomic_file.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace core {

// The file the document of `exportFile` goes to: `chosen` under the extension rule, or, when
// nothing is chosen, the export's default name beside it. A chosen folder (an existing one, or a
// name ending in a separator) gets the default name inside it, never a hidden ".pdf"; a special
// file (a device, a FIFO, /dev/stdout) is taken as it is.
std::filesystem::path OutputFor(const std::filesystem::path& exportFile,
                                const std::optional<std::filesystem::path>& chosen);

// One file a run writes. Name is a feminine noun as the messages put it, "die " + Name:
// "PDF-Ausgabe", "Melderliste (--csv)" (UTF-8).
struct OutputTarget {
    std::string Name;
    std::filesystem::path Path;
};

// One file a run reads, which no output may replace. Name with its article, as the messages put
// it: "die Exportdatei", "der frühere Export" (UTF-8).
struct RunInput {
    std::string Name;
    std::filesystem::path Path;
};

// The message (UTF-8) when `outputs` cannot be written by one run, else nullopt: an output that
// is one of the inputs under any name (a link, a second hard link, another spelling, the export
// renamed to ".pdf"), which would replace what the run is made from; or two outputs on one file,
// existing or not, however spelled, of which one would overwrite the other. Compared in the one
// normal form of platform::SameTarget.
std::optional<std::string> OutputsCollide(const std::vector<OutputTarget>& outputs,
                                          const std::vector<RunInput>& inputs);

// The files of one run, opened before it (so a target that cannot be written is found before
// anything is drawn) and committed together at its end: none replaces its earlier version until
// every one is written. Destroyed without Commit(), it leaves every target as it was.
class StagedOutputs {
public:
    // Throws platform::FileError naming the file and the cause.
    platform::AtomicFile& Open(const std::filesystem::path& target);
    // Special files first (a pipe whose reader has gone is the likeliest to fail), then every
    // rename. Throws platform::FileError.
    void Commit();

private:
    std::vector<std::unique_ptr<platform::AtomicFile>> files;
};

} // namespace core
