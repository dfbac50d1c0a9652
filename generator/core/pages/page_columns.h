#pragma once
// What the page fillers' tables share: a column is a text block, one cell a line.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A table column of a page is a text block, one cell a line. A text block drops leading and
// trailing blank lines when it prints, so an empty cell above a filled one would pull that one
// up into the wrong row; such cells hold a no-break space, which prints as a blank.
constexpr char kLeereZelle = '\xA0';

// The cells joined with CR LF, ready for TPRText::SetText.
std::string SpaltenText(const std::vector<std::string>& zellen);

} // namespace core
