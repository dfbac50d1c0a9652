// The bus element pages: the element library's loading and its failures, and whole buses
// printed into a PDF through the real report and page templates.
#include "generator/core/bus_picture/qpainter_bus_canvas.h"
#include "generator/core/model/data_error.h"
#include "generator/core/pages/bus_element_pages.h"
#include "generator/core/pages/page_templates.h"
#include "pdf/report.h"
#include "platform/errors.h"
#include "platform/line_list.h"

#include "tests/core/bus_picture/bus_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace bustest;

// An exitCode of -1 and an empty out mean that the program did not run to its end, so a check for
// 0 fails in that case too.
struct Lauf {
    int exitCode = -1;
    std::string out;
};

Lauf Starte(const QString& program, const QStringList& args) {
    QProcess p;
    // Warnings that the program writes to stderr land in out as well, where PdfPruefen looks for
    // them.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Lauf lauf;
    // False after 60 seconds, and also when the program could not be started; lauf then still
    // holds its defaults.
    if (!p.waitForFinished(60000)) return lauf;
    lauf.exitCode = p.exitCode();
    lauf.out = p.readAll().toStdString();
    return lauf;
}

class BusElementLibraryTest : public ::testing::Test {
protected:
    // The member order matters here: in is declared before bus, so it is already constructed when
    // bus receives it. ordner.Standard() fills the folder before a test adds or changes files in
    // it.
    BusElementLibraryTest() : bus(in) { ordner.Standard(); }

    // Draws on a recorder; returns the recorded pages.
    std::vector<std::vector<Aufruf>> Zeichnen(core::BusElementBibliothek& bibliothek) {
        // The recorder is passed twice because BusBild takes the canvas and the receiver of the
        // finished pages as two arguments; here one object plays both roles.
        Aufzeichnung rec;
        core::BusBild(in, bus.Elemente(), bibliothek, rec, rec, "LSN_STUB");
        return rec.seiten;
    }

    Programmordner ordner;
    core::Installation in;
    Bus bus;
};

TEST_F(BusElementLibraryTest, ReadsEachFileOncePerRun) {
    // Each round adds three elements of different types with consecutive addresses: round 0 gives
    // 1, 2 and 3, round 39 gives 118, 119 and 120.
    for (int i = 0; i < 40; ++i) {
        bus.Element("MELDER", std::to_string(3 * i + 1), "M");
        bus.Element("klein", std::to_string(3 * i + 2), "K"); // the names table ignores case
        bus.Element("MODUL", std::to_string(3 * i + 3), "P", 1, "", {{"1", "9", "1", "T"}});
    }
    core::BusElementBibliothek bibliothek(ordner.Pfad());
    const auto seiten = Zeichnen(bibliothek);
    // A second page is needed for the count below to say anything about reuse between pages: with
    // a single page, a library that read its files again for each page would give the same number.
    ASSERT_GE(seiten.size(), 2u);
    // namen.kon, posi.ini, three layouts, two element pictures (MODUL shares Melder.bmp), Klemme.bmp
    EXPECT_EQ(bibliothek.GeleseneDateien(), 8);
}

// Four layouts whose picture cannot be used, each for another reason: no such file, a folder, an
// empty name and a damaged file. The run must go on with the picture for unknown types. FEHLT is
// drawn twice, so the fallback must also hold when the same picture is asked for again.
TEST_F(BusElementLibraryTest, UnusablePictureFallsBackToUnknown) {
    // The folder has the very name that ordner.dat gives as its picture, so the path exists but
    // holds no file that could be read.
    QDir(QString::fromStdString((ordner.Pfad() / "LSN").string())).mkdir("Ordner");
    QFile kaputt(QString::fromStdString((ordner.Pfad() / "LSN" / "kaputt.bmp").string()));
    // Without this file the KAPUTT case would silently turn into a second missing picture.
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The text begins with BM, the signature of a bitmap file, so a look at the first two bytes is
    // not enough to reject it.
    kaputt.write("BM this is no bitmap");
    kaputt.close();
    ordner.Layout("fehlt.dat", {"Fehlt.bmp", ";;;;", "Melder", "Nr.", {}});
    ordner.Layout("ordner.dat", {"Ordner", ";;;;", "Melder", "Nr.", {}});
    ordner.Layout("leer.dat", {"", ";;;;", "Melder", "Nr.", {}});
    ordner.Layout("kaputt.dat", {"kaputt.bmp", ";;;;", "Melder", "Nr.", {}});
    ordner.Datei("LSN/namen.kon",
                 {"FEHLT:fehlt.dat", "ORDNER:ordner.dat", "LEER:leer.dat", "KAPUTT:kaputt.dat"});
    for (const char* typ : {"FEHLT", "ORDNER", "LEER", "KAPUTT", "FEHLT"})
        bus.Element(typ, "1", typ);
    core::BusElementBibliothek bibliothek(ordner.Pfad());
    const auto seiten = Zeichnen(bibliothek);
    ASSERT_EQ(seiten.size(), 1u);
    const auto bilder = Aufzeichnung::Elemente(seiten[0]);
    ASSERT_EQ(bilder.size(), 5u);
    for (const auto& b : bilder)
        EXPECT_EQ(b.y2, 60) << "unbekannt.bmp is 30 x 60"; // the fallback
}

