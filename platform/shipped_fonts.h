#pragma once
// The fonts the bus pictures are drawn with, the same on every system: Liberation Sans, drawn by
// Qt's FreeType engine. Windows has neither of its own (it has Arial, whose hinted advances give
// other widths), so the Windows program folder carries the font files.
#include <filesystem>

namespace platform {

// Before the QGuiApplication exists: asks for Qt's FreeType engine where it is not the standard
// one (Windows), unless the environment already names a platform with options of its own.
void ChooseFontEngine();

// After: makes every TrueType file in "fonts" of `programDir` one of the application's fonts.
// The number of files loaded; 0 where there is no such folder (Linux, whose fonts come from
// the system).
int LoadShippedFonts(const std::filesystem::path& programDir);

} // namespace platform
