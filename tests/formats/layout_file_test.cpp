#include "formats/layout_file.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform::literals;
using platform::LineList;

namespace {

// A layout file as the editor writes it: 37 lines.
std::vector<std::string> Layout(const std::string& zeile0) {
    // Indexes 0 to 3 are the head part, and info lines begin at index 4. Of the four lines added
    // next, two carry a key; the one with nothing after its "#" and the one without "#" yield no
    // info entry, so a full layout gives two.
    std::vector<std::string> lines = {zeile0, "Melder#", "Nr.:#", "#"};
    lines.push_back("Eingang 1#INPUT;1");
    lines.push_back("Eingang 2 # INPUT;2 ");
    lines.push_back("ohne Schlüssel#"_cp1252);
    lines.push_back("kein Trenner");
    while (lines.size() < 37)
        lines.push_back("#");
    return lines;
}

} // namespace

TEST(LayoutLesen, ReadsTheHeadTheFlagsAndTheInfoLines) {
    struct Case {
        std::string zeile0;
        std::string bitmap, beschreibung;
        std::array<bool, 4> flags; // head only, side line, same line, dotted
        // The count is 2 unless the head-only flag is set; then the info lines are not taken over
        // and it is 0.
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
        const auto layout = formats::LayoutLesen(LineList(Layout(c.zeile0)));
        EXPECT_EQ(layout.Bitmap, c.bitmap) << c.zeile0;
        EXPECT_EQ(layout.Beschreibung, c.beschreibung) << c.zeile0;
        EXPECT_EQ((std::array{layout.NurKopf, layout.OeffnetNak, layout.GleicheZeile, layout.NakGestrichelt}),
                  c.flags)
            << c.zeile0;
        EXPECT_EQ(layout.Ueberschrift, "Melder");
        EXPECT_EQ(layout.NummerText, "Nr.:");
        // The raw lines are kept in full, even when head only leaves Infos empty.
        EXPECT_EQ(layout.Zeilen.Count(), 37);
        EXPECT_EQ(layout.Infos.size(), c.infos) << c.zeile0;
    }
    const auto layout = formats::LayoutLesen(LineList(Layout("a.bmp;;;;;;")));
    ASSERT_EQ(layout.Infos.size(), 2u);
    // Zeile is the index in the file counted from 0, so the first info line has 4.
    EXPECT_EQ(layout.Infos[0].Zeile, 4);
    EXPECT_EQ(layout.Infos[0].Text, "Eingang 1");
    EXPECT_EQ(layout.Infos[0].Schluessel, "INPUT;1");
    EXPECT_EQ(layout.Infos[1].Zeile, 5);
    // The text keeps its blanks while the key is trimmed: "Eingang 2 # INPUT;2 " splits into
    // "Eingang 2 " and "INPUT;2".
    EXPECT_EQ(layout.Infos[1].Text, "Eingang 2 ");
    EXPECT_EQ(layout.Infos[1].Schluessel, "INPUT;2");
}

TEST(LayoutLesen, ShortFilesHaveNoInfoLines) {
    // The counts run across the head lines to the first info line: with 4 lines there is no entry,
    // and with 5 the line at index 4 gives one.
    for (size_t count = 0; count <= 5; ++count) {
        auto lines = Layout("a.bmp;;;;;;");
        lines.resize(count);
        const auto layout = formats::LayoutLesen(LineList(lines));
        EXPECT_EQ(layout.Infos.size(), count == 5 ? 1u : 0u) << count;
        // Each field depends on its own line alone; a missing line leaves it empty and is no
        // error.
        EXPECT_EQ(layout.Bitmap, count >= 1 ? "a.bmp" : "");
        EXPECT_EQ(layout.Ueberschrift, count >= 2 ? "Melder" : "");
        EXPECT_EQ(layout.NummerText, count >= 3 ? "Nr.:" : "");
    }
}

TEST(LayoutLesen, TheHeadingIsTheTextBeforeItsHash) {
    struct Case {
        std::string zeile1, ueberschrift;
    } cases[] = {
        {"Melder#", "Melder"},        {"Melder, optisch#", "Melder, optisch"}, {"A#B#", "A"}, {"#", ""},
        {"Handmelder", "Handmelder"}, // typed by hand without its "#": still the heading
    };
    for (const auto& c : cases) {
        auto lines = Layout("a.bmp;;;;;;");
        lines[1] = c.zeile1;
        // The text ends at the first "#", so "A#B#" gives "A", and a comma does not split it.
        EXPECT_EQ(formats::LayoutLesen(LineList(lines)).Ueberschrift, c.ueberschrift) << c.zeile1;
    }
}

