// velmora-cli's list options on the shipped example: --csv alone, beside the PDF, and what it
// refuses to write over.
#include "cli_support.h"
#include "platform/paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_text.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace cli_test;

namespace {

using platform::ToQString;

using testing_support::Bytes;

// The shipped example in a scratch folder; the built program folder is only read.
class VelmoraCliLists : public ::testing::Test {
protected:
    // Each test works on its own copy because the PDF's default place is beside the export, under
    // its name: here work / "Anlage.pdf". The tests look for exactly that file to tell whether a
    // run made a PDF nobody named with -o.
    void SetUp() override {
        work = dir.Path();
        exportFile = work / "Anlage.xml";
        fs::copy_file(testing_support::ShippedExample("Beispielanlage.xml"), exportFile);
    }
    // Returns a new list by value, so a test can append with << to the temporary without touching
    // what the next call gets. --quiet is always among these arguments; a test that wants a run
    // without it has to spell out its own list.
    QStringList Base() const {
        return {ToQString(exportFile), "--program-dir", VELMORA_PROGRAM_DIR, "--quiet"};
    }
    testing_support::ScratchDir dir;
    fs::path work, exportFile;
};

TEST_F(VelmoraCliLists, CsvAloneWritesOnlyTheListAndWithAnOutputBoth) {
    // With neither -o nor an option that asks for pages, --csv replaces the PDF instead of adding
    // to it.
    const Result alone = Cli(Base() << "--csv" << ToQString(work / "liste.csv"));
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    // The BOM is matched as raw bytes. The \xBF escape ends only because K is no hex digit; a
    // heading starting with a digit or A to F would need the literal split there.
    EXPECT_TRUE(Bytes(work / "liste.csv").starts_with("\xEF\xBB\xBFKnoten;Modul;Anschl.;Pos.;Adresse;"));
    EXPECT_FALSE(fs::exists(work / "Anlage.pdf"));

    const Result both =
        Cli(Base() << "--csv" << ToQString(work / "zwei.csv") << "-o" << ToQString(work / "Doku.pdf"));
    ASSERT_EQ(both.exitCode, 0) << both.err;
    // The list must not depend on what else the run writes, so the first run's file serves as the
    // reference here and again for drei.csv.
    EXPECT_EQ(Bytes(work / "zwei.csv"), Bytes(work / "liste.csv"));
    EXPECT_TRUE(fs::exists(work / "Doku.pdf"));
    // The CSV beside a PDF without list pages: the PDF stays the designed one.
    EXPECT_EQ(testing_support::PdfText(work / "Doku.pdf").find("Melderliste"), std::string::npos);

    // --extended asks for pages, so the PDF comes back at its default place although no -o is
    // given. Anlage.pdf was absent after the first run, and the second wrote to Doku.pdf.
    const Result extended = Cli(Base() << "--extended"
                                       << "--csv" << ToQString(work / "drei.csv"));
    ASSERT_EQ(extended.exitCode, 0) << extended.err;
    // /Outlines is a key of the PDF's structure, not text on a page, so it is searched in the raw
    // bytes and not in the extracted text.
    const std::string pdf = Bytes(work / "Anlage.pdf");
    EXPECT_NE(testing_support::PdfText(work / "Anlage.pdf").find("Melderliste"), std::string::npos);
    EXPECT_NE(pdf.find("/Outlines"), std::string::npos);
    EXPECT_EQ(Bytes(work / "drei.csv"), Bytes(work / "liste.csv"));
}

TEST_F(VelmoraCliLists, TheHintsOfTheGroupOverviewAreToldAndTheRunSucceeds) {
    const Result r = Cli({ToQString(exportFile), "--program-dir", VELMORA_PROGRAM_DIR, "--element-list"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The newline in the searched text pins the end of the message, so nothing may follow the hint
    // on its line.
    EXPECT_NE(r.err.find("Hinweis: Knoten 1, MG 16: Handmelder und automatische Melder in einer Gruppe\n"),
              std::string::npos)
        << r.err;
    // The conventional zones of MG 19 and 63 number their detectors within the zone, as their
    // ports are numbered: no address is given twice.
    EXPECT_EQ(r.err.find("mehrfach vergeben"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(work / "Anlage.pdf"));
    // Without the lists there is nothing to hint at.
    const Result plain =
        Cli({ToQString(exportFile), "--program-dir", VELMORA_PROGRAM_DIR, "-o", ToQString(work / "b.pdf")});
    EXPECT_EQ(plain.err.find("Hinweis"), std::string::npos);
}

TEST_F(VelmoraCliLists, TheCsvIsNeverWrittenOverTheExportOrThePdf) {
    // Read before the run, so the comparison below shows the refusal came before the export was
    // opened for writing, which would have truncated it.
    const std::string export_ = Bytes(exportFile);
    const Result overExport = Cli(Base() << "--csv" << ToQString(exportFile));
    EXPECT_EQ(overExport.exitCode, 2);
    EXPECT_NE(overExport.err.find("Exportdatei"), std::string::npos) << overExport.err;
    EXPECT_EQ(Bytes(exportFile), export_);

    // Neither output exists yet, so the clash has to be found from the two paths, not from files
    // on disk.
    const Result overPdf =
        Cli(Base() << "--csv" << ToQString(work / "Doku.pdf") << "-o" << ToQString(work / "Doku.pdf"));
    EXPECT_EQ(overPdf.exitCode, 2);
    EXPECT_FALSE(fs::exists(work / "Doku.pdf"));
}

TEST_F(VelmoraCliLists, AListThatCannotBeReadFailsWithItsCauseAndLeavesNoFile) {
    // A private copy, since the next step deletes a file from it.
    testing_support::CopyShippedProgramFolder(work / "Programm");
    fs::remove(work / "Programm" / "LSN" / "elementarten.kon");
    // The first pass writes the CSV alone, the second adds --element-list and with it a PDF. Both
    // share one folder, so the absence checks of the second pass rely on the first leaving nothing
    // behind.
    for (const bool mitPdf : {false, true}) {
        QStringList arguments = {
            ToQString(exportFile),        "--program-dir", ToQString(work / "Programm"), "--quiet", "--csv",
            ToQString(work / "liste.csv")};
        if (mitPdf) arguments << "--element-list";
        const Result r = Cli(arguments);
        // Status 1 is a run that failed on its data; the refused output paths in the other tests
        // give 2.
        EXPECT_EQ(r.exitCode, 1) << mitPdf;
        EXPECT_NE(r.err.find("elementarten.kon"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(work / "liste.csv"));
        EXPECT_FALSE(fs::exists(work / "Anlage.pdf"));
    }
}

TEST_F(VelmoraCliLists, TheRouteCardCsvIsOneRowPerCardAloneOrBesideThePdf) {
    const Result alone = Cli(Base() << "--route-cards-csv" << ToQString(work / "karten.csv"));
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    const std::string csv = Bytes(work / "karten.csv");
    // The match runs past the header's line end into the first row, so it also pins that the first
    // card is group 10, Foyer.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFMG;Meldebereich;Melderart;Anzahl;Nr_von;Nr_bis;Knoten;Modul;"
                                "Anschluss;Geschoss;Stand;erneuern\r\n10;Foyer;"));
    EXPECT_FALSE(fs::exists(work / "Anlage.pdf"));

    const Result both = Cli(Base() << "--route-cards"
                                   << "--route-cards-csv" << ToQString(work / "zwei.csv"));
    ASSERT_EQ(both.exitCode, 0) << both.err;
    EXPECT_EQ(Bytes(work / "zwei.csv"), csv);
    EXPECT_NE(testing_support::PdfText(work / "Anlage.pdf").find("Laufkarten-Datenblatt"), std::string::npos);

    // Never over the export, nor over the other list.
    const Result over = Cli(Base() << "--route-cards-csv" << ToQString(exportFile));
    EXPECT_EQ(over.exitCode, 2);
    // Both lists name x.csv; its absence afterwards shows that neither was written before the
    // refusal.
    const Result same = Cli(Base() << "--csv" << ToQString(work / "x.csv") << "--route-cards-csv"
                                   << ToQString(work / "x.csv"));
    EXPECT_EQ(same.exitCode, 2);
    EXPECT_FALSE(fs::exists(work / "x.csv"));
}

TEST_F(VelmoraCliLists, TheTestPlanCsvAloneOrBesideThePdfUnderTheRuleOfEveryOutput) {
    const Result alone = Cli(Base() << "--test-plan-csv" << ToQString(work / "plan.csv"));
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    const std::string plan = Bytes(work / "plan.csv");
    // Matched up to the line end, so an added or missing column fails here.
    EXPECT_TRUE(
        plan.starts_with("\xEF\xBB\xBFKnoten;Modul;Anschl.;Pos.;Adresse;Elementtyp;Art;Bezeichnung;Quartal;"
                         "Ergebnis;Bemerkung\r\n"))
        << plan.substr(0, 120);
    EXPECT_FALSE(fs::exists(work / "Anlage.pdf"));

    const Result extended = Cli(Base() << "--extended"
                                       << "--test-plan-csv" << ToQString(work / "zwei.csv"));
    ASSERT_EQ(extended.exitCode, 0) << extended.err;
    EXPECT_EQ(Bytes(work / "zwei.csv"), plan);
    EXPECT_NE(testing_support::PdfText(work / "Anlage.pdf").find("Prüfplan"), std::string::npos);

    // Refused as every list file is: over the export, onto another output of the run.
    const std::string export_ = Bytes(exportFile);
    const Result overExport = Cli(Base() << "--test-plan-csv" << ToQString(exportFile));
    EXPECT_EQ(overExport.exitCode, 2);
    EXPECT_EQ(Bytes(exportFile), export_);
    // The "." makes the second path differ as text from the first, and x.csv does not exist, so
    // the clash shows only once the paths are normalised.
    const Result sameAsList = Cli(Base() << "--csv" << ToQString(work / "x.csv") << "--test-plan-csv"
                                         << ToQString(work / "." / "x.csv"));
    EXPECT_EQ(sameAsList.exitCode, 2) << sameAsList.err;
    EXPECT_FALSE(fs::exists(work / "x.csv"));
    // The option does get a value here, an empty one, and that is refused like any unusable
    // output.
    const Result empty = Cli(Base() << "--test-plan-csv"
                                    << "");
    EXPECT_EQ(empty.exitCode, 2) << empty.err;
}

// Two exports of different installations are said to be so on standard error too, also when only
// the CSV is written and no page of the document could say it.
TEST_F(VelmoraCliLists, AnEarlierExportOfAnotherInstallationIsSaidOnStandardError) {
    const std::string said = "Warnung: Die beiden Exporte scheinen nicht dieselbe Anlage zu beschreiben";
    const QString andere = ToQString(testing_support::ShippedExample("Kleinanlage.xml"));
    const QString vorher = ToQString(testing_support::ShippedExample("Beispielanlage-vorher.xml"));
    const QString csv = ToQString(work / "aenderungen.csv");
    // The warning must appear although Base() passes --quiet, and it leaves the exit status at 0.
    const Result alone = Cli(Base() << "--compare" << andere << "--changes" << csv);
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_NE(alone.err.find(said), std::string::npos) << alone.err;
    const Result withPdf = Cli(Base() << "--compare" << andere << "-o" << ToQString(work / "a.pdf"));
    ASSERT_EQ(withPdf.exitCode, 0) << withPdf.err;
    EXPECT_NE(withPdf.err.find(said), std::string::npos) << withPdf.err;
    // Writes to the same CSV as the first run: an earlier list may be replaced, unlike an export.
    const Result same = Cli(Base() << "--compare" << vorher << "--changes" << csv);
    ASSERT_EQ(same.exitCode, 0) << same.err;
    // Searches a shorter piece than the full warning, so a slightly reworded one would still be
    // caught.
    EXPECT_EQ(same.err.find("scheinen nicht"), std::string::npos) << same.err;
}

} // namespace
