/*
 * Prints labels and text boxes on a template page and compares the PDF content lines that come
 * out. A test adds an item to the page's panel, changes its settings and calls Print, which
 * returns the operators as separate lines. Boxes are placed from the top of the page while PDF
 * counts upwards from the bottom, so expected heights are 609 minus the distance from the top. A
 * few tests need no page and read the settings back directly.
 */
#include "pdf/labels.h"

#include "report_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace pdf;
using testing_support::TemplatePage;
using Lines = std::vector<std::string>;

namespace {

// Compares whole lines, so looking for "T*" doesn't match a text that merely has it inside.
bool Contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Keeps the parentheses and drops the operator: "(ABCDE) Tj" becomes "(ABCDE)". The length check
// passes over a line that has nothing in front of the operator.
Lines ShownTexts(const Lines& lines) {
    Lines shown;
    for (const auto& line : lines)
        if (line.size() > 3 && line.ends_with(" Tj")) shown.push_back(line.substr(0, line.size() - 3));
    return shown;
}

// Five Courier characters at size 10 with 2.5 spacing: 5 x 6 + 4 x 2.5 = 40 points.
TPRLabel& FortyPointLabel(TemplatePage& t) {
    auto& label = t.panel->Add<TPRLabel>("PRLabel1");
    // Left, top, width and height: the box runs from 100 to 200 across and from 609 - 50 = 559
    // down to 539 in page coordinates.
    label.SetBounds(100, 50, 100, 20);
    label.SetFontName(TPRFontName::fnFixedWidth);
    label.SetFontSize(10);
    label.SetCharSpace(2.5f);
    label.SetCaption("ABCDE");
    return label;
}

} // namespace

