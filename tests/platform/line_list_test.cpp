#include "platform/line_list.h"

#include <gtest/gtest.h>

using platform::LineList;

TEST(LineList, LineEndsOfEveryKindGiveTheSameLines) {
    const std::vector<std::string> expected = {"a", "", "b"};
    for (const char* text : {"a\r\n\r\nb\r\n", "a\n\nb\n", "a\r\n\r\nb", "a\n\nb"})
        EXPECT_EQ(LineList::FromText(text).Lines(), expected) << text;
}

TEST(LineList, TextEndsEveryLineWithCrLf) {
    LineList list({"x", "\xE4"});
    EXPECT_EQ(list.Text(), "x\r\n\xE4\r\n");
}
