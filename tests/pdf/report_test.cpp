/*
 * Runs whole reports and compares the results with fixed values: page operators, catalog entries,
 * event order and the saved file. A run goes from BeginDocument through PrintPage for each page to
 * EndDocument, which saves, or DiscardDocument, which drops it; most properties can be set only
 * between runs. Positions start as pixels counted from the top left of a page, add up through the
 * nested panels and are turned into PDF points counted from the bottom. The template page used
 * here is 937 by 609, so heights in the expected lines are subtracted from 609.
 */
#include "pdf/report.h"

#include "pdf/labels.h"
#include "pdf/shapes.h"
#include "report_test_support.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_dir.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#ifdef __unix__
#include <unistd.h>
#endif

using namespace pdf;
using testing_support::ScratchDir;
using testing_support::TemplatePage;
using testing_support::WrittenValue;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the CR LF pairs as they are in the file, which the comparisons below depend
// on.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderEntries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // The directory iterator gives no particular order, so the names are sorted to be comparable
    // with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TPRRect& AddRect(TPRControl& parent, const std::string& name, int left, int top) {
    auto& rect = parent.Add<TPRRect>(name);
    rect.SetBounds(left, top, 10, 10);
    return rect;
}

} // namespace

TEST(Report, PageSizeBecomesTheMediaBox) {
    TemplatePage t;
    t.Print();
    EXPECT_EQ(WrittenValue(*t.report.Doc().GetCanvas().GetPage().FindArray("MediaBox")), "[0 0 937 609 ]");
    EXPECT_EQ(t.report.PageCount(), 1);
}

TEST(Report, NestedPanelsHandItemsTheirRectangleInPagePixels) {
    TemplatePage t;
    // The offsets add up level by level: 10 + 5 + 16 = 31 across and 20 + 5 + 24 = 49 down. A
    // panel that passed on its own offset alone would give a different start point.
    auto& outer = t.panel->Add<TPRLayoutPanel>("PRLayoutPanelOuter");
    outer.SetBounds(10, 20, 400, 400);
    auto& inner = outer.Add<TPRLayoutPanel>("PRLayoutPanelInner");
    inner.SetBounds(5, 5, 300, 300);
    AddRect(inner, "PRRect1", 16, 24);
    // Page pixels (31, 49): PDF top edge 609 - 49.
    EXPECT_EQ(t.Print()[1], "31 560 m");
}

TEST(Report, ItemsPrintBeforePanelsAndSkippedItemsPrintNothing) {
    TemplatePage t;
    auto& panel = t.panel->Add<TPRLayoutPanel>("PRLayoutPanelA");
    panel.SetBounds(0, 0, 100, 100);
    // The left edge of each rectangle serves as its mark, so the x value in a "m" line tells which
    // one was drawn. The panel and its rectangle are added first to show that the order of adding
    // does not decide between panels and items.
    AddRect(panel, "PRRect3", 3, 0);
    AddRect(*t.panel, "PRRect1", 1, 0);
    AddRect(*t.panel, "PRRect2", 2, 0).SetPrintable(false);
    AddRect(*t.panel, "PRRect4", 4, 0);

    std::vector<std::string> order;
    for (auto* child : t.panel->Children())
        order.push_back(child->Name());
    // The list holds the items first, in the order they were added, then the panels. The item that
    // is not printable stays in it and is skipped only when printing.
    EXPECT_EQ(order, (std::vector<std::string>{"PRRect1", "PRRect2", "PRRect4", "PRLayoutPanelA"}));

    Lines moves;
    for (const auto& line : t.Print())
        if (line.ends_with(" m")) moves.push_back(line);
    EXPECT_EQ(moves, (Lines{"1 609 m", "4 609 m", "3 609 m"}));
}

TEST(Report, SameTemplateTwiceGivesTwoEqualPages) {
    TemplatePage t;
    auto& label = t.panel->Add<TPRLabel>("PRLabel1");
    label.SetBounds(100, 100, 200, 20);
    label.SetCaption("Seite:");
    AddRect(*t.panel, "PRRect1", 16, 24);
    t.report.BeginDocument();
    t.report.PrintPage(t.page);
    // Kept as a copy, because the canvas moves on when the next page is printed.
    const std::string first = t.report.Doc().GetCanvas().ContentStream()->Data();
    t.report.PrintPage(t.page);
    EXPECT_EQ(t.report.Doc().GetCanvas().ContentStream()->Data(), first);
    EXPECT_EQ(t.report.PageCount(), 2);
    t.report.BeginDocument(); // discards the open run and counts anew
    EXPECT_EQ(t.report.PageCount(), 0);
}

