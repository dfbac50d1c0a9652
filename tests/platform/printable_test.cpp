/*
 * Feeds the escaping of text meant for display with control characters, valid multi-byte text and
 * malformed UTF-8, and compares the exact result.
 */
#include "platform/printable.h"

#include <gtest/gtest.h>

namespace {

TEST(Printable, ControlCharactersAndBrokenUtf8AreShownAsEscapes) {
    // The strings carry their length, so a zero byte can stand in a case. One literal is split
    // after \x9B because a hex escape takes every hex digit after it and would swallow the 2.
    const struct Case {
        std::string text, shown;
    } cases[] = {
        {"Melder Flur 2 äöü € 🔥", "Melder Flur 2 äöü € 🔥"},
        {"\x1B[31mrot\x1B[0m", "\\x1B[31mrot\\x1B[0m"},
        {"\x1B]0;Titel\x07", "\\x1B]0;Titel\\x07"},
        {"a\tb\nc\rd", "a\\x09b\\x0Ac\\x0Dd"},
        {std::string("nul\0", 4) + "\x7F", "nul\\x00\\x7F"},
        {"\xC2\x9B"
         "2J \xC2\x85 \xC2\xA0",
         "\\x9B2J \\x85 \xC2\xA0"},                              // C1 controls; NBSP is text
        {"B\xFCro", "B\\xFCro"},                                 // Latin-1, no UTF-8
        {"\xE2\x82", "\\xE2\\x82"},                              // cut short
        {"\xC0\xAF \xE0\x80\xAF", "\\xC0\\xAF \\xE0\\x80\\xAF"}, // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                     // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},            // past U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::Printable(c.text), c.shown) << c.text;
    // PrintableLines leaves line feeds standing, where Printable turns them into \x0A; the escape
    // character is still shown as \x1B.
    EXPECT_EQ(platform::PrintableLines("Fehler\n'\x1B[2J'\n"), "Fehler\n'\\x1B[2J'\n");
}

} // namespace
