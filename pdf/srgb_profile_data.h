#pragma once
// The bytes of the sRGB profile, generated at build time from the file named by the CMake
// variable VELMORA_SRGB_PROFILE (pdf/CMakeLists.txt).
#include <cstddef>

namespace pdf {

extern const unsigned char kSrgbProfileData[];
extern const std::size_t kSrgbProfileSize;

} // namespace pdf
