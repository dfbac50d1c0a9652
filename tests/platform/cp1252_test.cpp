#include "platform/cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct Pair {
    std::string cp1252;
    std::u16string unicode;
};
} // namespace

TEST(Cp1252, ConvertsBothWaysIncludingTheRangeFrom80To9F) {
    const std::vector<Pair> pairs = {
        {"Kasse 1", u"Kasse 1"},
        {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF", u"ÄÖÜäöüß"},
        {"\xE9\xE8\xF1\xA0\xFF", u"éèñ\u00A0ÿ"},
        {"\x80", u"€"},
        {"\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E", u"‚ƒ„…†‡ˆ‰Š‹ŒŽ"},
        {"\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F", u"‘’“”•–—˜™š›œžŸ"},
        // The five codes Windows-1252 leaves open keep their C1 control, so they round-trip.
        {"\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
    };
    for (const auto& p : pairs) {
        const QString q = QString::fromStdU16String(p.unicode);
        EXPECT_EQ(FromCp1252(p.cp1252), q) << p.cp1252;
        EXPECT_EQ(ToCp1252(q), p.cp1252) << p.cp1252;
        EXPECT_EQ(Utf8ToCp1252(q.toStdString()), p.cp1252) << p.cp1252;
        EXPECT_EQ(Cp1252ToUtf8(p.cp1252), q.toStdString()) << p.cp1252;
    }
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int c = 1; c < 256; ++c)
        all.push_back(char(c));
    EXPECT_EQ(ToCp1252(FromCp1252(all)), all);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

// Page texts of the source are UTF-8 and become their Windows-1252 bytes in the compiler; the
// bytes here are written out so that a fault in the shared table shows.
TEST(Cp1252, SourceLiteralsBecomeTheirBytesAtCompileTime) {
    using std::string_view;
    static_assert(string_view("Geprüft:"_cp1252) == "Gepr\xFC"
                                                    "ft:");
    static_assert(string_view(""_cp1252).empty());
    static_assert(string_view("ÄÖÜäöüß éèñ\u00A0ÿ"_cp1252) ==
                  "\xC4\xD6\xDC\xE4\xF6\xFC\xDF \xE9\xE8\xF1\xA0\xFF");
    static_assert(string_view("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_cp1252) ==
                  "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99"
                  "\x9A\x9B\x9C\x9E\x9F");
    static_assert(string_view("\u0081\u008D\u008F\u0090\u009D"_cp1252) == "\x81\x8D\x8F\x90\x9D");
    // The same bytes as the conversion at run time, ended as a C string.
    const char* text = "Änderung – „geprüft“ 5 €"_cp1252;
    EXPECT_EQ(text, Utf8ToCp1252("Änderung – „geprüft“ 5 €"));
}

TEST(Cp1252, CharactersWithoutAByteBecomeTheReplacement) {
    EXPECT_EQ(ToCp1252(QString::fromStdU16String(u"Ω≥ a\u0080")), "?? a?"); // U+0080 is not the euro sign
    EXPECT_EQ(ToCp1252(QString::fromStdU16String(u"日本"), '_'), "__");
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x94\xA5!"), "?!"); // one character outside the BMP, one "?"
}

TEST(Cp1252, RecognisesWellFormedUtf8) {
    struct Case {
        std::string_view bytes;
        bool valid;
    };
    for (const Case& c : std::initializer_list<Case>{{"", true},
                                                     {"plain", true},
                                                     {"B\xC3\xBCro", true},
                                                     {"\xE2\x82\xAC", true},
                                                     {"\xF0\x9F\x94\xA5", true},
                                                     {"B\xFCro", false},          // Windows-1252
                                                     {"\xC3", false},             // cut short
                                                     {"\xC3\x28", false},         // no continuation
                                                     {"\xC0\xAF", false},         // overlong
                                                     {"\xE0\x80\xAF", false},     // overlong
                                                     {"\xED\xA0\x80", false},     // surrogate
                                                     {"\xF4\x90\x80\x80", false}, // past U+10FFFF
                                                     {"\xBC", false},             // continuation alone
                                                     {"\xF8\x88\x80\x80\x80", false}}) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(std::string(c.bytes));
    }
}
