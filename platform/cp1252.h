#pragma once
// Windows-1252 is the 8-bit code page of every data file and of the PDF texts (WinAnsi).
// The core works on such 8-bit strings; QString appears only at the window's edge and for paths.
// The rule for text in std::string: Windows-1252 for data and page texts, UTF-8 only for
// messages (exceptions, what the command line prints). Source files are UTF-8: a message is
// written there as plain UTF-8 text, a page text as a UTF-8 literal with _cp1252, which the
// compiler turns into Windows-1252 (`using namespace platform::literals;`). Any other 8-bit text
// is converted where it enters the 8-bit world, by the functions below, the one pair each way.
#include <QString>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

QString FromCp1252(std::string_view text);
// Characters that Windows-1252 cannot hold become the replacement.
std::string ToCp1252(const QString& text, char replacement = '?');

std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');

// True when the bytes are well-formed UTF-8 (ASCII included).
bool IsValidUtf8(std::string_view text);

namespace cp1252_table {
// Code points of 0x80..0x9F; 0 where Windows-1252 leaves the code undefined (kept as the C1 control).
inline constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a code point; -1 when Windows-1252 has none.
constexpr int FromUnicode(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    if (u >= 0x80 && u <= 0x9F && kHigh[u - 0x80] == 0) return int(u); // undefined codes round-trip
    return -1;
}
} // namespace cp1252_table

// A UTF-8 literal of the source as its Windows-1252 bytes, converted by the compiler; see _cp1252.
template <std::size_t N> struct Cp1252Literal {
    char bytes[N] = {}; // N covers the UTF-8 bytes; the Windows-1252 ones are as many or fewer

    consteval Cp1252Literal(const char (&utf8)[N]) {
        std::size_t out = 0;
        for (std::size_t i = 0; i + 1 < N;) {
            const auto lead = static_cast<unsigned char>(utf8[i]);
            const std::size_t length = lead < 0x80             ? 1
                                       : (lead & 0xE0) == 0xC0 ? 2
                                       : (lead & 0xF0) == 0xE0 ? 3
                                                               : 0;
            if (length == 0 || i + length >= N) throw "no UTF-8 of a Windows-1252 character";
            char32_t u = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(utf8[i + k]);
                if ((next & 0xC0) != 0x80) throw "no UTF-8";
                u = (u << 6) | (next & 0x3F);
            }
            const int byte = cp1252_table::FromUnicode(u);
            if (byte < 0) throw "a character that Windows-1252 cannot hold";
            bytes[out++] = char(byte);
            i += length;
        }
    }
};

inline namespace literals {
// "Geprüft:"_cp1252 is the C string "Gepr\xFC" "ft:", made at compile time; a character that
// Windows-1252 cannot hold does not compile. For page texts and data written in the source.
template <Cp1252Literal text> constexpr const char* operator""_cp1252() {
    return text.bytes;
}
} // namespace literals

} // namespace platform
