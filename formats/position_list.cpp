/*
 * Parses the "X,Y" lines into positions in file order and tells whether a list contains a page-end
 * row. Page-end rows stay in the result as ordinary positions, which is what HatSeitenende looks
 * for.
 */
#include "formats/position_list.h"

#include "platform/convert.h"
#include "platform/cp1252.h"
#include "platform/errors.h"

#include <algorithm>

namespace formats {

std::vector<Position> PositionslisteLesen(const platform::LineList& posi, const std::filesystem::path& file) {
    std::vector<Position> positions;
    positions.reserve(posi.size());
    for (int i = 0; i < posi.Count(); ++i) {
        std::string_view line = posi[i];
        // A blank line (often one typed at the end) holds no position; skipping it is harmless.
        if (platform::Trim(line).empty()) continue;
        // Both halves are trimmed before conversion, so "10, 20" gives X 10 and Y 20. `i` also
        // counts blank lines, so an error points at the real line.
        auto comma = line.find(',');
        if (comma == std::string_view::npos)
            throw platform::ConversionError(platform::Cp1252ToUtf8(line), file, i);
        Position p;
        p.X = platform::StrToInt(platform::Trim(line.substr(0, comma)), file, i);
        p.Y = platform::StrToInt(platform::Trim(line.substr(comma + 1)), file, i);
        positions.push_back(p);
    }
    return positions;
}

bool HatSeitenende(const std::vector<Position>& positionen) {
    return std::any_of(positionen.begin(), positionen.end(),
                       [](const Position& p) { return p.X == SeitenendeX; });
}

} // namespace formats
