// The window driven as a user drives it: open an export, generate the PDF, save what was typed,
// quit, and what the window reports when something is missing.
#include "generator/app/debug_view.h"
#include "generator/app/help_window.h"
#include "generator/core/run/document_options.h"
#include "generator/core/run/project_files.h"
#include "platform/cp1252.h"
#include "platform/line_list.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <fstream>
#include <iterator>

using namespace platform::literals;
using namespace velmora_test;

namespace {

// Gives the lines as the file stores them, in Windows-1252, which is why expected texts with
// umlauts are written with _cp1252.
std::vector<std::string> Lines(const fs::path& file) {
    return platform::LineList::Load(file).Lines();
}

TEST(MainWindow, StartsWithTheCommandsOfAWindowWithoutExport) {
    ProgramFolder folder;
    fs::remove(folder.Root() / "Velm" / "Logo1.txt"); // the default heading lines stand
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    EXPECT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmora"));
    EXPECT_TRUE(OpenAction(window).isEnabled());
    EXPECT_TRUE(QuitAction(window).isEnabled());
    EXPECT_FALSE(PdfAction(window).isEnabled());
    EXPECT_FALSE(SaveCoverAction(window).isEnabled());
    // The window is not shown here, so isVisible() would be false for every widget; isVisibleTo()
    // asks whether the group would appear once the window does.
    EXPECT_FALSE(ProgressGroup(window).isVisibleTo(&window));
    EXPECT_EQ(ProgressBar(window).maximum(), 110);
    EXPECT_EQ(QuitAction(window).shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_EQ(HelpAction(window).shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(Tabs(window).tabText(0), QStringLiteral("Allg. Angaben"));
    EXPECT_EQ(Tabs(window).tabText(1), QStringLiteral("Optionen"));
    EXPECT_EQ(Ueberschrift1Edit(window).text(), QStringLiteral("Anlagendokumentation"));
    EXPECT_EQ(Ueberschrift2Edit(window).text(), QStringLiteral("Brandmeldeanlage"));
    EXPECT_FALSE(window.Logo().isNull()) << "the shipped Velm\\Logo1.bmp";

    // The tool bar's four buttons are the menu's actions, not copies of them.
    auto* bar = window.findChild<QToolBar*>(QStringLiteral("ToolBar"));
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> tools = bar->actions();
    ASSERT_EQ(tools.size(), 4);
    // Compares addresses: with one shared action, enabling or disabling it reaches the menu and
    // the button together, and a copy with the same text would not pass.
    EXPECT_EQ(tools[0], &OpenAction(window));
    EXPECT_EQ(tools[1], &PdfAction(window));
    EXPECT_EQ(tools[2], &HelpAction(window));
    EXPECT_EQ(tools[3], &QuitAction(window));
    const char* captions[] = {"Datei öffnen", "PDF erzeugen", "Hilfe anzeigen", "Beenden"};
    for (int i = 0; i < 4; ++i) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(tools[i]));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->autoRaise());
        // A tool button shows its action's iconText, so it reads "Datei öffnen" while text() of
        // the same action, checked below, is "Öffnen".
        EXPECT_EQ(button->text(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(tools[i]->toolTip(), QString::fromUtf8(captions[i]));
    }
    EXPECT_EQ(OpenAction(window).text(), QString::fromUtf8("Öffnen"));
    EXPECT_EQ(SaveCoverAction(window).text(), QStringLiteral("Speichern Deckblatt"));
    EXPECT_EQ(AboutAction(window).text(), QString::fromUtf8("über"));

    window.FillToday();
    EXPECT_FALSE(DatumEdit(window).text().isEmpty());
}

TEST(MainWindow, ReportsMissingWorkingListsWithTheirPathAndOpensAllTheSame) {
    ProgramFolder folder;
    fs::remove(folder.Root() / "LSN" / "namen.kon");
    fs::remove(folder.Root() / "posi.ini");
    WindowUnderTest w(folder.Root());
    ASSERT_EQ(w.script->Messages.size(), 2u);
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(ToQString(folder.Root() / "LSN")))
        << w.script->Messages[0].Detail.toStdString();
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("namen.kon")));
    EXPECT_TRUE(w.script->Messages[1].Detail.contains(ToQString(folder.Root() / "posi.ini")));
    EXPECT_TRUE(OpenAction(*w.window).isEnabled());

    // A run that needs the missing table fails with the run's message and that cause.
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Doku.pdf"));
    w.window->GeneratePdf();
    ASSERT_EQ(w.script->Messages.size(), 3u);
    EXPECT_EQ(w.script->Messages[2].Text, QStringLiteral("Fehler bei der PDF-Erstellung!"));
    // Both files are gone and the order in which the run reads them is not part of the rule, so
    // either name is accepted as the cause.
    EXPECT_TRUE(w.script->Messages[2].Detail.contains(QStringLiteral("namen.kon")) ||
                w.script->Messages[2].Detail.contains(QStringLiteral("posi.ini")))
        << w.script->Messages[2].Detail.toStdString();
    EXPECT_FALSE(fs::exists(folder.Work() / "Doku.pdf"));
}

