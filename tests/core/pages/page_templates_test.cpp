/*
 * Checks the page templates against the layout the fillers rely on: page size, frame and footer,
 * fonts, object names and fixed texts. Most tests build their own PageTemplates from the program
 * folder and inspect its objects without printing. The last one fills the pages with sample
 * contents, prints them into a single PDF and has external tools check that file and extract its
 * text. The fixed captions and a few samples are then searched for in that text.
 */
#include "generator/core/pages/page_templates.h"

#include "pdf/report.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/paths.h"
#include "tests/support/scratch_dir.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace platform::literals;
using core::PageTemplates;
using core::TemplateKind;
namespace fs = std::filesystem;

namespace {

const fs::path ProgramDir = VELMORA_PROGRAM_DIR;

// Created on the first call and kept until the process ends. QGuiApplication takes argc by
// reference and goes on using argv, so both are static like the application itself; locals would
// be gone after this function returns.
QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "page_templates_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Sample contents of everything the fillers set, in Windows-1252.
const std::map<std::string, std::string> SampleTexts = {
    {"PRLabel24", "Anlagendokumentation"},
    {"PRLabel25", "Brandmeldeanlage"},
    {"PRText10", "30.12.2026\r\n \r\nM. Muster\r\n \r\nK. Prüfer"_cp1252},
    // Longer than its box is wide: it must wrap rather than lose its end at the frame.
    {"PRText11", "Stadtwerke Nord Versorgung GmbH & Co. KG"},
    {"PRText12", "Verwaltungsgebäude A"_cp1252},
    {"PRLabel40", "Kleinanlage.xml"},
    // Network page: page number and file name; the position texts are set in a loop below.
    {"PRLabel94", "2"},
    {"PRLabel97", "Kleinanlage.xml"},
    // Node page.
    {"PRLabel49", "1"},
    {"PRLabel52", "3"},
    {"PRLabel60", "Zentrale"},
    {"PRLabel98", "Kleinanlage.xml"},
    // Central module page.
    {"PRText1", "1\r\n2\r\n3\r\n4"},
    {"PRText2", "E1\r\nE2\r\nA1\r\nA2"},
    {"PRText3", "Eingang Tor\r\nEingang Pumpe\r\nAusgang Hupe\r\nAusgang Blitz"},
    {"PRText4", "1.1\r\n1.2\r\n1.3\r\n1.4"},
    {"PRText5", "Überwacht\r\nSabotage\r\nNormal\r\nNormal"_cp1252},
    {"PRLabel11", "4"},
    {"PRLabel13", "IOP 0008"},
    {"PRLabel14", "Ein-/Ausgabe"},
    {"PRText6", "Eingänge überwacht, Ausgänge 24 V."_cp1252},
    {"PRLabel30", "4"},
    {"PRLabel34", "Kleinanlage.xml"},
    // LSN bus module page.
    {"PRText8", "LSN-Classic\r\nRing\r\n8\r\n-"},
    {"PRLabel19", "5"},
    {"PRLabel20", "LSN 300"},
    {"PRLabel21", "Ring Halle"},
    {"PRLabel32", "5"},
    {"PRLabel35", "Kleinanlage.xml"},
    {"PRText13", "Die Darstellung dieser Betriebsart wird momentan nicht unterstützt ! Zur Probe folgt ein "
                 "langer Satz, der umbrochen werden muss."_cp1252},
    // Bus element page.
    {"PRLabel31", "6"},
    {"PRLabel36", "Kleinanlage.xml"},
    {"PRLabel39", "5"},
};

QImage BusPicture() {
    QImage picture(889, 521, QImage::Format_RGB32);
    // A QImage of a given size starts with undefined pixels, so it has to be filled before the
    // lines are drawn.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    // Four lines at y = 60, 180, 300 and 420, each with seven 50 pixel squares at x = 80, 190 and
    // so on up to 740. The lowest squares end at 445, inside the height of 521.
    for (int row = 0; row < 4; ++row) {
        const int y = 60 + row * 120;
        painter.drawLine(40, y, 850, y);
        for (int x = 80; x < 850; x += 110)
            painter.drawRect(x, y - 25, 50, 50);
    }
    return picture;
}

// Fills the templates directly, without the real page fillers, so the print test needs no
// installation data. A new entry in SampleTexts needs no code here as long as its name tells the
// kind: names starting with PRText are set as texts, the others as labels.
void FillSamples(PageTemplates& templates) {
    for (const auto& [name, text] : SampleTexts) {
        if (name.starts_with("PRText"))
            templates.Text(name).SetText(text);
        else
            templates.Label(name).SetCaption(text);
    }
    if (auto logo = platform::FindDataFile(ProgramDir, "Velm\\Logo1.bmp"))
        templates.Image("PRImage5").LoadPicture(*logo);
    // The grey picture stands in when Z1.bmp is not in the program folder, so the network
    // positions have something to print either way.
    QImage node(40, 60, QImage::Format_RGB32);
    node.fill(qRgb(230, 230, 230));
    if (auto picture = platform::FindDataFile(ProgramDir, "Bilder\\Z1.bmp"))
        node.load(platform::ToQString(*picture));
    // Covers PRImage7 to PRImage38 and PRLabel61 to PRLabel92. PRLabel60, PRLabel94 and PRLabel97
    // lie outside that range and keep their captions from SampleTexts.
    for (int n = 1; n <= 32; ++n) {
        templates.Image("PRImage" + std::to_string(n + 6)).SetPicture(node);
        templates.Label("PRLabel" + std::to_string(n + 60)).SetCaption("Kn " + std::to_string(n));
    }
    std::string slotNumbers, types, labels;
    for (int slot = 0; slot < 24; ++slot) {
        slotNumbers += std::to_string(slot) + "\r\n";
        // The conditional yields a plain character pointer, and two of those cannot be added, so
        // the line end is made a std::string first. Slots 0, 3, 6 and so on get the LSN type.
        types += (slot % 3 == 0 ? "LSN 300" : "IOP 8") + std::string("\r\n");
        labels += "Modul " + std::to_string(slot) + "\r\n";
    }
    // Both fields of a pair get the same 24 lines, so PRText15 counts from 0 to 23 just as PRText7
    // does.
    for (const char* name : {"PRText7", "PRText15"})
        templates.Text(name).SetText(slotNumbers);
    for (const char* name : {"PRText9", "PRText16"})
        templates.Text(name).SetText(types);
    for (const char* name : {"PRText14", "PRText17"})
        templates.Text(name).SetText(labels);
    templates.Image("PRImage2").SetPicture(BusPicture());
}

std::string RemoveSpaces(std::string text) {
    // The parameter must be unsigned: where char is signed, the bytes of a UTF-8 umlaut are
    // negative, would count as below the space and be removed as well. Line breaks and tabs go
    // too, so "Kn 32" becomes "Kn32".
    std::erase_if(text, [](unsigned char c) { return c <= ' '; });
    return text;
}

std::pair<int, std::string> RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Also reached when the program is not installed or runs longer than 60 seconds. The -1 then
    // fails the caller's comparison with 0, and the message names the tool.
    if (!process.waitForFinished(60000)) return {-1, "not run: " + program.toStdString()};
    return {process.exitCode(),
            process.readAllStandardOutput().toStdString() + process.readAllStandardError().toStdString()};
}

} // namespace

