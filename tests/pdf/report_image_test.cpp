/*
 * Prints pictures through a report page and checks what arrives in the document. Two things are
 * observed: the drawing operators of the page, where "/Name Do" tells which image is used, and the
 * document's XObject list, whose count tells how often a picture was embedded. The naming tests
 * build on the number appended to the component's name, which runs from 0 to 65535 and can be
 * fixed through SOURCE_DATE_EPOCH. The remaining tests cover placement, an empty picture and the
 * files a component accepts.
 */
#include "pdf/report_image.h"

#include "pdf/image.h"

#include "platform/errors.h"
#include "report_test_support.h"
#include "tests/support/scratch_dir.h"

#include <QImage>
#include <QtGlobal>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace pdf;
using testing_support::TemplatePage;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

QImage Picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 30, 40));
    return image;
}

// The panel owns the component; the returned reference lets a test change it before printing. The
// bounds of 40 by 60 at (100, 50) are the numbers that the placement test finds again in its
// operators.
TPRImage& AddImage(TemplatePage& t, const QImage& picture) {
    auto& image = t.panel->Add<TPRImage>("PRImage1");
    image.SetBounds(100, 50, 40, 60);
    image.SetPicture(picture);
    return image;
}

// The image names the printed pages use, in page order.
std::vector<std::string> PrintTenPages(TemplatePage& t) {
    // Begins a new document itself, so calling it twice on one template gives two separate runs.
    std::vector<std::string> names;
    t.report.BeginDocument();
    for (int i = 0; i < 10; ++i) {
        t.report.PrintPage(t.page);
        // Cuts the slash in front and " Do" behind: "/PRImage1 Do" has 12 characters, and 12 - 4 =
        // 8 of them from index 1 give "PRImage1".
        for (const auto& line : t.Written())
            if (line.ends_with(" Do")) names.push_back(line.substr(1, line.size() - 4));
    }
    return names;
}

// Keeps the variable set for the lifetime of the object and clears it even when a failed assert
// leaves the test early. It has to be created before the component whose numbering it should fix.
struct FixedSeed {
    FixedSeed() { qputenv("SOURCE_DATE_EPOCH", "1700000000"); }
    ~FixedSeed() { qunsetenv("SOURCE_DATE_EPOCH"); }
};

} // namespace

TEST(ReportImage, SharedImageIsEmbeddedOncePerDocument) {
    TemplatePage t;
    AddImage(t, Picture(8, 8)).SetSharedImage(true);
    const auto names = PrintTenPages(t);
    // A shared image is drawn under the component's plain name, without a number, on all ten
    // pages.
    EXPECT_EQ(names, std::vector<std::string>(10, "PRImage1"));
    EXPECT_EQ(t.report.Doc().XObjectList()->Count(), 1u);
}

TEST(ReportImage, OwnImageIsEmbeddedAtEveryPrintUnderANewName) {
    TemplatePage t;
    AddImage(t, Picture(8, 8)).SetSharedImage(false);
    const auto names = PrintTenPages(t);
    ASSERT_EQ(names.size(), 10u);
    // The set drops repeated names, so ten entries left in it mean ten different names.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 10u);
    for (const auto& name : names) {
        ASSERT_TRUE(name.starts_with("PRImage1")) << name;
        // "PRImage1" has 8 characters, so the number starts at index 8. The prefix is asserted
        // first because stoi throws on text without digits.
        const int n = std::stoi(name.substr(8));
        EXPECT_TRUE(n >= 0 && n <= 65535) << name;
    }
    EXPECT_EQ(t.report.Doc().XObjectList()->Count(), 10u);
}

// With ReusePictures an own image is written once per picture and form, and a picture handed to
// the component again (shared, not copied) is drawn from it; another picture, a copy with other
// pixels or the same picture in another form is written anew.
TEST(ReportImage, ReusedPicturesAreWrittenOncePerPictureAndForm) {
    TemplatePage t;
    t.report.SetReusePictures(true);
    // The second picture has the same size and format and differs only in its pixels, so size
    // alone cannot tell the two apart.
    const QImage rot = Picture(8, 8), blau = [] {
        QImage b = Picture(8, 8);
        b.fill(qRgb(0, 0, 200));
        return b;
    }();
    auto& image = AddImage(t, rot);
    image.SetSharedImage(false);
    t.report.BeginDocument();
    std::vector<std::string> names;
    // The picture is set anew before each page, even if it is the one already shown, because reuse
    // has to be recognised from the picture handed in and not from the component being left alone.
    const auto print = [&](const QImage& picture, PictureConversion form = nullptr) {
        image.SetPicture(picture, form);
        t.report.PrintPage(t.page);
        for (const auto& line : t.Written())
            if (line.ends_with(" Do")) names.push_back(line.substr(1, line.size() - 4));
    };
    print(rot);
    print(blau);
    print(rot);
    print(blau);
    // Same picture, but converted to grey when embedded: the conversion is part of what identifies
    // an embedded image, so this may not fall back on the first one.
    print(rot, [](const QImage& p) { return p.convertToFormat(QImage::Format_Grayscale8); });
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(names[2], names[0]);
    EXPECT_EQ(names[3], names[1]);
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[4], names[0]);
    // Five prints leave three images: the red one, the blue one and the red one in grey.
    EXPECT_EQ(t.report.Doc().XObjectList()->Count(), 3u);

    // A new document starts with none written.
    t.report.DiscardDocument();
    // Names from the discarded document must not be carried over, since their images do not exist
    // in the next one.
    names.clear();
    t.report.BeginDocument();
    print(rot);
    EXPECT_EQ(t.report.Doc().XObjectList()->Count(), 1u);
}

