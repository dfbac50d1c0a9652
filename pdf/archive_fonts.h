#pragma once
// The free fonts that stand in for the standard fonts when the fonts are embedded: Liberation
// Sans for Helvetica, Liberation Mono for Courier, Liberation Serif for Times, each with the
// metrics of the font it replaces.
#include "pdf/font.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

// The font file that stands in for a registered font name ("Arial-Bold" ->
// "LiberationSans-Bold.ttf"); empty for an unknown name.
std::string ArchiveFontFile(std::string_view registeredName);

// Where the font files are looked for, in this order: the given folders, then the system's
// folders of the Liberation fonts.
std::vector<std::filesystem::path> ArchiveFontFolders(const std::vector<std::filesystem::path>& own);

// The embedded font for a registered name, its program read from the first folder that has it.
// Throws Exception "CreateFont --InvalidFontName:" + name for an unknown name and
// EPdfFontProgram naming the file when no folder has it or it cannot be read.
std::unique_ptr<TPdfFont> CreateArchiveFont(TPdfObjectMgr& registry, const std::string& registeredName,
                                            const std::vector<std::filesystem::path>& folders);

} // namespace pdf
