// "PDF erzeugen" as an installer meets it: another name when the file exists, the progress over
// the whole run on any tab, stopping a run, the status line afterwards, a viewer that fails, a
// picture replaced in the document.
#include "platform/line_list.h"
#include "tests/support/run_test_support.h"
#include "window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpression>

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <fstream>
#include <functional>

using namespace velmora_test;

namespace {

// Files are written and read through LineList here, so one saved from {"alte Datei"} comes back as
// "alte Datei\r\n". The tests compare with that string to show that an existing file was left as
// it was.
std::string Bytes(const fs::path& file) {
    return platform::LineList::Load(file).Text();
}

TEST(PdfCommand, NoAtTheReplaceQuestionLeadsBackToTheDialogForAnotherName) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    const fs::path earlier = folder.Work() / "Doku.pdf";
    platform::LineList({"alte Datei"}).Save(earlier);
    // The dialog takes these in order: the first name exists and raises the replace question, the
    // second is free and needs none. That is why a single answer is enough.
    w.script->SaveFiles = {ToQString(earlier), ToQString(folder.Work() / "Doku2.pdf")};
    w.script->Answers = {false};
    w.window->GeneratePdf();

    ASSERT_EQ(w.script->SavePresets.size(), 2u) << "the dialog comes again";
    EXPECT_EQ(w.script->SavePresets[1], ToQString(earlier)) << "offering the name just refused";
    EXPECT_EQ(w.script->Questions.size(), 1u);
    // The refused file keeps its content although the run itself went on and wrote the other name.
    EXPECT_EQ(Bytes(earlier), "alte Datei\r\n");
    EXPECT_TRUE(fs::exists(folder.Work() / "Doku2.pdf"));
    EXPECT_TRUE(w.script->Messages.empty());
}

// The bar of the progress group keeps the positions within a node; the status line shows the
// node among all and a bar over the whole run, also while the "Optionen" tab is open.
TEST(PdfCommand, ProgressOverTheWholeRunShowsOnEveryTab) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export("Beispielanlage.xml", "Beispielanlage.xml"))));
    // Taken from the model, so the expected texts follow the example export. With fewer than two
    // nodes the first and the last text would be the same and prove nothing about the progress.
    const int nodes = window.Model().KnotenAnzahl;
    ASSERT_GE(nodes, 2);
    window.show();
    // Switched before the run starts, as the tabs are disabled while it lasts.
    Tabs(window).setCurrentIndex(1);
    QStringList texts;
    int highest = 0;
    bool visibleOnOptions = false;
    // GeneratePdf() returns after the run has ended, so the state in between can be seen only from
    // a slot that is called during it. Everything the checks below need is collected here.
    QObject::connect(&RunWholeBar(window), &QProgressBar::valueChanged, [&](int value) {
        highest = std::max(highest, value);
        // The bar moves more often than the node changes; a text is kept when it differs from the
        // one before, which leaves one entry per step of the label.
        if (texts.isEmpty() || texts.back() != RunNodeLabel(window).text())
            texts << RunNodeLabel(window).text();
        // Assigned anew with each change of the bar, not accumulated: what the check below sees is
        // the state at the last change.
        visibleOnOptions = Tabs(window).currentIndex() == 1 && RunWholeBar(window).isVisible() &&
                           RunNodeLabel(window).isVisible() && CancelButton(window).isVisible();
    });
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Doku.pdf"));
    window.GeneratePdf();

    // The streamed part is evaluated when the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    EXPECT_TRUE(visibleOnOptions);
    EXPECT_TRUE(texts.contains(QStringLiteral("Knoten 1 von %1").arg(nodes)))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Knoten %1 von %1").arg(nodes)))
        << texts.join('|').toStdString();
    // A bar that covered a single node of several would stay low or start over. With a maximum of
    // 100 the highest value must be at least 51.
    EXPECT_GT(highest, RunWholeBar(window).maximum() / 2) << "the whole run, not one node";
    // What belongs to the run disappears with it, and the tabs take input again.
    EXPECT_FALSE(CancelButton(window).isVisible());
    EXPECT_FALSE(RunWholeBar(window).isVisible());
    EXPECT_TRUE(Tabs(window).isEnabled());
}

