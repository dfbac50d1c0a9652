/*
 * Checks a compact store of trimmed lines against a plain reference: LineList splits the text and
 * Trim is applied to each line. Text reaches the store from memory, from a file read in pieces, or
 * from a finished LineList, and each way must give what AsTheListTrims gives. Further tests look
 * at how equal lines share their storage and at the errors Load raises.
 */
#include "platform/errors.h"
#include "platform/trimmed_lines.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using platform::LineList;
using platform::TrimmedLines;

namespace {

std::vector<std::string> Lines(const TrimmedLines& lines) {
    return {lines.begin(), lines.end()};
}

// What the readers saw before: the list of lines, each trimmed.
std::vector<std::string> AsTheListTrims(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : LineList::FromText(text))
        lines.emplace_back(platform::Trim(line));
    return lines;
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // Binary mode keeps CR and LF as given; text mode on Windows would write an extra CR before
    // each LF.
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

TEST(TrimmedLines, SplitAsTheListSplitsAndTrimmedAsTheReadersTrim) {
    const char* texts[] = {
        "",
        "\r\n",
        "x",
        "a\r\n\r\nb\r\n",
        "a\n\nb",
        "a\r\rb\r",
        "a\r\n\nb",
        "  <slot>2</slot>  \r\n\t<label> Nord </label>\t",
        "   ",
        " \r \n \r\n ",
        "\x01<x>\x1F\r\n\xA0kein Blank\xA0",
    };
    for (const char* text : texts)
        EXPECT_EQ(Lines(TrimmedLines::FromText(text)), AsTheListTrims(text)) << text;
}

TEST(TrimmedLines, ALineEndSplitBetweenTwoReadsIsOneLineEnd) {
    // The file is read in pieces of 64 KiB: CR LF, blanks and a line across the seam.
    constexpr size_t kStueck = size_t(1) << 16;
    testing_support::ScratchDir dir;
    // The CR sits at index vorne. With kStueck - 1 it is the last byte of the first piece and its
    // LF the first of the next; with kStueck - 2 the seam follows the LF, with kStueck - 3 it
    // falls between the two blanks, with kStueck before the CR, and with kStueck + 1 inside the
    // run of a's.
    for (const size_t vorne : {kStueck - 1, kStueck - 2, kStueck - 3, kStueck, kStueck + 1}) {
        std::string text(vorne, 'a');
        for (size_t i = 100; i < vorne; i += 100)
            text[i] = '\n';
        // After the tag come a lone CR, a CR LF and a lone LF, three line ends in a row that must
        // not be merged.
        text += "\r\n  <x>  \r\r\n\n";
        const auto file = dir.Path() / "export.xml";
        WriteBytes(file, text);
        const TrimmedLines lines = TrimmedLines::Load(file);
        EXPECT_EQ(Lines(lines), AsTheListTrims(text)) << vorne;
    }
}

TEST(TrimmedLines, LoadFailsAsTheListFails) {
    testing_support::ScratchDir dir;
    EXPECT_THROW(TrimmedLines::Load(dir.Path() / "fehlt.xml"), platform::FileError);
    // A folder can be named but not read as a file, and must fail with the same error as a missing
    // one.
    EXPECT_THROW(TrimmedLines::Load(dir.Path()), platform::FileError);
    const auto file = dir.Path() / "gross.xml";
    WriteBytes(file, std::string(2000, 'x'));
    EXPECT_THROW(TrimmedLines::Load(file, 1000), platform::FileError);
}

TEST(TrimmedLines, AListMadeInMemoryIsTrimmedToo) {
    TrimmedLines lines(LineList({"  a ", "", "\tb"}));
    lines.push_back(" c ");
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"a", "", "b", "c"}));
    EXPECT_EQ(lines.Count(), 4);
    lines.clear();
    EXPECT_TRUE(lines.empty());
}

TEST(TrimmedLines, EachDistinctLineIsHeldOnce) {
    std::string text;
    // i % 10 gives ten different number lines of 22 characters once trimmed, and the closing tag
    // of 19 is the eleventh; both fit the 30 bytes allowed for each below.
    for (int i = 0; i < 1000; ++i)
        text += "  <siNumber>" + std::to_string(i % 10) + "</siNumber>\r\n    </OPTICAL_DETECTOR>\r\n";
    const TrimmedLines lines = TrimmedLines::FromText(text);
    EXPECT_EQ(Lines(lines), AsTheListTrims(text));
    // Eleven distinct lines and a place for each of the 2,000.
    EXPECT_LT(lines.HeldBytes(), 2000 * sizeof(std::uint32_t) + 11 * 30);
}

TEST(TrimmedLines, LongLinesKeepTheirLength) {
    // Lengths that take one, two and three bytes to tell, each met twice, and their neighbours.
    std::string text;
    for (const size_t length : {size_t(127), size_t(128), size_t(300), size_t(16383), size_t(16384),
                                size_t(70000), size_t(127), size_t(16384), size_t(0)}) {
        std::string line(length, 'x');
        // A letter chosen by the length marks the middle, so a mix-up shows in the content too:
        // for 300 it is an 'o' at index 150.
        if (length > 2) line[length / 2] = char('a' + length % 26);
        text += " " + line + " \n" + line + "\r\n";
    }
    const TrimmedLines lines = TrimmedLines::FromText(text);
    EXPECT_EQ(Lines(lines), AsTheListTrims(text));
    // The same text again by way of a finished list, which takes the other constructor.
    TrimmedLines list(LineList::FromText(text));
    EXPECT_EQ(Lines(list), AsTheListTrims(text));
}

TEST(TrimmedLines, TheSameLineIsOnePlace) {
    const TrimmedLines lines = TrimmedLines::FromText("a\r\nb\r\na\r\n");
    // Compares addresses, not text: both entries must point at the same stored characters.
    EXPECT_EQ(lines[0].data(), lines[2].data());
    EXPECT_EQ(lines[1], "b");
}