TEST(Report, MarginsOfHalfThePageWidthOrMoreAreIgnored) {
    struct Case {
        int value;
        int expected;
    } cases[] = {{297, 297}, {298, 32}, {-1, 32}, {0, 0}};
    // Half of 596 is 298: 297 is still below it and accepted, 298 is not. A refused value leaves
    // the default of 32 in place, which is why each case uses a fresh page.
    for (const auto& c : cases) {
        TPRPage page("PRPage1"); // 596 wide
        auto& panel = page.Add<TPRLayoutPanel>("PRLayoutPanel1");
        panel.SetAlign(TAlign::alClient);
        page.SetMarginLeft(c.value);
        EXPECT_EQ(page.MarginLeft(), c.expected) << c.value;
        EXPECT_EQ(panel.Left(), c.expected) << "aligned panel follows the margin";
        // The right margin keeps its default of 32, so for 297 the panel is 596 - 297 - 32 = 267
        // wide.
        EXPECT_EQ(panel.Width(), 596 - c.expected - 32);
    }
    TPRPage page("PRPage2");
    auto& loose = page.Add<TPRLayoutPanel>("PRLayoutPanel2");
    loose.SetBounds(0, 0, 596, 842);
    page.SetMarginTop(100);
    EXPECT_EQ(loose.BoundsRect(), (TRect{0, 0, 596, 842})) << "panels without alignment stay";
}

TEST(Report, NonFullScreenPageModeFullScreenIsStoredAsUseNone) {
    TPReport report;
    report.SetNonFullScreenPageMode(pmFullScreen);
    EXPECT_EQ(report.NonFullScreenPageMode(), pmUseNone);
    report.BeginDocument();
    // The stored value is the default, so no preferences dictionary is written for it at all.
    EXPECT_EQ(report.Doc().GetRoot().Data()->Find("ViewerPreferences"), nullptr);
    report.DiscardDocument();

    // The run was discarded just before because this property is refused while a document is open.
    report.SetNonFullScreenPageMode(pmUseOutlines);
    report.BeginDocument();
    auto* preferences = report.Doc().GetRoot().Data()->FindDictionary("ViewerPreferences");
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->FindName("NonFullScreenPageMode")->Value(), "UseOutlines");
}

TEST(Report, OutlineRootOnlyForARunWithOutlines) {
    TPReport report;
    report.BeginDocument();
    EXPECT_EQ(report.OutlineRoot(), nullptr);
    EXPECT_EQ(report.Doc().GetRoot().Data()->Find("Outlines"), nullptr);
    report.DiscardDocument();
    report.SetUseOutlines(true);
    report.BeginDocument();
    ASSERT_NE(report.OutlineRoot(), nullptr);
    // Compares addresses: the catalog has to lead to the very object the report hands out, or
    // entries added through it would not reach the file.
    EXPECT_EQ(report.Doc().GetRoot().Data()->FindDictionary("Outlines"), report.OutlineRoot()->Root().Data());
    report.DiscardDocument();
    // The root belongs to the document, so the report gives null once the document is gone; a
    // pointer kept from before must not be used any more.
    EXPECT_EQ(report.OutlineRoot(), nullptr);
}

