// velmora-cli's archive form, proven by an independent PDF/A-1b validator (Apache PDFBox's
// preflight): the shipped example in each form, and a small export of odd texts with a logo.
#include "cli_support.h"
#include "platform/paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace cli_test;

namespace {

using platform::ToQString;

using testing_support::Bytes;

// Runs the built velmora-cli on example exports and has outside tools judge the PDFs: a Java
// validator, pdffonts and pdfinfo, next to searches in the raw bytes. The fixture gives each test
// its own scratch folder with a copy of the export, Make() turns an export into a PDF there, and
// RunTool() starts a tool and returns its exit code and output. The two verdict helpers put the
// tool's output into the failure message. An exit code of -1 means that the tool did not start,
// did not end in time or crashed.
Result RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    Result result;
    // A program that is not installed ends here too, as does one still running after three
    // minutes. The exit code keeps its initial -1, so callers that ask for 0 fail with the text of
    // errorString().
    if (!process.waitForFinished(180000)) {
        result.err = process.errorString().toStdString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

// The validator's verdict; its list of errors is the message of a failure.
::testing::AssertionResult ValidPdfA1b(const fs::path& pdf, const fs::path& scratch) {
    // The validator keeps a cache of the system's fonts; in the scratch folder, not the home.
    const Result r =
        RunTool("java", {"-Dpdfbox.fontcache=" + ToQString(scratch), "-cp", VELMORA_PDFA_VALIDATOR_CLASSPATH,
                         "org.apache.pdfbox.preflight.Validator_A1b", ToQString(pdf)});
    // Both are required: the exit code alone does not pass a file without the validator's own
    // sentence.
    if (r.exitCode == 0 && r.out.find("is a valid PDF/A-1b file") != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "PDF/A-1b validator (exit " << r.exitCode << "):\n"
                                         << r.out << r.err;
}

// pdffonts' table: every font embedded (and none left to the viewer's substitutes).
::testing::AssertionResult AllFontsEmbedded(const fs::path& pdf) {
    const Result r = RunTool("pdffonts", {ToQString(pdf)});
    if (r.exitCode != 0) return ::testing::AssertionFailure() << "pdffonts failed: " << r.err;
    std::istringstream lines(r.out);
    std::string line;
    int fonts = 0;
    for (int n = 0; std::getline(lines, line); ++n) {
        if (n < 2) continue; // heading and rule
        std::istringstream columns(line);
        std::string name, type, encoding, emb;
        // The columns are split at white space, so the fourth word is the "emb" column only while
        // name, type and encoding are one word each, as in "Name TrueType WinAnsi yes". A type of
        // two words would shift them.
        columns >> name >> type >> encoding >> emb;
        if (emb != "yes") return ::testing::AssertionFailure() << "not embedded: " << line << "\n" << r.out;
        ++fonts;
    }
    // An empty table has no font that fails the check above, so it must not count as success.
    if (fonts == 0) return ::testing::AssertionFailure() << "no fonts:\n" << r.out;
    return ::testing::AssertionSuccess();
}

class VelmoraCliArchive : public ::testing::Test {
protected:
    void SetUp() override {
        // By common convention this variable fixes the time that a program writes into its output.
        // The comparison of two runs byte by byte needs it, as the clock moves on between them.
        // Only velmora-cli gets this environment; RunTool() leaves the tools with the inherited
        // one.
        env.insert("SOURCE_DATE_EPOCH", "1767225600");
        // The name matters: the properties test expects it at the end of the Keywords line.
        exportFile = dir.Path() / "Beispielanlage.xml";
        fs::copy_file(testing_support::ShippedExample("Beispielanlage.xml"), exportFile);
    }
    Result Make(const fs::path& source, const fs::path& pdf, const QStringList& more,
                const QStringList& cover = {"--customer", "Klinikum Musterstadt gGmbH", "--installation",
                                            "Brandmeldeanlage Klinikum"}) {
        // A caller's cover list replaces both default cover options, not just one of them. The
        // program folder is used in place, while source and PDF lie in the scratch folder.
        return Cli(QStringList{ToQString(source), "--program-dir", VELMORA_PROGRAM_DIR, "--quiet", "-o",
                               ToQString(pdf), "--author", "M. Mustermann", "--date", "01.01.2027"} +
                       cover + more,
                   env);
    }
    testing_support::ScratchDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    fs::path exportFile;
};

TEST_F(VelmoraCliArchive, EveryFormOfTheExampleIsValidPdfA1bWithEveryFontEmbedded) {
    const struct {
        const char* name;
        QStringList options;
    } forms[] = {
        {"bitmap", {"--archive"}},
        {"vector", {"--archive", "--vector"}},
        {"extended", {"--extended"}}, // the archive form is one of the additions
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const fs::path pdf = dir.Path() / (std::string(form.name) + ".pdf");
        const Result r = Make(exportFile, pdf, form.options);
        // Without a PDF the verdicts below mean nothing, so this one stops the test; the two after
        // it both report.
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(ValidPdfA1b(pdf, dir.Path()));
        EXPECT_TRUE(AllFontsEmbedded(pdf));
    }
}

TEST_F(VelmoraCliArchive, TheSameExportGivesTheSameBytes) {
    ASSERT_EQ(Make(exportFile, dir.Path() / "a.pdf", {"--archive", "--vector"}).exitCode, 0);
    ASSERT_EQ(Make(exportFile, dir.Path() / "b.pdf", {"--archive", "--vector"}).exitCode, 0);
    const std::string a = Bytes(dir.Path() / "a.pdf");
    // Two empty results would also be equal; the lower bound rules that out.
    EXPECT_GT(a.size(), 100000u);
    // Compared inside EXPECT_TRUE, so a difference does not print two whole PDFs into the log.
    EXPECT_TRUE(a == Bytes(dir.Path() / "b.pdf"));
}

// Any addition makes a document other than the designed one, which then names itself in its
// properties; the designed document keeps them empty.
TEST_F(VelmoraCliArchive, TheDocumentsPropertiesComeFromTheCoverWhenAnAdditionIsAsked) {
    // The last form compares the export with itself. There is no difference to report, yet the
    // document must be named: asking for the addition is what counts.
    const struct {
        const char* name;
        QStringList options;
        bool named;
    } forms[] = {
        {"designed", {}, false},
        {"vector", {"--vector"}, true},
        {"changes", {"--compare", ToQString(exportFile)}, true},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        const fs::path pdf = dir.Path() / (std::string(form.name) + ".pdf");
        ASSERT_EQ(Make(exportFile, pdf, form.options).exitCode, 0);
        const Result info = RunTool("pdfinfo", {ToQString(pdf)});
        const bool titled =
            info.out.find("Title:           Anlagendokumentation Brandmeldeanlage Klinikum\n") !=
            std::string::npos;
        // Checked in both directions, so the designed document fails if it does carry the title.
        EXPECT_EQ(titled, form.named) << info.out;
        EXPECT_EQ(info.out.find("Keywords:        Brandmeldeanlage; Beispielanlage.xml\n") !=
                      std::string::npos,
                  form.named)
            << info.out;
    }
}

TEST_F(VelmoraCliArchive, WithoutItTheDocumentKeepsTheStandardFonts) {
    ASSERT_EQ(Make(exportFile, dir.Path() / "a.pdf", {"--vector"}).exitCode, 0);
    const std::string pdf = Bytes(dir.Path() / "a.pdf");
    EXPECT_TRUE(pdf.starts_with("%PDF-1.2 \r\n"));
    // /FontFile2 holds an embedded TrueType font and /OutputIntents the colour declaration that
    // PDF/A asks for. A plain search can find such keys because PDF 1.2 has no compressed object
    // streams.
    EXPECT_EQ(pdf.find("/FontFile2"), std::string::npos);
    EXPECT_EQ(pdf.find("/OutputIntents"), std::string::npos);
}

// Umlauts, the euro sign and the dash of the range where Windows-1252 is not Latin-1, labels as
// long as the pages take, a logo, and the Änderungsnachweis against the export as it was.
TEST_F(VelmoraCliArchive, AnExportOfOddTextsWithALogoIsValidToo) {
    std::string text = Bytes(testing_support::ShippedExample("Kleinanlage.xml"));
    // Changes the first match only. The ASSERT leaves just this lambda: the test is marked as
    // failed but runs on with the text unchanged.
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("<label>Flur EG</label>", "<label>Flur EG – Kassenautomat 5 € „Süd“ ÄÖÜäöüß</label>");
    // W is among the widest letters, so this label strains the width more than its length
    // suggests.
    replace("<label>Teeküche</label>", "<label>WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW</label>");
    replace("<label>Heizungsraum</label>",
            "<label>Heizungsraum mit Wärmeübergabestation und Brennstofflager, Zugang über Hof</label>");
    replace("<label>BMZ Bürohaus EG</label>", "<label>BMZ Bürohaus EG – Empfang, Tür 0.01 (Ø 2 m²)</label>");
    const fs::path odd = dir.Path() / "Sonderfälle.xml";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Make() reads it.
    std::ofstream(odd, std::ios::binary) << text;
    // The export without the four replaced labels, which gives the comparison real differences.
    const fs::path earlier = dir.Path() / "Kleinanlage.xml";
    fs::copy_file(testing_support::ShippedExample("Kleinanlage.xml"), earlier);

    QImage logo(160, 90, QImage::Format_RGB32);
    logo.fill(QColor(200, 0, 0));
    const fs::path logoFile = dir.Path() / "logo.bmp";
    ASSERT_TRUE(logo.save(ToQString(logoFile), "BMP"));

    const fs::path pdf = dir.Path() / "sonderfaelle.pdf";
    const Result r =
        Make(odd, pdf, {"--extended", "--logo", ToQString(logoFile), "--compare", ToQString(earlier)},
             {"--customer", "Kaufhaus Müller & Söhne €", "--installation", "Süd – Haus Ä"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(ValidPdfA1b(pdf, dir.Path()));
    EXPECT_TRUE(AllFontsEmbedded(pdf));
    // The document's properties come from the cover data, umlauts and euro sign as they are.
    const Result info = RunTool("pdfinfo", {ToQString(pdf)});
    // Title comes from the installation, Subject from the customer, and Keywords ends in the
    // export's file name, umlaut included.
    for (const char* line :
         {"Title:           Anlagendokumentation Süd – Haus Ä\n",
          "Subject:         Kaufhaus Müller & Söhne €\n", "Author:          M. Mustermann\n",
          "Keywords:        Brandmeldeanlage; Sonderfälle.xml\n"})
        EXPECT_NE(info.out.find(line), std::string::npos) << line << info.out;
}

} // namespace