TEST_F(BusElementLibraryTest, MissingDataEndsTheRunNamingTheFile) {
    // kaputt damages a folder that Standard() has already filled, typ is the element type whose
    // drawing runs into the damage, and imText must turn up in the error.
    struct Fall {
        const char* name;
        std::function<void(const Programmordner&)> kaputt;
        std::string typ;
        std::string imText;
    };
    const std::vector<Fall> faelle = {
        {"layout named in the table",
         [](const Programmordner& o) { o.Datei("LSN/namen.kon", {"MELDER:weg.dat"}); }, "MELDER", "weg.dat"},
        {"layout of unknown types", [](const Programmordner& o) { o.Entfernen("LSN/unbekannt.dat"); },
         "NIRGENDS", "unbekannt.dat"},
        {"position list without end row",
         [](const Programmordner& o) {
             // Two positions but no end row: the file exists and can be read, so this is the one
             // case expected as a DataError and not as a PlatformError.
             o.Datei("posi.ini", {"100,30", "100,200"});
         },
         "MELDER", "posi.ini"},
        {"no position list", [](const Programmordner& o) { o.Entfernen("posi.ini"); }, "MELDER", "posi.ini"},
        {"no names table", [](const Programmordner& o) { o.Entfernen("LSN/namen.kon"); }, "MELDER",
         "namen.kon"},
        {"no terminal", [](const Programmordner& o) { o.Entfernen("LSN/Klemme.bmp"); }, "MELDER",
         "Klemme.bmp"},
        {"unreadable terminal", [](const Programmordner& o) { o.Datei("LSN/Klemme.bmp", {"BM no bitmap"}); },
         "MELDER", "Klemme.bmp"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Folder, installation, bus and library are new for every case, so neither the damage nor
        // a file already loaded carries over to the next one.
        Programmordner o;
        o.Standard();
        fall.kaputt(o);
        core::Installation inst;
        Bus b(inst);
        b.Element(fall.typ, "1", "x");
        // The library is built outside the try block: the error is expected from the drawing, and
        // one thrown here would end the test instead of being compared with the case.
        core::BusElementBibliothek bibliothek(o.Pfad());
        Aufzeichnung rec;
        try {
            core::BusBild(inst, b.Elemente(), bibliothek, rec, rec, "LSN_STUB");
            // ADD_FAILURE does not leave the function as FAIL would, so the remaining cases still
            // run.
            ADD_FAILURE() << "no exception";
        } catch (const core::DataError& e) {
            // A position list that is there but useless is a fault of the data; the rest are
            // files the platform cannot give.
            EXPECT_STREQ(fall.name, "position list without end row") << e.what();
            EXPECT_NE(platform::DisplayPath(e.File()).find(fall.imText), std::string::npos) << e.what();
            const std::string text = e.what();
            // The message has to name the program folder as well, not just the file.
            EXPECT_NE(text.find(platform::DisplayPath(o.Pfad())), std::string::npos) << text;
        } catch (const platform::PlatformError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(fall.imText), std::string::npos) << text;
            EXPECT_NE(text.find(platform::DisplayPath(o.Pfad())), std::string::npos)
                << text; // with its folder
        }
    }
}