TEST(ReportImage, TakenNamesAreSkippedInOrderFromAFixedStart) {
    FixedSeed fixed;
    std::string first;
    {
        // A first run in its own scope finds out the starting number; the template is gone before
        // the second one is built, so nothing but the fixed seed can carry the number over.
        TemplatePage t;
        AddImage(t, Picture(4, 4)).SetSharedImage(false);
        first = PrintTenPages(t).front();
    }
    const int n = std::stoi(first.substr(8));
    TemplatePage t;
    AddImage(t, Picture(4, 4)).SetSharedImage(false);
    t.report.BeginDocument();
    // Under SOURCE_DATE_EPOCH a new component starts from the same number; when that name and
    // the next are taken, the one after follows.
    auto taken = [](int k) { return "PRImage1" + std::to_string(k % 65536); };
    // Occupies the starting name and its successor. The helper wraps at 65536, so the test also
    // holds when the start lies at the upper end: after 65535 comes 0.
    t.report.Doc().AddImage(taken(n), CreatePdfImage(Picture(1, 1), "Pdf-Bitmap"));
    t.report.Doc().AddImage(taken(n + 1), CreatePdfImage(Picture(1, 1), "Pdf-Bitmap"));
    t.report.PrintPage(t.page);
    // Index 2 is the line after "q" and the "cm" matrix. This relies on the default placement
    // being the stretched one; a clipped picture has three more lines in front.
    EXPECT_EQ(t.Written()[2], "/" + taken(n + 2) + " Do");
}

TEST(ReportImage, FixedSeedGivesTheSameNamesInEveryDocumentOfOneComponent) {
    FixedSeed fixed;
    TemplatePage t;
    AddImage(t, Picture(4, 4)).SetSharedImage(false);
    // A window keeps its templates between runs; each run must name its images alike.
    const auto firstRun = PrintTenPages(t);
    const auto secondRun = PrintTenPages(t);
    EXPECT_EQ(firstRun, secondRun);
}

TEST(ReportImage, AllNamesTakenEndsThePrint) {
    TemplatePage t;
    AddImage(t, Picture(4, 4)).SetSharedImage(false);
    t.report.BeginDocument();
    // Takes all 65536 numbers, so wherever the search starts it finds none free. The images carry
    // just the two type entries and no pixels, which keeps filling the list cheap.
    for (int n = 0; n <= 65535; ++n) {
        auto taken = std::make_unique<TPdfImage>();
        taken->Attributes().PutName("Type", "XObject");
        taken->Attributes().PutName("Subtype", "Image");
        t.report.Doc().AddImage("PRImage1" + std::to_string(n), std::move(taken));
    }
    try {
        t.report.PrintPage(t.page);
        ADD_FAILURE() << "printed without a free name";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "image count over max value..");
    }
}

TEST(ReportImage, PlacementStretchedOrClippedAtItsOwnSize) {
    struct Case {
        bool stretch;
        QImage picture;
        Lines expected;
    } cases[] = {
        {true, Picture(80, 90), {"q", "40 0 0 60 100 499 cm", "/PRImage1 Do", "Q"}},
        // Top left at the item's top left (609 - 50), cut at its right and bottom edges.
        {false,
         Picture(80, 90),
         {"q", "100 499 40 60 re", "W", "n", "80 0 0 90 100 469 cm", "/PRImage1 Do", "Q"}},
        {false,
         Picture(20, 30),
         {"q", "100 499 40 60 re", "W", "n", "20 0 0 30 100 529 cm", "/PRImage1 Do", "Q"}},
    };
    for (const auto& c : cases) {
        TemplatePage t;
        AddImage(t, c.picture).SetStretch(c.stretch);
        EXPECT_EQ(t.Print(), c.expected);
    }
}

TEST(ReportImage, WithoutPictureNothingIsPrinted) {
    TemplatePage t;
    // A null picture writes neither operators nor an embedded image, so not even an empty "q" and
    // "Q" pair remains.
    AddImage(t, QImage());
    EXPECT_TRUE(t.Print().empty());
    EXPECT_EQ(t.report.Doc().XObjectList()->Count(), 0u);
}

TEST(ReportImage, OnlyBitmapFilesAreAccepted) {
    const testing_support::ScratchDir scratch;
    const fs::path dir = scratch.Path();
    // The two files differ in size, 3 by 2 against 5 by 5, so the size read back shows which one
    // the component holds.
    ASSERT_TRUE(Picture(3, 2).save(QString::fromStdString((dir / "bild.bmp").string()), "BMP"));
    ASSERT_TRUE(Picture(5, 5).save(QString::fromStdString((dir / "bild.png").string()), "PNG"));

    TPRImage image("PRImage1");
    image.LoadPicture(dir / "bild.bmp");
    EXPECT_EQ(image.Picture().size(), QSize(3, 2));
    try {
        image.LoadPicture(dir / "bild.png");
        ADD_FAILURE() << "PNG taken";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "only bitmap image is allowed.");
    }
    EXPECT_EQ(image.Picture().size(), QSize(3, 2)) << "refused picture leaves the old one";
    // What counts is the content, not the name.
    fs::copy_file(dir / "bild.png", dir / "getarnt.bmp", fs::copy_options::overwrite_existing);
    EXPECT_THROW(image.LoadPicture(dir / "getarnt.bmp"), Exception);
    // A missing file raises a different exception class from a file of the wrong kind, which lets
    // a caller tell the two cases apart.
    EXPECT_THROW(image.LoadPicture(dir / "fehlt.bmp"), platform::PictureError);
}
