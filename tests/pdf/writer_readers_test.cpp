// Documents written by the writer as outside readers see them: qpdf checks the structure,
// pdftotext finds every text, umlauts included (the file holds Windows-1252 bytes, pdftotext
// prints UTF-8).
#include "pdf/deflate.h"
#include "pdf/document.h"
#include "platform/cp1252.h"
#include "tests/support/scratch_dir.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace platform::literals;

namespace pdf {
namespace {

namespace fs = std::filesystem;
using test::CommandResult;
using test::RunCommand;
using test::ScopedEnv;

// The names serve twice: they select the font and are printed as part of the text, so a missing
// line in the extracted text tells which font failed.
const char* const allFonts[] = {
    "FixedWidth",  "FixedWidth-Bold", "FixedWidth-Italic", "FixedWidth-BoldItalic",
    "Arial",       "Arial-Bold",      "Arial-Italic",      "Arial-BoldItalic",
    "Times-Roman", "Times-Bold",      "Times-Italic",      "Times-BoldItalic"};

// The shell's "command -v" exits with 0 only if it finds the tool, and does so without running it.
bool HaveTool(const char* tool) {
    return RunCommand(std::string("command -v ") + tool).status == 0;
}

// A page template's worth of drawing: texts in every font, a frame, a table grid, an ellipse and
// a wrapped block, on several 937 x 609 pages.
void DrawSampleDocument(TPdfDoc& doc) {
    doc.NewDocument();
    TPdfInfo& info = doc.GetInfo();
    info.SetAuthor("Prüfer Müller"_cp1252);
    info.SetTitle("Anlagendokumentation");
    for (int pageNumber = 1; pageNumber <= 3; ++pageNumber) {
        doc.AddPage();
        TPdfCanvas& canvas = doc.GetCanvas();
        canvas.SetPageHeight(609);
        canvas.SetPageWidth(937);
        canvas.SetDashPattern({}, 0);
        canvas.SetStrokeColor(0x000080);
        canvas.SetLineWidth(2);
        canvas.AppendRect(16, 17, 904, 568);
        canvas.Stroke();
        canvas.SetLineWidth(0.5f);
        canvas.SetStrokeColor(0);
        // Thirteen rules 40 apart, from y = 560 down to 560 - 12 * 40 = 80.
        for (int row = 0; row < 13; ++row) {
            canvas.MoveTo(40, 560 - row * 40.0f);
            canvas.LineTo(600, 560 - row * 40.0f);
            canvas.Stroke();
        }
        float y = 580;
        for (const char* font : allFonts) {
            canvas.SetFont(font, 11);
            canvas.SetFillColor(0);
            // Only the last piece needs the _cp1252 literal; the others are ASCII, whose bytes are
            // the same in Windows-1252.
            const std::string text =
                std::string(font) + " Seite " + std::to_string(pageNumber) + " Ärger über Straße"_cp1252;
            canvas.TextInRect(PdfRectangle(50, y, 590, y - 14), text, 0, true);
            y -= 20;
        }
        canvas.SetFillColor(0xC0C0C0);
        canvas.SetStrokeColor(0x0000FF);
        canvas.EllipsePath(650, 400, 200, 120);
        canvas.CloseFillAndStroke();
        canvas.SetFont("Times-Roman", 10);
        canvas.SetFillColor(0x004000);
        canvas.SetLeading(12);
        // The text is longer than one line of the 250 wide box and also holds an explicit line
        // break, so both ways of starting a new line occur.
        canvas.WrappedTextInRect(PdfRectangle(650, 380, 900, 200),
                                 "Die Melderlinie wird über die Ringleitung geführt. Jeder Melder hat eine "
                                 "eigene Adresse.\r\nZweiter Absatz mit Größe und Maß."_cp1252,
                                 true);
        canvas.SetFont("Arial-Bold", 14);
        canvas.TextInRect(PdfRectangle(650, 150, 900, 130), "Seite " + std::to_string(pageNumber), 1, false);
    }
}

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps line ends untranslated, which the byte comparison of two files relies on.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void SaveToFile(TPdfDoc& doc, const fs::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    StdOutputStream out(file);
    doc.SaveToStream(out);
    // Closing flushes what is still buffered and sets the stream's fail state if that goes wrong,
    // so the check has to come after it. ASSERT_TRUE returns from the function, which therefore
    // must be void.
    file.close();
    ASSERT_TRUE(file) << path;
}

class WriterReadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp returns at once and keeps the test body from running, so the bodies can
        // rely on both tools and on folder being set.
        if (!HaveTool("qpdf") || !HaveTool("pdftotext")) GTEST_SKIP() << "qpdf and pdftotext are needed";
        folder = scratch.Path();
    }
    // The files of a failed test are kept for a look.
    void TearDown() override {
        if (HasFailure()) scratch.Keep();
    }
    // Checks three things: the exit status, the sentence qpdf prints for a sound file, and the
    // absence of warnings. RunCommand merges standard error into the output, so messages from
    // either stream are seen here.
    static void ExpectQpdfAccepts(const fs::path& file) {
        const CommandResult check = RunCommand("qpdf --check \"" + file.string() + "\"");
        EXPECT_EQ(check.status, 0) << check.output;
        EXPECT_NE(check.output.find("No syntax or stream encoding errors found"), std::string::npos)
            << check.output;
        EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
    }
    testing_support::ScratchDir scratch;
    fs::path folder;
};

