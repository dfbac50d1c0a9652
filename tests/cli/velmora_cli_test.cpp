#include "cli_support.h"
#include "tests/support/installed_folders.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_folder_fixture.h"
#include "tests/support/run_test_support.h"

#include "generator/core/run/additions.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <fstream>
#include <iterator>
#include <optional>

namespace fs = std::filesystem;
using namespace cli_test;
using namespace platform::literals;
using namespace testing_run;
using namespace testing_support;

namespace {

const fs::path kVerbund = fs::path(VELMORA_FIXTURES_DIR) / "run" / "Verbund.xml";

using platform::ToQString;

// A name given as UTF-8 bytes, as the test spells it: on Unix the bytes as they are, on Windows
// the wide name the path holds.
QString Utf8Argument(const fs::path& path) {
#ifdef _WIN32
    return ToQString(path);
#else
    return QString::fromUtf8(path.c_str());
#endif
}

// A program folder written in code in the test's scratch folder, where the outputs go too.
class VelmoraCli : public RunFolderTest {
protected:
    QStringList Base(const fs::path& output) const {
        return {ToQString(kVerbund), "-o", ToQString(output), "--program-dir", ToQString(programDir)};
    }
};

TEST_F(VelmoraCli, ExitStatusAndMessageTellWhatWentWrong) {
    fs::path incomplete = WriteProgramFolder(dir.Path() / "unvollstaendig");
    fs::remove(incomplete / "Module" / "ModRML0008.txt");
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{}, 2, "Keine Exportdatei"},
        {{ToQString(kVerbund), "--colour"}, 2, "Unbekannte Option: --colour"},
        {{ToQString(kVerbund), "-o"}, 2, "-o erwartet einen Wert"},
        {{ToQString(kVerbund), ToQString(kVerbund)}, 2, "Mehr als eine Exportdatei"},
        {{ToQString(dir.Path() / "fehlt.xml"), "--program-dir", ToQString(programDir)}, 2, "fehlt.xml"},
        {{ToQString(kVerbund), "--program-dir", ToQString(dir.Path() / "nirgends")}, 2, "nirgends"},
        {{ToQString(kVerbund), "--program-dir", ToQString(programDir), "--logo",
          ToQString(dir.Path() / "kein.bmp")},
         2,
         "kein.bmp"},
        {{ToQString(kVerbund), "-o", ToQString(dir.Path() / "a.pdf"), "--program-dir", ToQString(incomplete)},
         1,
         "Fehler bei der PDF-Erstellung!\n"},
        {{ToQString(kVerbund), "-o", ToQString(dir.Path() / "a.pdf"), "--program-dir", ToQString(incomplete)},
         1,
         "ModRML0008.txt"},
        {{ToQString(kVerbund), "-o", ToQString(dir.Path() / "keinordner" / "a.pdf"), "--program-dir",
          ToQString(programDir)},
         1,
         "keinordner"},
        {{ToQString(kVerbund), "-o", ToQString(dir.Path() / "gut.pdf"), "--program-dir",
          ToQString(programDir), "--quiet"},
         0,
         ""},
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
    EXPECT_FALSE(fs::exists(dir.Path() / "a.pdf"));
    EXPECT_GT(PageCount(dir.Path() / "gut.pdf"), 20);
}

TEST_F(VelmoraCli, WithoutOutputThePdfGoesBesideTheExport) {
    const fs::path exportFile = dir.Path() / "daten.2024" / "Anlage.xml";
    fs::create_directories(exportFile.parent_path());
    fs::copy_file(kVerbund, exportFile);
    const Result r = Cli({ToQString(exportFile), "--program-dir", ToQString(programDir)});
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
        const QString command = "'" VELMORA_CLI "' '" + ToQString(kVerbund) + "' -o '" +
                                ToQString(dir.Path() / "t.pdf") + "' --program-dir '" +
                                ToQString(programDir) + "' " + extra + " >'" + ToQString(stdoutFile) + "'";
        QProcess process;
        process.start(script, {"-qec", command, "/dev/null"});
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 0);
        return process.readAllStandardOutput().toStdString();
    };
    const std::string shown = onTerminal("", dir.Path() / "out1.txt");
    EXPECT_NE(shown.find("\rPDF erzeugen: Knoten"), std::string::npos) << shown.substr(0, 200);
    EXPECT_NE(shown.find("100%"), std::string::npos);
    EXPECT_EQ(Bytes(dir.Path() / "out1.txt"), "") << "progress goes to standard error only";

    const std::string quiet = onTerminal("--quiet", dir.Path() / "out2.txt");
    EXPECT_EQ(quiet, "");
}

