// The window's "Vergleichen mit früherem Export…": the earlier export is shown in the
// "Kundendaten" area, used by every run until it is dropped, and forgotten with another export.
#include "generator/core/changes/change_record.h"
#include "tests/support/run_test_support.h"
#include "window_fixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <fstream>

using namespace velmora_test;

namespace {

// The example export with one room relabelled, as its earlier state.
fs::path Earlier(const ProgramFolder& folder) {
    std::string text =
        testing_run::Bytes(fs::path(VELMORA_SOURCE_DIR) / "data" / "examples" / "Kleinanlage.xml");
    const std::string label = "<label>Teeküche</label>";
    // Should the example lose this label, find gives npos and replace throws std::out_of_range, so
    // no test goes on with two equal exports.
    text.replace(text.find(label), label.size(), "<label>Küche</label>");
    const fs::path file = folder.Work() / "Kleinanlage-alt.xml";
    // The unnamed stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// True only when the label and its button both show. isVisibleTo asks whether they would show once
// the window does, so the answer does not depend on the window being on the screen.
bool Shows(app::MainWindow& window) {
    return EarlierExportLabel(window).isVisibleTo(&window) &&
           DropEarlierExportButton(window).isVisibleTo(&window);
}

// Makes the PDF through the menu action and returns the text of its page 2, where the tests look
// for the Änderungsnachweis. The file name is queued before the trigger, so that it is there when
// the action asks for it.
std::string SecondPage(WindowUnderTest& w, const fs::path& pdf) {
    w.script->SaveFiles.push_back(ToQString(pdf));
    PdfAction(*w.window).trigger();
    // The detail is streamed only when the check fails, so front() is not called on an empty list.
    // A message left from before this call fails the check too.
    EXPECT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    return testing_run::PageText(pdf, 2);
}

// Takes one window through the whole life of the choice; each block starts from the state the
// block before it left, so their order matters.
TEST(CompareWindow, TheEarlierExportIsShownUsedDroppedAndForgotten) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    window.show();
    EXPECT_FALSE(EarlierExportAction(window).isEnabled()) << "nothing to compare without an export";
    // In the Datei menu, right below "Öffnen".
    const QList<QAction*> datei = window.menuBar()->actions().front()->menu()->actions();
    // Guards the two index accesses that follow; an ASSERT ends the test here, where an EXPECT
    // would run on into them.
    ASSERT_GE(datei.size(), 2);
    // Compared by address: the menu must hold the very actions the helpers return, not others with
    // the same text.
    EXPECT_EQ(datei[0], &OpenAction(window));
    EXPECT_EQ(datei[1], &EarlierExportAction(window));
    EXPECT_EQ(EarlierExportAction(window).text(), QStringLiteral("Vergleichen mit früherem Export…"));
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    EXPECT_TRUE(EarlierExportAction(window).isEnabled());
    EXPECT_FALSE(Shows(window));

    const fs::path earlier = Earlier(folder);
    w.script->OpenFiles.push_back(ToQString(earlier));
    EarlierExportAction(window).trigger();
    // The pointer is null as long as no earlier export is chosen.
    ASSERT_NE(window.EarlierExport(), nullptr);
    EXPECT_EQ(w.script->OpenTitles.back(), QStringLiteral("Vergleichen mit früherem Export"));
    EXPECT_TRUE(Shows(window));
    EXPECT_TRUE(EarlierExportLabel(window).text().contains(QStringLiteral("Kleinanlage-alt.xml")))
        << EarlierExportLabel(window).text().toStdString();
    // Writes a picture only on request through the variable; the outcome of the test does not
    // depend on it.
    if (qEnvironmentVariableIsSet("VELMORA_SCREENSHOT_DIR"))
        window.grab().save(QDir(qEnvironmentVariable("VELMORA_SCREENSHOT_DIR")).filePath("vergleich.png"));

    // Every run while it is chosen begins with the Änderungsnachweis.
    std::string seite = SecondPage(w, folder.Work() / "mit.pdf");
    EXPECT_NE(seite.find("Änderungsnachweis"), std::string::npos) << seite;
    // The earlier value stands first: Earlier() turned Teeküche into Küche, so the way to the
    // current export reads Küche, then Teeküche.
    EXPECT_NE(seite.find("Bezeichnung geändert Küche Teeküche"), std::string::npos) << seite;
    EXPECT_TRUE(Shows(window)) << "kept after the run";

    DropEarlierExportButton(window).click();
    EXPECT_EQ(window.EarlierExport(), nullptr);
    EXPECT_FALSE(Shows(window));
    // The window and its export are the same as for mit.pdf, so the dropped choice alone accounts
    // for the missing section.
    seite = SecondPage(w, folder.Work() / "ohne.pdf");
    EXPECT_EQ(seite.find("Änderungsnachweis"), std::string::npos) << seite;

    // Another export opened: the earlier one belonged to the one before.
    w.script->OpenFiles.push_back(ToQString(earlier));
    EarlierExportAction(window).trigger();
    // Without a choice in place here, the two checks after the next export would pass with nothing
    // to forget.
    ASSERT_TRUE(Shows(window));
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export("Zweite.xml"))));
    EXPECT_EQ(window.EarlierExport(), nullptr);
    EXPECT_FALSE(Shows(window));
}

