#pragma once
// Writes what belongs to the element pictures: the layout files, the names table and the
// position list, spaced for the pictures' heights.
#include <filesystem>

namespace tools {

void ElementeSchreiben(const std::filesystem::path& datenOrdner);

} // namespace tools