// The export is never replaced by its own documentation, whichever name leads to it: the PDF
// would be the only copy left of what it was made from.
TEST_F(VelmoraCli, AnOutputThatIsTheExportItselfIsRefused) {
    const fs::path work = dir.Path() / "arbeit";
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
        QStringList arguments = {ToQString(c.exportFile), "--program-dir", ToQString(programDir)};
        if (c.output) arguments << "-o" << ToQString(*c.output);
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
    const Result copy = Cli({ToQString(xml), "-o", ToQString(work / "kopie.pdf"), "--program-dir",
                             ToQString(programDir), "--quiet"});
    EXPECT_EQ(copy.exitCode, 0) << copy.err;
    EXPECT_GT(PageCount(work / "kopie.pdf"), 20);
}

// The project file is the program folder's as the logo is: one that cannot be read fails the run
// (exit 1, the run's message and the file), it is no wrong command line.
TEST_F(VelmoraCli, AProjectFileThatCannotBeReadFailsTheRun) {
    fs::create_symlink("/proc/self/mem", programDir / "Projekte" / "Verbund.velm"); // reading: EIO
    const Result r = Cli(Base(dir.Path() / "projekt.pdf"));
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("Fehler bei der PDF-Erstellung!\nDatei nicht lesbar: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Verbund.velm"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir.Path() / "projekt.pdf"));
}

// Files that are no export are named as such, whatever they hold; the reader's line rules take
// any text, so without this each gave a one-page PDF and exit 0.
TEST_F(VelmoraCli, AFileThatHoldsNoNodeIsNoExport) {
    std::string oneLine = Bytes(kVerbund);
    std::erase(oneLine, '\n');
    std::string utf16 = "\xFF\xFE";
    for (char c : Bytes(kVerbund)) {
        utf16 += c;
        utf16 += '\0';
    }
    const struct Case {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"leer.xml", "", "leer.xml enthält keinen Knoten – ist es ein Export der Anlage?"},
        {"binaer.xml",
         std::string("\x7F"
                     "ELF\x02\x01\x01\0\0\0\x89PNG\r\n\x1A\n\xFF\xD8",
                     20) +
             std::string(3000, '\x90'),
         "binaer.xml enthält keinen Knoten"},
        {"einzeilig.xml", oneLine, "einzeilig.xml enthält keinen Knoten"},
        {"breit.xml", utf16, "breit.xml ist als UTF-16 gespeichert"},
    };
    for (const auto& c : cases) {
        const fs::path file = dir.Path() / c.name;
        std::ofstream(file, std::ios::binary) << c.bytes;
        const Result r = Cli({ToQString(file), "-o", ToQString(dir.Path() / "keins.pdf"), "--program-dir",
                              ToQString(programDir)});
        EXPECT_EQ(r.exitCode, 2) << c.name << "\n" << r.err;
        EXPECT_NE(r.err.find("Export nicht lesbar: "), std::string::npos) << c.name << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << "\n" << r.err;
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "keins.pdf"));
}

// A value from the export or a file name quoted in a message shows its control characters, so
// the terminal that shows the message does not obey them.
TEST_F(VelmoraCli, ControlCharactersOfTheInputAreShownEscaped) {
    std::string text = Bytes(kVerbund);
    const size_t slot = text.find("<slot>2</slot>");
    ASSERT_NE(slot, std::string::npos);
    text.replace(slot, 14, "<slot>2\x1B]0;Titel\x07\x1B[2J</slot>");
    const fs::path hostile = dir.Path() / "feindlich.xml";
    std::ofstream(hostile, std::ios::binary) << text;
    const struct Case {
        fs::path exportFile;
        std::string shown;
    } cases[] = {
        {hostile, "'2\\x1B]0;Titel\\x07\\x1B[2J' ist keine gültige Ganzzahl"},
        {dir.Path() / "a\x1B[31mrot\xC2\x9B"
                      "1m.xml",
         "a\\x1B[31mrot\\x9B1m.xml"},
    };
    for (const auto& c : cases) {
        const Result r = Cli({Utf8Argument(c.exportFile), "-o", ToQString(dir.Path() / "x.pdf"),
                              "--program-dir", ToQString(programDir)});
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(c.shown), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1B'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x07'), std::string::npos) << r.err;
    }
}