TEST(PdfCommand, AbbrechenStopsTheRunAndWritesNothing) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    window.show();
    const fs::path earlier = folder.Work() / "Doku.pdf";
    // A file of the chosen name exists beforehand, so the test also shows what becomes of it when
    // the run that should replace it is stopped.
    platform::LineList({"alte Datei"}).Save(earlier);
    w.script->SaveFiles.push_back(ToQString(earlier));
    w.script->Answers.push_back(true); // replace it
    bool tabsDisabled = false;
    // The click has to come from inside the run, so it hangs on the progress of the bar. Value 0
    // and changes outside a run are passed over, as there is nothing to stop then.
    QObject::connect(&RunWholeBar(window), &QProgressBar::valueChanged, [&](int value) {
        if (value == 0 || !window.Running()) return;
        // Read before the click, while the run is still going. The button must stay enabled
        // although the tabs are not: click() does nothing on a disabled button, and the run would
        // go on to its end.
        tabsDisabled = !Tabs(window).isEnabled();
        CancelButton(window).click();
    });
    window.GeneratePdf();

    EXPECT_TRUE(tabsDisabled) << "nothing but Abbrechen takes input during a run";
    EXPECT_TRUE(w.script->Messages.empty()) << "stopping is no failure";
    // Nothing is handed to the viewer, as there is no new document.
    EXPECT_TRUE(w.script->Shown.empty());
    // Even the agreed replacement leaves the old content in place until a run has come to its end.
    EXPECT_EQ(Bytes(earlier), "alte Datei\r\n");
    // Counted instead of looking for a certain name, so a temporary file is found whatever it is
    // called. The iterator lists the direct entries of Work() and does not go into subfolders.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Work()))
        ++files;
    EXPECT_EQ(files, 2) << "the export and the earlier file, nothing half-written";
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("abgebrochen")));
    EXPECT_FALSE(window.Running());
    // The window is ready for another run, but offers no folder button, since this run wrote
    // nothing.
    EXPECT_TRUE(PdfAction(window).isEnabled());
    EXPECT_FALSE(OpenFolderButton(window).isVisible());
}

TEST(PdfCommand, AfterARunTheStatusLineNamesFileAndPagesAndOpensTheFolder) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    window.show();
    // The starting state: without it, a button that is visible from the beginning would pass the
    // check after the run.
    EXPECT_FALSE(OpenFolderButton(window).isVisible());
    const fs::path pdf = folder.Work() / "Doku.pdf";
    w.script->SaveFiles.push_back(ToQString(pdf));
    window.GeneratePdf();
    const QString status = window.statusBar()->currentMessage();
    // Compared in the spelling ShownPath gives, as the status line is text for the user and not a
    // path for the file system.
    EXPECT_TRUE(status.contains(platform::ShownPath(pdf))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral(" Seiten"))) << status.toStdString();
    ASSERT_TRUE(OpenFolderButton(window).isVisible());
    OpenFolderButton(window).click();
    // The first entry is the document, shown by the run itself; the second comes from the click
    // and must be the folder that holds it, not the document again.
    ASSERT_EQ(w.script->Shown.size(), 2u);
    EXPECT_EQ(w.script->Shown[0], pdf);
    EXPECT_EQ(w.script->Shown[1], folder.Work());
}