// The plain Times font carries the suffix "-Roman", which gives way to the style in the other
// three; the other families use the bare name when plain.
TEST(Labels, FontNamesFollowFamilyAndStyle) {
    struct Case {
        TPRFontName family;
        bool bold, italic;
        const char* name;
    } cases[] = {
        {TPRFontName::fnFixedWidth, false, false, "FixedWidth"},
        {TPRFontName::fnFixedWidth, true, false, "FixedWidth-Bold"},
        {TPRFontName::fnFixedWidth, false, true, "FixedWidth-Italic"},
        {TPRFontName::fnFixedWidth, true, true, "FixedWidth-BoldItalic"},
        {TPRFontName::fnArial, false, false, "Arial"},
        {TPRFontName::fnArial, true, false, "Arial-Bold"},
        {TPRFontName::fnArial, false, true, "Arial-Italic"},
        {TPRFontName::fnArial, true, true, "Arial-BoldItalic"},
        {TPRFontName::fnTimesRoman, false, false, "Times-Roman"},
        {TPRFontName::fnTimesRoman, true, false, "Times-Bold"},
        {TPRFontName::fnTimesRoman, false, true, "Times-Italic"},
        {TPRFontName::fnTimesRoman, true, true, "Times-BoldItalic"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdfFontName(c.family, c.bold, c.italic), c.name);
}

TEST(Labels, AlignmentPlacesTheTextInItsRectangle) {
    // The text is 40 points wide in a box of 100 starting at 100. Right alignment starts it at 100
    // + 100 - 40 = 160, centring at 100 + (100 - 40) / 2 = 130.
    struct Case {
        TAlignment alignment;
        const char* position; // baseline 8.5 below the top: 609 - 50 - 8.5
    } cases[] = {
        {TAlignment::taLeftJustify, "100 550.5 Td"},
        {TAlignment::taRightJustify, "160 550.5 Td"},
        {TAlignment::taCenter, "130 550.5 Td"},
    };
    for (const auto& c : cases) {
        TemplatePage t;
        auto& label = FortyPointLabel(t);
        label.SetAlignment(c.alignment);
        EXPECT_FLOAT_EQ(label.GetTextWidth(), 40);
        const Lines written = t.Print();
        // The complete output is compared, so an additional operator or a changed order fails too.
        EXPECT_EQ(written, (Lines{"/F1 10 Tf", "0 0 0 rg", "2.5 Tc", "BT", c.position, "(ABCDE) Tj", "ET"}));
    }
}

TEST(Labels, JustifiedCaptionSpansTheLabelWidth) {
    // Justifying replaces the spacing of 2.5 set by the helper with the free width shared among
    // the gaps. Five characters of 6 points take 30 and have four gaps. A single character has no
    // gap to divide by, so its spacing becomes 0 and it keeps its own width of 6.
    struct Case {
        const char* caption;
        const char* charSpace; // nullptr: stays 0, nothing written
    } cases[] = {
        {"ABCDE", "17.5 Tc"}, // (100 - 30) / 4
        {"A", nullptr},
    };
    for (const auto& c : cases) {
        TemplatePage t;
        auto& label = FortyPointLabel(t);
        label.SetCaption(c.caption);
        label.SetAlignJustified(true);
        const Lines written = t.Print();
        if (c.charSpace) {
            EXPECT_FLOAT_EQ(label.GetTextWidth(), 100);
            EXPECT_TRUE(Contains(written, c.charSpace));
        } else {
            EXPECT_FLOAT_EQ(label.GetTextWidth(), 6);
            // Looks for the operator with any value, since the helper's 2.5 must not be written
            // either.
            EXPECT_TRUE(
                std::none_of(written.begin(), written.end(), [](auto& l) { return l.ends_with("Tc"); }));
        }
    }
}

TEST(Labels, ClippingWrapsTheTextInAClipPath) {
    TemplatePage t;
    auto& label = FortyPointLabel(t);
    label.SetClipping(true);
    const Lines written = t.Print();
    // The path follows the label's four corners; W makes it the clip and n ends it without
    // drawing. The q and Q around it are needed because a clip can only be lifted by restoring the
    // saved state, and whatever is printed next would be cut as well.
    const Lines expected = {"q", "100 559 m", "100 539 l",    "200 539 l",  "200 559 l", "h", "W",
                            "n", "BT",        "100 550.5 Td", "(ABCDE) Tj", "ET",        "Q"};
    // Has to hold before the next line steps back from the end, which would otherwise start in
    // front of the first line. Only the end is compared; the settings written before the q are
    // left to the other tests.
    ASSERT_GE(written.size(), expected.size());
    EXPECT_EQ(Lines(written.end() - static_cast<long>(expected.size()), written.end()), expected);
}

TEST(Labels, EmptyCaptionPrintsNothing) {
    TemplatePage t;
    FortyPointLabel(t).SetCaption("");
    // Not even the font or colour may be written for a label that shows nothing.
    EXPECT_TRUE(t.Print().empty());
}

// Refusals come in two kinds: a colour out of range throws, while a font size, word spacing or
// leading out of range is dropped silently. The values 12, 0 and 14 expected below are those a new
// object starts with.
TEST(Labels, RefusedValuesLeaveTheSettingAsItWas) {
    TPRLabel label("PRLabel1");
    label.SetFontColor(clMaroon);
    try {
        // The smallest value above the limit, so the check is tested right at its edge.
        label.SetFontColor(0x10000000);
        FAIL() << "colour above 0x0FFFFFFF taken";
    } catch (const EPdfInvalidValue& e) {
        EXPECT_STREQ(e.what(), "the color you selected is not allowed.");
    }
    EXPECT_EQ(label.FontColor(), clMaroon);
    label.SetFontSize(0);
    label.SetWordSpace(-1);
    EXPECT_EQ(label.FontSize(), 12);
    EXPECT_EQ(label.WordSpace(), 0);
    TPRText text("PRText1");
    text.SetLeading(-1);
    EXPECT_EQ(text.Leading(), 14);
}

TEST(Texts, BaselinesFollowTheLeading) {
    TemplatePage t;
    auto& text = t.panel->Add<TPRText>("PRText1");
    text.SetBounds(50, 100, 200, 100);
    text.SetFontSize(10);
    text.SetLeading(14);
    text.SetText("1\r\n2\r\n3");
    // Arial 10 is already selected on a new page, so no font line.
    EXPECT_EQ(t.Print(), (Lines{"0 0 0 rg", "14 TL", "BT", "50 500.5 Td", "(1) Tj", "T*", "(2) Tj", "T*",
                                "(3) Tj", "ET"}));
}

TEST(Texts, LinesBelowTheBottomAreCutOff) {
    // At the leading of 14 the third line starts 28 points down and at size 10 needs 28 + 10 = 38.
    // It is therefore shown at height 38 and missing at 37.
    struct Case {
        int height;
        Lines shown;
    } cases[] = {
        {41, {"(1)", "(2)", "(3)"}}, // the fourth line would start 42 points down
        {38, {"(1)", "(2)", "(3)"}},
        {37, {"(1)", "(2)"}},
        {200, {"(1)", "(2)", "(3)", "(4)", "(5)"}},
    };
    for (const auto& c : cases) {
        TemplatePage t;
        auto& text = t.panel->Add<TPRText>("PRText1");
        text.SetBounds(49, 504, 304, c.height);
        text.SetFontSize(10);
        text.SetText("1\n2\n3\n4\n5");
        EXPECT_EQ(ShownTexts(t.Print()), c.shown) << "height " << c.height;
    }
}

TEST(Texts, GetTextTrimsTrailingEmptyLines) {
    TemplatePage t;
    auto& text = t.panel->Add<TPRText>("PRText1");
    text.SetBounds(50, 100, 200, 100);
    // Set as lines and not through SetText, which would also have to split them. The empty lines
    // at the end must vanish without leaving a line move behind, and the spaces before the text go
    // as well.
    text.Lines() = {"  a", "", ""};
    EXPECT_EQ(text.GetText(), "a");
    const Lines written = t.Print();
    EXPECT_EQ(ShownTexts(written), Lines{"(a)"});
    EXPECT_FALSE(Contains(written, "T*"));
}

// A text of one line is shown without being joined and wrapped again, and must show what the
// wrapping shows: the same line trimmed, cut to the box's width, at the same place. The same
// text followed by an empty line (trimmed away) goes the wrapping's way.
TEST(Texts, ALineAloneIsShownAsItsWrappingShowsIt) {
    // The cases hold no expected output: each is printed both ways and the two results are
    // compared.
    const struct {
        const char* zeile;
        int breite, hoehe;
    } cases[] = {
        {"Seite:", 200, 20},
        {"  Melderliste  ", 200, 20},                       // trimmed at both ends
        {"", 200, 20},                                      // nothing shown
        {"   ", 200, 20},                                   // trimmed to nothing
        {"ein Text, der nicht in sein Feld passt", 60, 20}, // cut at the box's right edge
        {"Mitte  zwei  Leerzeichen", 300, 20},              // inner spaces stay
        {"a\tb", 200, 20},                                  // a control character inside stays
        {"zu niedrig", 200, 2},                             // one line is shown however low the box
    };
    for (const auto& c : cases) {
        const auto gedruckt = [&](Lines zeilen) {
            TemplatePage t;
            auto& text = t.panel->Add<TPRText>("PRText1");
            text.SetBounds(50, 100, c.breite, c.hoehe);
            text.SetFontSize(12);
            text.SetFontBold(true);
            // Assigned directly because SetText doesn't turn a closing line break into an empty
            // last line, and without that line both calls would print the same single one.
            text.Lines() = std::move(zeilen);
            return t.Print();
        };
        // Compares everything printed, so position, font and clipping have to agree along with the
        // text.
        EXPECT_EQ(gedruckt({c.zeile}), gedruckt({c.zeile, ""})) << "\"" << c.zeile << "\"";
    }
}

TEST(Texts, SetTextSplitsAtEveryLineBreak) {
    TPRText text("PRText1");
    // Both kinds of line break split, and the one at the end doesn't begin a fourth line. GetText
    // joins with "\r\n" throughout, so a text with mixed breaks comes back changed.
    text.SetText("eins\r\nzwei\ndrei\r\n");
    EXPECT_EQ(text.Lines(), (Lines{"eins", "zwei", "drei"}));
    EXPECT_EQ(text.GetText(), "eins\r\nzwei\r\ndrei");
}

TEST(Texts, WordWrapBreaksBeforeAWordThatWouldPassTheRightEdge) {
    TemplatePage t;
    auto& text = t.panel->Add<TPRText>("PRText13");
    text.SetBounds(528, 384, 40, 73); // wide enough for one word, not two
    text.SetWordWrap(true);
    text.SetText("eins zwei drei");
    // The space at a break stays at the end of the line it follows, so the next line begins with
    // its word. The height of 73 leaves room for all three lines.
    EXPECT_EQ(ShownTexts(t.Print()), (Lines{"(eins )", "(zwei )", "(drei)"}));
}