// The reproducible-builds convention asks to refuse a malformed SOURCE_DATE_EPOCH rather than
// quietly stamp the current time.
TEST_F(VelmoraCli, AMalformedSourceDateEpochIsRefusedNamingIt) {
    for (const char* value : {"abc", "2024-01-01", "1767225600.5"}) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("SOURCE_DATE_EPOCH", value);
        const Result r = Cli(Base(dir.Path() / "epoche.pdf"), environment);
        EXPECT_EQ(r.exitCode, 2) << value << "\n" << r.err;
        EXPECT_NE(r.err.find(std::string("SOURCE_DATE_EPOCH=\"") + value + "\""), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir.Path() / "epoche.pdf")) << value;
    }
}

// A folder as the target gets the export's default name inside it, never a hidden ".pdf".
TEST_F(VelmoraCli, AFolderAsTheOutputTakesTheDefaultNameInside) {
    fs::create_directories(dir.Path() / "adir");
    fs::create_directories(dir.Path() / "bdir");
    for (const QString& target : {ToQString(dir.Path() / "adir") + "/", ToQString(dir.Path() / "bdir")}) {
        QStringList arguments = {ToQString(kVerbund),   "-o",     target, "--program-dir",
                                 ToQString(programDir), "--quiet"};
        const Result r = Cli(arguments);
        EXPECT_EQ(r.exitCode, 0) << target.toStdString() << "\n" << r.err;
        const fs::path folder = platform::FromQString(target);
        EXPECT_GT(PageCount(folder / "Verbund.pdf"), 20) << target.toStdString();
        EXPECT_FALSE(fs::exists(folder / ".pdf"));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
    const Result missing = Cli({ToQString(kVerbund), "-o", ToQString(dir.Path() / "fehlt") + "/",
                                "--program-dir", ToQString(programDir)});
    EXPECT_EQ(missing.exitCode, 1) << missing.err;
    EXPECT_NE(missing.err.find(dir.Path().string() + "/fehlt/Verbund.pdf"), std::string::npos) << missing.err;
}

// Standard output that takes nothing (a full disk) fails the program: a script must not take a
// cut-off listing for the whole one.
TEST_F(VelmoraCli, AFailedWriteToStandardOutputIsAnError) {
    for (const QStringList& extra :
         {QStringList{"--debug"}, QStringList{"--help"}, QStringList{"--version"}}) {
        QStringList arguments = Base(dir.Path() / "voll.pdf");
        arguments << extra << "--quiet";
        QProcess process;
        process.setStandardOutputFile("/dev/full");
        process.start(VELMORA_CLI, arguments);
        ASSERT_TRUE(process.waitForFinished(120000));
        const std::string err = process.readAllStandardError().toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1) << extra.join(' ').toStdString() << "\n" << err;
        EXPECT_NE(err.find("Fehler beim Schreiben der Standardausgabe"), std::string::npos) << err;
    }
}

// A DISPLAY that names no X server (a stale forwarded display, a CI runner) does not stop a run
// that needs no window; --show then fails at the viewer only, with the viewer's message.
TEST_F(VelmoraCli, ADisplayWithoutServerStopsNothingButTheViewer) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", ":87");
    const Result plain = Cli(Base(dir.Path() / "ohne.pdf"), environment);
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_GT(PageCount(dir.Path() / "ohne.pdf"), 20);

    QStringList arguments = Base(dir.Path() / "zeigen.pdf");
    arguments << "--show"
              << "--quiet";
    const Result shown = Cli(arguments, environment);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.err.find("Error bei PDF-Anzeige!"), std::string::npos) << shown.err;
    EXPECT_EQ(shown.err.find("qt.qpa"), std::string::npos) << "a platform that fell back is no failure\n"
                                                           << shown.err;
    EXPECT_GT(PageCount(dir.Path() / "zeigen.pdf"), 20);
}