TEST_F(WriterReadersTest, SeveralPagesInEveryFontPassQpdfAndPdftotextFindsTheTexts) {
    // Declared before the documents and alive until the test ends, so both saves below run under
    // the same fixed time.
    ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
    const fs::path file = folder / "sample.pdf";
    TPdfDoc doc;
    DrawSampleDocument(doc);
    SaveToFile(doc, file);
    ExpectQpdfAccepts(file);

    // The final "-" sends the text to standard output, where RunCommand collects it. UTF-8 output
    // lets the plain literals below, without _cp1252, match directly.
    const CommandResult text = RunCommand("pdftotext -layout -enc UTF-8 \"" + file.string() + "\" -");
    ASSERT_EQ(text.status, 0) << text.output;
    for (const char* font : allFonts)
        EXPECT_NE(text.output.find(std::string(font) + " Seite 3 Ärger über Straße"), std::string::npos)
            << font;
    // Mostly single words, because the wrapped block may break a line at any space and a longer
    // phrase could then be split in the output.
    for (const char* words :
         {"Melderlinie", "Ringleitung", "geführt.", "Zweiter Absatz", "Größe", "Maß.", "Seite 2"})
        EXPECT_NE(text.output.find(words), std::string::npos) << words << "\n" << text.output;

    const CommandResult info = RunCommand("pdfinfo \"" + file.string() + "\"");
    // The pattern covers a whole output line, from its start to the newline, so a page count of 30
    // would not pass as 3. The value is used as a regular expression, in which a dot matches any
    // character.
    const auto field = [&](const std::string& name, const std::string& value) {
        return std::regex_search(info.output, std::regex("(^|\n)" + name + ": +" + value + "\n"));
    };
    EXPECT_TRUE(field("Pages", "3")) << info.output;
    EXPECT_TRUE(field("Page size", "937 x 609 pts")) << info.output;
    EXPECT_TRUE(field("Producer", "Velmora PDF version 0.9")) << info.output;
    EXPECT_TRUE(field("Author", "Prüfer Müller")) << info.output;

    // Under SOURCE_DATE_EPOCH a second run gives the very same bytes.
    const fs::path again = folder / "again.pdf";
    // A new document drawn from scratch, so anything that varies between runs, such as a time
    // stamp, would show up as a difference in the bytes.
    TPdfDoc second;
    DrawSampleDocument(second);
    SaveToFile(second, again);
    EXPECT_EQ(ReadFile(file), ReadFile(again));
}

