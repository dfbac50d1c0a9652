#include "pdf/text_string.h"

#include "platform/cp1252.h"

#include <algorithm>

namespace pdf {

std::string TextString(std::string_view cp1252) {
    const bool ascii = std::all_of(cp1252.begin(), cp1252.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F;
    });
    if (ascii) return std::string(cp1252);
    std::string utf16 = "\xFE\xFF";
    utf16.reserve(2 + 2 * cp1252.size());
    for (const char c : cp1252) {
        const auto byte = static_cast<unsigned char>(c);
        // Codes Windows-1252 leaves undefined keep their value, as the conversion to text does.
        char16_t u = byte;
        if (byte >= 0x80 && byte <= 0x9F && platform::cp1252_table::kHigh[byte - 0x80] != 0)
            u = platform::cp1252_table::kHigh[byte - 0x80];
        utf16 += static_cast<char>(u >> 8);
        utf16 += static_cast<char>(u & 0xFF);
    }
    return utf16;
}

} // namespace pdf
