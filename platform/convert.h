#pragma once
#include <filesystem>
#include <string_view>

namespace platform {

// Integer conversion as the data files expect it: optional blanks, an optional sign, decimal digits.
// Anything else throws ConversionError naming the value (and the file and 0-based line when given).
int StrToInt(std::string_view text, const std::filesystem::path& file = {}, int line = -1);

} // namespace platform