// The shipped element files: every type of the names table has its layout and its own picture,
// and its texts end above the picture's bottom, where the next element's heading begins.
TEST(ShippedElementFiles, EveryTypeHasItsPictureAndItsTextsFitIt) {
    const std::filesystem::path daten = testing_support::kShippedData;
    if (!std::filesystem::exists(daten / "LSN" / "namen.kon")) GTEST_SKIP() << "no shipped names table";
    core::BusElementBibliothek bibliothek(daten);
    // Kept by value, so the comparison image does not depend on what the library does while it
    // loads the other pictures.
    const QImage unbekannt = bibliothek.Bild("unbekannt.bmp");
    const auto namen = platform::LineList::Load(daten / "LSN" / "namen.kon");
    // The list starts with a type that the table should not know, so the fallback layout and its
    // picture are measured along with the rest.
    std::vector<std::string> typen = {"KEIN_BEKANNTER_TYP"};
    for (const auto& zeile : namen)
        if (auto p = zeile.find(':'); p != std::string::npos)
            typen.push_back(platform::TrimmedCopy(zeile.substr(0, p)));
    // One entry is the made-up type, so at least ten must come from the table. Lines without a
    // colon add nothing, and a table that was misread fails here instead of leaving the loop with
    // almost nothing to check.
    ASSERT_GT(typen.size(), 10u);
    for (const auto& typ : typen) {
        SCOPED_TRACE(typ);
        const formats::ElementLayout& layout = bibliothek.Layout(typ);
        const QImage& bild = bibliothek.Bild(layout.Bitmap);
        // A missing or unreadable picture is replaced by the unknown one without an error, so
        // equality with it reveals the gap. The made-up type is left out because that picture is
        // its own.
        if (typ != "KEIN_BEKANNTER_TYP") {
            EXPECT_NE(bild, unbekannt) << layout.Bitmap;
        }
        EXPECT_FALSE(layout.Ueberschrift.empty());
        // Finds the top of the lowest text. Rows are 11 pixels apart: an info with Zeile 4 starts
        // at 44, or at 33 when GleicheZeile is set. With the 13 pixels added below, the picture
        // must then be at least 57 or 46 pixels high. Without any infos the label at 20 asks for
        // 33.
        int letzteZeile = 20; // the label of the head
        for (const auto& info : layout.Infos)
            letzteZeile =
                std::max(letzteZeile, layout.GleicheZeile ? (info.Zeile - 1) * 11 : info.Zeile * 11);
        EXPECT_LE(letzteZeile + 13, bild.height()) << layout.Bitmap;
        EXPECT_LE(bild.height(), 452); // a column holds it
    }
}

// Whole buses printed through the report into a PDF.
class BusElementPagesPdfTest : public ::testing::Test {
protected:
    BusElementPagesPdfTest() : bus(in) {
        App();
        ordner.Standard();
    }

    // Prints the bus into a PDF; returns its path.
    std::filesystem::path Drucken(const std::string& topologie, const std::string& name) {
        core::PageTemplates templates(ordner.Pfad());
        pdf::TPReport report;
        const auto datei = ordner.Pfad() / (name + ".pdf");
        report.SetFileName(datei);
        report.BeginDocument();
        core::BusElementBibliothek bibliothek(ordner.Pfad());
        // The return value is the number of pages printed, while seiten is what the report itself
        // counted. A test can compare both with the expected number, and erste must be set before
        // this call.
        gedruckt = core::BusElementSeitenDrucken(in, bus.Elemente(), bibliothek, templates, report, topologie,
                                                 "C:\\Projekte\\Anlage Nord.xml", "4", erste);
        seiten = report.PageCount();
        report.EndDocument();
        // The copy is made after EndDocument, when the PDF is complete. QFile::copy does not
        // overwrite, so a file of the same name already in the target folder stays as it was.
        if (const QByteArray keep = qgetenv("VELMORA_KEEP_OUTPUT"); !keep.isEmpty())
            QFile::copy(QString::fromStdString(datei.string()),
                        QString(keep) + "/" + QString::fromStdString(name) + ".pdf");
        return datei;
    }

    static void PdfPruefen(const std::filesystem::path& datei) {
        const QString qpdf = QStandardPaths::findExecutable("qpdf");
        // GTEST_SKIP returns from this helper alone: the test is marked as skipped, but its
        // remaining checks still run.
        if (qpdf.isEmpty()) GTEST_SKIP() << "qpdf not installed";
        const Lauf lauf = Starte(qpdf, {"--check", QString::fromStdString(datei.string())});
        EXPECT_EQ(lauf.exitCode, 0) << lauf.out;
        EXPECT_EQ(lauf.out.find("WARNING"), std::string::npos) << lauf.out;
    }

