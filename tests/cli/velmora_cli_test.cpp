#include "tests/support/run_program_folder.h"
#include "tests/support/run_test_support.h"

#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

const fs::path kVerbund = fs::path(VELMORA_FIXTURES_DIR) / "run" / "Verbund.xml";

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

Result Cli(QStringList arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(VELMORA_CLI, arguments);
    process.closeWriteChannel();
    Result result;
    if (!process.waitForFinished(120000)) return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

class VelmoraCli : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programDir = WriteProgramFolder(Path(dir) / "programm");
    }
    QStringList Base(const fs::path& output) const {
        return {Q(kVerbund), "-o", Q(output), "--program-dir", Q(programDir)};
    }
    QTemporaryDir dir;
    fs::path programDir;
};

TEST_F(VelmoraCli, ExitStatusAndMessageTellWhatWentWrong) {
    fs::path incomplete = WriteProgramFolder(Path(dir) / "unvollstaendig");
    fs::remove(incomplete / "Module" / "ModRML0008.txt");
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{}, 2, "Keine Exportdatei"},
        {{Q(kVerbund), "--colour"}, 2, "Unbekannte Option: --colour"},
        {{Q(kVerbund), "-o"}, 2, "-o erwartet einen Wert"},
        {{Q(kVerbund), Q(kVerbund)}, 2, "Mehr als eine Exportdatei"},
        {{Q(Path(dir) / "fehlt.xml"), "--program-dir", Q(programDir)}, 2, "fehlt.xml"},
        {{Q(kVerbund), "--program-dir", Q(Path(dir) / "nirgends")}, 2, "nirgends"},
        {{Q(kVerbund), "--program-dir", Q(programDir), "--logo", Q(Path(dir) / "kein.bmp")}, 2, "kein.bmp"},
        {{Q(kVerbund), "-o", Q(Path(dir) / "a.pdf"), "--program-dir", Q(incomplete)},
         1,
         "Fehler bei der PDF-Erstellung!\n"},
        {{Q(kVerbund), "-o", Q(Path(dir) / "a.pdf"), "--program-dir", Q(incomplete)}, 1, "ModRML0008.txt"},
        {{Q(kVerbund), "-o", Q(Path(dir) / "keinordner" / "a.pdf"), "--program-dir", Q(programDir)},
         1,
         "keinordner"},
        {{Q(kVerbund), "-o", Q(Path(dir) / "gut.pdf"), "--program-dir", Q(programDir), "--quiet"}, 0, ""},
    };
    for (const auto& c : cases) {
        const Result r = Cli(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments.join(' ').toStdString() << "\n"
                                                            << r.err;
        if (c.exitCode == 0) {
            EXPECT_EQ(r.err, "") << "--quiet says nothing on success";
        }
        EXPECT_EQ(r.out, "") << "only --debug writes to standard output";
    }
    EXPECT_FALSE(fs::exists(Path(dir) / "a.pdf"));
    EXPECT_GT(PageCount(Path(dir) / "gut.pdf"), 20);
}

