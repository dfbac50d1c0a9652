/*
 * Checks how layout files are found and taken apart: the lookup of a file name by element type,
 * the split of a layout into head fields, flags and info lines, and the reading of a position
 * list. Most tests build their lines in memory, with Layout as the common starting point, and
 * change or cut single lines before parsing. Only the LeseLayoutDatei test goes through a real
 * file. Texts are single-byte characters, hence escapes such as \xFC for ü.
 */
#include "generator/core/layout_files.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::LineList;

namespace {

// A layout file as the editor writes it: 37 lines.
std::vector<std::string> Layout(const std::string& zeile0) {
    std::vector<std::string> lines = {zeile0, "Melder#", "Nr.:#", "#"};
    lines.push_back("Eingang 1#INPUT;1");
    lines.push_back("Eingang 2 # INPUT;2 ");
    // This line and the next must yield no info: the first has nothing after its "#", the second
    // has no "#" at all. That leaves two info lines, at 4 and 5, which the counts in the tests
    // rely on.
    lines.push_back("ohne Schl\xFCssel#");
    lines.push_back("kein Trenner");
    while (lines.size() < 37)
        lines.push_back("#");
    return lines;
}

} // namespace

TEST(LayoutDateiName, LooksUpTheElementTypeWithoutRegardToCase) {
    // Blanks at both ends of a line are dropped, as the first entry shows, while those beside the
    // ":" stay part of the key or the value. Ignoring case must also work beyond ASCII: \xDC in
    // the list is found by \xFC in the query.
    const LineList namen({"  OPTICAL_DETECTOR:Melder.dat  ", "heat_detector:Waerme.DAT", "ohne Doppelpunkt",
                          "MANUAL_CALL_POINT : Handmelder.dat", "MANUAL_CALL_POINT:Handmelder.dat",
                          "INPUT_MODULE_2:Ein:Aus.dat", "Heat_Detector:zweiter.dat",
                          "T\xDC"
                          "R:Tuer.dat",
                          ":leer.dat"});
    struct Case {
        std::string_view typ, datei;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"OPTICAL_DETECTOR", "Melder.dat"},
             {"optical_detector", "Melder.dat"},
             {"HEAT_DETECTOR", "Waerme.DAT"},           // the first match wins, the value as written
             {"MANUAL_CALL_POINT", "Handmelder.dat"},   // "MANUAL_CALL_POINT " is another key
             {"MANUAL_CALL_POINT ", " Handmelder.dat"}, // ... whose value keeps its blank
             {"INPUT_MODULE_2", "Ein:Aus.dat"},         // split at the first ":"
             {"t\xFCr", "Tuer.dat"},
             {"ohne Doppelpunkt", "unbekannt.dat"},
             {"ALARM_SOUNDER", "unbekannt.dat"},
             {"", "leer.dat"}})
        EXPECT_EQ(core::LayoutDateiName(namen, c.typ), c.datei) << c.typ;
    // An empty list gives the same fallback name as an unknown type, not an error.
    EXPECT_EQ(core::LayoutDateiName(LineList(), "X"), "unbekannt.dat");
}

TEST(ParseLayout, ReadsTheHeadTheFlagsAndTheInfoLines) {
    struct Case {
        std::string zeile0;
        std::string bitmap, beschreibung;
        std::array<bool, 4> flags; // head only, side line, same line, dotted
        // Either the two info lines that Layout supplies or, with the head-only flag set, none.
        size_t infos;
    } cases[] = {
        {"Melder.bmp;Optischer Melder;;;;;",
         "Melder.bmp",
         "Optischer Melder",
         {false, false, false, false},
         2},
        {"Melder.bmp;Kopf;e;a;g;X;", "Melder.bmp", "Kopf", {true, true, true, true}, 0},
        {"Koppler.bmp;;;a;;X;", "Koppler.bmp", "", {false, true, false, true}, 2},
        {"x.bmp;y;;;g", "x.bmp", "y", {false, false, false, false}, 2},      // "g" not closed by ";"
        {"x.bmp;y;ex;ab;gh;Xy;", "x.bmp", "y", {true, true, true, true}, 0}, // first letters count
        {"x.bmp;y;;A;G;x;", "x.bmp", "y", {false, false, false, false}, 2},  // and their case
        {"nur Name", "", "", {false, false, false, false}, 2},
    };
    for (const auto& c : cases) {
        const auto layout = core::ParseLayout(LineList(Layout(c.zeile0)));
        EXPECT_EQ(layout.Bitmap, c.bitmap) << c.zeile0;
        EXPECT_EQ(layout.Beschreibung, c.beschreibung) << c.zeile0;
        // The outer parentheses keep the commas within the braces from being taken as separators
        // of macro arguments.
        EXPECT_EQ((std::array{layout.NurKopf(), layout.OeffnetNak(), layout.GleicheZeile(),
                              layout.NakGestrichelt()}),
                  c.flags)
            << c.zeile0;
        EXPECT_EQ(layout.Ueberschrift, "Melder");
        EXPECT_EQ(layout.NummerText, "Nr.:");
        // The raw lines are kept whole whatever the flags say, so a head-only layout loses its
        // Infos but not its text.
        EXPECT_EQ(layout.Zeilen.Count(), 37);
        EXPECT_EQ(layout.Infos.size(), c.infos) << c.zeile0;
    }
    const auto layout = core::ParseLayout(LineList(Layout("a.bmp;;;;;;")));
    ASSERT_EQ(layout.Infos.size(), 2u);
    // Zeile is the index in the file counted from 0, not the position within Infos.
    EXPECT_EQ(layout.Infos[0].Zeile, 4);
    EXPECT_EQ(layout.Infos[0].Text, "Eingang 1");
    EXPECT_EQ(layout.Infos[0].Schluessel, "INPUT;1");
    EXPECT_EQ(layout.Infos[1].Zeile, 5);
    // Only the key is trimmed: "Eingang 2 # INPUT;2 " keeps the blank before its "#" in the text,
    // but loses those around "INPUT;2".
    EXPECT_EQ(layout.Infos[1].Text, "Eingang 2 ");
    EXPECT_EQ(layout.Infos[1].Schluessel, "INPUT;2");
}

