#include "generator/core/run/document_run.h"

#include "generator/core/run/additions.h"

#include "platform/cp1252.h"
#include "tests/support/address_space_room.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_folder_fixture.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QThreadPool>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <thread>
#ifdef __unix__
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace platform::literals;

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

const fs::path kVerbund = fs::path(VELMORA_FIXTURES_DIR) / "run" / "Verbund.xml";

using DocumentRunTest = RunFolderTest;

TEST(OutputName, TheExtensionRuleChangesTheFileNameOnlyInTheChosenFolder) {
    struct Case {
        const char* chosen;
        const char* expected;
    } cases[] = {
        {"/home/anna/anlage.xml", "/home/anna/anlage.pdf"},
        {"/home/anna/projekte.2024/anlage.xml", "/home/anna/projekte.2024/anlage.pdf"},
        {"/home/anna/anlage.PDF", "/home/anna/anlage.PDF"},
        {"/home/anna/anlage.pdf", "/home/anna/anlage.pdf"},
        {"/home/anna/anlage", "/home/anna/anlage.pdf"},
        {"/home/anna/anlage.v2.txt", "/home/anna/anlage.pdf"},
        {"anlage.", "anlage.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::OutputName(c.chosen), fs::path(c.expected)) << c.chosen;
}

TEST(OutputName, WithoutAChoiceTheExportsNameGetsPdfBesideIt) {
    EXPECT_EQ(core::DefaultOutputName("/daten/Anlage.xml"), fs::path("/daten/Anlage.pdf"));
    EXPECT_EQ(core::DefaultOutputName("/daten/Anlage.v2.xml"), fs::path("/daten/Anlage.v2.pdf"));
    EXPECT_EQ(core::DefaultOutputName("/daten.2024/Anlage"), fs::path("/daten.2024/Anlage.pdf"));
    EXPECT_EQ(core::DefaultOutputName("/daten/Anlage.export"), fs::path("/daten/Anlage.export.pdf"));
}

// The whole run over an export with every kind of node and LSN bus: the pages in their order,
// each with its number and what it must show. The bus pictures themselves are images; a stub bus
// with two connections gets a picture page for each.
TEST_F(DocumentRunTest, PrintsEveryPageInOrderWithConsecutiveNumbers) {
    core::CoverData cover;
    cover.Kundenname = "Stadtwerke Münster"_cp1252;
    cover.Anlagenname = "Verwaltung";
    cover.Datum = "01.02.2026";
    cover.Erstellt = "A. Muster";
    cover.Geprueft = "B. Prüfer"_cp1252;
    const fs::path pdf = out / "Verbund.pdf";
    auto result = RunExport(kVerbund, programDir, pdf, cover);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    EXPECT_EQ(result.Outcome.Output, pdf);

    struct Page {
        int n;
        const char* seite; // nullptr: the page carries no number
        std::vector<std::string> shows;
    };
    const std::vector<Page> pages = {
        {1,
         nullptr,
         {"Kunde:", "Stadtwerke Münster", "Verwaltung", "01.02.2026", "A. Muster", "B. Prüfer", "Verbund.xml",
          "Erstellt mit : Velmora, Version 2.1"}},
        {2, "1", {"Anlagenverbund (Prinzipdarstellung)", "NW1= Z", "NW2= BE", "NW3= Z", "NW4= OPC"}},
        {3,
         "2",
         {"Netzwerkknoten 1", "Zentrale", "0 Panel BMZ Nord", "1 IOP0008 Steuerungen Nord",
          "2 LSN0300 Ring Classic", "3 LSN1500 Stich Improved", "4 .", "24 ."}},
        {4,
         "3",
         {"Zentralenmodule", "Panel", "BMZ Nord", "1 Adr. Netzadresse 1", "2 IP IP-Adresse 10.0.0.11",
          "6 Rel 1 Relais Zentrale 1/1 Sammelstörung"}},
        {5,
         "4",
         {"IOP 0008 A", "Steuerungen Nord", "1 E/A 1 Ein-/Ausgang 10/1 Lüftung Aus",
          "2 E/A 2 Ein-/Ausgang 10/2 Aufzug Brandfall", "8 E/A 8 Ein-/Ausgang"}},
        {6, "5", {"LSN 0300 A", "Ring Classic", "1 a1/b1 LSN Anschluss 1"}},
        {7, "6", {"LSN 1500 A", "Stich Improved"}},
        {8, "7", {"RML 0008 A", "Relais Technik", "1 K1 Relais 1 20/1 Klimaanlage"}},
        {9,
         "8",
         {"Busmodul", "LSN 0300 A", "Ring Classic", "LSN-Betriebsart: LSN-Classic", "Bustyp: LSN-Ring",
          "Anzahl der Elemente: 3", "Redundanz mit Modul: -"}},
        {10, "9", {"Buselemente, Modul: 2"}},
        {11,
         "10",
         {"LSN 1500 A", "Stich Improved", "LSN-Betriebsart: LSN- Improved", "Bustyp: LSN-Stich",
          "Anzahl der Elemente: 5", "Redundanz mit Modul: 7"}},
        {12, "11", {"Buselemente, Modul: 3"}},
        {13, "12", {"Buselemente, Modul: 3"}},
        {14, "13", {"Netzwerkknoten 2", "Bedienfeld", "0 Panel Pforte"}},
        {15, "14", {"Zentralenmodule", "Pforte", "1 Adr. Netzadresse 2"}},
        {16, "15", {"Netzwerkknoten 3", "Zentrale", "1 LSN1500 T-Abzweig", "2 LSN0300 Stich Classic"}},
        {17, "16", {"Zentralenmodule", "BMZ Süd"}},
        {18, "17", {"LSN 1500 A", "T-Abzweig"}},
        {19, "18", {"LSN 0300 A", "Stich Classic"}},
        {20,
         "19",
         {"LSN 1500 A", "LSN-Betriebsart: LSN-TTapp", "Bustyp: LSN-Ring", "Anzahl der Elemente: 2",
          "Die Darstellung dieser Betriebsart wird momentan nicht unterstützt !"}},
        {21, "20", {"LSN 0300 A", "LSN-Betriebsart: LSN-Classic", "Bustyp: LSN-Stich"}},
        {22, "21", {"Buselemente, Modul: 2"}},
        {23, "22", {"Netzwerkknoten 4", "OPC-Server"}},
    };
    ASSERT_EQ(PageCount(pdf), int(pages.size()));
    EXPECT_EQ(result.Outcome.Pages, int(pages.size()));
    EXPECT_EQ(result.Outcome.SeitenNr, 23);
    for (const auto& page : pages) {
        const std::string text = PageText(pdf, page.n);
        if (page.seite)
            EXPECT_NE(text.find(std::string("Seite: ") + page.seite), std::string::npos)
                << "page " << page.n << ":\n"
                << text;
        else
            EXPECT_EQ(text.find("Seite:"), std::string::npos) << "page " << page.n;
        for (const auto& shown : page.shows)
            EXPECT_NE(text.find(shown), std::string::npos)
                << "page " << page.n << " lacks '" << shown << "':\n"
                << text;
    }
    // Slots 47..50 get their module pages but are not listed on the node page.
    EXPECT_EQ(PageText(pdf, 3).find("RML0008"), std::string::npos);
    // The T-tap bus gets its note and no bus element pages; the others no note.
    EXPECT_EQ(PageText(pdf, 9).find("nicht unterst"), std::string::npos);

    int qpdfExit = -1;
    const std::string check = Tool("qpdf", {"--check", QString::fromStdString(pdf.string())}, &qpdfExit);
    EXPECT_EQ(qpdfExit, 0) << check;
    EXPECT_NE(check.find("No syntax or stream encoding errors"), std::string::npos) << check;
}

TEST_F(DocumentRunTest, UnderSourceDateEpochTwoRunsGiveTheSameBytes) {
    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    auto first = RunExport(kVerbund, programDir, out / "a.pdf");
    auto second = RunExport(kVerbund, programDir, out / "b.pdf");
    qunsetenv("SOURCE_DATE_EPOCH");
    ASSERT_TRUE(first.Outcome.Ok) << first.Outcome.Cause;
    ASSERT_TRUE(second.Outcome.Ok) << second.Outcome.Cause;
    const std::string a = Bytes(out / "a.pdf");
    EXPECT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == Bytes(out / "b.pdf"));
    // An empty date on the cover is that instant's day.
    EXPECT_NE(PageText(out / "a.pdf", 1).find("01.01.2026"), std::string::npos);
}

// The LSN trace grows with every bus, so a run keeps it only for --debug and the debug view; the
// document is the same either way.
TEST_F(DocumentRunTest, TheLsnTraceIsKeptOnlyWhenAskedFor) {
    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    auto ohne = RunExport(kVerbund, programDir, out / "ohne.pdf");
    core::DocumentOptions mitSpur;
    mitSpur.LsnSpur = true;
    auto mit = RunExport(kVerbund, programDir, out / "mit.pdf", {}, mitSpur);
    qunsetenv("SOURCE_DATE_EPOCH");
    ASSERT_TRUE(ohne.Outcome.Ok && mit.Outcome.Ok) << ohne.Outcome.Cause << mit.Outcome.Cause;
    EXPECT_EQ(ohne.Installation.Debug.LsnTrace.Count(), 0);
    EXPECT_GT(mit.Installation.Debug.LsnTrace.Count(), 10);
    EXPECT_TRUE(Bytes(out / "ohne.pdf") == Bytes(out / "mit.pdf"));
}

// The command line lets the export's lines go after the bus pages: the lists, the cards, the
// warnings about labels and the Prüfplan's head still come out as with the lines kept.
TEST_F(DocumentRunTest, LettingTheExportGoAfterTheBusPagesChangesNothingOfTheDocument) {
    std::string text = Bytes(testing_support::ShippedExample("Beispielanlage.xml"));
    const std::string label = "<label>Abluft RLT 1</label>";
    ASSERT_NE(text.find(label), std::string::npos);
    text.replace(text.find(label), label.size(), "<label>Abluft RLT 1 Č</label>");
    const fs::path exportFile = dir.Path() / "Beispielanlage.xml";
    const fs::path programm = VELMORA_PROGRAM_DIR;
    std::ofstream(exportFile, std::ios::binary) << text;

    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    core::DocumentOptions alles;
    for (const core::Addition& addition : core::Additions())
        addition.Set(alles, true);
    auto behalten = RunExport(exportFile, programm, out / "behalten.pdf", {}, alles);
    alles.ExportLoslassen = true;
    auto losgelassen = RunExport(exportFile, programm, out / "losgelassen.pdf", {}, alles);
    qunsetenv("SOURCE_DATE_EPOCH");
    ASSERT_TRUE(behalten.Outcome.Ok) << behalten.Outcome.Cause;
    ASSERT_TRUE(losgelassen.Outcome.Ok) << losgelassen.Outcome.Cause;
    EXPECT_GT(behalten.Installation.ExportZeilen.Count(), 100);
    EXPECT_EQ(losgelassen.Installation.ExportZeilen.Count(), 0);
    EXPECT_EQ(losgelassen.Installation.KnotenAnzahl, behalten.Installation.KnotenAnzahl);
    ASSERT_FALSE(behalten.Outcome.Warnungen.empty());
    EXPECT_EQ(losgelassen.Outcome.Warnungen, behalten.Outcome.Warnungen);
    ASSERT_FALSE(behalten.Outcome.Hinweise.empty());
    EXPECT_EQ(losgelassen.Outcome.Hinweise.All(), behalten.Outcome.Hinweise.All());
    EXPECT_TRUE(Bytes(out / "losgelassen.pdf") == Bytes(out / "behalten.pdf"));
}

// The window's bar: after the cover, every node runs through 0..50 over its module pages and
// 51..100 over its bus pages, whether the node has pages or not.
TEST_F(DocumentRunTest, ProgressRunsThroughModuleThenBusPositionsForEachNode) {
    struct Recorder : core::RunObserver {
        void CoverPrinted() override { events.push_back("Deckblatt"); }
        void NodeStarted(int n) override { events.push_back("Knoten " + std::to_string(n)); }
        void Progress(int position) override { events.push_back(std::to_string(position)); }
        std::vector<std::string> events;
    } recorder;
    auto result = RunExport(kVerbund, programDir, out / "Fortschritt.pdf", {}, recorder);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;

    std::vector<std::string> expected = {"Deckblatt"};
    for (int n = 0; n <= core::kMaxKnoten; ++n) {
        expected.push_back("Knoten " + std::to_string(n));
        for (int position = 0; position <= 100; ++position)
            expected.push_back(std::to_string(position));
    }
    EXPECT_EQ(recorder.events, expected);
}

// Cancelled from the observer, the run stops at its next page and writes nothing: an earlier file
// at the output path stays, and no partial file is left beside it.
TEST_F(DocumentRunTest, ACancelledRunStopsAtTheNextPageAndWritesNothing) {
    struct Canceller : core::RunObserver {
        void KeepResponsive() override { ++pages; }
        bool CancelRequested() override { return pages >= 2; }
        int pages = 0;
    } canceller;
    const fs::path pdf = out / "alt.pdf";
    platform::LineList({"alte Datei"}).Save(pdf);
    auto result = RunExport(kVerbund, programDir, pdf, {}, canceller);
    EXPECT_FALSE(result.Outcome.Ok);
    EXPECT_TRUE(result.Outcome.Cancelled);
    EXPECT_TRUE(result.Outcome.Message.empty()) << result.Outcome.Message;
    EXPECT_EQ(canceller.pages, 2);
    EXPECT_EQ(Bytes(pdf), "alte Datei\r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(out))
        ++files;
    EXPECT_EQ(files, 1);
}

// A failed run names what to fix and leaves an earlier file at the output path as it was.
TEST_F(DocumentRunTest, AFailedRunReportsItsCauseAndWritesNothing) {
    struct Case {
        const char* removed; // data file taken away
        const char* inCause; // what the cause must name
    } cases[] = {
        {"Module/ModIOP0008.txt", "ModIOP0008.txt"},
        {"Bilder/leer.bmp", "leer.bmp"},
        {"Module/LSNAnschlRing.bmp", "LSNAnschlRing.bmp"},
    };
    for (const auto& c : cases) {
        testing_support::ScratchDir caseDir;
        const fs::path folder = testing_support::WriteProgramFolder(caseDir.Path() / "p");
        fs::remove(folder / c.removed);
        const fs::path pdf = caseDir.Path() / "alt.pdf";
        platform::LineList({"alte Datei"}).Save(pdf);
        auto result = RunExport(kVerbund, folder, pdf);
        EXPECT_FALSE(result.Outcome.Ok) << c.removed;
        EXPECT_EQ(result.Outcome.Message, "Fehler bei der PDF-Erstellung!");
        EXPECT_NE(result.Outcome.Cause.find(c.inCause), std::string::npos) << result.Outcome.Cause;
        EXPECT_EQ(Bytes(pdf), "alte Datei\r\n") << c.removed;
        int files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(caseDir.Path()))
            ++files;
        EXPECT_EQ(files, 2) << "no partial file beside the output for " << c.removed;
    }
}

// The thread limit is simulated with POSIX means (a default stack size and an address-space
// limit), so the test is one of Unix systems.
#ifdef __unix__
// A process at its thread limit, simulated in a child by a stack size no thread can get within
// the address space left: the run must draw and compress everything on its own thread (Qt's
// paint engine converts 8-bit pictures on threads of its own and would wait for them for ever),
// and give the very bytes of a run with workers. An alarm ends a child that hangs.
[[noreturn]] void RunWithoutThreads(const fs::path& programDir, const fs::path& pdf) {
    // Threads Qt started while the test wrote its program folder would be taken up again.
    QThreadPool::globalInstance()->waitForDone();
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, size_t(1) << 32);
    if (pthread_setattr_default_np(&attributes) != 0) std::_Exit(3);
    if (!testing_support::LimitAddressSpaceToRoom(rlim_t(1) << 30)) std::_Exit(5);
    try {
        std::thread([] {}).join();
        std::_Exit(6); // the simulation did not hold
    } catch (const std::system_error&) {
    }
    alarm(30);
    auto result = RunExport(kVerbund, programDir, pdf);
    std::_Exit(result.Outcome.Ok ? 0 : 1);
}

