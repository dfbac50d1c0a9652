// Which labels are told as not printable in Windows-1252: those with a character it has no byte
// for, whatever the length of its UTF-8 form.
#include "generator/core/model/label_characters.h"
#include "platform/line_list.h"

#include <gtest/gtest.h>

namespace {

struct LabelCase {
    const char* label; // UTF-8
    bool told;
};

class LabelCharacters : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelCharacters, AreToldWhenWindows1252HasNoByteForOne) {
    auto installation = std::make_unique<core::Installation>();
    installation->ExportZeilen =
        platform::LineList({"<OPTICAL_DETECTOR id=\"e1\">", "<siNumber>1</siNumber>",
                            std::string("<label>") + GetParam().label + "</label>", "</OPTICAL_DETECTOR>"});
    EXPECT_EQ(core::BezeichnungenAusserhalbCp1252(*installation).size(), GetParam().told ? 1u : 0u)
        << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelCharacters,
    ::testing::Values(LabelCase{"Küche Süd", false}, LabelCase{"Œuvre Šibenik ƒ Ÿ ˆ ˜", false},
                      LabelCase{"\xC2\x81 undefined, kept", false}, LabelCase{"\xC2\xA0\xC3\xBF", false},
                      LabelCase{"5 € – „Flur“", false}, LabelCase{"Żółw", true}, LabelCase{"Ā", true},
                      LabelCase{"Küche 東京", true}, LabelCase{"Flur Ł", true}, LabelCase{"😀", true},
                      LabelCase{"K\xFC"
                                "che, no UTF-8",
                                false}));

} // namespace
