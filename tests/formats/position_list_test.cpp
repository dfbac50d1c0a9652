/*
 * Checks the reader for lists of "X,Y" positions: which spellings it accepts, and what a
 * ConversionError reports when a line is faulty.
 */
#include "formats/position_list.h"
#include "platform/cp1252.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <array>

using namespace platform::literals;
using platform::LineList;

TEST(PositionslisteLesen, ReadsXAndYOfEveryLine) {
    // The empty line yields no entry, so five lines give four positions. Blanks and tabs around
    // the numbers are allowed.
    const auto list =
        formats::PositionslisteLesen(LineList({"100,30", " 100 , 60 ", "", "250,\t482", "850,0"}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ((std::array{list[0].X, list[0].Y, list[1].X, list[1].Y}), (std::array{100, 30, 100, 60}));
    EXPECT_EQ((std::array{list[2].X, list[2].Y, list[3].X, list[3].Y}), (std::array{250, 482, 850, 0}));
}

TEST(PositionslisteLesen, ErrorsNameTheFileTheLineAndTheValue) {
    struct Case {
        std::string line, value;
    } cases[] = {
        {"100;30", "100;30"}, {"x,30", "x"}, {"100,", ""}, {"100,30,1", "30,1"}, {"1½,2"_cp1252, "1½"}};
    for (const auto& c : cases) {
        try {
            // The faulty line comes second: Line() counts from 0 and gives 1, while the message
            // counts from 1 and says "Zeile 2". Since a line splits at its first comma, "100,30,1"
            // reports "30,1".
            formats::PositionslisteLesen(LineList({"100,30", c.line}), "/p/posi.ini");
            FAIL() << c.line;
        } catch (const platform::ConversionError& e) {
            EXPECT_EQ(e.Value(), c.value);
            EXPECT_EQ(e.Line(), 1);
            EXPECT_NE(std::string(e.what()).find("posi.ini, Zeile 2"), std::string::npos) << e.what();
        }
    }
}
