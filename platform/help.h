#pragma once
// Help topics. The programs name topics as the help file did ("::Velmora.htm"); on this platform
// each topic is an HTML page of the program folder's help/ folder.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// "::Velmora.htm" or "Velmora.htm" -> programDir/help/Velmora.htm (matched whatever its case).
std::optional<std::filesystem::path> HelpTopicFile(const std::filesystem::path& programDir,
                                                   std::string_view topic);

} // namespace platform