TEST(MainWindow, OpeningAnExportSetsCaptionCommandsAndLoadsItsProjectFile) {
    ProgramFolder folder;
    core::CoverData saved;
    // CoverData carries Windows-1252 bytes while the fields show Unicode, so the ü, ä and ß in
    // these values check the conversion on the way from file to field.
    saved.Kundenname = "Stadtwerke Mühlheim"_cp1252;
    saved.Anlagenname = "Rathaus";
    saved.Datum = "01.02.2026";
    saved.Erstellt = "A. Jäger"_cp1252;
    saved.Geprueft = "B. Groß"_cp1252;
    // Written before the export is opened, since opening is what loads it. The two are matched by
    // name: Kleinanlage.xml finds Projekte/Kleinanlage.velm.
    core::ProjektDateiSchreiben(folder.Root() / "Projekte" / "Kleinanlage.velm", saved);

    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    // One name is queued and the first trigger uses it up. The second trigger at the end gets no
    // name, which stands for a cancelled dialog.
    w.script->OpenFiles.push_back(ToQString(folder.Export()));
    OpenAction(window).trigger();

    EXPECT_EQ(w.script->OpenFilters.at(0), QStringLiteral("XML (*.xml)"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmora  [Kleinanlage.xml]"));
    EXPECT_TRUE(PdfAction(window).isEnabled());
    EXPECT_TRUE(SaveCoverAction(window).isEnabled());
    EXPECT_TRUE(window.ExportGeladen());
    EXPECT_GE(window.Model().KnotenAnzahl, 1);
    EXPECT_EQ(KundeEdit(window).text(), QString::fromUtf8("Stadtwerke Mühlheim"));
    EXPECT_EQ(AnlageEdit(window).text(), QStringLiteral("Rathaus"));
    EXPECT_EQ(DatumEdit(window).text(), QStringLiteral("01.02.2026"));
    EXPECT_EQ(ErstelltEdit(window).text(), QString::fromUtf8("A. Jäger"));
    EXPECT_EQ(GeprueftEdit(window).text(), QString::fromUtf8("B. Groß"));
    EXPECT_TRUE(ProjektLabel(window).text().endsWith(QStringLiteral("Kleinanlage.velm")));

    // Cancelling the dialog changes nothing.
    OpenAction(window).trigger();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmora  [Kleinanlage.xml]"));
}

TEST(MainWindow, AnExportThatCannotBeReadLeavesNoExportOpen) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    // The file is never created, so reading fails: OpenExport() returns false, reports one message
    // with the file name and leaves title and commands as after the start.
    EXPECT_FALSE(w.window->OpenExport(ToQString(folder.Work() / "fehlt.xml")));
    ASSERT_EQ(w.script->Messages.size(), 1u);
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("fehlt.xml")));
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Velmora"));
    EXPECT_FALSE(PdfAction(*w.window).isEnabled());
}