TEST(LayoutLesen, KeysAreCutAt255Characters) {
    auto lines = Layout("a.bmp;;;;;;");
    // The key has 300 letters and two trailing blanks, of which exactly 255 letters must remain.
    lines[4] = "lang#" + std::string(300, 'k') + "  ";
    const auto layout = formats::LayoutLesen(LineList(lines));
    ASSERT_FALSE(layout.Infos.empty());
    EXPECT_EQ(layout.Infos[0].Schluessel, std::string(255, 'k'));
}

TEST(LayoutDateiLesen, ReadsTheFileOrNamesTheMissingOne) {
    const testing_support::ScratchDir scratch;
    const auto dir = scratch.Path();
    {
        // The inner block closes the stream, so the bytes are on disk before the file is read.
        // Binary mode keeps "\r\n" as written.
        std::ofstream out(dir / "Melder.dat", std::ios::binary);
        for (const auto& line : Layout("Melder.bmp;Optisch;e;;;;"))
            out << line << "\r\n";
    }
    const auto layout = formats::LayoutDateiLesen(dir / "Melder.dat");
    EXPECT_EQ(layout.Bitmap, "Melder.bmp");
    EXPECT_TRUE(layout.NurKopf);
    EXPECT_TRUE(layout.Infos.empty()); // "write head only": the info lines are still in the file
    EXPECT_EQ(layout.Zeilen.Count(), 37);
    try {
        formats::LayoutDateiLesen(dir / "fehlt.dat");
        // Reached only when nothing was thrown for the missing file.
        FAIL();
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.File(), dir / "fehlt.dat");
    }
}

TEST(LayoutKopf, TheTwoProgramsAgreeOnEveryHeadTheEditorWrites) {
    // The four bits of the counter are the four flags, so 0 to 15 covers each combination, once
    // per description.
    for (int bits = 0; bits < 16; ++bits) {
        for (const char* beschreibung : {"", "Optischer Melder", "  Räume  "_cp1252}) {
            formats::LayoutKopf kopf;
            kopf.Bitmap = " Melder.bmp ";
            kopf.Beschreibung = beschreibung;
            kopf.NurKopf = bits & 1;
            kopf.OeffnetNak = bits & 2;
            kopf.GleicheZeile = bits & 4;
            kopf.NakGestrichelt = bits & 8;
            const std::string zeile0 = formats::KopfZeile(kopf);
            // This is what both readers must return: the same flags, but the picture name and the
            // description without their outer blanks, since KopfZeile writes them trimmed.
            formats::LayoutKopf geschrieben = kopf;
            geschrieben.Bitmap = "Melder.bmp";
            geschrieben.Beschreibung = platform::TrimmedCopy(beschreibung);
            EXPECT_EQ(formats::KopfFuerVelmora(zeile0), geschrieben) << zeile0;
            EXPECT_EQ(formats::KopfFuerEditor(zeile0), geschrieben) << zeile0;
        }
    }
}

TEST(LayoutKopf, HandWrittenHeadsReadDifferentlyByEachProgram) {
    // Velmora: first letter of a closed field; the editor: the letter anywhere, the line trimmed,
    // the last field counting without its ";".
    struct Case {
        std::string zeile0;
        std::array<bool, 4> velmora, editor; // head only, side line, same line, dotted
        std::string velmoraBitmap, editorBitmap;
    } cases[] = {
        {"M.bmp;D;xe;ja;ag;nX;", {false, false, false, false}, {true, true, true, true}, "M.bmp", "M.bmp"},
        {"M.bmp;D;ex;ab;gh;Xy;", {true, true, true, true}, {true, true, true, true}, "M.bmp", "M.bmp"},
        {"M.bmp;D;e", {false, false, false, false}, {true, false, false, false}, "M.bmp", "M.bmp"},
        {"M.bmp", {false, false, false, false}, {false, false, false, false}, "", "M.bmp"},
        {" M.bmp;D;;;;X", {false, false, false, false}, {false, false, false, true}, " M.bmp", "M.bmp"},
    };
    // The order of the flags must match the arrays in Case.
    auto flags = [](const formats::LayoutKopf& k) {
        return std::array{k.NurKopf, k.OeffnetNak, k.GleicheZeile, k.NakGestrichelt};
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flags(formats::KopfFuerVelmora(c.zeile0)), c.velmora) << c.zeile0;
        EXPECT_EQ(flags(formats::KopfFuerEditor(c.zeile0)), c.editor) << c.zeile0;
        // Velmora needs the closing ";" here too: "M.bmp" alone gives it an empty name while the
        // editor reads "M.bmp". It also keeps the leading blank that the editor trims.
        EXPECT_EQ(formats::KopfFuerVelmora(c.zeile0).Bitmap, c.velmoraBitmap) << c.zeile0;
        EXPECT_EQ(formats::KopfFuerEditor(c.zeile0).Bitmap, c.editorBitmap) << c.zeile0;
    }
}