TEST(PageTemplates, EveryPageIsOneLayoutPanelOf937By609) {
    PageTemplates templates(ProgramDir);
    for (const auto& name : PageTemplates::PageNames()) {
        pdf::TPRPage& page = templates.Page(name);
        EXPECT_EQ(page.BoundsRect(), (pdf::TRect{0, 0, 937, 609})) << name;
        EXPECT_EQ(page.MarginTop() + page.MarginLeft() + page.MarginRight() + page.MarginBottom(), 4 * 32);
        const auto children = page.Children();
        ASSERT_EQ(children.size(), 1u) << name;
        EXPECT_EQ(children[0]->ClassName(), "TPRLayoutPanel");
        EXPECT_EQ(children[0]->BoundsRect(), (pdf::TRect{0, 0, 937, 609}));
        EXPECT_EQ(children[0]->Align(), pdf::TAlign::alNone);
        // Compares the panel's children with the template's own list, so an object that is listed
        // but not placed on the panel, or the reverse, shows up as a different count.
        EXPECT_EQ(children[0]->Children().size(), templates.Objects(name).size());
    }
    EXPECT_EQ(PageTemplates::PageNames(),
              (std::vector<std::string>{"PRPage4", "PRPage6", "PRPage5", "PRPage1", "PRPage3", "PRPage2"}));
    EXPECT_EQ(PageTemplates::TabCaption("PRPage3"), "LSN Busmodul");
}