TEST(CompareWindow, AnEarlierExportThatCannotBeReadIsReportedAndTheChoiceKept) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    // A choice that works comes first, so that the failing one below has something it could
    // wrongly replace or clear.
    ASSERT_TRUE(window.ChooseEarlierExport(ToQString(Earlier(folder))));
    const fs::path missing = folder.Work() / "fehlt.xml";
    EXPECT_FALSE(window.ChooseEarlierExport(ToQString(missing)));
    // Exactly one message: the valid choice above raised none, and the failure is reported once.
    // It also guards the index below.
    ASSERT_EQ(w.script->Messages.size(), 1u);
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("fehlt.xml")))
        << w.script->Messages[0].Detail.toStdString();
    ASSERT_NE(window.EarlierExport(), nullptr);
    EXPECT_EQ(window.EarlierExport()->Datei.Name, "Kleinanlage-alt.xml");
}

TEST(CompareWindow, ThePdfIsNeverWrittenOverTheEarlierExport) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    const fs::path earlier = Earlier(folder);
    ASSERT_TRUE(window.ChooseEarlierExport(ToQString(earlier)));
    // Taken before the rename, which changes the name and not the content, so it can be compared
    // with the renamed file at the end.
    const std::string before = testing_run::Bytes(earlier);
    // "Kleinanlage-alt.pdf" chosen as "Kleinanlage-alt.xml": the extension rule keeps the name.
    fs::rename(earlier, folder.Work() / "Kleinanlage-alt.pdf");
    // The choice must succeed although the name ends in .pdf and the content is XML; only then can
    // input and output share one name.
    ASSERT_TRUE(window.ChooseEarlierExport(ToQString(folder.Work() / "Kleinanlage-alt.pdf")));
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Kleinanlage-alt.pdf"));
    PdfAction(window).trigger();
    // Guards back(), which must not be called on an empty list.
    ASSERT_FALSE(w.script->Messages.empty());
    EXPECT_TRUE(w.script->Messages.back().Detail.contains(QStringLiteral("Kleinanlage-alt.pdf")))
        << w.script->Messages.back().Detail.toStdString();
    // The refusal has to come before the output is opened for writing, or the bytes would already
    // differ.
    EXPECT_EQ(testing_run::Bytes(folder.Work() / "Kleinanlage-alt.pdf"), before);
}

// The dates are the exports' own: a copy made today is still the export of its day. Only an
// export that tells no date is dated by its file, and says so.
TEST(CompareWindow, TheDatesAreTheExportsOwnAndTheFileTimeIsNamedAsSuch) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    const fs::path earlier = Earlier(folder);
    std::string text = testing_run::Bytes(earlier);
    // The date of the example itself: Earlier() changes only the label, so both exports carry it
    // until it is replaced here. That is why the current export is expected below with 12.11.2026
    // 09:30.
    const std::string date = "<exportDate>2026-11-12T09:30:00</exportDate>";
    text.replace(text.find(date), date.size(), "<exportDate>2025-06-03T14:10:00</exportDate>");
    std::ofstream(earlier, std::ios::binary | std::ios::trunc) << text;
    ASSERT_TRUE(window.ChooseEarlierExport(ToQString(earlier)));
    const QString label = window.findChild<QLabel*>(QStringLiteral("Vergleich"))->text();
    // endsWith leaves the words before the file name open, but pins the name, the kind of date and
    // its German form: 2025-06-03T14:10:00 becomes 03.06.2025 14:10.
    EXPECT_TRUE(label.endsWith(QStringLiteral("Kleinanlage-alt.xml (Export vom 03.06.2025 14:10)")))
        << label.toStdString();
    std::string seite = SecondPage(w, folder.Work() / "mit.pdf");
    EXPECT_NE(seite.find("Früherer Export: Kleinanlage-alt.xml (Export vom 03.06.2025 14:10)"),
              std::string::npos)
        << seite;
    EXPECT_NE(seite.find("Aktueller Export: Kleinanlage.xml (Export vom 12.11.2026 09:30)"),
              std::string::npos)
        << seite;

    // Without "<exportDate>": the file's time, named as the file's.
    text.replace(text.find("<exportDate>"), text.find("</exportDate>") + 13 - text.find("<exportDate>"), "");
    // The text now lacks the whole element, both tags included, so no date is left in it to be
    // read.
    std::ofstream(earlier, std::ios::binary | std::ios::trunc) << text;
    ASSERT_TRUE(window.ChooseEarlierExport(ToQString(earlier)));
    seite = SecondPage(w, folder.Work() / "ohne-datum.pdf");
    // The expected date is worked out from the file, since its time is that of the write just
    // above and differs with every run.
    EXPECT_NE(
        seite.find("Früherer Export: Kleinanlage-alt.xml (Datei vom " + core::DateiDatum(earlier) + ")"),
        std::string::npos)
        << seite;
}

} // namespace