// The document is written whatever the viewer does; when it fails, the installer learns why and
// where the file is.
TEST(PdfCommand, AViewerThatFailsIsReportedWithItsCauseAndTheWrittenFile) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    // Set before GeneratePdf(), which calls the viewer at its end and reports the outcome before
    // it returns.
    w.script->ViewerWorks = false;
    w.script->ViewerCause = "xdg-open meldet einen Fehler (Status 3): no method available for opening";
    const fs::path pdf = folder.Work() / "Doku.pdf";
    w.script->SaveFiles.push_back(ToQString(pdf));
    w.window->GeneratePdf();

    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_EQ(w.script->Messages.size(), 1u);
    const Told& told = w.script->Messages[0];
    EXPECT_EQ(told.Text, QStringLiteral("Error bei PDF-Anzeige!"));
    // The cause given by the viewer must reach the details, not just the fact that it failed; a
    // piece of the scripted text is enough to show it.
    EXPECT_TRUE(told.Detail.contains(QStringLiteral("no method available"))) << told.Detail.toStdString();
    EXPECT_TRUE(told.Detail.contains(QStringLiteral("geschrieben: ") + platform::ShownPath(pdf)))
        << told.Detail.toStdString();
}

// An element picture that does not load or is missing stands in the document as the unknown one;
// the installer is told which, as the pages would not show it, and the document is still shown.
TEST(PdfCommand, AReplacedElementPictureIsToldAfterTheRun) {
    // Two ways to lose the same picture, each as a function applied to its path, with one set of
    // expectations: the user is told the same whether the file is damaged or gone.
    const struct {
        const char* what;
        std::function<void(const fs::path& picture)> breakIt;
    } cases[] = {
        {"no bitmap",
         [](const fs::path& picture) {
             // The text begins with the two letters that open a bitmap file, but no valid header
             // follows. The file is there and looks right at first, and fails when it is really
             // loaded. The stream closes at the end of the function, so the content is on disk
             // before the window is built.
             std::ofstream kaputt(picture, std::ios::binary | std::ios::trunc);
             kaputt << "BM this is no bitmap";
         }},
        {"missing", [](const fs::path& picture) { fs::remove(picture); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        c.breakIt(folder.Root() / "LSN" / "MelderO.bmp");
        WindowUnderTest w(folder.Root());
        ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
        const fs::path pdf = folder.Work() / "Doku.pdf";
        w.script->SaveFiles.push_back(ToQString(pdf));
        w.window->GeneratePdf();

        ASSERT_TRUE(fs::exists(pdf));
        ASSERT_EQ(w.script->Messages.size(), 1u);
        const Told& told = w.script->Messages[0];
        // A warning, not an error: the document exists and is complete except for the substitute.
        EXPECT_EQ(told.Level, app::Dialogs::Level::Warning);
        EXPECT_TRUE(told.Text.contains(QStringLiteral("1 Warnung(en)"))) << told.Text.toStdString();
        EXPECT_TRUE(told.Detail.contains(QStringLiteral("MelderO.bmp \u2013 stattdessen LSN\\unbekannt.bmp")))
            << told.Detail.toStdString();
        EXPECT_TRUE(w.window->statusBar()->currentMessage().endsWith(QStringLiteral(" \u2013 1 Warnung(en)")))
            << w.window->statusBar()->currentMessage().toStdString();
        // The warning does not take the place of showing the document; both happen.
        EXPECT_EQ(w.script->Shown.size(), 1u);
    }
}

// A name typed in the save dialog is the file written, its dots and all: ".pdf" is added, nothing
// cut, so no other file of a similar name is replaced.
TEST(PdfCommand, ATypedNameKeepsItsDots) {
    struct Case {
        const char* typed;
        const char* written;
    };
    // The first name is the critical one: if ".5 final" were taken for an extension and exchanged,
    // the result would be "Stand 2.pdf". The others cover a dot followed by something that is no
    // known extension, an extension in capitals that is kept, and a closing dot that is not
    // doubled.
    const Case cases[] = {
        {"Stand 2.5 final", "Stand 2.5 final.pdf"},
        {"Anlage.v2", "Anlage.v2.pdf"},
        {"Doku.PDF", "Doku.PDF"},
        {"Anlage.xml", "Anlage.pdf"}, // an export's name still gets its PDF beside it
        {"Ende.", "Ende.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ProgramFolder folder;
        // Exactly the file that a cut at the dot of "Stand 2.5 final" would hit. Its unchanged
        // content below shows that this does not happen.
        const fs::path near = folder.Work() / "Stand 2.pdf";
        platform::LineList({"eine andere Datei"}).Save(near);
        WindowUnderTest w(folder.Root());
        ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export("Export.xml"))));
        w.script->SaveFiles.push_back(ToQString(folder.Work() / c.typed));
        // Goes through the action as a click in the menu would. trigger() has no effect on a
        // disabled action, so an export must be open first.
        w.window->findChild<QAction*>(QStringLiteral("actPdf"))->trigger();
        EXPECT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
        EXPECT_TRUE(fs::exists(folder.Work() / c.written));
        EXPECT_EQ(Bytes(near), "eine andere Datei\r\n");
        ASSERT_EQ(w.script->Shown.size(), 1u);
        // exists() cannot tell "Doku.PDF" from "Doku.pdf" on a file system that ignores case; the
        // name handed to the viewer can.
        EXPECT_EQ(w.script->Shown[0].filename(), fs::path(c.written));
    }
}

