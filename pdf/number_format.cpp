/*
 * Spells integers and doubles as the decimal text a PDF holds. Coordinates go through whole
 * hundredths: ShortCoordinate asks ShortHundredths for the rounded integer and HundredthsAt writes
 * it, while AppendCoordinate turns to FormatReal for values too large for that path. Integers and
 * long whole parts share UnsignedDigits, which fills a buffer from its end. Nothing is kept
 * between calls; the digit table is constant.
 */
#include "pdf/number_format.h"

#include "pdf/pdf_errors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pdf {

namespace {

// Two digits a step: a content stream is mostly numbers of three to five digits.
constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                          "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                          "8081828384858687888990919293949596979899";

// Digits of an unsigned value, written backwards ending at end; returns the first digit.
char* UnsignedDigits(char* end, std::uint64_t value) {
    // 12345 writes "45", then "23", and leaves 1 for the branches below.
    while (value >= 100) {
        const auto pair = static_cast<unsigned>(value % 100) * 2;
        value /= 100;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    }
    // Below 100 here. Zero takes the else branch and gives "0", so there is at least one digit.
    if (value >= 10) {
        const auto pair = static_cast<unsigned>(value) * 2;
        *--end = kPairs[pair + 1];
        *--end = kPairs[pair];
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

} // namespace

void AppendInteger(std::string& out, std::int64_t value) {
    // Room for the 20 digits of the largest unsigned value, or for a sign and 19 digits.
    char buffer[24];
    char* end = buffer + sizeof(buffer);
    const bool negative = value < 0;
    // Negated as unsigned, because the magnitude of the smallest int64, 9223372036854775808, does
    // not fit the signed type.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char* first = UnsignedDigits(end, magnitude);
    if (negative) *--first = '-';
    out.append(first, static_cast<std::size_t>(end - first)); // not the iterator form, a replace
}

// A negative value is written as 0, and one with more digits than width is written whole, not cut.
// 17 at width 10 gives "0000000017".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    char buffer[24];
    char* end = buffer + sizeof(buffer);
    char* first = UnsignedDigits(end, value < 0 ? 0 : static_cast<std::uint64_t>(value));
    for (int n = static_cast<int>(end - first); n < width; ++n)
        out += '0';
    out.append(first, static_cast<std::size_t>(end - first));
}

bool ShortHundredths(double x, std::int64_t& hundredths) {
    // The 0.5 is added whatever the sign: 8.499 becomes 850.4 and then 850, but -1.23 becomes
    // -122.5 and then -122.
    const double scaled = x * 100.0 + 0.5;
    // More than 15 digits: the general form rounds to 15.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 1.0e15) return false;
    // Must stay behind the range test: converting a double that int64 cannot hold is undefined.
    hundredths = static_cast<std::int64_t>(scaled); // truncates toward zero
    return true;
}

char* HundredthsAt(char* out, std::int64_t hundredths) {
    // The sign is written apart from the digits because the whole part can be 0: -50 has to come
    // out as "-0.5".
    const bool negative = hundredths < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
    if (negative) *out++ = '-';
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    const std::uint64_t whole = magnitude / 100;
    // Page coordinates have up to four digits before the point: written forwards, a pair at a
    // time. Longer ones backwards through a buffer.
    const auto pair = [&out](unsigned value) {
        *out++ = kPairs[value * 2];
        *out++ = kPairs[value * 2 + 1];
    };
    if (whole < 10) {
        *out++ = static_cast<char>('0' + whole);
    } else if (whole < 100) {
        pair(static_cast<unsigned>(whole));
    } else if (whole < 1000) {
        *out++ = static_cast<char>('0' + whole / 100);
        pair(static_cast<unsigned>(whole % 100));
    } else if (whole < 10000) {
        // Both pairs keep their zeros: 1205 gives "12" and "05".
        pair(static_cast<unsigned>(whole / 100));
        pair(static_cast<unsigned>(whole % 100));
    } else {
        // UnsignedDigits fills from the end, while out only grows forwards, hence the copy.
        char buffer[24];
        char* const end = buffer + sizeof(buffer);
        const char* first = UnsignedDigits(end, whole);
        while (first != end)
            *out++ = *first++;
    }
    // 1000 ends as "10" without a point, 850 as "8.5" and 1 as "0.01": only a zero in the last
    // place is dropped.
    if (fraction != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) *out++ = static_cast<char>('0' + fraction % 10);
    }
    return out;
}

char* ShortCoordinate(char* out, double x) {
    std::int64_t hundredths = 0;
    return ShortHundredths(x, hundredths) ? HundredthsAt(out, hundredths) : nullptr;
}

void AppendCoordinate(std::string& out, double x) {
    // The short form needs at most 17: a sign, 13 digits, the point and two decimals.
    char buffer[kShortCoordinateChars];
    if (char* end = ShortCoordinate(buffer, x)) {
        out.append(buffer, static_cast<std::size_t>(end - buffer));
        return;
    }
    // Tested after scaling, so a finite x whose hundredfold overflows, such as 1e307, is refused
    // as well.
    const double scaled = x * 100.0 + 0.5;
    if (!std::isfinite(scaled)) throw EPdfInvalidValue("FormatCoordinate --invalid number");
    out += FormatReal(std::trunc(scaled) / 100.0);
}

std::string FormatCoordinate(double x) {
    std::string out;
    AppendCoordinate(out, x);
    return out;
}

std::string FormatReal(double x) {
    if (!std::isfinite(x)) throw EPdfInvalidValue("FormatReal --invalid number");
    if (x == 0) return "0"; // also -0
    // Rounded to 15 significant digits first, then spelled out without an exponent (PDF has
    // none): printing the fixed form directly would show all digits of the binary value.
    char buffer[32];
    // Precision 14 counts the digits after the point; with the one before it that makes 15.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), x, std::chars_format::scientific, 14);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string text;
    if (scientific.front() == '-') {
        text += '-';
        scientific.remove_prefix(1);
    }
    // 8.5 arrives as "8.50000000000000e+00". The first digit and those between the point and the
    // "e" are joined, then trailing zeros go, leaving "85".
    const std::size_t e = scientific.find('e');
    std::string digits(1, scientific[0]);
    digits.append(scientific.substr(2, e - 2));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string_view exponentText = scientific.substr(e + 1);
    // from_chars takes a minus sign but no plus.
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    const int whole = exponent + 1; // digits before the decimal point
    // 0.05 has digits "5" and exponent -2, so whole is -1 and one zero follows "0.".
    if (whole <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-whole), '0');
        text += digits;
    } else if (static_cast<std::size_t>(whole) >= digits.size()) {
        text += digits;
        // 1200 has digits "12" and whole 4, so two zeros are added.
        text.append(static_cast<std::size_t>(whole) - digits.size(), '0');
    } else {
        // 12.5 has digits "125" and whole 2, so the point goes after the second digit.
        text.append(digits, 0, static_cast<std::size_t>(whole));
        text += '.';
        text.append(digits, static_cast<std::size_t>(whole));
    }
    return text;
}

} // namespace pdf
