/*
 * Fixes how a layout file's encoding is detected and how UTF-8 text becomes Windows-1252.
 * LayoutInUtf8 decides from the lines as a whole, LayoutAusUtf8 converts them, and
 * LayoutDateiLesen has to deliver converted fields from a file on disk.
 */
#include "formats/layout_encoding.h"
#include "formats/layout_file.h"
#include "platform/cp1252.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform::literals;
using platform::LineList;

namespace {

TEST(LayoutEncoding, AUtf8FileIsToldFromAWindows1252OneByItsBytes) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool utf8;
    };
    // Plain ASCII counts as not UTF-8, a byte-order mark is enough on its own, and a single line
    // that is not valid UTF-8 decides against the whole file.
    const Case cases[] = {
        {"Windows-1252 umlauts", {"Melder.bmp;;;;;;", "Größe#"_cp1252}, false},
        {"UTF-8 umlauts", {"Melder.bmp;;;;;;", "Größe#"}, true},
        {"UTF-8 with a byte-order mark, ASCII otherwise", {"\xEF\xBB\xBFMelder.bmp;;;;;;", "Melder#"}, true},
        {"ASCII only", {"Melder.bmp;;;;;;", "Melder#"}, false},
        {"UTF-8 in one line, Windows-1252 in another", {"Größe#", "Fläche#"_cp1252}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formats::LayoutInUtf8(LineList(c.lines)), c.utf8) << c.name;
}

TEST(LayoutEncoding, VelmoraReadsAUtf8LayoutFileConverted) {
    const testing_support::ScratchDir dir;
    const auto file = dir.Path() / "Melder.dat";
    std::ofstream(file, std::ios::binary)
        << "\xEF\xBB\xBFMelder.bmp;Melder;;;;;\r\nGrößenmelder#\r\nNr.:#\r\n#\r\n"
           "Tür 1#INPUT;1\r\n";
    const formats::ElementLayout layout = formats::LayoutDateiLesen(file);
    EXPECT_EQ(layout.Bitmap, "Melder.bmp");
    EXPECT_EQ(layout.Ueberschrift, "Größenmelder"_cp1252);
    ASSERT_EQ(layout.Infos.size(), 1u);
    EXPECT_EQ(layout.Infos[0].Text, "Tür 1"_cp1252);
    EXPECT_EQ(formats::LayoutAusUtf8(LineList({"\xEF\xBB\xBFÖl", "東京"})).Lines(),
              (std::vector<std::string>{"Öl"_cp1252, "??"}));
}

} // namespace
