/*
 * Parses a whole string as a signed decimal int in one pass and throws ConversionError if anything
 * is left over.
 */
#include "platform/convert.h"

#include "platform/cp1252.h"
#include "platform/errors.h"

#include <limits>
#include <string>

namespace platform {

int StrToInt(std::string_view text, const std::filesystem::path& file, int line) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        // Stopping here keeps value far from overflowing long long however many digits follow; a
        // value this large fails the limit check below for either sign.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) break;
    }
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" throws.
    const long long limit = negative ? static_cast<long long>(std::numeric_limits<int>::max()) + 1
                                     : std::numeric_limits<int>::max();
    if (digits == 0 || i != text.size() || value > limit)
        throw ConversionError(Cp1252ToUtf8(text), file, line);
    return static_cast<int>(negative ? -value : value);
}

} // namespace platform