TEST_F(VelmoraCli, WithoutOutputThePdfGoesBesideTheExport) {
    const fs::path exportFile = Path(dir) / "daten.2024" / "Anlage.xml";
    fs::create_directories(exportFile.parent_path());
    fs::copy_file(kVerbund, exportFile);
    const Result r = Cli({Q(exportFile), "--program-dir", Q(programDir)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(exportFile.parent_path() / "Anlage.pdf"));
    EXPECT_NE(r.err.find("Anlage.pdf"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\r'), std::string::npos) << "no progress while standard error is no terminal";
}

// Standard error on a terminal (a pseudo-terminal of `script`, standard output to a file): the
// progress line is rewritten in place there, and --quiet keeps the terminal silent.
TEST_F(VelmoraCli, ProgressShowsOnATerminalUnlessQuiet) {
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty()) GTEST_SKIP() << "no script(1) for a pseudo-terminal";
    auto onTerminal = [&](const QString& extra, const fs::path& stdoutFile) {
        const QString command = "'" VELMORA_CLI "' '" + Q(kVerbund) + "' -o '" + Q(Path(dir) / "t.pdf") +
                                "' --program-dir '" + Q(programDir) + "' " + extra + " >'" + Q(stdoutFile) +
                                "'";
        QProcess process;
        process.start(script, {"-qec", command, "/dev/null"});
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0);
        return process.readAllStandardOutput().toStdString();
    };
    const std::string shown = onTerminal("", Path(dir) / "out1.txt");
    EXPECT_NE(shown.find("\rPDF erzeugen: Knoten"), std::string::npos) << shown.substr(0, 200);
    EXPECT_NE(shown.find("100%"), std::string::npos);
    EXPECT_EQ(Bytes(Path(dir) / "out1.txt"), "") << "progress goes to standard error only";

    const std::string quiet = onTerminal("--quiet", Path(dir) / "out2.txt");
    EXPECT_EQ(quiet, "");
}

// The export is never replaced by its own documentation, whichever name leads to it: the PDF
// would be the only copy left of what it was made from.
TEST_F(VelmoraCli, AnOutputThatIsTheExportItselfIsRefused) {
    const fs::path work = Path(dir) / "arbeit";
    fs::create_directories(work / "sub");
    const fs::path asPdf = work / "anlage.pdf"; // an export renamed, or saved with that name
    fs::copy_file(kVerbund, asPdf);
    const fs::path xml = work / "anlage.xml";
    fs::copy_file(kVerbund, xml);
    fs::create_symlink(xml, work / "verweis.pdf");
    fs::create_hard_link(xml, work / "hart.pdf");
    const std::string original = Bytes(kVerbund);
    struct Case {
        fs::path exportFile;
        std::optional<fs::path> output;
        fs::path named; // the output as the message names it
    } cases[] = {
        {asPdf, std::nullopt, asPdf},
        {asPdf, asPdf, asPdf},
        {asPdf, work / "sub" / ".." / "anlage.pdf", work / "sub" / ".." / "anlage.pdf"},
        {asPdf, work / "anlage", work / "anlage.pdf"}, // the extension rule leads to it
        {xml, work / "verweis.pdf", work / "verweis.pdf"},
        {xml, work / "hart.pdf", work / "hart.pdf"},
    };
    for (const auto& c : cases) {
        QStringList arguments = {Q(c.exportFile), "--program-dir", Q(programDir)};
        if (c.output) arguments << "-o" << Q(*c.output);
        const Result r = Cli(arguments);
        const std::string shown = arguments.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, 2) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find("Die Ausgabe " + c.named.string()), std::string::npos) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find("Exportdatei " + c.exportFile.string()), std::string::npos) << shown << "\n"
                                                                                         << r.err;
        EXPECT_TRUE(Bytes(c.exportFile) == original) << shown;
    }
    EXPECT_TRUE(fs::is_symlink(work / "verweis.pdf"));
    // A copy with the very same bytes is another file and is replaced as asked.
    fs::copy_file(kVerbund, work / "kopie.pdf");
    const Result copy = Cli({Q(xml), "-o", Q(work / "kopie.pdf"), "--program-dir", Q(programDir), "--quiet"});
    EXPECT_EQ(copy.exitCode, 0) << copy.err;
    EXPECT_GT(PageCount(work / "kopie.pdf"), 20);
}

