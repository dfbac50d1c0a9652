// The archive form of the writer: embedded subsets of the free fonts with the widths of their
// programs, the header, the file identifier, and the metadata agreeing with the information
// dictionary.
#include "pdf/archive_fonts.h"
#include "pdf/document.h"
#include "pdf/font_program.h"
#include "pdf/pdf_date.h"
#include "pdf/text_string.h"
#include "pdf/truetype_font.h"
#include "pdf/type1_fonts.h"
#include "platform/cp1252.h"
#include "tests/pdf/writer_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform::literals;

namespace pdf {
namespace {

const char* const allFonts[] = {
    "Arial",       "Arial-Bold",      "Arial-Italic",      "Arial-BoldItalic",
    "FixedWidth",  "FixedWidth-Bold", "FixedWidth-Italic", "FixedWidth-BoldItalic",
    "Times-Roman", "Times-Bold",      "Times-Italic",      "Times-BoldItalic"};

class ArchiveForm : public ::testing::Test {
protected:
    void SetUp() override {
        doc.SetArchive(true);
        doc.NewDocument();
        doc.AddPage();
    }
    TPdfTrueTypeFont& Font(const char* name) { return dynamic_cast<TPdfTrueTypeFont&>(doc.GetFont(name)); }
    test::ScopedEnv epoch{"SOURCE_DATE_EPOCH", "1767225600"};
    TPdfDoc doc;
};

// Liberation's advances differ from the standard fonts' tables by rounding only, so a text set
// in the archive form moves by at most a thousandth of the size per character. The codes the
// standard tables settle at 0 (no-break space, soft hyphen, the codes WinAnsi leaves free) are
// the exceptions: the archive form gives them the width of what a viewer shows for them. So are
// four signs that were drawn wider or narrower for Arial than for Helvetica, and Liberation keeps
// Arial's: macron, plus-minus, micro and division sign.
TEST_F(ArchiveForm, EveryFontHasTheMetricsOfTheStandardFontItStandsFor) {
    TPdfDoc standard;
    standard.NewDocument();
    for (const char* name : allFonts) {
        const auto& table = dynamic_cast<const TPdfType1Font&>(standard.GetFont(name));
        const TPdfTrueTypeFont& font = Font(name);
        for (int code = 32; code <= 255; ++code) {
            if (table.WidthOfCode(static_cast<unsigned char>(code)) == 0) continue;
            if (std::string_view("\xAF\xB1\xB5\xF7").find(static_cast<char>(code)) != std::string_view::npos)
                continue;
            EXPECT_NEAR(font.WidthOfCode(static_cast<unsigned char>(code)),
                        table.WidthOfCode(static_cast<unsigned char>(code)), 1)
                << name << " code " << code;
        }
    }
}

// The validator compares each width of the dictionary with the advance of the glyph the code
// selects in the embedded program; the subset must hold that glyph with that advance.
TEST_F(ArchiveForm, TheSubsetHoldsTheShownGlyphsWithTheDictionarysWidths) {
    doc.GetCanvas().SetFont("Arial-Bold", 12);
    // With the trade mark sign, the no-break space and the soft hyphen of the range where
    // Windows-1252 and Latin-1 part.
    const std::string shown = std::string("Wärme € – Prüfung ™"_cp1252) + "\xA0\xAD";
    doc.GetCanvas().ShowText(shown);
    TPdfTrueTypeFont& font = Font("Arial-Bold");
    font.BeforeSave();

    const TPdfDictionary* descriptor = font.Data()->FindDictionary("FontDescriptor");
    ASSERT_NE(descriptor, nullptr);
    const TPdfStream* file = descriptor->FindStream("FontFile2");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Attributes().FindNumber("Length1")->Value(), static_cast<int>(file->Data().size()));
    const std::string baseFont = font.Data()->FindName("BaseFont")->Value();
    EXPECT_EQ(baseFont.substr(6), "+LiberationSans-Bold");
    EXPECT_EQ(descriptor->FindName("FontName")->Value(), baseFont);

