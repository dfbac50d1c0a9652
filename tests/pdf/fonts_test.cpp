// The twelve standard fonts: their dictionaries, their widths, and the generated width table
// staying in step with its generator.
#include "pdf/document.h"
#include "pdf/type1_fonts.h"
#include "pdf/xref.h"
#include "platform/cp1252.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform::literals;

namespace pdf {
namespace {

// These eight are listed apart from the fixed-pitch four because they have codes of width 0 above
// the space, while the fixed-pitch fonts are expected to give 600 for every code from 32 up.
const char* const helveticaAndTimes[] = {"Arial",       "Arial-Bold", "Arial-Italic", "Arial-BoldItalic",
                                         "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"};
const char* const courier[] = {"FixedWidth", "FixedWidth-Bold", "FixedWidth-Italic", "FixedWidth-BoldItalic"};

// Each test gets a newly opened document of its own, so a font or page taken in one test can't
// influence the widths read in another.
class FontsTest : public ::testing::Test {
protected:
    void SetUp() override { doc.NewDocument(); }
    // The cast is to a reference, so a font of another class throws std::bad_cast and fails the
    // test at once instead of giving a null pointer to read through.
    const TPdfType1Font& Font(const char* name) {
        return dynamic_cast<const TPdfType1Font&>(doc.GetFont(name));
    }
    // Building the string from a count and a character keeps code 0 as a text of one character; a
    // C string would end there and be empty. The cast only carries the bits over, so codes above
    // 127 survive where char is signed.
    int Width(const char* font, unsigned char code) {
        const std::string text(1, static_cast<char>(code));
        return Font(font).CharWidth(text, 1);
    }
    TPdfDoc doc;
};

// Widths are in thousandths of the font size: 'A' at 667 takes 6.67 points at size 10. Codes above
// 127 are WinAnsiEncoding bytes, so 0xC4, an A with diaeresis, is as wide as the plain A.
TEST_F(FontsTest, TellingRowsOfThePublishedMetrics) {
    const struct {
        const char* font;
        unsigned char code;
        int width;
    } rows[] = {
        {"Arial", ' ', 278},
        {"Arial", 'A', 667},
        {"Arial", 'W', 944},
        {"Arial", 'a', 556},
        {"Arial", 'i', 222},
        {"Arial", 'm', 833},
        {"Arial", '@', 1015},
        {"Arial", 0xC4, 667},
        {"Arial", 0xDF, 611},
        {"Arial-Italic", 'm', 833},
        {"Arial-Bold", 'a', 556},
        {"Arial-Bold", 'i', 278},
        {"Arial-Bold", 'm', 889},
        {"Arial-BoldItalic", 'i', 278},
        {"Times-Roman", ' ', 250},
        {"Times-Roman", 'a', 444},
        {"Times-Roman", 'm', 778},
        {"Times-Roman", '@', 921},
        {"Times-Bold", '@', 930},
        {"Arial", 128, 556},
        {"Arial-Bold", 128, 556},
        {"Times-Roman", 128, 500},
        {"Times-BoldItalic", 128, 500},
        {"Times-Italic", 'f', 278},
        {"Arial", 0xFF, 500},
        {"Arial", 0x9F, 667},
        {"Times-Roman", 0x96, 500},
    };
    // The code is printed as an int, since an unsigned char would come out as a character, often
    // an unreadable one.
    for (const auto& r : rows)
        EXPECT_EQ(Width(r.font, r.code), r.width) << r.font << " " << int(r.code);
}

TEST_F(FontsTest, SettledValuesAndTheRangeBelowSpace) {
    for (const char* font : helveticaAndTimes) {
        // Code 160 is the no-break space and 173 the soft hyphen. Both have width 0 here, which is
        // why the ordinary space and hyphen are checked below to have kept theirs.
        for (const unsigned char code : {127, 129, 141, 143, 144, 157, 160, 173})
            EXPECT_EQ(Width(font, code), 0) << font << " " << int(code);
        // Codes below 32 come before the first entry of the width table, so they must give 0 and
        // not an entry read from in front of it.
        for (unsigned code = 0; code < 32; ++code)
            EXPECT_EQ(Width(font, static_cast<unsigned char>(code)), 0);
        EXPECT_GT(Width(font, ' '), 0);
        EXPECT_GT(Width(font, '-'), 0);
    }
    for (const char* font : courier) {
        // The counter is wider than a byte on purpose: an unsigned char goes from 255 back to 0
        // and would never end this loop.
        for (unsigned code = 32; code < 256; ++code)
            EXPECT_EQ(Width(font, static_cast<unsigned char>(code)), 600) << font << " " << code;
        EXPECT_EQ(Width(font, 31), 0);
    }
    // A no-break space makes a text narrower than a space would.
    TPdfCanvas& canvas = doc.NewDocumentWithPage();
    // Follows from the widths checked above: code 160 adds nothing between the two letters,
    // whereas the space adds its own positive width. No font is set, so both texts are measured in
    // the one a new page starts with.
    EXPECT_LT(canvas.TextWidth("a\u00A0b"_cp1252), canvas.TextWidth("a b"));
}

TEST_F(FontsTest, DictionaryEntriesAndObliqueVariantsSharingTheUprightTable) {
    // This dictionary is still read after the italic font has been fetched, so a second GetFont
    // must leave the first one's data in place.
    const TPdfDictionary& arial = *doc.GetFont("Arial").Data();
    const TPdfDictionary& italic = *doc.GetFont("Arial-Italic").Data();
    EXPECT_EQ(italic.FindName("BaseFont")->Value(), "Helvetica-Oblique");
    const char* const keys[] = {"Type",     "Subtype",  "Encoding", "FirstChar",
                                "LastChar", "BaseFont", "Widths",   "Name"};
    // The count is asserted before the loop so that Items(i) stays within the dictionary. The loop
    // then fixes the order of the entries as well as their names.
    ASSERT_EQ(italic.ItemCount(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(italic.Items(i).Key, keys[i]);
    EXPECT_EQ(italic.FindName("Type")->Value(), "Font");
    EXPECT_EQ(italic.FindName("Subtype")->Value(), "Type1");
    EXPECT_EQ(italic.FindName("Encoding")->Value(), "WinAnsiEncoding");
    EXPECT_EQ(italic.FindNumber("FirstChar")->Value(), 32);
    EXPECT_EQ(italic.FindNumber("LastChar")->Value(), 255);
    const TPdfArray& a = *arial.FindArray("Widths");
    const TPdfArray& b = *italic.FindArray("Widths");
    // One width for each code from FirstChar to LastChar: 255 - 32 + 1 = 224. Both arrays must
    // have that length before they are compared entry by entry.
    ASSERT_EQ(a.Count(), 224u);
    ASSERT_EQ(b.Count(), 224u);
    for (std::size_t i = 0; i < 224; ++i)
        EXPECT_EQ(dynamic_cast<TPdfNumber*>(a.Items(i))->Value(),
                  dynamic_cast<TPdfNumber*>(b.Items(i))->Value());

    // Arial-Italic is left out because its BaseFont is checked at the top of this test.
    const struct {
        const char* name;
        const char* baseFont;
    } bases[] = {{"FixedWidth", "Courier"},
                 {"FixedWidth-Bold", "Courier-Bold"},
                 {"FixedWidth-Italic", "Courier-Oblique"},
                 {"FixedWidth-BoldItalic", "Courier-BoldOblique"},
                 {"Arial", "Helvetica"},
                 {"Arial-Bold", "Helvetica-Bold"},
                 {"Arial-BoldItalic", "Helvetica-BoldOblique"},
                 {"Times-Roman", "Times-Roman"},
                 {"Times-Bold", "Times-Bold"},
                 {"Times-Italic", "Times-Italic"},
                 {"Times-BoldItalic", "Times-BoldItalic"}};
    for (const auto& f : bases)
        EXPECT_EQ(doc.GetFont(f.name).Data()->FindName("BaseFont")->Value(), f.baseFont);
}

TEST(FontClasses, AliasesAndClassNamesResolve) {
    for (const char* name : {"Arial", "TPdfArial", "FixedWidth-BoldItalic", "TPdfFixedWidthBoldItalic",
                             "Times-Italic", "TPdfTimesItalic"})
        EXPECT_NE(FindFontClass(name), nullptr) << name;
    // The lookup distinguishes case and doesn't take the BaseFont name for an alias. An unknown
    // name, the empty one included, gives null, so a caller has to check the result.
    for (const char* name : {"arial", "Helvetica", "Symbol", ""})
        EXPECT_EQ(FindFontClass(name), nullptr) << name;

    // Widths come from the dictionary: a changed FirstChar and MissingWidth are honoured.
    TPdfXref xref;
    TPdfArial font(xref, "Arial");
    TPdfDictionary custom(&xref);
    custom.PutNumber("MissingWidth", 250);
    custom.PutNumber("FirstChar", 65);
    custom.PutNumber("LastChar", 66);
    // A width is found at code minus FirstChar: 'A' is 65 and takes entry 0, 700; 'B' takes entry
    // 1, 800. 'C' is 67, past LastChar, and falls back to MissingWidth, 250.
    custom.Put("Widths", TPdfArray::CreateFromIntegers(&xref, {700, 800}));
    font.SetData(&custom);
    EXPECT_EQ(font.WidthOfCode('A'), 700);
    EXPECT_EQ(font.WidthOfCode('B'), 800);
    EXPECT_EQ(font.WidthOfCode('C'), 250);
    EXPECT_EQ(font.FirstChar(), 65);
}

// Runs the generator into a scratch directory and compares the result byte by byte, so editing the
// table by hand, or the generator without renewing the table, fails here.
TEST(FontTable, CommittedTableMatchesItsGenerator) {
    const std::filesystem::path source = VELMORA_SOURCE_DIR;
    const testing_support::ScratchDir scratch;
    const std::filesystem::path generated = scratch.Path() / "font_widths.cpp";
    // The quotes keep a path with spaces together as one argument for the shell.
    const std::string command = "python3 \"" + (source / "tools" / "font_widths" / "generate.py").string() +
                                "\" \"" + generated.string() + "\"";
    // Asked separately so that a machine without Python skips the test, while a generator that
    // starts and then fails still counts as a failure.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not available";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Binary mode keeps line endings as they are on disk, so a difference in them shows too.
    const auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    EXPECT_EQ(read(generated), read(source / "pdf" / "font_widths.cpp"));
}

} // namespace
} // namespace pdf
