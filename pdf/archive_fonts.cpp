/*
 * Maps registered font names to Liberation font files and creates the PDF font objects from them.
 * Both the file name query and CreateArchiveFont look names up in the one table, and creation then
 * searches the caller's folders and the system's for the file. An unknown name and a missing file
 * end in different exceptions.
 */
#include "pdf/archive_fonts.h"

#include "pdf/truetype_font.h"

#include <system_error>

namespace pdf {

namespace {

// One row of the table: `file` is a bare name, joined to each folder in turn. Bold has a field of
// its own because the flags in the table do not carry it.
struct ArchiveFont {
    const char* registeredName;
    const char* file;
    std::uint32_t flags;
    bool bold;
};

using F = TPdfTrueTypeFont;
const ArchiveFont archiveFonts[] = {
    {"Arial", "LiberationSans-Regular.ttf", F::Nonsymbolic, false},
    {"Arial-Bold", "LiberationSans-Bold.ttf", F::Nonsymbolic, true},
    {"Arial-Italic", "LiberationSans-Italic.ttf", F::Nonsymbolic | F::Italic, false},
    {"Arial-BoldItalic", "LiberationSans-BoldItalic.ttf", F::Nonsymbolic | F::Italic, true},
    {"FixedWidth", "LiberationMono-Regular.ttf", F::Nonsymbolic | F::FixedPitch, false},
    {"FixedWidth-Bold", "LiberationMono-Bold.ttf", F::Nonsymbolic | F::FixedPitch, true},
    {"FixedWidth-Italic", "LiberationMono-Italic.ttf", F::Nonsymbolic | F::FixedPitch | F::Italic, false},
    {"FixedWidth-BoldItalic", "LiberationMono-BoldItalic.ttf", F::Nonsymbolic | F::FixedPitch | F::Italic,
     true},
    {"Times-Roman", "LiberationSerif-Regular.ttf", F::Nonsymbolic | F::Serif, false},
    {"Times-Bold", "LiberationSerif-Bold.ttf", F::Nonsymbolic | F::Serif, true},
    {"Times-Italic", "LiberationSerif-Italic.ttf", F::Nonsymbolic | F::Serif | F::Italic, false},
    {"Times-BoldItalic", "LiberationSerif-BoldItalic.ttf", F::Nonsymbolic | F::Serif | F::Italic, true},
};

// The match is exact, case included: "Arial-Bold" is found, "arial-bold" is not. The result points
// into the static table, so nobody frees it.
const ArchiveFont* Find(std::string_view registeredName) {
    for (const auto& font : archiveFonts)
        if (registeredName == font.registeredName) return &font;
    return nullptr;
}

} // namespace

std::string ArchiveFontFile(std::string_view registeredName) {
    const ArchiveFont* font = Find(registeredName);
    // An unknown name gives an empty string here, where CreateArchiveFont throws.
    return font != nullptr ? font->file : std::string();
}

std::vector<std::filesystem::path> ArchiveFontFolders(const std::vector<std::filesystem::path>& own) {
    // The caller's folders stay in front, so a font file found there wins over an installed one.
    std::vector<std::filesystem::path> folders = own;
    // Debian's fonts-liberation, then fonts-liberation2 and the places other systems use.
    for (const char* folder :
         {"/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/liberation2",
          "/usr/share/fonts/liberation", "/usr/share/fonts/liberation-sans", "/usr/local/share/fonts"})
        folders.emplace_back(folder);
    return folders;
}

std::unique_ptr<TPdfFont> CreateArchiveFont(TPdfObjectMgr& registry, const std::string& registeredName,
                                            const std::vector<std::filesystem::path>& folders) {
    const ArchiveFont* font = Find(registeredName);
    if (font == nullptr) throw Exception("CreateFont --InvalidFontName:" + registeredName);
    std::filesystem::path file;
    for (const auto& folder : ArchiveFontFolders(folders)) {
        // With the error code, a folder that is missing or cannot be read is passed over and the
        // search goes on.
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / font->file, ec)) {
            file = folder / font->file;
            break;
        }
    }
    if (file.empty()) throw EPdfFontProgram(std::string("font file not found: ") + font->file);
    // The font object keeps the registered name, "Arial" for example, although its program comes
    // from LiberationSans-Regular.ttf.
    return std::make_unique<TPdfTrueTypeFont>(registry, registeredName, std::make_unique<FontProgram>(file),
                                              font->flags, font->bold);
}

} // namespace pdf