// A copy broken off would be documented as if it were the whole installation.
TEST(MainWindow, AnExportBrokenOffIsAnErrorAndLeavesNoExportOpen) {
    ProgramFolder folder;
    const fs::path cut = folder.Work() / "abgebrochen.xml";
    {
        // Both streams are binary so that the copy differs from the export in nothing but its
        // missing end. They are closed when the block ends, before the window reads the file.
        std::ifstream in(folder.Export(), std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The last closing tag in the file is that of the root element, so only this tag and what
        // follows it are lost. The elements inside stay complete, which makes the damage easy to
        // miss.
        std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.rfind("</"));
    }
    WindowUnderTest w(folder.Root());
    EXPECT_FALSE(w.window->OpenExport(ToQString(cut)));
    ASSERT_EQ(w.script->Messages.size(), 1u);
    EXPECT_EQ(w.script->Messages[0].Level, app::Dialogs::Level::Critical);
    // The expected text stops at the opening of the tag, so the check does not depend on the root
    // element's name.
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("Export unvollständig: endet vor </")))
        << w.script->Messages[0].Detail.toStdString();
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("abgebrochen.xml")));
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Velmora"));
    EXPECT_FALSE(PdfAction(*w.window).isEnabled());
}

// The run is over when trigger() returns, so what happens during it has to be recorded by
// observers set up before: an event filter that counts paints and a lambda on valueChanged.
// Everything after the trigger looks at the result.
TEST(MainWindow, GeneratesThePdfShowsProgressAndHandsItToTheViewer) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    // The user picks a name ending in .xml: the document gets ".pdf" in the chosen folder.
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Doku.xml"));
    // The window is painted while the run goes on, not only when it has ended.
    window.show();
    struct PaintCounter : QObject {
        const app::MainWindow* window = nullptr;
        int paintsWhileRunning = 0;
        // Returning false passes the event on; true would swallow the paint and the bar would not
        // be drawn.
        bool eventFilter(QObject*, QEvent* event) override {
            // Paints before or after the run do not count; they would say nothing about whether
            // the window is still drawn during it.
            if (event->type() == QEvent::Paint && window->Running()) ++paintsWhileRunning;
            return false;
        }
    } counter;
    // Has to be set before the filter is installed, because eventFilter() follows the pointer at
    // the first paint event.
    counter.window = &window;
    ProgressBar(window).installEventFilter(&counter);
    bool groupShownWhileMoving = false;
    int highest = 0;
    QObject::connect(&ProgressBar(window), &QProgressBar::valueChanged, [&](int value) {
        highest = std::max(highest, value);
        // Value 0 is left out, so a reset of the bar cannot overwrite what was seen while it
        // moved.
        if (value > 0) groupShownWhileMoving = ProgressGroup(window).isVisibleTo(&window);
    });
    // Emptied after the export is open, so that the date found later can have come only from the
    // run.
    DatumEdit(window).clear();
    PdfAction(window).trigger();

    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Text.toStdString() << ": "
                                            << w.script->Messages.front().Detail.toStdString();
    EXPECT_EQ(w.script->SaveFilters.at(0), QStringLiteral("PDF-File [*.pdf] (*.pdf)"));
    EXPECT_TRUE(w.script->SavePresets.at(0).endsWith(QStringLiteral("Kleinanlage.pdf")));
    // The ending is replaced and not appended: Doku.xml becomes Doku.pdf, and neither Doku.xml nor
    // Doku.xml.pdf is the result.
    const fs::path pdf = folder.Work() / "Doku.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    EXPECT_FALSE(fs::exists(folder.Work() / "Doku.xml"));
    ASSERT_EQ(w.script->Shown.size(), 1u);
    EXPECT_EQ(w.script->Shown[0], pdf);
    EXPECT_TRUE(groupShownWhileMoving);
    EXPECT_GT(highest, 0);
    EXPECT_GE(counter.paintsWhileRunning, 1);
    EXPECT_FALSE(ProgressGroup(window).isVisibleTo(&window));
    EXPECT_FALSE(DatumEdit(window).text().isEmpty()) << "the run fills an empty date";
    EXPECT_TRUE(PdfAction(window).isEnabled());

    // The next run offers the last name, and replacing the file is asked for.
    w.script->SaveFiles.push_back(ToQString(pdf));
    // The answer to the question whether Doku.pdf may be replaced. With No the write time taken
    // next has to stay the same, which shows that the file was not written.
    w.script->Answers.push_back(false);
    const auto before = fs::last_write_time(pdf);
    PdfAction(window).trigger();
    EXPECT_EQ(w.script->SavePresets.at(1), ToQString(pdf));
    ASSERT_EQ(w.script->Questions.size(), 1u);
    EXPECT_TRUE(w.script->Questions[0].contains(QStringLiteral("Doku.pdf")));
    EXPECT_EQ(fs::last_write_time(pdf), before);
}