namespace {

// An earlier export of another installation is said after the run, not only on a page of the
// document; the earlier state of the same one is not.
TEST(CompareWindow, AnEarlierExportOfAnotherInstallationIsSaidAfterTheRun) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    const fs::path fremd = folder.Work() / "Andere.xml";
    fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "data" / "examples" / "Beispielanlage.xml", fremd);
    // The foreign export goes first, so the second pass also shows that its warning does not
    // linger in the window for a matching one.
    for (const bool andere : {true, false}) {
        // Emptied in each pass, so that a warning from the first cannot be found in the second.
        w.script->Messages.clear();
        // Only the branch taken is evaluated: Earlier() writes its file in the second pass, not
        // before.
        ASSERT_TRUE(window.ChooseEarlierExport(ToQString(andere ? fremd : Earlier(folder))));
        w.script->SaveFiles.push_back(ToQString(folder.Work() / "mit.pdf"));
        PdfAction(window).trigger();
        // Looks for the warning among all the messages, so another message of the run, or a
        // different order, does not disturb the check.
        const bool told =
            std::any_of(w.script->Messages.begin(), w.script->Messages.end(), [](const auto& m) {
                return m.Level == app::Dialogs::Level::Warning &&
                       m.Detail.contains(QStringLiteral("scheinen nicht dieselbe Anlage zu beschreiben"));
            });
        // Checks both ways: told for the foreign export, not told for the earlier state of the
        // same installation.
        EXPECT_EQ(told, andere);
        EXPECT_TRUE(fs::exists(folder.Work() / "mit.pdf"));
    }
}

// The window's outputs follow the command line's rule: a write-protected file stays as it was,
// whoever runs the program, and the earlier export is an input under any name.
TEST(CompareWindow, WriteProtectedOutputsAndTheEarlierExportByAnotherNameAreRefused) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    const fs::path geschuetzt = folder.Work() / "geschuetzt.pdf";
    // The file is written and closed before its write permission goes; the other way round it
    // could not be filled.
    std::ofstream(geschuetzt, std::ios::binary) << "frueher";
    // fs::permissions replaces the whole mode unless told otherwise, so no write bit is left for
    // anyone.
    fs::permissions(geschuetzt, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path liste = folder.Work() / "liste.csv";
    std::ofstream(liste, std::ios::binary) << "frueher";
    fs::permissions(liste, fs::perms::owner_read);
    w.script->SaveFiles.push_back(ToQString(geschuetzt));
    PdfAction(window).trigger();
    w.script->SaveFiles.push_back(ToQString(liste));
    ExportListAction(window).trigger();
    // One message for each of the two outputs, the PDF and the list; the loop below would pass
    // unnoticed on an empty list.
    ASSERT_EQ(w.script->Messages.size(), 2u);
    for (const auto& message : w.script->Messages)
        EXPECT_TRUE(message.Detail.contains(QStringLiteral("schreibgeschützt")))
            << message.Detail.toStdString();
    EXPECT_EQ(testing_run::Bytes(geschuetzt), "frueher");
    EXPECT_EQ(testing_run::Bytes(liste), "frueher");

    // The earlier export as a PDF name reached through a folder and back.
    const fs::path earlier = folder.Work() / "Kleinanlage-alt.pdf";
    // Earlier() writes Kleinanlage-alt.xml; the rename gives it a name that the PDF run can be
    // asked to write to.
    fs::rename(Earlier(folder), earlier);
    // On Unix "sub/.." leads back only if "sub" exists, so without this folder the path below
    // would name no file at all.
    fs::create_directories(folder.Work() / "sub");
    ASSERT_TRUE(window.ChooseEarlierExport(ToQString(earlier)));
    const std::string before = testing_run::Bytes(earlier);
    // Drops the two messages of the protected files, so that the count below is that of this run
    // alone.
    w.script->Messages.clear();
    // The same file as the chosen one under a different spelling, which a plain comparison of the
    // two paths would take for another file.
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "sub" / ".." / "Kleinanlage-alt.pdf"));
    PdfAction(window).trigger();
    ASSERT_EQ(w.script->Messages.size(), 1u);
    // The message must give the earlier export as the reason, which tells this refusal apart from
    // the one for write protection above.
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("der frühere Export")))
        << w.script->Messages[0].Detail.toStdString();
    EXPECT_EQ(testing_run::Bytes(earlier), before);
}

} // namespace
