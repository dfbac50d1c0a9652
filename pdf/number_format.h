#pragma once
// Number forms of the file. Always "." as the decimal separator, whatever the user's locale:
// nothing here consults a locale.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pdf {

// Content-stream numbers: x * 100 + 0.5, truncated toward zero, divided by 100, in the shortest
// form ("10", "8.5", "-1.22", "0"). Not-a-number and infinities have no such form; they come
// from a computation gone wrong and are refused with EPdfInvalidValue
// "FormatCoordinate --invalid number" rather than written as some number.
std::string FormatCoordinate(double x);
void AppendCoordinate(std::string& out, double x);
// The same form written at `out`, which has room for kShortCoordinateChars; returns its end. A
// value that takes the general form (beyond 13 digits before the point), or none, writes nothing
// and gives nullptr: AppendCoordinate says what becomes of it.
inline constexpr std::size_t kShortCoordinateChars = 20;
char* ShortCoordinate(char* out, double x);
// What ShortCoordinate writes, as a whole number of hundredths: false where it writes nothing.
bool ShortHundredths(double x, std::int64_t& hundredths);
// A whole number of hundredths written exactly in that form ("10", "-8.5", "0.01") at `out`,
// which has room for kShortCoordinateChars; returns its end. Any value ShortHundredths gives,
// and the difference of two, fits.
char* HundredthsAt(char* out, std::int64_t hundredths);

// Real objects: up to 15 significant digits, no exponent, no trailing zeros. Not-a-number and
// infinities are refused with EPdfInvalidValue "FormatReal --invalid number".
std::string FormatReal(double x);

// Plain decimal.
void AppendInteger(std::string& out, std::int64_t value);
// Decimal padded with leading zeros to width digits (cross-reference entries).
void AppendPadded(std::string& out, std::int64_t value, int width);

} // namespace pdf
