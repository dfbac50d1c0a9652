#pragma once
// The position list ("posi.ini"): the candidate places of elements on a bus picture, "X,Y" a
// line, walked row by row; a row with X = SeitenendeX marks the end of a page.
#include "platform/line_list.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::string_view PositionslisteName = "posi.ini"; // in the program folder
inline constexpr int SeitenendeX = 850;

struct Position {
    int X = 0;
    int Y = 0;
};

// One position a line, "X,Y". Throws platform::ConversionError naming the line and value.
std::vector<Position> PositionslisteLesen(const platform::LineList& posi,
                                          const std::filesystem::path& file = {});

bool HatSeitenende(const std::vector<Position>& positionen);

} // namespace formats
