/*
 * Compares the two paths through platform::SameFile and answers with a finished message when they
 * name the same file, else with nullopt, so the caller tests before writing the output.
 */
#include "generator/core/output_target.h"

#include "platform/errors.h"
#include "platform/paths.h"

namespace core {

std::optional<std::string> OutputOverwritesExport(const std::filesystem::path& exportFile,
                                                  const std::filesystem::path& output) {
    if (!platform::SameFile(exportFile, output)) return std::nullopt;
    return "Die Ausgabe " + platform::DisplayPath(output) + " ist die Exportdatei " +
           platform::DisplayPath(exportFile) +
           " selbst und würde von der PDF-Datei überschrieben; bitte eine andere Ausgabedatei wählen";
}

} // namespace core