TEST(Report, PropertiesAreRefusedWhileADocumentIsOpen) {
    TPReport report;
    report.SetAuthor("Alt");
    report.BeginDocument();
    // The setters are wrapped in functions so one loop can call them all. The messages are
    // compared exactly, including the spelling SetKeyWords, which differs from the method's name.
    struct Case {
        std::function<void()> set;
        const char* message;
    } cases[] = {
        {[&] { report.SetAuthor("Neu"); }, "SetAuthor --invalid operation."},
        {[&] { report.SetCreationDate({}); }, "SetCreationDate --invalid operation."},
        {[&] { report.SetCreator("x"); }, "SetCreator --invalid operation."},
        {[&] { report.SetKeywords("x"); }, "SetKeyWords --invalid operation."},
        {[&] { report.SetModDate({}); }, "SetModDate --invalid operation."},
        {[&] { report.SetSubject("x"); }, "SetSubject --invalid operation."},
        {[&] { report.SetTitle("x"); }, "SetTitle --invalid operation."},
        {[&] { report.SetPageLayout(plOneColumn); }, "SetPageLayout --invalid operation."},
        {[&] { report.SetPageMode(pmUseThumbs); }, "SetPageMode --invalid operation."},
        {[&] { report.SetNonFullScreenPageMode(pmUseThumbs); },
         "SetNonFullScreenPageMode --invalid operation."},
        {[&] { report.SetUseOutlines(true); }, "SetUseOutlines --invalid operation."},
        {[&] { report.SetViewerPreference({vpFitWindow}); }, "SetViewerPreference --invalid operation."},
    };
    for (const auto& c : cases) {
        try {
            c.set();
            ADD_FAILURE() << c.message << " not refused";
        } catch (const EPdfInvalidOperation& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A refused setter must leave the old value untouched, so a sample of the properties is read
    // back.
    EXPECT_EQ(report.Author(), "Alt");
    EXPECT_EQ(report.PageLayout(), plSinglePage);
    EXPECT_FALSE(report.UseOutlines());
    EXPECT_TRUE(report.ViewerPreference().Empty());
    report.SetFileName("anders.pdf"); // these two stay open to change
    report.SetCompressionMethod(cmFlateDecode);
    EXPECT_EQ(report.FileName(), "anders.pdf");

    // With no document open, ending the run is refused with a message of its own and nothing is
    // saved.
    report.DiscardDocument();
    try {
        report.EndDocument();
        ADD_FAILURE() << "EndDocument without document";
    } catch (const EPdfInvalidOperation& e) {
        EXPECT_STREQ(e.what(), "document is null..");
    }
}

TEST(Report, NestingRulesRefuseWithTheirMessages) {
    TPRPage page("PRPage1");
    auto& panel = page.Add<TPRLayoutPanel>("PRLayoutPanel1");
    auto& label = panel.Add<TPRLabel>("PRLabel1");
    // A panel that belongs to no page, used at the end to show that panels can be nested before
    // they are placed anywhere.
    TPRLayoutPanel loosePanel("PRLayoutPanel9");
    // A page takes panels but no items, and a label takes nothing. In the second kind of message
    // the parent's class name changes, while TPRPage stands there even when a panel was being
    // placed.
    struct Case {
        std::function<void()> place;
        const char* message;
    } cases[] = {
        {[&] { page.Add<TPRLabel>("PRLabel2"); }, "this component must set on TPRPanel"},
        {[&] { label.Add<TPRRect>("PRRect1"); }, "this component must set on TPRPanel"},
        {[&] { label.Add<TPRLayoutPanel>("PRLayoutPanel2"); }, "TPRPage can not set on TPRLabel"},
        {[&] { label.Add<TPRGridPanel>("PRGridPanel1"); }, "TPRPage can not set on TPRLabel"},
        {[&] { panel.Add<TPRPage>("PRPage2"); }, "TPRPage can not set on TPRLayoutPanel"},
    };
    for (const auto& c : cases) {
        try {
            c.place();
            ADD_FAILURE() << c.message << " not refused";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The refused components are not left among the children: the page still has its one panel and
    // the label has none.
    EXPECT_EQ(page.Children().size(), 1u);
    EXPECT_EQ(label.Children().size(), 0u);
    // Panels go on panels and pages.
    EXPECT_NO_THROW(panel.Add<TPRGridPanel>("PRGridPanel2"));
    EXPECT_NO_THROW(loosePanel.Add<TPRLayoutPanel>("PRLayoutPanel3"));
}

TEST(Report, GridPrintsItsChildPanelOnceInEveryCell) {
    // The horizontal direction runs through the columns of a row before going to the next row; the
    // vertical one goes down a column first. The pairs are column, row.
    struct Case {
        TPrintDirection direction;
        std::vector<std::pair<int, int>> cells;
    } cases[] = {
        {TPrintDirection::pdHorz, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {TPrintDirection::pdVert, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
    };
    for (const auto& c : cases) {
        TemplatePage t;
        auto& grid = t.panel->Add<TPRGridPanel>("PRGridPanel1");
        grid.SetBounds(10, 20, 300, 100);
        grid.SetColCount(3);
        grid.SetRowCount(2);
        grid.SetPrintDirection(c.direction);
        // Adding to the grid puts the item on its inner child panel, which has the size of one
        // cell: 300 / 3 = 100 wide and 100 / 2 = 50 high.
        auto& rect = AddRect(grid, "PRRect1", 0, 0);
        EXPECT_EQ(rect.Parent(), &grid.ChildPanel()) << "placed on the child panel";
        EXPECT_EQ(grid.ChildPanel().BoundsRect(), (TRect{0, 0, 100, 50}));

        std::vector<std::pair<int, int>> cells;
        std::vector<TRect> rects;
        // Called for each cell before its content is printed; the rectangle comes in page pixels,
        // so the grid's own offset of (10, 20) is already included.
        grid.BeforePrintChild = [&](TPRPanel&, TPRCanvas&, int col, int row, const TRect& cell) {
            cells.emplace_back(col, row);
            rects.push_back(cell);
        };
        t.Print();
        EXPECT_EQ(cells, c.cells);
        for (size_t i = 0; i < cells.size(); ++i) {
            // For column 2, row 1 this gives x = 10 + 200 = 210 and y = 20 + 50 = 70.
            const int x = 10 + cells[i].first * 100;
            const int y = 20 + cells[i].second * 50;
            EXPECT_EQ(rects[i], (TRect{x, y, x + 100, y + 50}));
        }
    }

    // The limit on the counts comes from the size of a cell, which may not fall below 10: 31
    // columns in 300 would be under 9.7 wide and 11 rows in 100 about 9.1 high. Zero is refused as
    // well, as there would be nothing to divide by.
    TPRGridPanel grid("PRGridPanel2");
    grid.SetBounds(0, 0, 300, 100);
    // The pair type is spelled out for the first entry because a lambda in bare braces gives the
    // compiler no type to deduce the list from.
    for (auto [set, message] :
         {std::pair<std::function<void()>, const char*>{[&] { grid.SetColCount(0); }, "invalid colcount"},
          {[&] { grid.SetColCount(31); }, "invalid colcount"},
          {[&] { grid.SetRowCount(11); }, "invalid rowcount"}}) {
        try {
            set();
            ADD_FAILURE() << message << " not refused";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    EXPECT_NO_THROW(grid.SetColCount(30)); // cells exactly 10 wide
}

TEST(Report, EndDocumentWritesTheFileAndClosesTheRun) {
    const ScratchDir scratch;
    const fs::path dir = scratch.Path();
    TemplatePage t;
    AddRect(*t.panel, "PRRect1", 16, 24);
    t.report.SetFileName(dir / "doku.pdf");
    // Print begins the document and prints the page but does not save; the file is written by
    // EndDocument.
    t.Print();
    t.report.EndDocument();
    EXPECT_FALSE(t.report.HasDocument());
    const std::string bytes = ReadFile(dir / "doku.pdf");
    EXPECT_TRUE(bytes.starts_with("%PDF-1.2 \r\n"));
    EXPECT_TRUE(bytes.ends_with("%%EOF\r\n"));
    // The target is the one entry in the folder, so the temporary file of the save is gone.
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"doku.pdf"});
}

#ifdef __unix__
// A failure while writing (here: the file size limit, as a full disk would) leaves the earlier
// file as it was and no partial file behind; the run stays open for another try.
TEST(Report, FailedWriteKeepsTheEarlierFile) {
    const ScratchDir scratch;
    const fs::path dir = scratch.Path();
    const fs::path target = dir / "doku.pdf";
    const std::string earlier = "earlier document";
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the report works on it.
    std::ofstream(target, std::ios::binary) << earlier;

    TemplatePage t;
    // Many rectangles give the page enough content for the save to run into the limit while it is
    // writing.
    for (int i = 0; i < 400; ++i)
        AddRect(*t.panel, "PRRect" + std::to_string(i), i, i);
    t.report.SetFileName(target);
    t.Print();

    {
        // The limit holds until the end of this block, so the reads and the second save below are
        // not affected by it.
        testing_support::FileSizeLimit limit;
        EXPECT_ANY_THROW(t.report.EndDocument());
    }

    EXPECT_EQ(ReadFile(target), earlier);
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"doku.pdf"});
    EXPECT_TRUE(t.report.HasDocument());
    // The failed save must not have used up the document: the same run is written again without
    // printing anew.
    t.report.EndDocument(); // the limit lifted, the same run saves
    EXPECT_TRUE(ReadFile(target).starts_with("%PDF-1.2"));
}

// The temporary file beside the target cannot be created in a read-only folder.
TEST(Report, SaveIntoAReadOnlyFolderKeepsTheEarlierFile) {
    // File permissions do not stop root, so the save would succeed and the test would fail for no
    // reason in the code.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const ScratchDir scratch;
    const fs::path dir = scratch.Path();
    const fs::path target = dir / "doku.pdf";
    std::ofstream(target, std::ios::binary) << "earlier document";
    // Without the write permission no entry can be created, while the execute permission keeps the
    // files inside reachable.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);

    TemplatePage t;
    t.report.SetFileName(target);
    t.Print();
    EXPECT_ANY_THROW(t.report.EndDocument());
    // EXPECT does not end the test on a failure, so this line is reached either way. The folder
    // has to be writable again before anything in it can be removed.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(target), "earlier document");
    EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"doku.pdf"});
}
#endif

TEST(Report, SavedRunOpensWithCatalogAndInformationInOrder) {
    // Fixes both dates, as otherwise each run would give other bytes. It stays set until after
    // EndDocument because the modification date is stamped during the save.
    qputenv("SOURCE_DATE_EPOCH", "1700000000");
    const ScratchDir scratch;
    const fs::path dir = scratch.Path();
    TPReport report;
    EXPECT_EQ(report.FileName(), "default.pdf");
    report.SetFileName(dir / "doku.pdf");
    report.SetAuthor("M. Muster");
    report.SetCreator("Velmora");
    report.SetKeywords("BMA");
    report.SetSubject("Anlage");
    report.SetTitle("Doku");
    TPRPage page("PRPage1");
    report.BeginDocument();
    report.PrintPage(page);
    report.EndDocument();
    qunsetenv("SOURCE_DATE_EPOCH");
    // The information dictionary in the order the run fills it, the stamp of the save last.
    const std::string head = "%PDF-1.2 \r\n"
                             "1 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 3 0 R\r\n/PageMode /UseNone\r\n"
                             "/PageLayout /SinglePage\r\n>>\r\nendobj\r\n"
                             "2 0 obj\r\n<<\r\n/Producer (Velmora PDF version 0.9)\r\n/Author (M. Muster)\r\n"
                             "/CreationDate (D:20231114221320)\r\n/Creator (Velmora)\r\n/Keywords (BMA)\r\n"
                             "/Subject (Anlage)\r\n/Title (Doku)\r\n/ModDate (D:20231114221320)\r\n"
                             ">>\r\nendobj\r\n";
    // Only the first bytes are compared, as many as the expected text has; what follows them is
    // not part of this test.
    EXPECT_EQ(ReadFile(dir / "doku.pdf").substr(0, head.size()), head);
}

TEST(Report, PrintEventsSurroundWhatTheyBelongTo) {
    // Stands in for an item and notes the rectangle it is given instead of drawing. The log is
    // held by reference, so it has to be declared before the template that ends up owning the
    // recorder and must outlive it.
    struct Recorder : TPRItem {
        std::vector<std::string>& log;
        Recorder(std::vector<std::string>& log) : TPRItem("PRItem1"), log(log) {}
        void Print(TPRCanvas&, const TRect& rect) override {
            log.push_back("item " + std::to_string(rect.Left) + "," + std::to_string(rect.Top));
        }
    };
    std::vector<std::string> log;
    TemplatePage t;
    t.page.OnPrintPage = [&](TPRPage& sender, TPRCanvas&) { log.push_back("page " + sender.Name()); };
    t.panel->BeforePrint = [&](TPRPanel&, TPRCanvas&, const TRect&) { log.push_back("before"); };
    t.panel->AfterPrint = [&](TPRPanel&, TPRCanvas&, const TRect&) { log.push_back("after"); };
    // Insert takes over an object that is already built and returns it, whereas Add constructs one
    // from a name; the recorder needs the log as its argument.
    t.panel->Insert(std::make_unique<Recorder>(log)).SetBounds(16, 24, 10, 10);
    t.Print();
    // The page event comes first, then the panel's own events enclose its items, so a handler can
    // still change an item before it is printed.
    EXPECT_EQ(log, (std::vector<std::string>{"page PRPageTest", "before", "item 16,24", "after"}));
}