TEST(PageTemplates, EveryPageButTheCoverHasTheFrameAndFooter) {
    PageTemplates templates(ProgramDir);
    for (const auto& name : PageTemplates::PageNames()) {
        std::set<std::pair<int, int>> frames; // (height, line width) of the two frame rectangles
        bool hasPageCaption = false;
        for (const auto& object : templates.Objects(name)) {
            // Both rectangles start at 16 and are 905 wide, which leaves 16 on the right of the
            // 937 wide page as well. The outer frame runs from 24 to 24 + 569 = 593, and the
            // footer from 560 to 560 + 33 = 593, so they share their lower edge.
            if (object.Kind == TemplateKind::Rect && object.Rect.Left == 16 && object.Rect.Width() == 905) {
                auto& rect = templates.Rect(object.Name);
                if (object.Rect.Top == 24 && object.Rect.Height() == 569)
                    frames.insert({569, int(rect.LineWidth())});
                if (object.Rect.Top == 560 && object.Rect.Height() == 33) frames.insert({33, 1});
            }
            if (object.FixedText && object.Text == "Seite:") {
                hasPageCaption = true;
                EXPECT_EQ(object.Rect.Left, 832);
                EXPECT_EQ(object.Rect.Top, 568);
            }
        }
        // PRPage4 is the cover: it has the outer frame but neither the footer box nor the page
        // number caption.
        if (name == "PRPage4") {
            EXPECT_EQ(frames, (std::set<std::pair<int, int>>{{569, 2}}));
            EXPECT_FALSE(hasPageCaption);
        } else {
            EXPECT_EQ(frames, (std::set<std::pair<int, int>>{{569, 2}, {33, 1}})) << name;
            EXPECT_TRUE(hasPageCaption) << name;
        }
    }
}

TEST(PageTemplates, EveryTextIsArialAndEveryRectangleSolidAndUnfilled) {
    PageTemplates templates(ProgramDir);
    for (const auto& name : PageTemplates::PageNames()) {
        for (const auto& object : templates.Objects(name)) {
            SCOPED_TRACE(object.Name);
            // The cast gives null for objects without text, such as rectangles and images, which
            // skip these checks.
            if (auto* label = dynamic_cast<const pdf::TPRCustomLabel*>(object.Item)) {
                EXPECT_EQ(label->FontName(), pdf::TPRFontName::fnArial);
                EXPECT_FALSE(label->FontItalic());
                EXPECT_EQ(label->WordSpace(), 0);
            }
            if (auto* label = dynamic_cast<const pdf::TPRLabel*>(object.Item)) {
                EXPECT_EQ(label->Alignment(), pdf::TAlignment::taLeftJustify);
                EXPECT_FALSE(label->AlignJustified());
                EXPECT_FALSE(label->Clipping());
            }
            if (object.Kind == TemplateKind::Rect) {
                auto& rect = templates.Rect(object.Name);
                EXPECT_EQ(rect.LineStyle(), pdf::TPenStyle::psSolid);
                EXPECT_EQ(rect.LineColor(), pdf::clBlack);
                EXPECT_EQ(rect.FillColor(), pdf::clNone);
            }
            // Holds for templates as loaded. Filling the network page later switches off the
            // images of positions without a node.
            EXPECT_TRUE(object.Item->Printable());
        }
    }
}

TEST(PageTemplates, ObjectsAreFoundByNameAndKind) {
    PageTemplates templates(ProgramDir);
    EXPECT_EQ(templates.Label("PRLabel19").BoundsRect(), (pdf::TRect{114, 72, 145, 93}));
    EXPECT_TRUE(templates.Label("PRLabel19").FontBold());
    EXPECT_EQ(templates.Text("PRText8").Leading(), 17);
    EXPECT_TRUE(templates.Text("PRText13").WordWrap());
    EXPECT_EQ(templates.Text("PRText13").FontColor(), pdf::clMaroon);
    EXPECT_FALSE(templates.Image("PRImage2").SharedImage());
    EXPECT_FALSE(templates.Image("PRImage2").Stretch());
    EXPECT_TRUE(templates.Image("PRImage20").SharedImage());
    EXPECT_EQ(templates.Ellipse("PREllipse1").LineStyle(), pdf::TPenStyle::psDot);
    EXPECT_EQ(templates.Label("PRLabel95").CharSpace(), 4);

    // Two of these names exist but are asked for as the wrong kind, PRImage2 as a label and
    // PRLabel19 as an image; the other three are unknown. Both cases must throw the same exception
    // type.
    for (auto lookup : std::initializer_list<std::function<void()>>{
             [&] { templates.Label("PRImage2"); }, [&] { templates.Label("PRLabel0"); },
             [&] { templates.Image("PRLabel19"); }, [&] { templates.Text("PRText99"); },
             [&] { templates.Page("PRPage7"); }}) {
        EXPECT_THROW(lookup(), std::invalid_argument);
    }
    // The loop above already requires the throw, so this part only checks that the message names
    // the object that was asked for.
    try {
        templates.Label("PRLabel0");
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("PRLabel0"), std::string::npos) << e.what();
    }
}

