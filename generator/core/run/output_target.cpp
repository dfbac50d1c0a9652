#include "generator/core/run/output_target.h"

#include "generator/core/run/document_run.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace core {

std::filesystem::path OutputFor(const std::filesystem::path& exportFile,
                                const std::optional<std::filesystem::path>& chosen) {
    if (!chosen) return DefaultOutputName(exportFile);
    std::error_code ec;
    if (!chosen->has_filename() || std::filesystem::is_directory(*chosen, ec))
        return *chosen / DefaultOutputName(exportFile).filename();
    return OutputName(*chosen);
}

std::optional<std::string> OutputOverwritesExport(const std::filesystem::path& exportFile,
                                                  const std::filesystem::path& output) {
    if (!platform::SameFile(exportFile, output)) return std::nullopt;
    return "Die Ausgabe " + platform::DisplayPath(output) + " ist die Exportdatei " +
           platform::DisplayPath(exportFile) +
           " selbst und würde von der PDF-Datei überschrieben; bitte eine andere Ausgabedatei wählen";
}

} // namespace core