TEST(MainWindow, AFailedRunShowsTheRunsMessageWithItsCauseAndWritesNothing) {
    ProgramFolder folder;
    // Every documented central panel needs its node picture.
    fs::remove(folder.Root() / "Bilder" / "Geh6Start.bmp");
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Doku.pdf"));
    PdfAction(window).trigger();

    ASSERT_EQ(w.script->Messages.size(), 1u);
    EXPECT_EQ(w.script->Messages[0].Level, app::Dialogs::Level::Critical);
    EXPECT_EQ(w.script->Messages[0].Text, QStringLiteral("Fehler bei der PDF-Erstellung!"));
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("Geh6Start.bmp")))
        << w.script->Messages[0].Detail.toStdString();
    // The failed run leaves no file under the chosen name, nothing reaches the viewer, and the
    // window returns to its state before the run, so that the user can try again.
    EXPECT_FALSE(fs::exists(folder.Work() / "Doku.pdf"));
    EXPECT_TRUE(w.script->Shown.empty());
    EXPECT_FALSE(ProgressGroup(window).isVisibleTo(&window));
    EXPECT_TRUE(PdfAction(window).isEnabled());
}

// A PDF name that leads to the export itself (here a link beside it) is refused before anything
// is asked or written: the export stays as it was, and the message names both files.
TEST(MainWindow, RefusesToWriteThePdfOverTheExportItself) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    const fs::path exportFile = folder.Export();
    const std::string before = platform::LineList::Load(exportFile).Text();
    // The link has another name and the right ending but leads to the same file, so comparing the
    // two paths as text would not find the clash.
    fs::create_symlink(exportFile, folder.Work() / "Doku.pdf");
    ASSERT_TRUE(window.OpenExport(ToQString(exportFile)));
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Doku.pdf"));
    PdfAction(window).trigger();

    ASSERT_EQ(w.script->Messages.size(), 1u);
    EXPECT_EQ(w.script->Messages[0].Level, app::Dialogs::Level::Critical);
    EXPECT_EQ(w.script->Messages[0].Text, QStringLiteral("Fehler bei der PDF-Erstellung!"));
    const QString detail = w.script->Messages[0].Detail;
    EXPECT_TRUE(detail.contains(ToQString(folder.Work() / "Doku.pdf")) &&
                detail.contains(ToQString(exportFile)))
        << detail.toStdString();
    EXPECT_TRUE(w.script->Questions.empty()) << "no offer to replace the export";
    EXPECT_TRUE(w.script->Shown.empty());
    EXPECT_EQ(platform::LineList::Load(exportFile).Text(), before);
    // is_symlink() looks at the link itself and does not follow it, so this fails if the link was
    // replaced by a file of its own.
    EXPECT_TRUE(fs::is_symlink(folder.Work() / "Doku.pdf"));
    EXPECT_TRUE(PdfAction(window).isEnabled());
}