TEST(ParseLayout, ShortFilesHaveNoInfoLines) {
    for (size_t count = 0; count <= 5; ++count) {
        auto lines = Layout("a.bmp;;;;;;");
        // Cuts the file after `count` lines. Five lines are the least that reach index 4, so only
        // then is there one info line; head parts whose line is missing come out empty.
        lines.resize(count);
        const auto layout = core::ParseLayout(LineList(lines));
        EXPECT_EQ(layout.Infos.size(), count == 5 ? 1u : 0u) << count;
        EXPECT_EQ(layout.Bitmap, count >= 1 ? "a.bmp" : "");
        EXPECT_EQ(layout.Ueberschrift, count >= 2 ? "Melder" : "");
        EXPECT_EQ(layout.NummerText, count >= 3 ? "Nr.:" : "");
    }
}

TEST(ParseLayout, TheHeadingIsTheTextBeforeItsHash) {
    struct Case {
        std::string zeile1, ueberschrift;
    } cases[] = {
        {"Melder#", "Melder"},        {"Melder, optisch#", "Melder, optisch"}, {"A#B#", "A"}, {"#", ""},
        {"Handmelder", "Handmelder"}, // typed by hand without its "#": still the heading
    };
    for (const auto& c : cases) {
        auto lines = Layout("a.bmp;;;;;;");
        lines[1] = c.zeile1;
        EXPECT_EQ(core::ParseLayout(LineList(lines)).Ueberschrift, c.ueberschrift) << c.zeile1;
    }
}

TEST(ParseLayout, KeysAreCutAt255Characters) {
    auto lines = Layout("a.bmp;;;;;;");
    // The limit applies to the key alone: the five characters of "lang#" do not use up any of the
    // 255.
    lines[4] = "lang#" + std::string(300, 'k') + "  ";
    const auto layout = core::ParseLayout(LineList(lines));
    ASSERT_FALSE(layout.Infos.empty());
    EXPECT_EQ(layout.Infos[0].Schluessel, std::string(255, 'k'));
}

TEST(LeseLayoutDatei, ReadsTheFileOrNamesTheMissingOne) {
    const auto dir = std::filesystem::temp_directory_path() / "velmora_layout_test";
    std::filesystem::create_directories(dir);
    {
        // Binary mode keeps the "\r\n" as written on every platform. The stream must go out of
        // scope before the file is read, since its destructor flushes and closes it.
        std::ofstream out(dir / "Melder.dat", std::ios::binary);
        for (const auto& line : Layout("Melder.bmp;Optisch;e;;;;"))
            out << line << "\r\n";
    }
    const auto layout = core::LeseLayoutDatei(dir / "Melder.dat");
    EXPECT_EQ(layout.Bitmap, "Melder.bmp");
    EXPECT_TRUE(layout.NurKopf());
    EXPECT_TRUE(layout.Infos.empty()); // "write head only": the info lines are still in the file
    EXPECT_EQ(layout.Zeilen.Count(), 37);
    try {
        core::LeseLayoutDatei(dir / "fehlt.dat");
        FAIL();
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.File(), dir / "fehlt.dat");
    }
    std::filesystem::remove_all(dir);
}

TEST(LesePositionsliste, ReadsXAndYOfEveryLine) {
    // The empty line gives no entry, so five lines make four positions. Blanks and tabs around a
    // number do not matter.
    const auto list = core::LesePositionsliste(LineList({"100,30", " 100 , 60 ", "", "250,\t482", "850,0"}));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ((std::array{list[0].X, list[0].Y, list[1].X, list[1].Y}), (std::array{100, 30, 100, 60}));
    EXPECT_EQ((std::array{list[2].X, list[2].Y, list[3].X, list[3].Y}), (std::array{250, 482, 850, 0}));
}

TEST(LesePositionsliste, ErrorsNameTheFileTheLineAndTheValue) {
    struct Case {
        // The part that would not convert. A line is split at its first comma only, so "100,30,1"
        // fails on the Y value "30,1", and "100;30" without a comma is taken whole as X. The value
        // is reported in UTF-8: the byte \xBD becomes \xC2\xBD.
        std::string line, value;
    } cases[] = {
        {"100;30", "100;30"}, {"x,30", "x"}, {"100,", ""}, {"100,30,1", "30,1"}, {"1\xBD,2", "1\xC2\xBD"}};
    for (const auto& c : cases) {
        try {
            core::LesePositionsliste(LineList({"100,30", c.line}), "/p/posi.ini");
            FAIL() << c.line;
        } catch (const platform::ConversionError& e) {
            EXPECT_EQ(e.Value(), c.value);
            // Line() counts from 0 while the message counts from 1, so the second line is 1 here
            // and "Zeile 2" in the text.
            EXPECT_EQ(e.Line(), 1);
            EXPECT_NE(std::string(e.what()).find("posi.ini, Zeile 2"), std::string::npos) << e.what();
        }
    }
}