// A picture cut short (a copy broken off) loads as a picture with a black remainder: the file
// is checked against its header. The logo has no stand-in and fails the run; an element picture
// is replaced by the unknown one, as the data files allow, and the user is told even with --quiet.
TEST_F(VelmoraCli, APictureCutShortIsNamed) {
    const auto cut = [](const fs::path& picture, size_t keep) {
        const std::string bytes = Bytes(picture).substr(0, keep);
        std::ofstream(picture, std::ios::binary | std::ios::trunc) << bytes;
    };
    const fs::path logoFolder = WriteProgramFolder(dir.Path() / "logo");
    Picture(logoFolder / "Velm" / "Logo1.bmp", 200, 100, Qt::red);
    cut(logoFolder / "Velm" / "Logo1.bmp", 2000);
    const Result logo = Cli({ToQString(kVerbund), "-o", ToQString(dir.Path() / "logo.pdf"), "--program-dir",
                             ToQString(logoFolder)});
    EXPECT_EQ(logo.exitCode, 1) << logo.err;
    EXPECT_NE(
        logo.err.find("Fehler bei der PDF-Erstellung!\nBild ist unvollständig (2000 von 60054 Bytes): "),
        std::string::npos)
        << logo.err;
    EXPECT_NE(logo.err.find("Logo1.bmp"), std::string::npos) << logo.err;
    EXPECT_FALSE(fs::exists(dir.Path() / "logo.pdf"));

    const fs::path shipped = CopyShippedProgramFolder(dir.Path() / "ausgeliefert");
    cut(shipped / "LSN" / "MelderO.bmp", 300);
    const Result element =
        Cli({ToQString(shipped / "examples" / "Kleinanlage.xml"), "-o", ToQString(dir.Path() / "element.pdf"),
             "--program-dir", ToQString(shipped), "--quiet"});
    EXPECT_EQ(element.exitCode, 0) << element.err;
    EXPECT_NE(element.err.find("velmora-cli: Warnung: Bild ist unvollständig (300 von "), std::string::npos)
        << element.err;
    EXPECT_NE(element.err.find("MelderO.bmp – stattdessen LSN\\unbekannt.bmp"), std::string::npos)
        << element.err;
    EXPECT_GT(PageCount(dir.Path() / "element.pdf"), 3);
}