TEST(MainWindow, SavesTheProjectFileAndReadsItBack) {
    ProgramFolder folder;
    // Two dots tell the naming rules apart: up to the first one the name is "Anlage", while
    // fs::path::stem() would give "Anlage.v2" and with it another project file.
    const fs::path exportFile = folder.Export("Anlage.v2.xml");
    {
        // Lives in its own block, so the first window is gone before the second is built and the
        // texts read back can have come only from the file.
        WindowUnderTest w(folder.Root());
        ASSERT_TRUE(w.window->OpenExport(ToQString(exportFile)));
        KundeEdit(*w.window).setText(QString::fromUtf8("Müller & Söhne"));
        AnlageEdit(*w.window).setText(QStringLiteral("Halle 3"));
        DatumEdit(*w.window).setText(QStringLiteral("24.12.2026"));
        ErstelltEdit(*w.window).setText(QStringLiteral("Anna"));
        GeprueftEdit(*w.window).setText(QStringLiteral("Bernd"));
        SaveCoverAction(*w.window).trigger();
        EXPECT_TRUE(w.script->Messages.empty());
    }
    // Named after the export up to its first ".".
    const fs::path project = folder.Root() / "Projekte" / "Anlage.velm";
    ASSERT_TRUE(fs::exists(project));
    // The installation it belongs to follows the designed lines.
    EXPECT_EQ(Lines(project),
              (std::vector<std::string>{"#KDaten", "Müller & Söhne"_cp1252, "Halle 3", "24.12.2026", "Anna",
                                        "Bernd", "#Anlage", "Kleinanlage"}));
    WindowUnderTest again(folder.Root());
    ASSERT_TRUE(again.window->OpenExport(ToQString(exportFile)));
    EXPECT_EQ(KundeEdit(*again.window).text(), QString::fromUtf8("Müller & Söhne"));
    EXPECT_EQ(GeprueftEdit(*again.window).text(), QStringLiteral("Bernd"));
}

// Each case queues its answers, triggers Quit and compares four results: the number of questions,
// whether the window closed, whether the project file exists and the number of messages. A failed
// save costs one message and one more question.
TEST(MainWindow, QuitAsksSavesAndStaysOpenWhenTheSaveFails) {
    enum class Folder { Present, Missing, Blocked }; // Blocked: a file named Projekte
    struct Case {
        const char* name;
        std::vector<bool> answers; // "beenden?", then "ohne Speichern beenden?" when the save fails
        Folder projectFolder;
        bool expectClosed;
        bool expectSaved;
        size_t expectMessages;
    };
    const Case cases[] = {
        {"No keeps the program open and saves nothing", {false}, Folder::Present, false, false, 0},
        {"Yes saves the project file and ends", {true}, Folder::Present, true, true, 0},
        {"Yes with the project folder missing creates it, saves and ends",
         {true},
         Folder::Missing,
         true,
         true,
         0},
        {"Yes with a save that fails reports and offers to quit without saving",
         {true, true},
         Folder::Blocked,
         true,
         false,
         1},
        {"declining that offer keeps the program open", {true, false}, Folder::Blocked, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        // Missing and Blocked both start without the folder. The difference is that a missing
        // folder can be created, while for Blocked a file takes its name in the next step and the
        // folder cannot be made.
        if (c.projectFolder != Folder::Present) fs::remove_all(folder.Root() / "Projekte");
        if (c.projectFolder == Folder::Blocked)
            platform::LineList({"kein Ordner"}).Save(folder.Root() / "Projekte");
        WindowUnderTest w(folder.Root());
        // Closing is read from isVisible() below, and a window that was not shown would count as
        // closed in every case.
        w.window->show();
        ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
        KundeEdit(*w.window).setText(QStringLiteral("Kunde"));
        for (bool answer : c.answers)
            w.script->Answers.push_back(answer);
        QuitAction(*w.window).trigger();
        EXPECT_EQ(w.script->Questions.at(0), QStringLiteral("Velmora jetzt beenden?"));
        // As many questions as queued answers: after a first No, or a save that worked, nothing
        // further is asked.
        EXPECT_EQ(w.script->Questions.size(), c.answers.size());
        EXPECT_EQ(!w.window->isVisible(), c.expectClosed);
        // For Blocked the path leads through a plain file; is_regular_file() then answers false
        // and does not throw.
        EXPECT_EQ(fs::is_regular_file(folder.Root() / "Projekte" / "Kleinanlage.velm"), c.expectSaved);
        ASSERT_EQ(w.script->Messages.size(), c.expectMessages);
        if (c.expectMessages) {
            EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("Projekte")));
            // back() is the second question here, since one answer was queued for the first and
            // one for this offer.
            EXPECT_TRUE(w.script->Questions.back().contains(QStringLiteral("ohne zu speichern")));
        }
    }
}

