/*
 * Finds the layout file for an element type in the names table and checks a hand-typed table for
 * entries that lead nowhere. Both functions trim each line and split it at the first ":", so the
 * check sees the same file names as the lookup.
 */
#include "formats/names_table.h"

#include "platform/data_files.h"

namespace formats {

namespace {

// Element types are tag names, but the names table is typed by hand: fold the Windows-1252
// letters as well as ASCII.
unsigned char Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // Capitals here lie 32 below their small letters, such as "Ä" C4 and "ä" E4. D7 is the
    // multiplication sign, and adding 32 would make it equal to the division sign F7.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    return c;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(static_cast<unsigned char>(a[i])) != Fold(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

} // namespace

std::string LayoutDateiName(const platform::LineList& namenKon, std::string_view elementTyp) {
    for (const auto& line : namenKon) {
        std::string_view t = platform::Trim(line);
        auto colon = t.find(':');
        if (colon == std::string_view::npos) continue;
        // Only the line as a whole is trimmed, not its two parts: "ABC :x.dat" has the type "ABC "
        // with a blank and does not match "ABC".
        if (SameText(t.substr(0, colon), elementTyp)) return std::string(t.substr(colon + 1));
    }
    return std::string(UnbekanntLayout);
}

std::vector<NamenTabellenBefund> NamenTabellePruefen(const platform::LineList& namenKon,
                                                     const std::filesystem::path& lsnOrdner,
                                                     const std::filesystem::path& gespeichert) {
    std::vector<NamenTabellenBefund> befunde;
    int zeile = 0;
    for (const auto& line : namenKon) {
        // Counted before blank lines are skipped, so the number reported is the line's place in
        // the file.
        ++zeile;
        const std::string_view t = platform::Trim(line);
        if (t.empty()) continue;
        const auto colon = t.find(':');
        if (colon == std::string_view::npos) {
            befunde.push_back({zeile, true, std::string(t), {}});
            continue;
        }
        const std::string datei(t.substr(colon + 1));
        const auto found = datei.empty() ? std::nullopt : platform::FindDataFile(lsnOrdner, datei);
        std::error_code ec;
        // A file that was found must also be a regular file, so a folder of that name does not
        // count. Otherwise the file about to be saved counts if it goes to the same folder under
        // the same name, ignoring case. `ec` makes equivalent() return false instead of throwing
        // when a folder does not exist.
        const bool present =
            found ? platform::IsRegularFile(*found)
                  : !gespeichert.empty() && !datei.empty() &&
                        std::filesystem::equivalent(gespeichert.parent_path(), lsnOrdner, ec) &&
                        SameText(platform::DataFilePath(lsnOrdner, datei).filename().string(),
                                 gespeichert.filename().string());
        if (!present) befunde.push_back({zeile, false, std::string(t), datei});
    }
    return befunde;
}

} // namespace formats