TEST_F(WriterReadersTest, CompressedContentsImagesAndOutlinesAreValid) {
    const fs::path file = folder / "features.pdf";
    TPdfDoc doc;
    doc.SetCompressionMethod(cmFlateDecode);
    doc.SetUseOutlines(true);
    doc.NewDocument();
    TPdfDictionary& first = doc.AddPage();
    auto image = std::make_unique<TPdfImage>();
    image->Attributes().PutName("Type", "XObject");
    image->Attributes().PutName("Subtype", "Image");
    image->Attributes().PutName("ColorSpace", "DeviceRGB");
    // Width 2, height 1 and three 8-bit components make 2 * 1 * 3 = 6 bytes of raw data, one red
    // and one blue pixel.
    image->Attributes().PutNumber("Width", 2);
    image->Attributes().PutNumber("Height", 1);
    image->Attributes().PutNumber("BitsPerComponent", 8);
    // The explicit length 6 is needed because the data contains zero bytes; without it the string
    // would end after the first byte. The bytes are deflated here, before they are handed over.
    image->SetEncodedData(DeflateZlib(std::string("\xff\x00\x00\x00\x00\xff", 6)));
    // The document takes over the image, and image is empty from here on. Both pages draw it by
    // the name given here.
    doc.AddImage("Logo", std::move(image));
    TPdfCanvas& canvas = doc.GetCanvas();
    canvas.DrawXObjectEx(50, 600, 120, 60, 50, 600, 60, 60, "Logo");
    canvas.TextInRect(PdfRectangle(50, 500, 300, 480), "Komprimierte Seite", 0, false);
    TPdfDictionary& second = doc.AddPage();
    doc.GetCanvas().DrawXObject(10, 10, 40, 20, "Logo");

    TPdfOutlineEntry& chapter = TPdfOutlineEntry::CreateEntry(&doc.GetOutlineRoot(), "Erste Seite");
    TPdfDestination fit;
    fit.Page = &first;
    fit.Type = dtFit;
    chapter.SetDest(fit);
    // Hangs below chapter and not below the root, so the outline has two levels and both have to
    // be found by the reader.
    TPdfOutlineEntry& sub = TPdfOutlineEntry::CreateEntry(&chapter, "Zweite Seite");
    TPdfDestination xyz;
    xyz.Page = &second;
    xyz.Top = 800;
    sub.SetDest(xyz);
    doc.GetRoot().SetPageMode(pmUseOutlines);
    SaveToFile(doc, file);
    ExpectQpdfAccepts(file);
    const CommandResult text = RunCommand("pdftotext \"" + file.string() + "\" -");
    EXPECT_NE(text.output.find("Komprimierte Seite"), std::string::npos) << text.output;
    // mutool is optional: without it only the reading of the outline is left out, and the checks
    // above still count.
    if (HaveTool("mutool")) {
        const CommandResult outline = RunCommand("mutool show \"" + file.string() + "\" outline");
        EXPECT_NE(outline.output.find("Erste Seite"), std::string::npos) << outline.output;
        EXPECT_NE(outline.output.find("Zweite Seite"), std::string::npos) << outline.output;
    }
}

// Outline titles are text strings: what Windows-1252 and PDFDocEncoding hold differently ("–",
// "„", "“", "€") reads back as typed.
TEST_F(WriterReadersTest, OutlineTitlesReadBackAsTyped) {
    if (!HaveTool("qpdf")) GTEST_SKIP() << "qpdf missing";
    const fs::path file = folder / "titles.pdf";
    TPdfDoc doc;
    doc.SetUseOutlines(true);
    doc.NewDocument();
    TPdfDictionary& page = doc.AddPage();
    // Mixes ASCII with characters beyond it. The opening quote, for example, is the single byte
    // 0x84 in Windows-1252 but U+201E in Unicode, so a byte copied unchanged would not read back
    // as typed.
    const std::string title = "Halle – Nord „Ost“ €"_cp1252;
    TPdfOutlineEntry& entry = TPdfOutlineEntry::CreateEntry(&doc.GetOutlineRoot(), title);
    TPdfDestination fit;
    fit.Page = &page;
    fit.Type = dtFit;
    entry.SetDest(fit);
    // Parentheses delimit literal strings in PDF, so this title shows whether they survive
    // writing. The entry also has no destination.
    TPdfOutlineEntry::CreateEntry(&entry, "Seite (1)");
    SaveToFile(doc, file);
    ExpectQpdfAccepts(file);
    // qpdf decodes the titles and prints them as UTF-8 JSON, so the search compares characters and
    // does not depend on how the file stores them.
    const CommandResult json = RunCommand("qpdf --json --json-key=outlines \"" + file.string() + "\"");
    EXPECT_NE(json.output.find("\"title\": \"Halle – Nord „Ost“ €\""), std::string::npos) << json.output;
    EXPECT_NE(json.output.find("\"title\": \"Seite (1)\""), std::string::npos) << json.output;
    if (HaveTool("mutool")) {
        const CommandResult outline = RunCommand("mutool show \"" + file.string() + "\" outline");
        EXPECT_NE(outline.output.find("Halle – Nord „Ost“ €"), std::string::npos) << outline.output;
    }
}

} // namespace
} // namespace pdf