TEST(MainWindow, SavesTheOptionsOnlyAfterOk) {
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        ProgramFolder folder;
        fs::remove(folder.Root() / "Velm" / "Logo1.txt");
        {
            WindowUnderTest w(folder.Root());
            Ueberschrift1Edit(*w.window).setText(QString::fromUtf8("Gebäudedokumentation"));
            Ueberschrift2Edit(*w.window).setText(QStringLiteral("Halle 3"));
            w.script->Answers.push_back(ok);
            w.window->SaveOptions();
            EXPECT_EQ(w.script->Questions.at(0),
                      QString::fromUtf8("Sollen die vorhandene Optionen überschrieben werden?"));
        }
        // The first window is destroyed by now, so this also shows that ending without OK writes
        // no headings.
        ASSERT_EQ(fs::exists(folder.Root() / "Velm" / "Logo1.txt"), ok);
        WindowUnderTest again(folder.Root());
        EXPECT_EQ(Ueberschrift1Edit(*again.window).text(),
                  ok ? QString::fromUtf8("Gebäudedokumentation") : QStringLiteral("Anlagendokumentation"));
        EXPECT_FALSE(again.window->Logo().isNull());
    }
}

TEST(MainWindow, TheDebugWordShowsTheMemosAndTheTemplates) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    for (const char* wrong : {"debug", " "}) {
        w.script->TextAnswers.push_back(QString::fromLatin1(wrong));
        DebugAction(window).trigger();
        EXPECT_EQ(Tabs(window).count(), 2) << wrong;
    }
    w.script->TextAnswers.push_back(QString());
    DebugAction(window).trigger();
    EXPECT_EQ(Tabs(window).count(), 2);
    EXPECT_EQ(w.script->Questions.at(0), QStringLiteral("Command:"));

    // The blanks around the word are ignored. The two new tabs come after the two of the start,
    // hence indices 2 and 3 below.
    w.script->TextAnswers.push_back(QStringLiteral(" diagnose "));
    DebugAction(window).trigger();
    ASSERT_EQ(Tabs(window).count(), 4);
    EXPECT_EQ(Tabs(window).tabText(2), QStringLiteral("Debug"));
    EXPECT_EQ(Tabs(window).tabText(3), QStringLiteral("Entwurf"));
    EXPECT_EQ(window.Debug().DesignTabs().count(), 6);
    EXPECT_EQ(window.Debug().DesignTabs().tabText(3), QStringLiteral("Z.Module"));
    EXPECT_TRUE(window.Debug().SlotMemo().toPlainText().contains(QStringLiteral("Slot:")));
    EXPECT_FALSE(window.Debug().ModelMemo().toPlainText().isEmpty());

    // The button removes both added tabs at once, from 4 back to 2.
    window.Debug().HideButton().click();
    EXPECT_EQ(Tabs(window).count(), 2);
}

TEST(MainWindow, AnExportOnTheCommandLineOpensAsFromTheDialog) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    // An empty argument list is the plain start of the program: nothing is opened and no dialog
    // comes up.
    w.window->OpenArguments({});
    EXPECT_FALSE(w.window->ExportGeladen());
    w.window->OpenArguments({ToQString(folder.Export())});
    EXPECT_TRUE(w.window->ExportGeladen());
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Velmora  [Kleinanlage.xml]"));
    EXPECT_TRUE(w.script->OpenTitles.empty()) << "no dialog";
}