TEST_F(DocumentRunTest, WithoutThreadsTheRunFinishesOnItsOwnThreadWithTheSameBytes) {
    // The shipped element pictures are 8-bit, which is the kind the paint engine converts, on
    // threads from about 130 rows on (as the shipped EA4.bmp).
    QImage klemme(45, 140, QImage::Format_Indexed8);
    klemme.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    klemme.fill(1);
    for (int y = 0; y < klemme.height(); y += 3)
        klemme.setPixel(y % 45, y, 0);
    ASSERT_TRUE(klemme.save(QString::fromStdString((programDir / "LSN" / "Klemme.bmp").string())));

    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    // The child runs the test afresh, in a scratch folder of its own; it writes where the parent
    // finds it, in the temporary folder under the parent's id.
    // It must draw nothing before its threads are taken: Qt keeps the threads it once started.
    const auto childPdf = [](pid_t parent) {
        return fs::temp_directory_path() / ("velmora_ohne_threads_" + std::to_string(parent) + ".pdf");
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunWithoutThreads(programDir, childPdf(getppid())), ::testing::ExitedWithCode(0), "");
    auto withWorkers = RunExport(kVerbund, programDir, out / "a.pdf");
    qunsetenv("SOURCE_DATE_EPOCH");
    ASSERT_TRUE(withWorkers.Outcome.Ok) << withWorkers.Outcome.Cause;
    EXPECT_TRUE(Bytes(out / "a.pdf") == Bytes(childPdf(getpid())));
    fs::remove(childPdf(getpid()));
}
#endif