// As the command line warns: a cover text that the cover shows cut is said after the run, with
// how many of its characters stand on the page.
TEST(PdfCommand, ACoverTextThatDoesNotFitIsSaidWithHowMuchOfItFits) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    const QString kunde = QStringLiteral("Stadtwerke Musterstadt GmbH Gebaeudemanagement der Liegenschaften "
                                         "am Rathausplatz und im Gewerbegebiet Nord");
    // Typed after the opening, so loading the export cannot overwrite it.
    w.window->findChild<QLineEdit*>(QStringLiteral("Kundenname"))->setText(kunde);
    const fs::path pdf = folder.Work() / "Doku.pdf";
    w.script->SaveFiles.push_back(ToQString(pdf));
    w.window->findChild<QAction*>(QStringLiteral("actPdf"))->trigger();
    ASSERT_TRUE(fs::exists(pdf));
    ASSERT_EQ(w.script->Messages.size(), 1u);
    const Told& told = w.script->Messages[0];
    EXPECT_EQ(told.Level, app::Dialogs::Level::Warning);
    // The two groups catch how many characters fit and how many there are. The first depends on
    // the layout of the cover, so it is not fixed here but checked against the page.
    const QRegularExpression said(
        QStringLiteral("Kundenname: zu lang für das Deckblatt, es passen (\\d+) von "
                       "(\\d+) Zeichen"));
    const auto match = said.match(told.Detail);
    ASSERT_TRUE(match.hasMatch()) << told.Detail.toStdString();
    EXPECT_EQ(match.captured(2).toInt(), kunde.size());
    // What fits is what the cover shows.
    const int fits = match.captured(1).toInt();
    // Both limits matter: with 0 the prefix would be empty and found in any text, and with the
    // full length there would be no cut to report.
    ASSERT_GT(fits, 0);
    ASSERT_LT(fits, kunde.size());
    // The cover may break the text over several lines. Breaks and runs of spaces become one space,
    // so that the page can be compared with the unbroken input.
    QString cover = QString::fromStdString(testing_run::PageText(pdf, 1));
    cover.replace(QLatin1Char('\n'), QLatin1Char(' '));
    cover = cover.simplified();
    // The prefix is simplified too, as a cut after a space would leave that space at its end: the
    // first 11 characters are "Stadtwerke " and are looked up as "Stadtwerke". This check and the
    // next hold the number from both sides: so many characters are on the page, one more is not.
    EXPECT_TRUE(cover.contains(kunde.left(fits).simplified())) << cover.toStdString();
    EXPECT_FALSE(cover.contains(kunde.left(fits + 1).simplified())) << cover.toStdString();
}

} // namespace
