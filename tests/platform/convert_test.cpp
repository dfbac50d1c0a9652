/*
 * Pins down which texts StrToInt takes as a whole decimal int and what its ConversionError reports
 * for the others, from the offending value to the file and line in the message.
 */
#include "platform/convert.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "tests/support/native_separators.h"

#include <gtest/gtest.h>

using namespace platform::literals;
using platform::StrToInt;

TEST(StrToInt, AcceptsDecimalNumbersWithLeadingBlanksAndASign) {
    struct Case {
        std::string_view text;
        int value;
    };
    // The last two are the limits of a 32-bit int; the lowest is written as a subtraction because
    // 2147483648 does not fit an int literal.
    for (const Case& c : std::initializer_list<Case>{{"0", 0},
                                                     {"50", 50},
                                                     {"  7", 7},
                                                     {"+3", 3},
                                                     {"-12", -12},
                                                     {"007", 7},
                                                     {"2147483647", 2147483647},
                                                     {"-2147483648", -2147483647 - 1}})
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RefusesWhatIsNotANumber) {
    // Blanks are allowed in front only, so "3 " fails where "  7" passes. 2147483648 is one past
    // the upper limit and must not wrap round.
    for (std::string_view text : {"", " ", "x3", "3x", "3 ", "1.5", "--1", "+", "2147483648", "-2147483649",
                                  "99999999999999999999", "0x10"})
        EXPECT_THROW(StrToInt(text), platform::ConversionError) << text;
}

TEST(StrToInt, TheErrorNamesValueFileAndLineCountedFromOne) {
    try {
        // The middle character is the letter O. The line index counts from zero: Line() keeps 4,
        // the message says 5.
        StrToInt("1O0", "/daten/posi.ini", 4);
        FAIL();
    } catch (const platform::ConversionError& e) {
        EXPECT_EQ(e.Value(), "1O0");
        EXPECT_EQ(e.Line(), 4);
        EXPECT_EQ(e.File(), std::filesystem::path("/daten/posi.ini"));
        EXPECT_EQ(std::string(e.what()), testing_support::WithNativeSeparators(
                                             "'1O0' ist keine gültige Ganzzahl (/daten/posi.ini, Zeile 5)"));
    }
    try {
        // An empty path is left out of the message, while index 0 is a real line and shows as 1.
        StrToInt("ü"_cp1252, {}, 0); // Windows-1252 value, shown as UTF-8
        FAIL();
    } catch (const platform::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'ü' ist keine gültige Ganzzahl (Zeile 1)");
    }
    try {
        StrToInt("a");
        FAIL();
    } catch (const platform::ConversionError& e) {
        EXPECT_STREQ(e.what(), "'a' ist keine gültige Ganzzahl");
    }
}
