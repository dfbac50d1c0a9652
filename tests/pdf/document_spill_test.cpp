// Documents whose finished pages wait in a scratch file until the save: the file has the very
// bytes (objects, offsets, cross-reference) of the same document held in memory, outside readers
// accept it, and a failure on the way leaves the target as it was.
#include "pdf/document.h"
#include "pdf/image.h"
#include "pdf/image_deflate_pool.h"
#include "pdf/link_annotation.h"
#include "pdf/outlines.h"
#include "pdf/report.h"
#include "pdf/report_page.h"
#include "pdf/xref.h"
#include "tests/support/file_bytes.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_dir.h"
#include "writer_test_support.h"

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace pdf {
namespace {

namespace fs = std::filesystem;
using test::CommandResult;
using test::RunCommand;
using testing_support::ScratchDir;

QImage Picture(int seed) {
    QImage picture(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 11 + seed * 7) & 255, (y * 13 + seed) & 255, (seed * 29) & 255));
    return picture;
}

struct Form {
    const char* name;
    TPdfCompressionMethod compression;
    bool pool;                      // pictures compressed on workers, written once their bytes are ready
    bool outlines;                  // items made during the run that point back at earlier pages
    bool contentCompressed = false; // each page's content compressed as it is finished
};

// Pages with text, a picture of their own and a logo added on the first page and drawn on every
// one; with outlines, an item for every page added when the page after it is begun.
void DrawPages(TPdfDoc& doc, const Form& form, int pages) {
    doc.SetCompressionMethod(form.compression);
    doc.SetUseOutlines(form.outlines);
    std::optional<ImageDeflatePool> pool;
    if (form.pool) pool.emplace(2, 0);
    doc.NewDocument();
    const TPdfDictionary* before = nullptr;
    for (int i = 0; i < pages; ++i) {
        TPdfDictionary& current = doc.AddPage();
        if (before != nullptr) {
            TPdfOutlineEntry& item =
                TPdfOutlineEntry::CreateEntry(&doc.GetOutlineRoot(), "Seite " + std::to_string(i));
            TPdfDestination fit;
            fit.Page = before;
            fit.Type = dtFit;
            item.SetDest(fit);
        }
        if (form.outlines) before = &current;
        if (i == 0) doc.AddImage("Logo", CreatePdfImage(Picture(1000), "Pdf-Bitmap"));
        const std::string own = "Bild" + std::to_string(i);
        doc.AddImage(own, CreatePdfImage(Picture(i), "Pdf-Bitmap"));
        TPdfCanvas& canvas = doc.GetCanvas();
        canvas.SetFont("Arial", 10);
        canvas.TextInRect(PdfRectangle(50, 700, 500, 680), "Seite " + std::to_string(i + 1), 0, false);
        canvas.DrawXObject(50, 600, 48, 32, "Logo");
        canvas.DrawXObject(120, 600, 48, 32, own);
        if (form.contentCompressed) CompressPageContent(current);
    }
}

TPdfDictionary& PageOf(const TPdfDoc& doc, int index) {
    return dynamic_cast<TPdfDictionary&>(*doc.CurrentPages()->FindArray("Kids")->Items(std::size_t(index)));
}

// Annotations come when every page is drawn, onto pages long finished.
void LinkPages(TPdfDoc& doc, int from, int to) {
    TPdfDestination target;
    target.Page = &PageOf(doc, to);
    target.Type = dtFit;
    AddLink(doc, PageOf(doc, from), 10, 10, 200, 40, target);
}

std::string Saved(TPdfDoc& doc) {
    std::string bytes;
    StringOutputStream out(bytes);
    doc.SaveToStream(out);
    return bytes;
}

class SpilledDocument : public ::testing::TestWithParam<Form> {};

TEST_P(SpilledDocument, SavesTheBytesOfTheDocumentHeldInMemory) {
    // Both documents stamped with one instant, however slowly they are drawn.
    test::ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
    const ScratchDir scratch;
    TPdfDoc held;
    DrawPages(held, GetParam(), 30);
    TPdfDoc spilled;
    spilled.SetSpillBeside(scratch.Path() / "doku.pdf");
    DrawPages(spilled, GetParam(), 30);
    for (TPdfDoc* doc : {&held, &spilled}) {
        LinkPages(*doc, 0, 29);
        LinkPages(*doc, 0, 12);
        LinkPages(*doc, 17, 3);
        // Enough for a cross-reference table of several pieces, and pages whose links do not
        // come one after the other.
        for (int k = 0; k < 2500; ++k)
            LinkPages(*doc, (k / 7) % 30, (k * 11) % 30);
    }
    EXPECT_EQ(Saved(spilled), Saved(held));
    // A second save of the same run (as after a failed one) copies the spilled objects again.
    EXPECT_EQ(Saved(spilled), Saved(held));
}