TEST_F(DocumentRunTest, ABadNumberInTheExportNamesLineAndValue) {
    platform::LineList lines = platform::LineList::Load(kVerbund);
    int changed = -1;
    for (int i = 0; i < lines.Count(); ++i)
        if (lines[size_t(i)].find("<nrOfElements>3<") != std::string::npos) {
            lines[size_t(i)] = "            <nrOfElements>drei</nrOfElements>";
            changed = i;
        }
    ASSERT_GE(changed, 0);
    const fs::path broken = out / "Kaputt.xml";
    lines.Save(broken);
    auto result = RunExport(broken, programDir, out / "Kaputt.pdf");
    EXPECT_FALSE(result.Outcome.Ok);
    EXPECT_NE(result.Outcome.Cause.find("drei"), std::string::npos) << result.Outcome.Cause;
    EXPECT_NE(result.Outcome.Cause.find(std::to_string(changed + 1)), std::string::npos)
        << result.Outcome.Cause;
    EXPECT_FALSE(fs::exists(out / "Kaputt.pdf"));
}

TEST_F(DocumentRunTest, ASingleNodeHasNoNetworkPageAndStartsAtPageOne) {
    platform::LineList lines = platform::LineList::Load(kVerbund);
    platform::LineList single;
    bool skipping = false;
    int nodes = 0;
    for (const auto& line : lines) {
        if (platform::Trim(line).substr(0, 6) == "<NODE ") skipping = ++nodes > 1;
        if (!skipping) single.push_back(line);
        if (platform::Trim(line) == "</NODE>") skipping = false;
    }
    const fs::path exportFile = out / "Einzeln.xml";
    single.Save(exportFile);
    auto result = RunExport(exportFile, programDir, out / "Einzeln.pdf");
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    const std::string page2 = PageText(out / "Einzeln.pdf", 2);
    EXPECT_NE(page2.find("Netzwerkknoten 1"), std::string::npos) << page2;
    EXPECT_NE(page2.find("Seite: 1"), std::string::npos) << page2;
    EXPECT_EQ(page2.find("Anlagenverbund"), std::string::npos);
}

} // namespace