TEST(PageTemplates, FixedTextsInTemplateOrder) {
    PageTemplates templates(ProgramDir);
    std::vector<std::string> cover;
    for (auto* label : templates.FixedTextLabels("PRPage4"))
        cover.push_back(label->Caption());
    // The expected captions are Windows-1252 like the template texts, hence the suffix on the one
    // with an umlaut.
    EXPECT_EQ(cover, (std::vector<std::string>{"Kunde:", "Anlage:", "Datum:", "Erstellt:", "Geprüft:"_cp1252,
                                               "Erstellt mit : Velmora, Version 2.1"}));
    std::vector<std::string> busElements;
    for (auto* label : templates.FixedTextLabels("PRPage2"))
        busElements.push_back(label->Name());
    EXPECT_EQ(busElements, (std::vector<std::string>{"PRLabel29", "PRLabel38"}));
}

TEST(PageTemplates, FixedPicturesComeFromTheProgramFolder) {
    PageTemplates templates(ProgramDir);
    struct Case {
        const char* image;
        QSize size;
    } cases[] = {{"PRImage4", {193, 281}},
                 {"PRImage6", {193, 281}},
                 {"PRImage1", {233, 329}},
                 {"PRImage3", {313, 313}}};
    for (const auto& c : cases) {
        // Without the shipped pictures there are no sizes to compare, and GTEST_SKIP leaves the
        // whole test at the first case.
        if (!fs::exists(ProgramDir / "Bilder" / "Vorlage_Geraet.bmp"))
            GTEST_SKIP() << "no template pictures shipped";
        EXPECT_EQ(templates.Image(c.image).Picture().size(), c.size) << c.image;
    }
    const testing_support::ScratchDir scratch;
    // A program folder that does not exist must not stop the templates from being built; the fixed
    // picture is simply null.
    PageTemplates bare(scratch.Path() / "kein_programmordner");
    EXPECT_TRUE(bare.Image("PRImage4").Picture().isNull());
}

// Every template printed once into one document, as a reader and a viewer would see it.
TEST(PageTemplates, AllTemplatesPrintIntoOneValidDocument) {
    // Qt needs an application object before fonts are used, so this comes before anything is
    // filled or printed.
    App();
    PageTemplates templates(ProgramDir);
    FillSamples(templates);
    // Kept after the run for a look at the rendered pages, outside any source tree: a fixed name
    // in the system's temporary folder, not a scratch folder, which goes with the test.
    const fs::path folder = fs::temp_directory_path() / "velmora_page_templates";
    fs::create_directories(folder);
    const fs::path output = folder / "page_templates.pdf";
    pdf::TPReport report;
    report.SetFileName(output);
    report.BeginDocument();
    for (const auto& name : PageTemplates::PageNames())
        report.PrintPage(templates.Page(name));
    report.EndDocument();

    // A failed check is recorded and the test goes on, so the extracted text is still examined.
    // With pdftotext below a failure ends the test, because there would be no text to read.
    auto [qpdfStatus, qpdfOutput] = RunTool("qpdf", {"--check", platform::ToQString(output)});
    EXPECT_EQ(qpdfStatus, 0) << qpdfOutput;

    const QString textFile = platform::ToQString(folder / "page_templates.txt");
    auto [status, message] = RunTool("pdftotext", {"-enc", "UTF-8", platform::ToQString(output), textFile});
    ASSERT_EQ(status, 0) << message;
    QFile file(textFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Wrapping and positioning decide where pdftotext puts spaces and line breaks, so both sides
    // are compared without them. The captions are also converted from Windows-1252, since the
    // extracted text is UTF-8.
    const std::string text = RemoveSpaces(file.readAll().toStdString());
    for (const auto& name : PageTemplates::PageNames())
        for (auto* label : templates.FixedTextLabels(name))
            EXPECT_NE(text.find(RemoveSpaces(platform::Cp1252ToUtf8(label->Caption()))), std::string::npos)
                << name << " " << label->Name() << ": " << label->Caption();
    // "&Co.KG" is the end of the customer text that has to wrap, so finding it shows the last
    // words were not lost. "Kn32" is the label of the last network position, and the building name
    // covers an umlaut in filled text.
    for (const char* sample : {"Stadtwerke", "&Co.KG", "VerwaltungsgebäudeA", "Kn32", "LSN300"})
        EXPECT_NE(text.find(sample), std::string::npos) << sample;
}