TEST_P(SpilledDocument, FinishedContentLeavesMemoryAndImagesStillDraw) {
    const ScratchDir scratch;
    TPdfDoc doc;
    doc.SetSpillBeside(scratch.Path() / "doku.pdf");
    DrawPages(doc, GetParam(), 5);
    const TPdfArray* kids = doc.CurrentPages()->FindArray("Kids");
    ASSERT_EQ(kids->Count(), 5u);
    // The pages themselves stay (links and outlines still point at them); what they drew goes.
    const auto* first = dynamic_cast<TPdfDictionary*>(kids->Items(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FindStream("Contents"), nullptr);
    const auto* last = dynamic_cast<TPdfDictionary*>(kids->Items(4));
    EXPECT_NE(last->FindStream("Contents"), nullptr) << "the page being drawn keeps its content";
    TPdfXObject* logo = doc.FindXObject("Logo");
    ASSERT_NE(logo, nullptr);
    if (!GetParam().pool) {
        EXPECT_LE(logo->Data().capacity(), std::string().capacity()) << "the bytes are given back";
    }
    doc.AddPage();
    EXPECT_NO_THROW(doc.GetCanvas().DrawXObject(10, 10, 48, 32, "Logo"));
    EXPECT_NE(test::Content(doc.GetCanvas()).find("/Logo Do"), std::string::npos);
    EXPECT_NE(PageResource(doc.GetCanvas().GetPage(), "XObject")->Find("Logo"), nullptr);
}

// One document held in memory and one spilled, stamped alike: both must save the same bytes.
class SpilledDocumentLimits : public ::testing::Test {
protected:
    SpilledDocumentLimits() { spilled.SetSpillBeside(scratch.Path() / "doku.pdf"); }
    test::ScopedEnv epoch{"SOURCE_DATE_EPOCH", "1700000000"};
    const ScratchDir scratch;
    TPdfDoc held;
    TPdfDoc spilled;
};

TEST_F(SpilledDocumentLimits, AnObjectTooLargeForItsEntryStaysInMemoryAndSavesTheSameBytes) {
    std::int32_t number = 0;
    for (TPdfDoc* doc : {&held, &spilled}) {
        doc->NewDocument();
        doc->AddPage();
        auto& large = doc->Xref().Register(std::make_unique<TPdfStream>(&doc->Xref()));
        large.Data().assign(std::size_t(17) << 20, 'x');
        number = large.ObjectNumber();
        doc->Finish(large);
        doc->AddPage();
    }
    EXPECT_NE(spilled.Xref().ObjectByNumber(number), nullptr)
        << "kept, as its entry cannot say where it waits";
    EXPECT_EQ(Saved(spilled), Saved(held));
}

TEST_F(SpilledDocumentLimits, APageTooLargeForItsEntryStaysInMemoryAndTakesItsLinks) {
    for (TPdfDoc* doc : {&held, &spilled}) {
        doc->NewDocument();
        doc->AddPage().PutText("Gross", std::string(std::size_t(17) << 20, 'x'));
        doc->AddPage();
        doc->AddPage();
        LinkPages(*doc, 0, 2);
        LinkPages(*doc, 1, 0);
    }
    EXPECT_EQ(Saved(spilled), Saved(held));
}

TEST(SpilledDocumentPages, EachPageTellsItsHeightAlsoOnceItIsInTheSpill) {
    const ScratchDir scratch;
    TPdfDoc doc;
    doc.SetSpillBeside(scratch.Path() / "doku.pdf");
    doc.NewDocument();
    const std::vector<int> heights{842, 609, 842, 1191};
    for (const int height : heights) {
        doc.AddPage();
        doc.GetCanvas().SetPageHeight(height);
    }
    EXPECT_EQ(PageOf(doc, 0).ItemCount(), 0u) << "the first page is in the spill";
    for (size_t i = 0; i < heights.size(); ++i)
        EXPECT_EQ(doc.PageHeight(i), heights[i]) << i;
    EXPECT_EQ(doc.PageHeight(heights.size()), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, SpilledDocument,
                         ::testing::Values(Form{"Plain", cmNone, false, false},
                                           Form{"Compressed", cmFlateDecode, false, false},
                                           Form{"PicturesOnWorkers", cmNone, true, false},
                                           Form{"WithOutlines", cmFlateDecode, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a pool, the pages' content goes to its workers, and each page waits in memory until its
// bytes are there; they are the bytes of content compressed at once, on the caller's thread.
TEST(SpilledDocumentContent, CompressedOnWorkersSavesTheBytesOfContentCompressedAtOnce) {
    test::ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
    const ScratchDir scratch;
    TPdfDoc atOnce;
    DrawPages(atOnce, Form{"", cmNone, false, false, true}, 30);
    TPdfDoc onWorkers;
    onWorkers.SetSpillBeside(scratch.Path() / "doku.pdf");
    DrawPages(onWorkers, Form{"", cmNone, true, false, true}, 30);
    for (TPdfDoc* doc : {&atOnce, &onWorkers})
        LinkPages(*doc, 0, 29);
    const std::string bytes = Saved(atOnce);
    EXPECT_EQ(Saved(onWorkers), bytes);
    EXPECT_EQ(Saved(onWorkers), bytes) << "saved again";
    EXPECT_NE(bytes.find("/FlateDecode"), std::string::npos);
}

#ifdef __unix__

// What qpdf says of the file and what a reader makes of its offsets: every object is found where
// the table says, and every page's text is read back.
TEST(SpilledDocumentReaders, QpdfAcceptsItAndEveryPageReads) {
    if (RunCommand("command -v qpdf && command -v pdftotext").status != 0)
        GTEST_SKIP() << "qpdf and pdftotext are needed";
    const ScratchDir scratch;
    const fs::path file = scratch.Path() / "gestreamt.pdf";
    TPdfDoc doc;
    doc.SetSpillBeside(scratch.Path() / "doku.pdf");
    DrawPages(doc, Form{"", cmFlateDecode, true, true}, 40);
    LinkPages(doc, 0, 39);
    {
        std::ofstream out(file, std::ios::binary);
        StdOutputStream stream(out);
        doc.SaveToStream(stream);
    }
    const CommandResult check = RunCommand("qpdf --check \"" + file.string() + "\"");
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_NE(check.output.find("No syntax or stream encoding errors found"), std::string::npos)
        << check.output;
    EXPECT_EQ(check.output.find("WARNING"), std::string::npos) << check.output;
    // qpdf rebuilds a table it finds wrong and says so; --show-xref lists the one in the file.
    const CommandResult xref = RunCommand("qpdf --show-xref \"" + file.string() + "\"");
    EXPECT_EQ(xref.output.find("reconstruct"), std::string::npos) << xref.output;
    const CommandResult text = RunCommand("pdftotext \"" + file.string() + "\" -");
    for (int i = 1; i <= 40; ++i)
        EXPECT_NE(text.output.find("Seite " + std::to_string(i) + "\n"), std::string::npos) << i;
}

// The spill lives beside the target without a name: nothing of it shows in the folder, during
// the run or after a failure, and a failed run leaves the earlier file as it was.
TEST(SpilledReport, FailureMidRunLeavesTheTargetAndTheFolderAsTheyWere) {
    const ScratchDir scratch;
    const fs::path target = scratch.Path() / "doku.pdf";
    std::ofstream(target, std::ios::binary) << "earlier document";
    TPRPage page("PRPageTest");
    page.SetBounds(0, 0, 937, 609);
    TPReport report;
    report.SetFileName(target);
    report.BeginDocument();
    {
        // Room for a few pages only: the spill's write fails while the run goes on.
        testing_support::FileSizeLimit limit(200 * 1024);
        EXPECT_ANY_THROW({
            for (int i = 0; i < 2000; ++i) {
                report.PrintPage(page);
                report.Doc().AddImage("Bild" + std::to_string(i), CreatePdfImage(Picture(i), "Pdf-Bitmap"));
                report.Doc().GetCanvas().DrawXObject(0, 0, 240, 160, "Bild" + std::to_string(i));
            }
        });
    }
    report.DiscardDocument();
    EXPECT_EQ(testing_support::Bytes(target), "earlier document");
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(scratch.Path()))
        entries.push_back(entry.path().filename().string());
    EXPECT_EQ(entries, std::vector<std::string>{"doku.pdf"});
}
#endif

} // namespace
} // namespace pdf