TEST_F(VelmoraCli, OptionsWinOverTheProjectFileAndTheOptionsFiles) {
    platform::LineList({"#KDaten", "Kunde aus Datei", "Anlage aus Datei", "03.04.2025", "Autor aus Datei",
                        "Prüfer aus Datei"_cp1252})
        .Save(programDir / "Projekte" / "Verbund.velm");
    platform::LineList({"Titel aus Datei", "Untertitel aus Datei"}).Save(programDir / "Velm" / "Logo1.txt");
    const fs::path pdf = dir.Path() / "deckblatt.pdf";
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

// Installed where the user may not write, the run reads what the user saved with the window in
// the user's data folder before the program folder's, and makes no such folder itself.
TEST_F(VelmoraCli, AnInstalledProgramFolderIsReadAfterTheUsersDataFolder) {
    platform::LineList({"#KDaten", "Kunde des Programms"}).Save(programDir / "Projekte" / "Verbund.velm");
    platform::LineList({"Titel des Programms"}).Save(programDir / "Velm" / "Logo1.txt");
    const ScratchDir profile;
    const fs::path user = profile.Path() / "velmora";
    Lines(user / "Projekte" / "Verbund.velm", {"#KDaten", "Kunde des Benutzers"});
    const ScratchDir emptyProfile;
    const ReadOnlyFolder readOnly(programDir);
    if (readOnly.Writable()) GTEST_SKIP() << "this system lets the folder be written into";
    for (const fs::path& home : {profile.Path(), emptyProfile.Path()}) {
        const bool own = home == profile.Path();
        SCOPED_TRACE(own ? "with the user's data" : "without");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", ToQString(home));
        environment.insert("APPDATA", ToQString(home));
        const fs::path pdf = dir.Path() / "installiert.pdf";
        const Result r = Cli(Base(pdf) << "--quiet", environment);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string cover = PageText(pdf, 1);
        EXPECT_NE(cover.find(own ? "Kunde des Benutzers" : "Kunde des Programms"), std::string::npos)
            << cover;
        EXPECT_NE(cover.find("Titel des Programms"), std::string::npos) << cover;
    }
    EXPECT_TRUE(fs::is_empty(emptyProfile.Path()));
}

// The cover prints Windows-1252: what it cannot hold is printed as "?", and the user is told.
TEST_F(VelmoraCli, ACoverTextOutsideWindows1252IsPrintedAsQuestionMarkAndSaidSo) {
    QStringList arguments = Base(dir.Path() / "zeichen.pdf");
    arguments << "--customer"
              << "Łódź Straße"
              << "--author"
              << "Müller"
              << "--quiet";
    const Result r = Cli(arguments);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("--customer: Zeichen außerhalb von Windows-1252"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("--author"), std::string::npos) << r.err;
    EXPECT_NE(PageText(dir.Path() / "zeichen.pdf", 1).find("?ód? Straße"), std::string::npos);
}

// A logo of the program folder that does not load fails the run, unless --logo replaces it.
TEST_F(VelmoraCli, ALogoOptionReplacesAFolderLogoThatDoesNotLoad) {
    platform::LineList({"kein Bild"}).Save(programDir / "Velm" / "Logo1.bmp");
    const fs::path logo = dir.Path() / "logo.bmp";
    Picture(logo, 68, 30, Qt::red);
    const Result refused = Cli(Base(dir.Path() / "ohne.pdf"));
    EXPECT_EQ(refused.exitCode, 1) << "a fault of the program folder fails the run\n" << refused.err;
    EXPECT_NE(refused.err.find("Fehler bei der PDF-Erstellung!\n"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("Logo1.bmp"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(dir.Path() / "ohne.pdf"));

    QStringList arguments = Base(dir.Path() / "mit.pdf");
    arguments << "--logo" << ToQString(logo) << "--quiet";
    const Result replaced = Cli(arguments);
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_GT(PageCount(dir.Path() / "mit.pdf"), 20);
}

// Without a desktop viewer (the offscreen platform has none) --show reports it; the document
// stands written all the same.
TEST_F(VelmoraCli, AViewerThatCannotStartIsReportedAfterTheDocumentIsWritten) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QStringList arguments = Base(dir.Path() / "zeigen.pdf");
    arguments << "--show"
              << "--quiet";
    const Result r = Cli(arguments, environment);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Error bei PDF-Anzeige!"), std::string::npos) << r.err;
    EXPECT_GT(PageCount(dir.Path() / "zeigen.pdf"), 20);
}

TEST_F(VelmoraCli, DebugWritesSlotLogModelDumpAndLsnTraceInThatOrder) {
    QStringList arguments = Base(dir.Path() / "debug.pdf");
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
    EXPECT_NE(r.out.find("Anschluß1: "), std::string::npos) << "Windows-1252 given out as UTF-8";
}

TEST_F(VelmoraCli, UnderSourceDateEpochTwoRunsWriteTheSameBytes) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", "1767225600");
    for (const QStringList& form : {QStringList{}, QStringList{"--vector"}}) {
        SCOPED_TRACE(form.join(" ").toStdString());
        const Result first = Cli(Base(dir.Path() / "eins.pdf") + form, environment);
        const Result second = Cli(Base(dir.Path() / "zwei.pdf") + form, environment);
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ASSERT_EQ(second.exitCode, 0) << second.err;
        EXPECT_TRUE(Bytes(dir.Path() / "eins.pdf") == Bytes(dir.Path() / "zwei.pdf"));
    }
}

TEST_F(VelmoraCli, VectorBusPicturesAreReadByEveryReaderWithTheirTexts) {
    const fs::path bitmap = dir.Path() / "bitmap.pdf";
    const fs::path vektor = dir.Path() / "vektor.pdf";
    ASSERT_EQ(Cli(Base(bitmap)).exitCode, 0);
    const Result run = Cli(Base(vektor) << "--vector");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PageCount(vektor), PageCount(bitmap));
    if (!QStandardPaths::findExecutable("qpdf").isEmpty()) {
        int status = -1;
        const std::string check = Tool("qpdf", {"--check", ToQString(vektor)}, &status);
        EXPECT_EQ(status, 0) << check;
    }
    if (!QStandardPaths::findExecutable("mutool").isEmpty()) {
        int status = -1;
        Tool("mutool",
             {"draw", "-q", "-o", ToQString(dir.Path() / "seite%d.png"), "-r", "20", ToQString(vektor)},
             &status);
        EXPECT_EQ(status, 0);
    }
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    // The bitmap pages hold no element text; the vector pages hold them where they are drawn.
    std::string bitmapText, vektorText;
    for (int n = 1; n <= PageCount(vektor); ++n) {
        bitmapText += PageText(bitmap, n);
        vektorText += PageText(vektor, n);
    }
    for (const char* label : {"Flur Nord", "Küche", "Ausgang Nord", "Werkstatt", "Hof"}) {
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
    const fs::path earlier = EarlierVerbund(dir.Path() / "Verbund-alt.xml");
    const fs::path csv = dir.Path() / "aenderungen.csv";
    const QStringList compare = {ToQString(kVerbund), "--program-dir", ToQString(programDir), "--compare",
                                 ToQString(earlier)};

    // --changes alone: the CSV and nothing else, not even the PDF beside the export. The test's
    // program folder has no layout file for the detector, so its tag names it.
    Result r = Cli(compare + QStringList{"--changes", ToQString(csv)});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Bytes(csv), "\xEF\xBB\xBF"
                          "Knoten;Steckplatz;Adresse;Änderung;vorher;nachher\r\n"
                          "1;2;1/2;Bezeichnung geändert (HEAT_DETECTOR: Küche);Teeküche;Küche\r\n");
    EXPECT_NE(r.err.find("aenderungen.csv (1 Änderung)"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(".pdf"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(kVerbund.parent_path() / "Verbund.pdf"));

    // With -o both; the PDF has the pages after the cover.
    fs::remove(csv);
    const fs::path pdf = dir.Path() / "mit.pdf";
    r = Cli(compare + QStringList{"--changes", ToQString(csv), "-o", ToQString(pdf), "--quiet"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(csv));
    EXPECT_NE(PageText(pdf, 2).find("Bezeichnung geändert Teeküche Küche"), std::string::npos)
        << PageText(pdf, 2);

    // --compare alone: the pages, no CSV.
    const fs::path nur = dir.Path() / "nur.pdf";
    r = Cli(compare + QStringList{"-o", ToQString(nur), "--quiet"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PageCount(nur), PageCount(pdf));
    EXPECT_NE(PageText(nur, 2).find("Änderungsnachweis"), std::string::npos);
}

TEST_F(VelmoraCli, WrongInputsOfTheComparisonAreRefusedBeforeAnythingIsWritten) {
    const fs::path earlier = EarlierVerbund(dir.Path() / "Verbund-alt.xml");
    const fs::path broken = dir.Path() / "kaputt.xml";
    std::ofstream(broken) << "<NODE id=\"1\">\n<IO_8_MODULE id=\"m\">\n<slot>zwei</slot>\n</IO_8_MODULE>\n";
    const fs::path pdf = dir.Path() / "a.pdf";
    const fs::path csv = dir.Path() / "a.csv";
    const QStringList base = {ToQString(kVerbund), "--program-dir", ToQString(programDir)};
    struct Case {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {{"--changes", ToQString(csv)}, "--changes braucht --compare"},
        {{"--compare", ToQString(dir.Path() / "fehlt.xml"), "-o", ToQString(pdf)}, "fehlt.xml"},
        {{"--compare", ToQString(broken), "-o", ToQString(pdf)}, "kaputt.xml"},
        {{"--compare", ToQString(broken), "-o", ToQString(pdf)}, "zwei"},
        {{"--compare", ToQString(earlier), "--changes", ToQString(earlier)}, "würde überschrieben"},
        {{"--compare", ToQString(earlier), "--changes", ToQString(kVerbund)}, "würde überschrieben"},
        {{"--compare", ToQString(earlier), "-o", ToQString(earlier.parent_path() / "Verbund-alt.pdf"),
          "--changes", ToQString(earlier.parent_path() / "Verbund-alt.pdf")},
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

// Every addition of the table is offered by --help, in the usage and beside its text, and is
// taken on the command line.
TEST_F(VelmoraCli, EveryAdditionIsListedAndTaken) {
    const Result help = Cli({"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    for (const core::Addition& a : core::Additions()) {
        EXPECT_NE(help.out.find(std::string("[") + a.Option + "]"), std::string::npos) << a.Option;
        EXPECT_NE(help.out.find(a.Help), std::string::npos) << a.Option;
        // Taken, not refused as a wrong command line; what the run then needs of the program
        // folder is the addition's own business.
        const Result run = Cli(Base(dir.Path() / (std::string(a.Key) + ".pdf")) << a.Option << "--quiet");
        EXPECT_NE(run.exitCode, 2) << a.Option << ": " << run.err;
        EXPECT_EQ(run.err.find("Unbekannte Option"), std::string::npos) << run.err;
    }
}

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
    const fs::path bin = dir.Path() / "bin";
    fs::create_directories(bin);
    {
        std::ofstream opener(bin / "xdg-open");
        opener << "#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", ToQString(bin) + ":" + environment.value("PATH"));
    const fs::path pdf = dir.Path() / "gezeigt.pdf";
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
    const fs::path pdf = dir.Path() / "lang.pdf";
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
