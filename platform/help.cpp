/*
 * Turns a help topic into a page on disk, found whatever its case below "help".
 */
#include "platform/help.h"

#include "platform/data_files.h"

#include <string>

namespace platform {

std::optional<std::filesystem::path> HelpTopicFile(const std::filesystem::path& programDir,
                                                   std::string_view topic) {
    // Cuts after the last "::", so "x::y::Z.htm" becomes "Z.htm"; without one the topic stays
    // whole.
    if (auto sep = topic.rfind("::"); sep != std::string_view::npos) topic = topic.substr(sep + 2);
    if (topic.empty()) return std::nullopt;
    auto found = FindDataFile(programDir, "help\\" + std::string(topic));
    if (found && IsRegularFile(*found)) return found;
    return std::nullopt;
}

} // namespace platform
