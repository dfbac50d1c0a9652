#include "formats/names_table.h"

namespace formats {

namespace {

// Element types are tag names, but the names table is typed by hand: fold the Windows-1252
// letters as well as ASCII.
unsigned char Fold(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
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
        if (SameText(t.substr(0, colon), elementTyp)) return std::string(t.substr(colon + 1));
    }
    return std::string(UnbekanntLayout);
}

} // namespace formats
