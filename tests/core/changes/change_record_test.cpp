/*
 * Generates the whole document from the Verbund.xml fixture with a change record attached and
 * checks the finished PDF through its page count, extracted page text and outline. The earlier
 * export is an altered copy of the fixture, the fixture itself or a small foreign file, while the
 * current side stays Verbund.xml. One test hands in a record built by hand to get enough rows for
 * several pages. The last two tests produce no PDF: one checks how unreadable earlier exports are
 * refused, the other how a file's date is written.
 */
#include "generator/core/changes/change_record.h"
#include "generator/core/model/data_error.h"
#include "platform/errors.h"

#include "tests/support/run_folder_fixture.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

// The fixture folder comes in as a macro set by the build. This file is the current export in the
// tests that produce a PDF, so the page numbers and finding counts they expect depend on its
// content.
const fs::path kVerbund = fs::path(VELMORA_FIXTURES_DIR) / "run" / "Verbund.xml";

// Verbund.xml with some lines replaced, written beside the test's other files.
fs::path Abgewandelt(const fs::path& file, std::vector<std::pair<std::string, std::string>> ersetzen) {
    // Works on the raw bytes and replaces only the first occurrence of each text, so a search text
    // should be long enough to hit the intended place. Pairs are applied in turn, each on the
    // result of the one before.
    std::string text = Bytes(kVerbund);
    for (const auto& [alt, neu] : ersetzen) {
        const size_t p = text.find(alt);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a path. A text that is missing fails the test and is otherwise
        // skipped.
        EXPECT_NE(p, std::string::npos) << alt;
        if (p != std::string::npos) text.replace(p, alt.size(), neu);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read as soon as the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

class ChangeRecordTest : public RunFolderTest {
protected:
    // The run of Verbund.xml with the Änderungsnachweis against `frueher`.
    RunResult RunMitVergleich(const core::FruehererExport& frueher, const fs::path& pdf,
                              core::DocumentOptions options = {}) {
        // The current export has to be read first: the record is made by comparing the earlier
        // export with this installation, and the document is then drawn from the same one. The
        // outcome is filled in by DocumentRun below.
        RunResult result{{}, ReadExport(kVerbund, programDir)};
        // `options` is the function's own copy, so adding the record keeps whatever the caller
        // set, such as bookmarks, and leaves the caller's object unchanged.
        options.Aenderungen = std::make_shared<core::Aenderungsnachweis>(
            core::NachweisErstellen(frueher, result.Installation, kVerbund));
        core::PageTemplates templates(programDir);
        core::CoverData cover;
        core::RunObserver observer;
        result.Outcome = core::DocumentRun(result.Installation, templates, core::Captions(), cover,
                                           "Verbund.xml", pdf, observer, options);
        return result;
    }
};

TEST_F(ChangeRecordTest, PagesFollowTheCoverAndTheNumbersGoOnAfterThem) {
    const fs::path alt =
        Abgewandelt(out / "Verbund-alt.xml", {{"<label>Küche</label>", "<label>Teeküche</label>"},
                                              {"<label>Lager</label>", "<label>Lagerhalle</label>"}});
    const fs::path pdf = out / "Verbund.pdf";
    auto result = RunMitVergleich(core::FruehererExportLesen(alt), pdf);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    ASSERT_EQ(PageCount(pdf), 24); // the 23 pages of the designed document and one of changes

    // Page 1 of the PDF is the cover, so the record starts on page 2. The altered copy is the
    // earlier side, which is why "Teeküche" stands before "Küche" in the expected row.
    const std::string seite = PageText(pdf, 2);
    for (const char* shown :
         {"Änderungsnachweis", "Früherer Export: Verbund-alt.xml (Datei vom ",
          "Aktueller Export: Verbund.xml (Datei vom ", "0 hinzugefügt, 0 entfernt, 2 geändert",
          "Knoten Steckplatz Adresse Änderung vorher nachher", "1 2 1/2 Bezeichnung geändert Teeküche Küche",
          "1 3 3/1 Bezeichnung geändert Lagerhalle Lager", "Seite: 1", "Verbund.xml"})
        EXPECT_NE(seite.find(shown), std::string::npos) << "lacks '" << shown << "':\n" << seite;
    EXPECT_EQ(seite.find("nicht dieselbe Anlage"), std::string::npos);
    // The cover carries no number, so a printed number is one less than the page of the PDF: page
    // 3 shows 2 and page 24 shows 23.
    EXPECT_EQ(PageText(pdf, 1).find("Seite:"), std::string::npos);
    EXPECT_NE(PageText(pdf, 3).find("Seite: 2"), std::string::npos); // the network page
    EXPECT_NE(PageText(pdf, 24).find("Seite: 23"), std::string::npos);
    EXPECT_EQ(result.Outcome.SeitenNr, 24);

    // Starts at a value other than 0, so the check below passes only if Tool really stored an exit
    // code of 0.
    int qpdfExit = -1;
    const std::string check = Tool("qpdf", {"--check", QString::fromStdString(pdf.string())}, &qpdfExit);
    EXPECT_EQ(qpdfExit, 0) << check;
}

TEST_F(ChangeRecordTest, IdenticalExportsGetOneLineSayingSo) {
    const fs::path pdf = out / "gleich.pdf";
    auto result = RunMitVergleich(core::FruehererExportLesen(kVerbund), pdf);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    const std::string seite = PageText(pdf, 2);
    EXPECT_NE(seite.find("Keine Änderungen"), std::string::npos) << seite;
    // "Steckplatz" is one of the column heads, so its absence shows that no empty table is drawn.
    // The record still takes its one page, hence 24 pages as with findings.
    EXPECT_EQ(seite.find("Steckplatz"), std::string::npos) << seite;
    EXPECT_EQ(PageCount(pdf), 24);
}

TEST_F(ChangeRecordTest, UnrelatedExportsAreNamedSoAndTheirFindingsListed) {
    // A single OPC server node. It meets the central panel at number 1 of Verbund.xml, which gives
    // the one changed finding; the rest of the current installation counts as added.
    const fs::path fremd = out / "fremd.xml";
    std::ofstream(fremd, std::ios::binary)
        << "<NETWORK>\n<NODE id=\"1\">\n<nodeTyp>OPC_SERVER</nodeTyp>\n</NODE>\n"
           "</NETWORK>\n";
    const fs::path pdf = out / "fremd.pdf";
    auto result = RunMitVergleich(core::FruehererExportLesen(fremd), pdf);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    const std::string seite = PageText(pdf, 2);
    for (const char* shown : {"nicht dieselbe Anlage", "8 hinzugefügt, 0 entfernt, 1 geändert",
                              "1 Knotenart geändert OPC-Server Zentrale", "4 Knoten hinzugefügt OPC-Server"})
        EXPECT_NE(seite.find(shown), std::string::npos) << "lacks '" << shown << "':\n" << seite;
}

TEST_F(ChangeRecordTest, ManyFindingsRepeatTheColumnHeadsOnNumberedPages) {
    // The record is filled by hand to fix the number of rows at 120. DocumentRun prints the
    // findings as given, although these elements do not come from Verbund.xml.
    auto nachweis = std::make_shared<core::Aenderungsnachweis>();
    nachweis->Frueher = {"alt.xml", "01.01.2026 10:00"};
    nachweis->Jetzt = {"Verbund.xml", "02.01.2026 10:00"};
    nachweis->Ergebnis.GemeinsamerKnoten = true;
    for (int i = 1; i <= 120; ++i)
        nachweis->Ergebnis.Aenderungen.push_back({core::AenderungsArt::ElementEntfernt, 1, 2,
                                                  "7/" + std::to_string(i),
                                                  "OPTICAL_DETECTOR Raum " + std::to_string(i), ""});
    RunResult result{{}, ReadExport(kVerbund, programDir)};
    core::DocumentOptions options;
    options.Aenderungen = nachweis;
    core::PageTemplates templates(programDir);
    core::CoverData cover;
    core::RunObserver observer;
    const fs::path pdf = out / "viele.pdf";
    result.Outcome = core::DocumentRun(result.Installation, templates, core::Captions(), cover, "Verbund.xml",
                                       pdf, observer, options);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    // 23 is the page count of the document without a record, so the difference is the number of
    // change pages.
    const int seiten = PageCount(pdf) - 23;
    ASSERT_GE(seiten, 3);
    std::string alle;
    // Change pages run from PDF page 2 to 1 + seiten. With three of them these are pages 2 to 4,
    // printed as 1 to 3, and page 5 behind them must show 4.
    for (int p = 2; p < 2 + seiten; ++p) {
        const std::string text = PageText(pdf, p);
        EXPECT_NE(text.find("Knoten Steckplatz Adresse Änderung vorher nachher"), std::string::npos) << p;
        EXPECT_NE(text.find("Seite: " + std::to_string(p - 1)), std::string::npos) << p;
        alle += text;
    }
    EXPECT_NE(PageText(pdf, 3).find("(Fortsetzung)"), std::string::npos);
    // The line break at the end of the search text shows that the row stops after the "vorher"
    // cell, as the "nachher" cell of a removed element is empty.
    for (int i = 1; i <= 120; ++i)
        EXPECT_NE(alle.find("7/" + std::to_string(i) + " Element entfernt OPTICAL_DETECTOR Raum " +
                            std::to_string(i) + "\n"),
                  std::string::npos)
            << i;
    EXPECT_NE(PageText(pdf, 2 + seiten).find("Seite: " + std::to_string(seiten + 1)), std::string::npos);
}

TEST_F(ChangeRecordTest, WithBookmarksTheChangeRecordHasItsOwnBetweenCoverAndNetwork) {
    const fs::path pdf = out / "lesezeichen.pdf";
    core::DocumentOptions options;
    options.Bookmarks = true;
    auto result = RunMitVergleich(core::FruehererExportLesen(kVerbund), pdf, options);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    const std::string outline = Tool("mutool", {"show", QString::fromStdString(pdf.string()), "outline"});
    if (outline.empty()) GTEST_SKIP() << "mutool not installed";
    // A missing entry gives npos, the largest size_t, so a missing cover entry fails the
    // comparison with `aenderungen` below. That one must be asserted first, or npos would satisfy
    // the comparison.
    const size_t deckblatt = outline.find("\"Deckblatt\"\t#page=1");
    const size_t aenderungen = outline.find("\"Änderungsnachweis\"\t#page=2");
    const size_t verbund = outline.find("\"Anlagenverbund\"\t#page=3");
    ASSERT_NE(aenderungen, std::string::npos) << outline;
    EXPECT_LT(deckblatt, aenderungen);
    EXPECT_LT(aenderungen, verbund) << outline;
}

TEST_F(ChangeRecordTest, AnEarlierExportThatCannotBeReadIsRefusedNamingTheFile) {
    const fs::path leer = out / "leer.xml";
    std::ofstream(leer) << "<html><body>kein Export</body></html>\n";
    const fs::path kaputt = Abgewandelt(
        out / "kaputt.xml", {{"<nrOfElements>3</nrOfElements>", "<nrOfElements>drei</nrOfElements>"}});
    // Each file fails at another stage: it does not exist, it holds no node, or a count in it is
    // not a number. `cause` is a text the message must contain besides the full path.
    struct Case {
        fs::path file;
        const char* cause;
    } cases[] = {
        {out / "fehlt.xml", "fehlt.xml"},
        {leer, "kein Knoten"},
        {kaputt, "drei"},
    };
    for (const auto& c : cases) {
        try {
            core::FruehererExportLesen(c.file);
            // ADD_FAILURE does not end the test, so the remaining cases still run when one file is
            // read without an exception.
            ADD_FAILURE() << c.file << " was read";
        } catch (const core::DataError& e) {
            // What the file says is its fault; a file that is not there is the platform's.
            EXPECT_NE(c.file, out / "fehlt.xml") << e.what();
            EXPECT_EQ(e.File(), c.file) << e.what();
            const std::string message = e.what();
            EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        } catch (const platform::PlatformError& e) {
            EXPECT_EQ(c.file, out / "fehlt.xml") << e.what();
            const std::string message = e.what();
            EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.cause), std::string::npos) << message;
        }
    }
}

TEST(FileDate, LocalTimeClampedToSourceDateEpoch) {
    testing_support::ScratchDir dir;
    const fs::path file = dir.Path() / "a.xml";
    std::ofstream(file) << "x";
    const std::string jetzt = core::DateiDatum(file);
    EXPECT_EQ(jetzt.size(), 16u) << jetzt; // "dd.MM.yyyy HH:mm"
    // A file that does not exist gives an empty text, not an exception.
    EXPECT_EQ(core::DateiDatum(dir.Path() / "fehlt.xml"), "");
    qputenv("SOURCE_DATE_EPOCH", "1767225600"); // 2026-01-01 00:00 UTC, before the file was made
    EXPECT_EQ(core::DateiDatum(file), "01.01.2026 00:00");
    // The variable belongs to the whole process, so it is removed again to keep it from clamping
    // the dates of tests that run later.
    qunsetenv("SOURCE_DATE_EPOCH");
}

} // namespace