TEST_F(VelmoraCli, OptionsWinOverTheProjectFileAndTheOptionsFiles) {
    platform::LineList({"#KDaten", "Kunde aus Datei", "Anlage aus Datei", "03.04.2025", "Autor aus Datei",
                        "Pr\xFC"
                        "fer aus Datei"})
        .Save(programDir / "Projekte" / "Verbund.velm");
    platform::LineList({"Titel aus Datei", "Untertitel aus Datei"}).Save(programDir / "Velm" / "Logo1.txt");
    const fs::path pdf = Path(dir) / "deckblatt.pdf";
    QStringList arguments = Base(pdf);
    arguments << "--customer"
              << "Kunde Müller"
              << "--heading1"
              << "Anlagenbuch"
              << "--quiet";
    const Result r = Cli(arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string cover = PageText(pdf, 1);
    for (const char* shown : {"Kunde Müller", "Anlage aus Datei", "03.04.2025", "Autor aus Datei",
                              "Prüfer aus Datei", "Anlagenbuch", "Untertitel aus Datei"})
        EXPECT_NE(cover.find(shown), std::string::npos) << shown << "\n" << cover;
    EXPECT_EQ(cover.find("Kunde aus Datei"), std::string::npos);
    EXPECT_EQ(cover.find("Titel aus Datei"), std::string::npos);
}

// The cover prints Windows-1252: what it cannot hold is printed as "?", and the user is told.
TEST_F(VelmoraCli, ACoverTextOutsideWindows1252IsPrintedAsQuestionMarkAndSaidSo) {
    QStringList arguments = Base(Path(dir) / "zeichen.pdf");
    arguments << "--customer"
              << "Łódź Straße"
              << "--author"
              << "Müller"
              << "--quiet";
    const Result r = Cli(arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("--customer: Zeichen au\xC3\x9F"
                         "erhalb von Windows-1252"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("--author"), std::string::npos) << r.err;
    EXPECT_NE(PageText(Path(dir) / "zeichen.pdf", 1)
                  .find("?\xC3\xB3"
                        "d? Stra\xC3\x9F"
                        "e"),
              std::string::npos);
}

// A logo of the program folder that does not load stops the run, unless --logo replaces it.
TEST_F(VelmoraCli, ALogoOptionReplacesAFolderLogoThatDoesNotLoad) {
    platform::LineList({"kein Bild"}).Save(programDir / "Velm" / "Logo1.bmp");
    const fs::path logo = Path(dir) / "logo.bmp";
    Picture(logo, 68, 30, Qt::red);
    const Result refused = Cli(Base(Path(dir) / "ohne.pdf"));
    EXPECT_EQ(refused.exitCode, 2) << refused.err;
    EXPECT_NE(refused.err.find("Logo1.bmp"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(Path(dir) / "ohne.pdf"));

    QStringList arguments = Base(Path(dir) / "mit.pdf");
    arguments << "--logo" << Q(logo) << "--quiet";
    const Result replaced = Cli(arguments);
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_GT(PageCount(Path(dir) / "mit.pdf"), 20);
}

// Without a desktop viewer (the offscreen platform has none) --show reports it; the document
// stands written all the same.
TEST_F(VelmoraCli, AViewerThatCannotStartIsReportedAfterTheDocumentIsWritten) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QStringList arguments = Base(Path(dir) / "zeigen.pdf");
    arguments << "--show"
              << "--quiet";
    const Result r = Cli(arguments, environment);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Error bei PDF-Anzeige!"), std::string::npos) << r.err;
    EXPECT_GT(PageCount(Path(dir) / "zeigen.pdf"), 20);
}

TEST_F(VelmoraCli, DebugWritesSlotLogModelDumpAndLsnTraceInThatOrder) {
    QStringList arguments = Base(Path(dir) / "debug.pdf");
    arguments << "--debug"
              << "--quiet";
    const Result r = Cli(arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(platform::IsValidUtf8(r.out));
    const size_t slot = r.out.find("Slot: 1 -ModIOP0008");
    const size_t dump = r.out.find("Zentrale: 0 Typ: 0");
    const size_t trace = r.out.find("Anz.Elemente: 3");
    const size_t list = r.out.find("Nr: 1; OPTICAL_DETECTOR");
    const size_t second = r.out.find("Anz.Elemente: 5");
    EXPECT_NE(slot, std::string::npos) << r.out.substr(0, 400);
    EXPECT_LT(slot, dump);
    EXPECT_LT(dump, trace);
    EXPECT_LT(trace, list);
    EXPECT_LT(list, second) << "each LSN module: its trace, then its element list";
    EXPECT_NE(r.out.find("Anschlu\xC3\x9F"
                         "1: "),
              std::string::npos)
        << "Windows-1252 given out as UTF-8";
}

TEST_F(VelmoraCli, UnderSourceDateEpochTwoRunsWriteTheSameBytes) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", "1767225600");
    for (const QStringList& form : {QStringList{}, QStringList{"--vector"}}) {
        SCOPED_TRACE(form.join(" ").toStdString());
        const Result first = Cli(Base(Path(dir) / "eins.pdf") + form, environment);
        const Result second = Cli(Base(Path(dir) / "zwei.pdf") + form, environment);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_EQ(second.exitCode, 0) << second.err;
        EXPECT_TRUE(Bytes(Path(dir) / "eins.pdf") == Bytes(Path(dir) / "zwei.pdf"));
    }
}

TEST_F(VelmoraCli, VectorBusPicturesAreReadByEveryReaderWithTheirTexts) {
    const fs::path bitmap = Path(dir) / "bitmap.pdf";
    const fs::path vektor = Path(dir) / "vektor.pdf";
    ASSERT_EQ(Cli(Base(bitmap)).exitCode, 0);
    const Result run = Cli(Base(vektor) << "--vector");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PageCount(vektor), PageCount(bitmap));
    if (!QStandardPaths::findExecutable("qpdf").isEmpty()) {
        int status = -1;
        const std::string check = Tool("qpdf", {"--check", Q(vektor)}, &status);
        EXPECT_EQ(status, 0) << check;
    }
    if (!QStandardPaths::findExecutable("mutool").isEmpty()) {
        int status = -1;
        Tool("mutool", {"draw", "-q", "-o", Q(Path(dir) / "seite%d.png"), "-r", "20", Q(vektor)}, &status);
        EXPECT_EQ(status, 0);
    }
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    // The bitmap pages hold no element text; the vector pages hold them where they are drawn.
    std::string bitmapText, vektorText;
    for (int n = 1; n <= PageCount(vektor); ++n) {
        bitmapText += PageText(bitmap, n);
        vektorText += PageText(vektor, n);
    }
    for (const char* label : {"Flur Nord",
                              "K\xC3\xBC"
                              "che",
                              "Ausgang Nord", "Werkstatt", "Hof"}) {
        EXPECT_NE(vektorText.find(label), std::string::npos) << label;
        EXPECT_EQ(bitmapText.find(label), std::string::npos) << label;
    }
}

// An earlier state of Verbund.xml: one element relabelled.
fs::path EarlierVerbund(const fs::path& file) {
    std::string text = Bytes(kVerbund);
    const std::string label = "<label>Küche</label>";
    text.replace(text.find(label), label.size(), "<label>Teeküche</label>");
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

TEST_F(VelmoraCli, ChangesAsCsvWithOrWithoutThePdf) {
    const fs::path earlier = EarlierVerbund(Path(dir) / "Verbund-alt.xml");
    const fs::path csv = Path(dir) / "aenderungen.csv";
    const QStringList compare = {Q(kVerbund), "--program-dir", Q(programDir), "--compare", Q(earlier)};

    // --changes alone: the CSV and nothing else, not even the PDF beside the export. The test's
    // program folder has no layout file for the detector, so its tag names it.
    Result r = Cli(compare + QStringList{"--changes", Q(csv)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Bytes(csv), "\xEF\xBB\xBF"
                          "Knoten;Steckplatz;Adresse;Änderung;vorher;nachher\r\n"
                          "1;2;1/2;Bezeichnung geändert (HEAT_DETECTOR: Küche);Teeküche;Küche\r\n");
    EXPECT_NE(r.err.find("aenderungen.csv (1 Änderung)"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(".pdf"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(kVerbund.parent_path() / "Verbund.pdf"));

    // With -o both; the PDF has the pages after the cover.
    fs::remove(csv);
    const fs::path pdf = Path(dir) / "mit.pdf";
    r = Cli(compare + QStringList{"--changes", Q(csv), "-o", Q(pdf), "--quiet"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(csv));
    EXPECT_NE(PageText(pdf, 2).find("Bezeichnung geändert Teeküche Küche"), std::string::npos)
        << PageText(pdf, 2);

    // --compare alone: the pages, no CSV.
    const fs::path nur = Path(dir) / "nur.pdf";
    r = Cli(compare + QStringList{"-o", Q(nur), "--quiet"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PageCount(nur), PageCount(pdf));
    EXPECT_NE(PageText(nur, 2).find("Änderungsnachweis"), std::string::npos);
}

TEST_F(VelmoraCli, WrongInputsOfTheComparisonAreRefusedBeforeAnythingIsWritten) {
    const fs::path earlier = EarlierVerbund(Path(dir) / "Verbund-alt.xml");
    const fs::path broken = Path(dir) / "kaputt.xml";
    std::ofstream(broken) << "<NODE id=\"1\">\n<IO_8_MODULE id=\"m\">\n<slot>zwei</slot>\n</IO_8_MODULE>\n";
    const fs::path pdf = Path(dir) / "a.pdf";
    const fs::path csv = Path(dir) / "a.csv";
    const QStringList base = {Q(kVerbund), "--program-dir", Q(programDir)};
    struct Case {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {{"--changes", Q(csv)}, "--changes braucht --compare"},
        {{"--compare", Q(Path(dir) / "fehlt.xml"), "-o", Q(pdf)}, "fehlt.xml"},
        {{"--compare", Q(broken), "-o", Q(pdf)}, "kaputt.xml"},
        {{"--compare", Q(broken), "-o", Q(pdf)}, "zwei"},
        {{"--compare", Q(earlier), "--changes", Q(earlier)}, "würde überschrieben"},
        {{"--compare", Q(earlier), "--changes", Q(kVerbund)}, "würde überschrieben"},
        {{"--compare", Q(earlier), "-o", Q(earlier.parent_path() / "Verbund-alt.pdf"), "--changes",
          Q(earlier.parent_path() / "Verbund-alt.pdf")},
         "ist die PDF-Ausgabe"},
    };
    const std::string before = Bytes(earlier);
    for (const auto& c : cases) {
        const Result r = Cli(base + c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.arguments.join(' ').toStdString() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments.join(' ').toStdString() << "\n"
                                                            << r.err;
    }
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(csv));
    EXPECT_FALSE(fs::exists(earlier.parent_path() / "Verbund-alt.pdf"));
    EXPECT_EQ(Bytes(earlier), before);
}

} // namespace

namespace {

TEST(VelmoraCliVersion, PrintsNameAndVersionAndEndsWell) {
    const Result r = Cli({"--version"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "velmora-cli " VELMORA_VERSION "\n");
    EXPECT_TRUE(r.err.empty()) << r.err;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// --show with a desktop opener that finds no viewer: the document is written, so the run has
// succeeded (status 0), and standard error says why nothing showed and where the file is.
TEST_F(VelmoraCli, ShowWithAFailingViewerSaysSoAndStillSucceeds) {
    const fs::path bin = Path(dir) / "bin";
    fs::create_directories(bin);
    {
        std::ofstream opener(bin / "xdg-open");
        opener << "#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", Q(bin) + ":" + environment.value("PATH"));
    const fs::path pdf = Path(dir) / "gezeigt.pdf";
    QStringList arguments = Base(pdf);
    arguments << "--show"
              << "--quiet";
    const Result r = Cli(arguments, environment);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_NE(r.err.find("Error bei PDF-Anzeige!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no method available"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("geschrieben: " + pdf.string()), std::string::npos) << r.err;
}
#endif

} // namespace

namespace {

TEST_F(VelmoraCli, WarnsAboutCoverTextsTheCoverCannotShowWhole) {
    const fs::path pdf = Path(dir) / "lang.pdf";
    QStringList arguments = Base(pdf);
    arguments << "--quiet"
              << "--heading1"
              << "Anlagendokumentation der Brandmeldeanlage Nordflügel"
              << "--customer"
              << "Stadtwerke";
    const Result r = Cli(arguments);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_NE(r.err.find("Überschrift 1: zu lang für das Deckblatt, es passen "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("Kundenname"), std::string::npos) << r.err;
}

} // namespace
