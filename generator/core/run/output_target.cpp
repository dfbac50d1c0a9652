/*
 * Settles where a run's files go and puts them in place together. OutputFor turns the user's
 * choice into a path, OutputsCollide compares the whole list of outputs with the inputs and with
 * each other, and StagedOutputs then holds the opened files until Commit.
 */
#include "generator/core/run/output_target.h"

#include "generator/core/run/document_run.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace core {

namespace fs = std::filesystem;

fs::path OutputFor(const fs::path& exportFile, const std::optional<fs::path>& chosen) {
    if (!chosen) return DefaultOutputName(exportFile);
    std::error_code ec;
    // A device or a pipe named for the document ("-o /dev/stdout") is that file, not a new one
    // beside it with ".pdf" appended.
    if (platform::WrittenInto(*chosen)) return *chosen;
    // The error code makes a path that cannot be queried count as no folder instead of throwing.
    // For "anlage.xml", the choice "out/" gives "out/anlage.pdf".
    if (!chosen->has_filename() || fs::is_directory(*chosen, ec))
        return *chosen / DefaultOutputName(exportFile).filename();
    return OutputName(*chosen);
}

std::optional<std::string> OutputsCollide(const std::vector<OutputTarget>& outputs,
                                          const std::vector<RunInput>& inputs) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        const OutputTarget& output = outputs[i];
        const std::string shown =
            "Die Ausgabe " + platform::DisplayPath(output.Path) + " (" + output.Name + ")";
        for (const RunInput& input : inputs)
            if (platform::SameTarget(input.Path, output.Path))
                return shown + " ist " + input.Name + " " + platform::DisplayPath(input.Path) +
                       " und würde überschrieben; bitte eine andere Datei wählen";
        // Looking only at earlier outputs tests each pair once and never an output against itself.
        for (size_t j = 0; j < i; ++j)
            if (platform::SameTarget(outputs[j].Path, output.Path))
                return shown + " ist die " + outputs[j].Name + " " + platform::DisplayPath(outputs[j].Path) +
                       "; bitte zwei verschiedene Dateien wählen";
    }
    return std::nullopt;
}

platform::AtomicFile& StagedOutputs::Open(const fs::path& target) {
    // Each file is held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    files.push_back(std::make_unique<platform::AtomicFile>(target));
    return *files.back();
}

void StagedOutputs::Commit() {
    for (const bool direct : {true, false})
        for (const auto& file : files)
            if (file->Direct() == direct) file->Commit();
    files.clear();
}

} // namespace core