    testing_support::ScratchDir dir;
    std::ofstream(dir.Path() / "subset.ttf", std::ios::binary) << file->Data();
    const FontProgram subset(dir.Path() / "subset.ttf");
    for (const char c : shown) {
        const auto code = static_cast<unsigned char>(c);
        const auto glyph = subset.Glyph(WinAnsiCharacter(code));
        ASSERT_TRUE(glyph) << "code " << int(code);
        EXPECT_EQ(std::lround(subset.Advance(*glyph) * 1000.0 / subset.UnitsPerEm()), font.WidthOfCode(code))
            << "code " << int(code);
    }
    EXPECT_FALSE(subset.Glyph(U'Q')) << "a glyph never shown is left out";
    EXPECT_LT(file->Data().size(), 40000u);
}

// Two subsets of one font with other glyphs are told apart by their tags; the same glyphs give
// the same tag in every run.
TEST_F(ArchiveForm, SubsetTagsFollowTheGlyphs) {
    const auto tagOf = [](const std::string& text) {
        TPdfDoc d;
        d.SetArchive(true);
        d.NewDocument();
        d.AddPage();
        d.GetCanvas().SetFont("Arial", 10);
        d.GetCanvas().ShowText(text);
        d.GetFont("Arial").BeforeSave();
        return d.GetFont("Arial").Data()->FindName("BaseFont")->Value();
    };
    EXPECT_EQ(tagOf("Melder"), tagOf("Melder"));
    EXPECT_NE(tagOf("Melder"), tagOf("Melderlinie"));
}

// Control codes have no glyph in WinAnsiEncoding; a standard font shows nothing for them, so the
// archive form leaves them out of the shown string rather than point at a missing glyph.
TEST_F(ArchiveForm, ControlCodesAreLeftOutOfTheShownText) {
    TPdfCanvas& canvas = doc.GetCanvas();
    canvas.SetFont("Arial", 10);
    canvas.ShowText("Zeile 1\r\n");
    canvas.ShowText("(ok)");
    EXPECT_NE(test::Content(canvas).find("(Zeile 1) Tj\n(\\(ok\\)) Tj\n"), std::string::npos)
        << test::Content(canvas);
}

TEST_F(ArchiveForm, RightAlignedTextEndsAtItsFrameWithTheEmbeddedWidths) {
    TPdfCanvas& canvas = doc.GetCanvas();
    canvas.SetFont("Arial", 10);
    const std::string text = "Meldergruppenübersicht"_cp1252;
    float width = 0;
    for (const char c : text)
        width += Font("Arial").WidthOfCode(static_cast<unsigned char>(c)) * 10.0f / 1000;
    EXPECT_FLOAT_EQ(canvas.TextWidth(text), width);
}

TEST_F(ArchiveForm, HeaderCatalogAndTrailerOfPdfA1b) {
    doc.GetInfo().SetTitle("Anlagendokumentation Kaufhaus Müller €"_cp1252);
    doc.GetInfo().SetAuthor("M. Mustermann");
    const std::string file = test::SaveToString(doc);
    EXPECT_TRUE(file.starts_with("%PDF-1.4\r\n%\xE2\xE3\xCF\xD3\r\n"));
    EXPECT_NE(file.find("/OutputIntents [<<\r\n/Type /OutputIntent\r\n/S /GTS_PDFA1"), std::string::npos);
    EXPECT_NE(file.find("/Type /Metadata\r\n/Subtype /XML"), std::string::npos);
    EXPECT_NE(file.find("/CreationDate (D:20260101000000+00'00')"), std::string::npos);
    // XMP mirrors the information dictionary in UTF-8; empty entries are in neither.
    EXPECT_NE(file.find("<rdf:li xml:lang=\"x-default\">Anlagendokumentation Kaufhaus Müller €</rdf:li>"),
              std::string::npos);
    EXPECT_NE(file.find("<dc:creator><rdf:Seq><rdf:li>M. Mustermann</rdf:li></rdf:Seq></dc:creator>"),
              std::string::npos);
    EXPECT_NE(file.find("<xmp:CreateDate>2026-01-01T00:00:00+00:00</xmp:CreateDate>"), std::string::npos);
    EXPECT_EQ(file.find("/Subject ()"), std::string::npos);
    EXPECT_EQ(file.find("dc:description"), std::string::npos);
    EXPECT_NE(file.find("\r\n/ID [<"), std::string::npos);
    EXPECT_EQ(file.find("/Type1"), std::string::npos);
}

// A tab or line break in a cover field would be read back from XML as something else; both the
// information dictionary and the metadata get a space.
TEST_F(ArchiveForm, ControlCharactersInTheInformationBecomeSpacesInBoth) {
    doc.GetInfo().SetSubject("Kunde\tNord\r\nHaus Ä"_cp1252);
    const std::string file = test::SaveToString(doc);
    EXPECT_NE(
        file.find("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Kunde Nord  Haus Ä</rdf:li>"),
        std::string::npos);
    EXPECT_NE(file.find("/Subject (" + PdfTextString("Kunde Nord  Haus Ä"_cp1252) + ")"), std::string::npos);
}

// The identifier is the digest of the file above the trailer: the same document gives the same
// bytes, another document another identifier.
TEST_F(ArchiveForm, TheFileIdentifierFollowsTheContent) {
    const auto make = [](const std::string& text) {
        TPdfDoc d;
        d.SetArchive(true);
        d.NewDocument();
        d.AddPage();
        d.GetCanvas().SetFont("Arial", 10);
        d.GetCanvas().ShowText(text);
        const std::string file = test::SaveToString(d);
        return file.substr(file.find("/ID ["));
    };
    EXPECT_EQ(make("Melder"), make("Melder"));
    EXPECT_NE(make("Melder"), make("Melde"));
}

TEST(PdfTextString, AsciiStaysAndAnythingElseIsUtf16WithItsMark) {
    EXPECT_EQ(PdfTextString("Klinikum 2"), "Klinikum 2");
    EXPECT_EQ(PdfTextString(""), "");
    EXPECT_EQ(PdfTextString("Ü€"_cp1252), std::string("\xFE\xFF\x00\xDC\x20\xAC", 6));
    for (const std::string text : {"Anlage"_cp1252, "Bürohaus – Kasse €"_cp1252})
        EXPECT_EQ(PdfTextStringToUtf8(PdfTextString(text)), platform::Cp1252ToUtf8(text));
}

TEST(XmpDateOfPdfDate, ZonesAndTextsThatAreNoDates) {
    const struct {
        const char* pdf;
        const char* xmp;
    } cases[] = {
        {"D:20270101000000+00'00'", "2027-01-01T00:00:00+00:00"},
        {"D:20270615143005+02'00'", "2027-06-15T14:30:05+02:00"},
        {"D:20270615143005-05'30'", "2027-06-15T14:30:05-05:30"},
        {"D:20270615143005", "2027-06-15T14:30:05+00:00"},
        {"D:2027", ""},
        {"gestern", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmpDateOfPdfDate(c.pdf), c.xmp) << c.pdf;
}

TEST(ArchiveFonts, UnknownNamesAndMissingFilesAreRefusedByName) {
    TPdfDoc doc;
    doc.SetArchive(true);
    doc.NewDocument();
    EXPECT_EQ(test::MessageOf([&] { doc.GetFont("Symbol"); }), "CreateFont --InvalidFontName:Symbol");
    EXPECT_EQ(ArchiveFontFile("Times-BoldItalic"), "LiberationSerif-BoldItalic.ttf");
    testing_support::ScratchDir dir;
    std::ofstream(dir.Path() / "LiberationSans-Regular.ttf") << "keine Schrift";
    EXPECT_THROW(FontProgram(dir.Path() / "LiberationSans-Regular.ttf"), EPdfFontProgram);
    EXPECT_THROW(FontProgram(dir.Path() / "fehlt.ttf"), EPdfFontProgram);
}

} // namespace
} // namespace pdf