    // The footer of page n (1-based) as pdftotext reads it.
    static std::string SeitenText(const std::filesystem::path& datei, int n) {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty()) return {};
        const QString s = QString::number(n);
        // The same number for -f and -l limits the output to one page, and the final "-" sends the
        // text to standard output, where Starte collects it. -layout keeps a label and its value
        // side by side.
        return Starte(pdftotext, {"-f", s, "-l", s, "-layout", QString::fromStdString(datei.string()), "-"})
            .out;
    }

    Programmordner ordner;
    core::Installation in;
    Bus bus;
    int seiten = 0;
    int erste = 1;    // the number of the first bus element page
    int gedruckt = 0; // pages printed, as the run adds them to its page counter
};

// Twenty elements to a page make six pages out of 120. Numbering starts at 7, so the pages carry 7
// to 12 and 13 is the next free number.
TEST_F(BusElementPagesPdfTest, LongBusFillsConsecutivePages) {
    for (int i = 1; i <= 120; ++i)
        bus.Element("MELDER", std::to_string(i), "Raum " + std::to_string(i));
    erste = 7;
    const auto datei = Drucken("LSN_STUB", "bus120");
    EXPECT_EQ(seiten, 6); // twenty elements 100 pixels high to a page
    EXPECT_EQ(erste + gedruckt, 13);
    PdfPruefen(datei);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const std::string text = SeitenText(datei, n);
        const auto modul = text.find("Buselemente, Modul:");
        ASSERT_NE(modul, std::string::npos) << text;
        // The module number of the bus module page on every page.
        const auto nummer = text.find_first_not_of(' ', modul + 19);
        // The label "Buselemente, Modul:" is 19 characters long, so the search for the number
        // starts right behind it. The blank in "4 " rules out a longer number such as 40.
        EXPECT_EQ(text.substr(nummer, 2), "4 ") << text;
        EXPECT_NE(text.find("Seite: " + std::to_string(6 + n)), std::string::npos) << text;
        EXPECT_NE(text.find("Anlage Nord.xml"), std::string::npos) << text;
        EXPECT_EQ(text.find("Projekte"), std::string::npos) << text; // without its folder
    }
}

// Three elements on connection 1 and two on connection 2 would fit on one page, but the second
// connection begins a new one. The pages are therefore numbered 3 and 4, and 5 is the next free
// number.
TEST_F(BusElementPagesPdfTest, StubBusOfTwoConnectionsNumbersEachPageOnce) {
    for (int i = 1; i <= 3; ++i)
        bus.Element("MELDER", std::to_string(i), "Links " + std::to_string(i), 1);
    for (int i = 4; i <= 5; ++i)
        bus.Element("KLEIN", std::to_string(i), "Rechts " + std::to_string(i), 2);
    erste = 3;
    const auto datei = Drucken("LSN_STUB", "stich2");
    EXPECT_EQ(seiten, 2);
    EXPECT_EQ(erste + gedruckt, 5); // one step per page, the change of connection included
    PdfPruefen(datei);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    EXPECT_NE(SeitenText(datei, 1).find("Seite: 3"), std::string::npos);
    EXPECT_NE(SeitenText(datei, 2).find("Seite: 4"), std::string::npos);
}

// Leaves the PDF out and collects the finished images directly, so single pixels can be compared.
// LSN_LOOP is used because the ring has a second terminal and a way back.
TEST_F(BusElementPagesPdfTest, ThePictureIsWhatTheCanvasDrew) {
    bus.Element("MELDER", "1", "Eins");
    bustest::BildSammler sammler;
    core::BusElementBibliothek bibliothek(ordner.Pfad());
    core::QPainterBusCanvas canvas;
    core::BusBild(in, bus.Elemente(), bibliothek, canvas, sammler, "LSN_LOOP");
    ASSERT_EQ(sammler.bilder.size(), 1u);
    const QImage& bild = sammler.bilder[0];
    EXPECT_EQ(bild.size(), QSize(889, 521));
    // The sample points lie well inside the shapes, here 10 pixels right of and 20 below the
    // corner, so a border does not decide the result.
    EXPECT_EQ(bild.pixelColor(110, 50), QColor(90, 90, 200));   // the element's picture at (100, 30)
    EXPECT_EQ(bild.pixelColor(20, 20), QColor(120, 120, 120));  // the terminal at (5, 5)
    EXPECT_EQ(bild.pixelColor(20, 490), QColor(120, 120, 120)); // the second one at (5, 470)
    EXPECT_EQ(bild.pixelColor(105, 505).rgb(), qRgb(0, 0, 0));  // the ring's way back
    EXPECT_EQ(bild.pixelColor(600, 300).rgb(), qRgb(255, 255, 255));
}

} // namespace
