/*
 * Judges by the bytes of a layout file's lines whether they are UTF-8 and turns such lines into
 * Windows-1252. The conversion does not test its input again, so LayoutInUtf8 has to be asked
 * first.
 */
#include "formats/layout_encoding.h"

#include "platform/cp1252.h"

#include <algorithm>

namespace formats {

namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool HighBytes(const std::string& line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
}
} // namespace

bool LayoutInUtf8(const platform::LineList& lines) {
    if (lines.Count() > 0 && lines[0].rfind(kBom, 0) == 0) return true;
    bool high = false;
    for (const std::string& line : lines) {
        if (!HighBytes(line)) continue;
        // One malformed line settles it for the whole file: a lone byte F6, the Windows-1252 "ö",
        // is not well-formed UTF-8.
        if (!platform::IsValidUtf8(line)) return false;
        high = true;
    }
    return high;
}

platform::LineList LayoutAusUtf8(const platform::LineList& lines) {
    std::vector<std::string> converted;
    converted.reserve(size_t(lines.Count()));
    // `converted` is empty only at the first line, so a mark is cut there and nowhere else.
    for (const std::string& line : lines)
        converted.push_back(platform::Utf8ToCp1252(converted.empty() && line.rfind(kBom, 0) == 0
                                                       ? std::string_view(line).substr(kBom.size())
                                                       : std::string_view(line)));
    return platform::LineList(std::move(converted));
}

} // namespace formats
