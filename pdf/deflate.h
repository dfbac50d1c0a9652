#pragma once
// Deflate compression as FlateDecode expects it: a zlib stream (header, deflate data, Adler-32).
#include <string>
#include <string_view>

namespace pdf {

// Compresses the whole buffer at once, at `level` of the whole-buffer compressor (1 to 12; 9, the
// level of every stream the writer compresses, comes within a percent of zlib's level 9 in bytes
// at a fraction of its time). The same input at the same level always gives the same bytes, on
// any thread, so data compressed ahead gives what a compression at save time would.
std::string DeflateZlib(std::string_view raw, int level = 9);

} // namespace pdf
