/*
 * Checks LayoutGrid, the editable form of a layout file, in both directions: Zusammenstellen turns
 * a grid into 37 lines and Einlesen turns lines back into a grid. Written output is compared line
 * by line and byte by byte, then read again to show that nothing changes on a second pass. The
 * reading tests feed hand-made lines instead, to fix how option letters, separators and files that
 * are too short are treated.
 */
#include "formats/layout_file.h"
#include "platform/cp1252.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace platform::literals;
using formats::LayoutGrid;
using platform::LineList;

namespace {

// Binary mode leaves the line ends untouched, which the byte comparisons rely on. A file that
// cannot be opened reads as an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

LayoutGrid SampleGrid() {
    LayoutGrid grid;
    grid.Bitmap = "Melder.bmp";
    grid.Beschreibung = "  Rauchmelder Änderung  "_cp1252;
    grid.OeffnetNak = true;
    grid.Text(1) = " Melder ";
    grid.Text(2) = "Nr.:";
    grid.Text(3) = "";
    grid.Text(4) = "Melder";
    grid.Schluessel(4) = " MELDER;1 ";
    grid.Text(36) = "Sockel";
    grid.Schluessel(36) = "SOCKEL;2";
    return grid;
}

} // namespace

TEST(LayoutGridTest, WrittenFileHasExactLinesAndReadsBackToTheSameGridAndBytes) {
    const LineList view = SampleGrid().Zusammenstellen();
    ASSERT_EQ(view.Count(), 37);
    // After the picture name and the description come four option fields, each closed by ";" even
    // when empty. Only the second is set here, hence ";;a;;;" after the description.
    EXPECT_EQ(view[0], "Melder.bmp;Rauchmelder Änderung;;a;;;"_cp1252);
    EXPECT_EQ(view[1], "Melder#");
    EXPECT_EQ(view[2], "Nr.:#");
    EXPECT_EQ(view[3], "#");
    EXPECT_EQ(view[4], "Melder#MELDER;1");
    // A line that was never set is still written as "#", which keeps the lines after it at their
    // index.
    EXPECT_EQ(view[5], "#");
    EXPECT_EQ(view[36], "Sockel#SOCKEL;2");

    const testing_support::ScratchDir dir;
    const auto file = dir.Path() / "Melder.dat";
    view.Save(file);
    const std::string bytes = ReadBytes(file);
    const std::string head = "Melder.bmp;Rauchmelder Änderung;;a;;;\r\nMelder#\r\nNr.:#\r\n"_cp1252;
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // 17 bytes are the 15 characters of "Sockel#SOCKEL;2" and its "\r\n", so the last line is
    // closed like the others.
    EXPECT_EQ(bytes.substr(bytes.size() - 17), "Sockel#SOCKEL;2\r\n");

    const LayoutGrid back = LayoutGrid::Einlesen(LineList::Load(file));
    // The blanks were lost in writing, so the grid read back equals the trimmed sample and not the
    // sample itself.
    EXPECT_EQ(back, SampleGrid().Getrimmt());
    back.Zusammenstellen().Save(file);
    // Reading a file and saving it again must leave its bytes unchanged.
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(LayoutGridTest, EveryCombinationOfTheOptionsRoundTrips) {
    for (int bits = 0; bits < 16; ++bits) {
        LayoutGrid grid;
        grid.Bitmap = "B.bmp";
        grid.Beschreibung = "D";
        grid.NurKopf = bits & 1;
        grid.OeffnetNak = bits & 2;
        grid.GleicheZeile = bits & 4;
        grid.NakGestrichelt = bits & 8;
        const std::string head = grid.Zusammenstellen()[0];
        // The letters stand in a fixed order of fields: for bits = 5, head only and same line, the
        // head is "B.bmp;D;e;;g;;".
        const std::string expected = std::string("B.bmp;D;") + (grid.NurKopf ? "e;" : ";") +
                                     (grid.OeffnetNak ? "a;" : ";") + (grid.GleicheZeile ? "g;" : ";") +
                                     (grid.NakGestrichelt ? "X;" : ";");
        EXPECT_EQ(head, expected) << bits;
        EXPECT_EQ(LayoutGrid::Einlesen(grid.Zusammenstellen()), grid) << head;
    }
}

TEST(LayoutGridTest, LineZeroIsReadAsLetterAnywhereInItsField) {
    struct Case {
        const char* line;
        const char* bitmap;
        const char* description;
        bool nurKopf, oeffnetNak, gleicheZeile, nakGestrichelt;
    };
    // An option counts when its letter occurs anywhere in its own field, in the right case. A last
    // field counts without its ";", and a line with no ";" at all is just the picture name.
    const Case cases[] = {
        {"Melder.bmp;Rauchmelder;;;;;", "Melder.bmp", "Rauchmelder", false, false, false, false},
        {"  M.bmp;Desc;xe;ja;ganz;nX;  ", "M.bmp", "Desc", true, true, true,
         true},                                                               // not only the first letter
        {"M.bmp;Desc;E;A;G;x;", "M.bmp", "Desc", false, false, false, false}, // case counts
        {"M.bmp", "M.bmp", "", false, false, false, false},                   // no ";" at all
        {"M.bmp;Desc;e", "M.bmp", "Desc", true, false, false, false},         // last field without ";"
        {";;;a;;X;", "", "", false, true, false, true},
        {"M.bmp;a e g X;;;;;", "M.bmp", "a e g X", false, false, false, false}, // letters in other fields
        {"", "", "", false, false, false, false},
    };
    for (const auto& c : cases) {
        LineList view;
        view.push_back(c.line);
        const LayoutGrid grid = LayoutGrid::Einlesen(view);
        EXPECT_EQ(grid.Bitmap, c.bitmap) << c.line;
        EXPECT_EQ(grid.Beschreibung, c.description) << c.line;
        EXPECT_EQ(grid.NurKopf, c.nurKopf) << c.line;
        EXPECT_EQ(grid.OeffnetNak, c.oeffnetNak) << c.line;
        EXPECT_EQ(grid.GleicheZeile, c.gleicheZeile) << c.line;
        EXPECT_EQ(grid.NakGestrichelt, c.nakGestrichelt) << c.line;
    }
}

TEST(LayoutGridTest, TextAndKeyOfLinesWithAndWithoutHash) {
    struct Case {
        int line;
        const char* text;
        const char* expectedText;
        const char* expectedKey;
    };
    const Case cases[] = {
        {1, "Kopf#", "Kopf", ""},
        {3, "Drei#Rest", "Drei", ""}, // lines 1..3 have no key
        {4, "Info#MELDER;1", "Info", "MELDER;1"},
        {5, "Alt,MELDER;1", "Alt", ""}, // older files: text before the first ","
        {6, "A,B#K", "A,B", "K"},       // "#" wins over ","
        {7, "ohne Trenner", "", ""},
        {8, "#", "", ""},
        {9, "a#b#c", "a", "b#c"}, // the first "#" splits
    };
    // The list is filled to its full 37 lines first, so that the cases can be put in by index.
    LineList view(std::vector<std::string>(37, "."));
    for (const auto& c : cases)
        view[c.line] = c.text;
    const LayoutGrid grid = LayoutGrid::Einlesen(view);
    for (const auto& c : cases) {
        EXPECT_EQ(grid.Text(c.line), c.expectedText) << c.text;
        if (c.line >= LayoutGrid::ErsteInfoZeile) {
            EXPECT_EQ(grid.Schluessel(c.line), c.expectedKey) << c.text;
        }
    }
}

TEST(LayoutGridTest, ShortFileFillsWhatItHasAndLeavesTheRestEmpty) {
    // The counts stop at different places: nothing, the head alone, before the first key, just
    // after it, and one line short of the full 37.
    for (int count : {0, 1, 3, 5, 36}) {
        LineList view;
        for (int line = 0; line < count; ++line)
            view.push_back(line == 0 ? "K.bmp;Kurz;;a;;;"
                                     : "T" + std::to_string(line) + "#K" + std::to_string(line));
        const LayoutGrid grid = LayoutGrid::Einlesen(view);
        EXPECT_EQ(grid.Bitmap, count > 0 ? "K.bmp" : "") << count;
        EXPECT_EQ(grid.OeffnetNak, count > 0) << count;
        for (int line = 1; line < 37; ++line) {
            const bool present = line < count;
            EXPECT_EQ(grid.Text(line), present ? "T" + std::to_string(line) : "") << count << " " << line;
            if (line >= 4) {
                EXPECT_EQ(grid.Schluessel(line), present ? "K" + std::to_string(line) : "");
            }
        }
        // However short the input was, the grid writes the full number of lines again.
        EXPECT_EQ(grid.Zusammenstellen().Count(), 37);
    }
}

TEST(LayoutGridTest, EmptyGridWritesEmptyPictureNameAndThirtySevenLines) {
    const LineList view = LayoutGrid().Zusammenstellen();
    ASSERT_EQ(view.Count(), 37);
    // Six fields, each empty and closed by its ";", make six semicolons.
    EXPECT_EQ(view[0], ";;;;;;");
    EXPECT_EQ(view[1], "#");
    EXPECT_EQ(view[36], "#");
}