TEST(MainWindow, AnExportDroppedOnTheWindowOpensAsFromTheDialog) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    const struct {
        fs::path file;
        bool opens;
    } cases[] = {{folder.Work() / "bild.bmp", false}, {folder.Export(), true}};
    // The refused file has to come first: ExportGeladen() is compared with the same flag, and once
    // an export is open it could be true for the refused file too.
    for (const auto& c : cases) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(ToQString(c.file))});
        EXPECT_EQ(w.window->OpenDropped(data), c.opens) << c.file;
        EXPECT_EQ(w.window->ExportGeladen(), c.opens) << c.file;
    }
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("Velmora  [Kleinanlage.xml]"));
}

TEST(MainWindow, HelpTopicsOpenTheShippedPagesAndAMissingOneIsReported) {
    ProgramFolder folder;
    fs::create_directories(folder.Root() / "help");
    // The page is written here, so the test does not depend on what the help folder holds; the
    // stream is closed at the end of the statement, before the window asks for the page.
    std::ofstream(folder.Root() / "help" / "Deckblatt.htm") << "<html><body><h1>Deckblatt</h1></body></html>";
    fs::remove(folder.Root() / "help" / "info.htm");
    WindowUnderTest w(folder.Root());
    // The topic carries a leading "::", and what follows is the file name in the help folder.
    w.window->ShowHelpTopic("::Deckblatt.htm");
    EXPECT_TRUE(w.script->Messages.empty());
    EXPECT_TRUE(w.window->Help().isVisible());
    InfoAction(*w.window).trigger();
    ASSERT_EQ(w.script->Messages.size(), 1u);
    EXPECT_TRUE(w.script->Messages[0].Detail.endsWith(QStringLiteral("info.htm")));
}

} // namespace

namespace {

TEST(MainWindow, TheAdditionsAreOffAtFirstAndKeptForTheNextStart) {
    ProgramFolder folder;
    {
        WindowUnderTest w(folder.Root());
        auto* vektor = w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzVektor"));
        auto* liste = w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzMelderliste"));
        auto* lesezeichen = w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzLesezeichen"));
        ASSERT_TRUE(vektor && liste && lesezeichen);
        EXPECT_FALSE(vektor->isChecked() || liste->isChecked() || lesezeichen->isChecked());
        // No save command follows: the tick alone has to reach the disk by the time the window is
        // gone.
        liste->setChecked(true);
    }
    // Read from the folder without a window, so the stored value is checked apart from the way the
    // check boxes load it.
    EXPECT_TRUE(core::ReadDocumentOptions(folder.Root()).ElementList);
    WindowUnderTest again(folder.Root());
    EXPECT_TRUE(again.window->findChild<QCheckBox*>(QStringLiteral("ZusatzMelderliste"))->isChecked());
    EXPECT_FALSE(again.window->findChild<QCheckBox*>(QStringLiteral("ZusatzVektor"))->isChecked());
    EXPECT_TRUE(again.script->Messages.empty());
}

// The LSN trace grows with every bus, so a run keeps it for the debug view only while that is
// shown.
TEST(MainWindow, TheDebugViewShowsTheLsnTraceOfARunMadeWhileItIsShown) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "ohne.pdf"));
    // The first run is made while the view is hidden and keeps no trace, so opening the view
    // afterwards finds nothing to show.
    window.GeneratePdf();
    w.script->TextAnswers.push_back(QStringLiteral("diagnose"));
    DebugAction(window).trigger();
    ASSERT_EQ(Tabs(window).count(), 4);
    EXPECT_TRUE(window.Debug().LsnMemo().toPlainText().isEmpty());

    // A new name, because a second run to ohne.pdf would ask whether to replace the file, and no
    // answer is queued for that.
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "mit.pdf"));
    window.GeneratePdf();
    EXPECT_FALSE(window.Debug().LsnMemo().toPlainText().isEmpty());
}

} // namespace
