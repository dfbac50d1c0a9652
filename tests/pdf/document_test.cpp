// Document structure and file output: object numbering, the cross-reference table, the states
// of a document and their refusals, fonts and images by name, catalog and outlines.
#include "pdf/deflate.h"
#include "pdf/document.h"
#include "pdf/type1_fonts.h"
#include "platform/cp1252.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

using namespace platform::literals;

namespace pdf {
namespace {

using test::MessageOf;
using test::SaveToString;
using test::ScopedEnv;

// Builds a one-pixel RGB image whose data is already compressed, so it goes in through
// SetEncodedData rather than as plain bytes. Each call gives a fresh object owned by the caller,
// which lets a test add two under the same name.
std::unique_ptr<TPdfImage> SmallImage() {
    auto image = std::make_unique<TPdfImage>();
    image->Attributes().PutName("Type", "XObject");
    image->Attributes().PutName("Subtype", "Image");
    image->Attributes().PutNumber("Width", 1);
    image->Attributes().PutNumber("Height", 1);
    image->Attributes().PutName("ColorSpace", "DeviceRGB");
    image->Attributes().PutNumber("BitsPerComponent", 8);
    // The explicit length 3 matters: the pixel's second and third bytes are zero, and a string
    // built from the bare literal would end after the first byte.
    image->SetEncodedData(DeflateZlib(std::string("\xff\x00\x00", 3)));
    return image;
}

// Pins the file almost byte for byte: the start is compared as text, then the table is cut out and
// each offset followed back to its object, then the end is compared up to the last byte.
TEST(FileOutput, OneEmptyPageGivesSixObjectsAndAConsistentTable) {
    // 1700000000 seconds after the epoch is 2023-11-14 22:13:20 UTC, the digits expected in both
    // dates below. Without a fixed instant the head could not be compared as literal text.
    ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
    TPdfDoc doc;
    doc.NewDocument();
    doc.AddPage();
    const std::string file = SaveToString(doc);

    // Numbers follow creation: catalog 1, information 2, page tree 3, then page 4, its contents 5
    // and the font 6. The content's Length is 10 because "/F0 10 Tf" and its newline make ten
    // bytes; the second newline before endstream is not counted. The text breaks off inside the
    // font's widths, so the remaining widths are not pinned here.
    const std::string head =
        "%PDF-1.2 \r\n"
        "1 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 3 0 R\r\n>>\r\nendobj\r\n"
        "2 0 obj\r\n<<\r\n/Producer (Velmora PDF version 0.9)\r\n/CreationDate (D:20231114221320)\r\n"
        "/ModDate (D:20231114221320)\r\n>>\r\nendobj\r\n"
        "3 0 obj\r\n<<\r\n/Type /Pages\r\n/Kids [4 0 R ]\r\n/Count 1\r\n>>\r\nendobj\r\n"
        "4 0 obj\r\n<<\r\n/Type /Page\r\n/Parent 3 0 R\r\n/MediaBox [0 0 596 842 ]\r\n"
        "/Resources <<\r\n/Font <<\r\n/F0 6 0 R\r\n>>\r\n/XObject <<\r\n>>\r\n/ProcSet [/PDF /Text /ImageC "
        "]\r\n>>\r\n"
        "/Contents 5 0 R\r\n>>\r\nendobj\r\n"
        "5 0 obj\r\n<<\r\n/Length 10\r\n/Filter []\r\n>>\r\nstream\r\n/F0 10 Tf\n\nendstream\r\nendobj\r\n"
        "6 0 obj\r\n<<\r\n/Type /Font\r\n/Subtype /Type1\r\n/Encoding /WinAnsiEncoding\r\n/FirstChar 32\r\n"
        "/LastChar 255\r\n/BaseFont /Helvetica\r\n/Widths [278 278 355 ";
    // An assertion rather than an expectation: once the head differs, the offset checks further
    // down would only add noise.
    ASSERT_EQ(file.substr(0, head.size()), head);
    EXPECT_NE(file.find("/Name /F0\r\n>>\r\nendobj\r\n"), std::string::npos);

    // The table: 7 entries of 20 bytes each, every offset pointing at its object.
    const std::size_t xrefAt = file.find("\r\nxref\r\n") + 2;
    // If the search fails, npos + 2 wraps round to 1, so a value above 1 shows that the table was
    // found.
    ASSERT_GT(xrefAt, 1u);
    // "xref" with its line end takes 6 bytes and "0 7" with its own takes 5, so the entries begin
    // at 11 and the whole table is 11 + 140 = 151 bytes long.
    const std::string table = file.substr(xrefAt, 6 + 5 + 7 * 20);
    EXPECT_EQ(table.substr(0, 11), "xref\r\n0 7\r\n");
    // Entry 0 stands for no object; it is the head of the free list, with generation 65535. It is
    // why six objects give seven entries.
    EXPECT_EQ(table.substr(11, 20), "0000000000 65535 f\r\n");
    for (int n = 1; n <= 6; ++n) {
        // Object n has its entry at 11 + n * 20, so object 1 is read from position 31. This works
        // only while each entry is exactly 20 bytes, line end included.
        const std::string line = table.substr(11 + static_cast<std::size_t>(n) * 20, 20);
        EXPECT_EQ(line.substr(10), " 00000 n\r\n");
        const std::size_t offset = std::stoul(line.substr(0, 10));
        // The 6 is the length of " 0 obj"; the digits of the number come on top. An offset wrong
        // by a single byte makes this comparison fail.
        EXPECT_EQ(file.substr(offset, std::to_string(n).size() + 6), std::to_string(n) + " 0 obj") << n;
    }
    // Size counts entry 0 as well, hence 7 for six objects, and startxref must repeat the position
    // at which the table was really found.
    const std::string tail = "trailer\r\n<<\r\n/Size 7\r\n/Root 1 0 R\r\n/Info 2 0 R\r\n>>\r\nstartxref\r\n" +
                             std::to_string(xrefAt) + "\r\n%%EOF\r\n";
    // The substring runs to the end of the file, so stray bytes after the end marker would fail
    // too.
    EXPECT_EQ(file.substr(xrefAt + table.size()), tail);
}

// A font gets its object number when it is first asked for, not at the save, so it lands between
// the pages. Arial takes 6 with the first page, while Times-Bold takes 9 and pushes the third page
// to 10.
TEST(FileOutput, PagesTakeTwoNumbersFollowedByFontsFirstUsedOnThem) {
    TPdfDoc doc;
    doc.NewDocument();
    doc.AddPage();                             // 4 page, 5 contents, 6 Arial
    doc.AddPage();                             // 7, 8
    doc.GetCanvas().SetFont("Times-Bold", 12); // 9
    doc.AddPage();                             // 10, 11
    const std::string file = SaveToString(doc);
    EXPECT_NE(file.find("/Kids [4 0 R 7 0 R 10 0 R ]\r\n/Count 3"), std::string::npos);
    EXPECT_NE(file.find("9 0 obj\r\n<<\r\n/Type /Font\r\n/Subtype /Type1\r\n/Encoding /WinAnsiEncoding\r\n"
                        "/FirstChar 32\r\n/LastChar 255\r\n/BaseFont /Times-Bold"),
              std::string::npos);
    // The second page lists both fonts: each new page starts out with Arial as F0, and SetFont
    // adds F1 to the resources without removing it.
    EXPECT_NE(file.find("/Font <<\r\n/F0 6 0 R\r\n/F1 9 0 R\r\n>>"), std::string::npos);
    EXPECT_NE(file.find("stream\r\n/F0 10 Tf\n/F1 12 Tf\n\nendstream"), std::string::npos);
    // Eleven objects and entry 0 make 12.
    EXPECT_NE(file.find("/Size 12\r\n"), std::string::npos);
    EXPECT_EQ(file.find("_Font"), std::string::npos); // internal entries stay internal
}

TEST(FileOutput, TwoSavesUnderAFixedDateGiveTheSameBytes) {
    ScopedEnv epoch("SOURCE_DATE_EPOCH", "1600000000");
    // The document is local to the lambda, so the two runs share no objects or numbering; equal
    // bytes then mean that the output depends only on the calls and the fixed date.
    const auto build = [] {
        TPdfDoc doc;
        doc.NewDocument();
        doc.GetInfo().SetAuthor("Autor Ärger"_cp1252);
        doc.AddPage();
        doc.GetCanvas().TextInRect(PdfRectangle(10, 800, 300, 780), "Straße"_cp1252, 0, false);
        return SaveToString(doc);
    };
    const std::string first = build();
    EXPECT_EQ(first, build());
    // 1600000000 is 2020-09-13 12:26:40 UTC. This shows that the date came from the variable and
    // not from two saves within the same second.
    EXPECT_NE(first.find("/ModDate (D:20200913122640)"), std::string::npos);
}

TEST(FileOutput, FlateCompressionOfPageContents) {
    TPdfDoc doc;
    doc.SetCompressionMethod(cmFlateDecode);
    doc.NewDocument();
    doc.AddPage();
    const std::string file = SaveToString(doc);
    // The expected stream is the page's initial content run through the same compressor, so the
    // test pins what gets compressed and how it is framed, not particular compressed bytes.
    const std::string zlib = DeflateZlib("/F0 10 Tf\n");
    // Length must be the compressed size, and the newline before endstream stays outside it.
    // Without compression the Filter array would be empty, as in the first test.
    EXPECT_NE(file.find("<<\r\n/Length " + std::to_string(zlib.size()) +
                        "\r\n/Filter [/FlateDecode ]\r\n>>\r\nstream\r\n" + zlib + "\nendstream"),
              std::string::npos);
}

// Three documents stand for the states: one never begun, one begun without a page, and one with a
// page. The cases run in table order and share these objects, so what one case leaves behind is
// seen by the later ones.
TEST(DocumentStates, EveryRefusalCarriesItsMessage) {
    TPdfDoc closed;
    TPdfDoc noPage;
    noPage.NewDocument();
    TPdfDoc open;
    open.NewDocument();
    open.AddPage();
    std::string sink;
    StringOutputStream out(sink);

    const struct {
        const char* what;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"canvas", [&] { closed.GetCanvas(); }, "GetCanvas --Document is null"},
        {"info", [&] { closed.GetInfo(); }, "GetInfo --this method can not use this state.."},
        {"root", [&] { closed.GetRoot(); }, "GetRoot --this method can not use this state.."},
        {"outlines closed", [&] { closed.GetOutlineRoot(); }, "GetOutlineRoot --document is null.."},
        {"outlines off", [&] { open.GetOutlineRoot(); }, "GetOutlineRoot --not use outline mode.."},
        {"font", [&] { closed.GetFont("Arial"); }, "GetFont --document is null."},
        {"unknown font", [&] { open.GetFont("Comic"); }, "CreateFont --InvalidFontName:Comic"},
        {"add page", [&] { closed.AddPage(); }, "AddPage --current pages null."},
        {"save closed", [&] { closed.SaveToStream(out); }, "SaveToStream --there is no document to save."},
        {"save no page", [&] { noPage.SaveToStream(out); }, "SaveToStream --there is no document to save."},
        {"image twice",
         [&] {
             // The first call succeeds and only the second is refused. Logo therefore stays
             // registered, and the duplicate case at the end of the table relies on it.
             open.AddImage("Logo", SmallImage());
             open.AddImage("Logo", SmallImage());
         },
         "AddImage --the image named Logo is already exists.."},
        {"not an image", [&] { open.AddImage("Text", std::make_unique<TPdfText>("x")); },
         "AddImage --the image is not valid TPdfImage.."},
        {"plain stream", [&] { open.AddImage("S", std::make_unique<TPdfStream>()); },
         "AddImage --the image is not valid TPdfImage.."},
        {"register null", [&] { open.RegisterXObject(std::unique_ptr<TPdfObject>(), "X"); },
         "RegisterXObject --AObject is null"},
        {"register non-xobject", [&] { open.RegisterXObject(std::make_unique<TPdfXObject>(), "X"); },
         "RegisterXObject --not XObject"},
        {"register duplicate",
         [&] {
             // Without this Type entry the call would stop at the "not XObject" refusal, as in the
             // case before, and never reach the check for the name.
             auto form = std::make_unique<TPdfXObject>();
             form->Attributes().PutName("Type", "XObject");
             open.RegisterXObject(std::move(form), "Logo");
         },
         "RegisterXObject --dupulicate name: Logo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf(c.call), c.message) << c.what;
    EXPECT_TRUE(sink.empty()); // nothing written before the checks pass
    // The table compares only message texts; these two lines pin the exception types that callers
    // can catch.
    EXPECT_THROW(closed.GetCanvas(), EPdfInvalidOperation);
    EXPECT_THROW(open.GetFont("Comic"), Exception);
}

// Takes one document object through its whole life: begun, begun again, released twice, used for
// measuring only, then used for writing again.
TEST(DocumentStates, ReleaseAndRestart) {
    TPdfDoc doc;
    EXPECT_FALSE(doc.HasDocument());
    EXPECT_EQ(doc.DefaultPageWidth(), 596);
    EXPECT_EQ(doc.DefaultPageHeight(), 842);
    doc.NewDocument();
    doc.AddPage();
    TPdfCanvas* canvas = &doc.GetCanvas();
    doc.NewDocument(); // releases the first document
    EXPECT_FALSE(doc.GetCanvas().HasPage());
    EXPECT_EQ(&doc.GetCanvas(), canvas); // the canvas lives as long as the document object
    // Entry 0, catalog, information and page tree make 4; the page, contents and font of the first
    // document are gone from the table.
    EXPECT_EQ(doc.Xref().ItemCount(), 4u);
    doc.ReleaseDocument();
    // The second release finds nothing to release and must pass without an exception.
    doc.ReleaseDocument();
    EXPECT_FALSE(doc.HasDocument());

    TPdfCanvas& measure = doc.NewDocumentWithPage();
    EXPECT_TRUE(measure.IsMeasureOnly());
    measure.SetFont("Arial", 10);
    // A and B are each 667 thousandths of the font size wide in Helvetica, so at size 10 the width
    // is 1334 / 1000 * 10 = 13.34.
    EXPECT_FLOAT_EQ(measure.TextWidth("AB"), 13.34f);
    measure.MoveTo(1, 2);
    // Neither SetFont nor MoveTo may leave an operator in the content while the canvas only
    // measures.
    EXPECT_EQ(measure.ContentStream()->Data(), "");

    // The next document of the same object writes again: measuring belonged to the last one.
    doc.NewDocument();
    doc.AddPage();
    EXPECT_FALSE(doc.GetCanvas().IsMeasureOnly());
    EXPECT_EQ(doc.GetCanvas().ContentStream()->Data(), "/F0 10 Tf\n");
}

// Fonts can be asked for without any page. Names F0, F1 and so on are given in the order of first
// request, and a repeated request returns the same object.
TEST(FontsByName, SameNameSameFontNewNameNextNumber) {
    TPdfDoc doc;
    doc.NewDocument();
    TPdfFont& arial = doc.GetFont("Arial");
    EXPECT_EQ(&doc.GetFont("Arial"), &arial);
    TPdfFont& bold = doc.GetFont("Arial-Bold");
    EXPECT_NE(&bold, &arial);
    EXPECT_EQ(arial.Data()->FindName("Name")->Value(), "F0");
    EXPECT_EQ(bold.Data()->FindName("Name")->Value(), "F1");
    EXPECT_EQ(doc.GetFont("TPdfTimesRoman").Data()->FindName("BaseFont")->Value(), "Times-Roman");
    // Four different calls were made by now for three names; the repeated Arial added nothing to
    // the list.
    EXPECT_EQ(doc.FontList().size(), 3u);
    EXPECT_TRUE(arial.Data()->IsIndirect());
}

TEST(ImagesByName, RegisteredOnceFoundByName) {
    TPdfDoc doc;
    doc.NewDocument();
    doc.AddPage();
    EXPECT_EQ(doc.FindXObject("Logo"), nullptr);
    TPdfXObject& logo = doc.AddImage("Logo", SmallImage());
    EXPECT_EQ(doc.FindXObject("Logo"), &logo);
    // Names are matched with regard to case.
    EXPECT_EQ(doc.FindXObject("logo"), nullptr);
    EXPECT_EQ(logo.ObjectNumber(), 7); // numbered when added, after page, contents and F0
    EXPECT_EQ(logo.Attributes().FindName("Name")->Value(), "Logo");
    EXPECT_EQ(doc.XObjectList()->Count(), 1u);
    // An object that already carries a name is left as registered.
    EXPECT_EQ(&doc.RegisterXObject(logo, "Other"), &logo);
    // The second registration returned the object before using the new name, so no alias came into
    // being.
    EXPECT_EQ(doc.FindXObject("Other"), nullptr);
    const std::string file = SaveToString(doc);
    const std::string length = std::to_string(DeflateZlib(std::string("\xff\x00\x00", 3)).size());
    EXPECT_NE(
        file.find("7 0 obj\r\n<<\r\n/Length " + length + "\r\n/Filter [/FlateDecode ]\r\n/Type /XObject"),
        std::string::npos);
}

TEST(CatalogView, LayoutModeAndViewerPreferences) {
    TPdfDoc doc;
    doc.NewDocument();
    TPdfCatalog& root = doc.GetRoot();
    root.SetPageMode(pmUseOutlines);
    root.SetPageLayout(plTwoColumnLeft);
    root.SetPageMode(pmUseNone); // changed in place, not moved
    root.SetPageLayout(plSinglePage);
    // PageMode still stands ahead of PageLayout although it was set again last: a changed value
    // keeps its place in the dictionary.
    EXPECT_EQ(test::OwnValue(*root.Data()),
              "<<\r\n/Type /Catalog\r\n/Pages 3 0 R\r\n/PageMode /UseNone\r\n/PageLayout /SinglePage\r\n>>");

    // An empty set on a catalog without preferences must not create an empty dictionary.
    root.SetViewerPreference({});
    EXPECT_EQ(root.Data()->Find("ViewerPreferences"), nullptr);
    // HideToolbar is written first below although it is listed second here, so the file does not
    // follow the order of the call.
    root.SetViewerPreference({vpFitWindow, vpHideToolbar});
    root.SetNonFullScreenPageMode(pmUseThumbs);
    TPdfDictionary* preferences = root.Data()->FindDictionary("ViewerPreferences");
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(test::WrittenValue(*preferences),
              "<<\r\n/HideToolbar true\r\n/FitWindow true\r\n/NonFullScreenPageMode /UseThumbs\r\n>>");
    // Full screen is no valid mode for leaving full screen, so passing it removes the entry
    // instead of writing one.
    root.SetNonFullScreenPageMode(pmFullScreen);
    // The new set replaces the old one entirely: HideToolbar and FitWindow vanish. The pointer
    // fetched earlier is still used for the check, so the dictionary must be changed in place.
    root.SetViewerPreference({vpCenterWindow});
    EXPECT_EQ(test::WrittenValue(*preferences), "<<\r\n/CenterWindow true\r\n>>");
}

TEST(CatalogView, OpenActionIsPutAtSaveAndRemovedWhenCleared) {
    TPdfDoc doc;
    doc.NewDocument();
    const TPdfDictionary& page = doc.AddPage();
    auto destination = std::make_unique<TPdfArray>(&doc.Xref());
    // The page is an indirect object, so the array holds it as the reference 4 0 R, while the
    // values added after it are written out directly.
    destination->Add(page);
    destination->Add(std::make_unique<TPdfName>("XYZ"));
    destination->Add(std::make_unique<TPdfNumber>(0));
    destination->Add(std::make_unique<TPdfReal>(842.5));
    destination->Add(std::make_unique<TPdfNull>());
    doc.GetRoot().SetOpenAction(std::move(destination));
    EXPECT_NE(SaveToString(doc).find("/Pages 3 0 R\r\n/OpenAction [4 0 R /XYZ 0 842.5 null ]\r\n>>"),
              std::string::npos);
    EXPECT_NE(SaveToString(doc).find("/OpenAction [4 0 R /XYZ 0 842.5 null ]"), std::string::npos); // kept
    // Passing null clears the action, and the next save must also drop the entry that the earlier
    // saves put into the catalog.
    doc.GetRoot().SetOpenAction(nullptr);
    EXPECT_EQ(SaveToString(doc).find("/OpenAction"), std::string::npos);
}

// Builds a tree with Kapitel and Anhang at the top. Kapitel holds Abschnitt 1 and Abschnitt 2, the
// latter with "tief" below it; Anhang holds A and B and is closed. The outline root shifts the
// numbering by one, so the page is object 5 here, not 4.
TEST(Outlines, CountsLinksAndDestinations) {
    ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
    TPdfDoc doc;
    doc.SetUseOutlines(true);
    doc.NewDocument();
    const TPdfDictionary& page = doc.AddPage();
    TPdfOutlineRoot& root = doc.GetOutlineRoot();
    EXPECT_EQ(root.Data()->ObjectNumber(), 2); // catalog, outline root, then information
    EXPECT_EQ(MessageOf([] { TPdfOutlineEntry::CreateEntry(nullptr); }), "CreateEntry --invalid parent.");

    TPdfOutlineEntry& chapter = TPdfOutlineEntry::CreateEntry(&root, "Kapitel");
    TPdfOutlineEntry& closed = TPdfOutlineEntry::CreateEntry(&root, "Anhang");
    TPdfOutlineEntry::CreateEntry(&chapter, "Abschnitt 1");
    TPdfOutlineEntry& second = TPdfOutlineEntry::CreateEntry(&chapter, "Abschnitt 2");
    TPdfOutlineEntry::CreateEntry(&closed, "A");
    TPdfOutlineEntry::CreateEntry(&closed, "B");
    TPdfOutlineEntry::CreateEntry(&second, "tief");
    // Closing comes after the children were added, so the counts have to follow the state at the
    // save and not that at creation.
    closed.SetOpened(false);
    TPdfDestination fit;
    fit.Page = &page;
    fit.Type = dtFit;
    chapter.SetDest(fit);
    TPdfDestination xyz;
    xyz.Page = &page;
    xyz.Left = 0;
    xyz.Top = 842;
    second.SetDest(xyz); // Zoom left below -100: null

    const std::string file = SaveToString(doc);
    const std::string chapterNumber = std::to_string(chapter.Data()->ObjectNumber());
    const std::string secondNumber = std::to_string(second.Data()->ObjectNumber());
    const std::string closedNumber = std::to_string(closed.Data()->ObjectNumber());
    // Root: Kapitel (3 visible below it) and Anhang (closed, its children hidden).
    EXPECT_EQ(root.VisibleDescendants(), 5);
    // Kapitel, Anhang and the three items below Kapitel give 5; A and B do not count because their
    // parent is closed.
    EXPECT_NE(file.find("/Type /Outlines\r\n/Count 5\r\n/First " + chapterNumber + " 0 R\r\n/Last " +
                        closedNumber + " 0 R\r\n>>"),
              std::string::npos);
    EXPECT_NE(file.find("/Count 3\r\n/Title (Kapitel)\r\n/Dest [5 0 R /Fit ]\r\n"), std::string::npos);
    // A closed item writes the number of its hidden children as a negative value. First follows
    // Title directly because Anhang was given no destination.
    EXPECT_NE(file.find("/Count -2\r\n/Title (Anhang)\r\n/First "), std::string::npos);
    // Only Anhang comes after Kapitel on the same level, so this Prev belongs to it, and its
    // parent is the outline root, object 2.
    EXPECT_NE(file.find("/Prev " + chapterNumber + " 0 R\r\n/Parent 2 0 R\r\n"), std::string::npos);
    EXPECT_NE(file.find("/Title (Abschnitt 2)\r\n/Dest [5 0 R /XYZ 0 842 null ]\r\n"), std::string::npos);
    EXPECT_NE(file.find("/Outlines 2 0 R"), std::string::npos);
    // Abschnitt 2 is open with the single child "tief", hence 1.
    EXPECT_NE(file.find(secondNumber + " 0 obj\r\n<<\r\n/Count 1\r\n"), std::string::npos);
}

} // namespace
} // namespace pdf
