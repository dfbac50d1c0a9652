#pragma once
// Where the document may be written, checked before a run starts, so that the window and the
// command line refuse the same targets with the same words.
#include <filesystem>
#include <optional>
#include <string>

namespace core {

// The file the document of `exportFile` goes to: `chosen` under the extension rule, or, when
// nothing is chosen, the export's default name beside it. A chosen folder (an existing one, or a
// name ending in a separator) gets the default name inside it, never a hidden ".pdf".
std::filesystem::path OutputFor(const std::filesystem::path& exportFile,
                                const std::optional<std::filesystem::path>& chosen);

// The message (UTF-8) when `output` is the export itself, under any name: the same file reached
// through a link, a second hard link or the export renamed to ".pdf". Writing there would replace
// the only copy of the input with its own documentation.
std::optional<std::string> OutputOverwritesExport(const std::filesystem::path& exportFile,
                                                  const std::filesystem::path& output);

} // namespace core
