#pragma once
// Deflate compression as FlateDecode expects it: a zlib stream (header, deflate data, Adler-32).
#include <string>
#include <string_view>

namespace pdf {

// Compresses the whole buffer at once. Level 9 is the level of every stream the writer
// compresses at save time, so data compressed ahead with the default gives the same bytes.
std::string DeflateZlib(std::string_view raw, int level = 9);

} // namespace pdf
