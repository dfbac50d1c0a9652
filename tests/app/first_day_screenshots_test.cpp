// Screenshots of the places an installer meets on the first day, as PNG for a look by eye
// (VELMORA_SCREENSHOT_DIR, else the temporary folder). Under a real X server (xvfb-run with
// QT_QPA_PLATFORM=xcb) they show the whole screen, so where a window opens can be seen too.
#include "generator/app/help_window.h"
#include "generator/app/widget_dialogs.h"
#include "generator/app/window_messages.h"
#include "generator/core/run/project_files.h"
#include "platform/line_list.h"
#include "window_fixture.h"

#include <QAbstractButton>

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace velmora_test;

namespace {

// Only joins folder and name and creates nothing. If the folder in VELMORA_SCREENSHOT_DIR does not
// exist, saving fails and Shot reports it.
QString ShotPath(const QString& name) {
    return QDir(qEnvironmentVariable("VELMORA_SCREENSHOT_DIR", QDir::tempPath())).filePath(name);
}

// The whole screen where there is one to grab, else the window alone.
void Shot(QWidget& window, const QString& name) {
    // Layout and painting still waiting in the event queue must be done before the grab. The wait
    // keeps the event loop running for another 50 ms. Signals can therefore arrive while Shot is
    // running, which its callers have to allow for.
    QApplication::processEvents();
    QTest::qWait(50);
    QPixmap shot;
    if (QGuiApplication::platformName() == QStringLiteral("xcb"))
        shot = window.screen()->grabWindow(0);
    else
        shot = window.grab();
    // EXPECT and not ASSERT: a picture that cannot be saved fails the test, but the ones after it
    // are still taken.
    EXPECT_TRUE(shot.save(ShotPath(name))) << name.toStdString();
}

// Nord.xml finds its project file and fills the cover fields. Beispielanlage.xml has none in this
// fresh folder, so the fields keep what was read for Nord, and the first picture shows them as
// carried over.
TEST(FirstDayScreenshots, ProgressCarriedOverCoverTooLongFieldAndTheStatusLine) {
    ProgramFolder folder;
    core::CoverData earlier;
    earlier.Kundenname = "Stadtwerke Nord";
    earlier.Anlagenname = "Rathaus";
    core::ProjektDateiSchreiben(folder.Root() / "Projekte" / "Nord.velm", earlier);
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    window.show();
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export("Nord.xml"))));
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export("Beispielanlage.xml", "Beispielanlage.xml"))));
    AnlageEdit(window).setText(QString::fromUtf8(
        "Verwaltungsgebäude Süd mit Tiefgarage, Kantine und Rechenzentrum im zweiten Untergeschoss"));
    Shot(window, QStringLiteral("erster_tag_uebernommen_zu_lang.png"));

    Tabs(window).setCurrentIndex(1);
    bool grabbed = false;
    // The slot runs inside GeneratePdf, while the document is being made. It takes one picture at
    // the first value that reaches half of the maximum, for example 50 of 100.
    QObject::connect(&RunWholeBar(window), &QProgressBar::valueChanged, [&](int value) {
        if (grabbed || value < RunWholeBar(window).maximum() / 2) return;
        // Set before Shot, because Shot processes events and a further valueChanged could enter
        // this slot again and take a second picture.
        grabbed = true;
        Shot(window, QStringLiteral("erster_tag_fortschritt_optionen.png"));
    });
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Beispielanlage.pdf"));
    window.GeneratePdf();
    // Fails if the bar never reached half before GeneratePdf returned, in which case the progress
    // picture would be missing.
    EXPECT_TRUE(grabbed);
    Shot(window, QStringLiteral("erster_tag_nach_dem_lauf.png"));

    window.ShowHelpTopic("::Velmora.htm");
    // Shot is given the main window, so a separate help window is in the picture only where the
    // whole screen is grabbed.
    Shot(window, QStringLiteral("erster_tag_hilfe.png"));
    window.Help().close();
}

TEST(FirstDayScreenshots, TheFileDialogIsGerman) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    w.window->show();
    QApplication::processEvents();
    app::LanguageTexts texts;
    const auto dialogs = app::MakeWidgetDialogs(texts);
    // OpenFileName does not return until its dialog is closed, so the timer has to be started
    // before the call and fires in the dialog's own event loop. The cast finds the dialog only if
    // it is Qt's own and not the native one of the desktop.
    QTimer::singleShot(300, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->setViewMode(QFileDialog::Detail);
            Shot(*dialog, QStringLiteral("erster_tag_dateidialog.png"));
            // Ends the modal dialog. Without it OpenFileName below would not return.
            dialog->reject();
        }
    });
    dialogs->OpenFileName(w.window.get(), texts.Get(app::T::DlgOeffnenTitel),
                          texts.Get(app::T::DlgOeffnenFilter), ToQString(folder.Root() / "examples"));
}

// The boxes of the second look: the question before another export replaces typed cover data,
// quitting with "Nein" preset, the warnings after a run with their details.
TEST(FirstDayScreenshots, TheQuestionsAndTheWarningsOfARun) {
    // No WindowUnderTest is built here, and Qt needs its application object before any widget is
    // created.
    Application();
    app::LanguageTexts texts;
    const auto dialogs = app::MakeWidgetDialogs(texts);
    // Has to be called before the box it is meant for, since the box blocks until a button is
    // clicked. The two names are kept as bare pointers and used later, so pass string literals.
    const auto shoot = [](const char* name, const char* click) {
        WhenModal([name, click](QWidget& modal) {
            Shot(modal, QString::fromLatin1(name));
            // The button is found by its visible text without the mnemonic sign, so "&Nein"
            // matches "Nein". text() returns a copy, and the button itself keeps its label.
            for (QAbstractButton* button : modal.findChildren<QAbstractButton*>())
                if (button->text().remove(u'&') == QString::fromUtf8(click)) {
                    // Queued, so the click arrives after this callback has returned and the box
                    // does not close while its buttons are still being gone through.
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
                    return;
                }
        });
    };
    shoot("zweiter_blick_deckblatt_speichern.png", "Abbrechen");
    EXPECT_EQ(dialogs->AskYesNoCancel(nullptr, QStringLiteral("Velmora"),
                                      app::messages::FrageDeckblattSpeichern(QStringLiteral("Nord.xml"))),
              app::Dialogs::Answer::Cancel);
    // "Nein" as the preset button is there to be seen in the picture. The false comes from the
    // click, so this line does not prove the preset.
    shoot("zweiter_blick_beenden.png", "Nein");
    EXPECT_FALSE(dialogs->Ask(nullptr, texts.Get(app::T::FrageBeendenTitel), texts.Get(app::T::FrageBeenden),
                              app::Dialogs::Buttons::YesNoDefaultNo));
    shoot("zweiter_blick_warnungen.png", "OK");
    // The count of 2 matches the two lines of detail passed below.
    dialogs->Tell(nullptr, app::Dialogs::Level::Warning, texts.Get(app::T::HinweisTitel),
                  app::messages::NichtWieVorgesehen(2),
                  QString::fromUtf8("Kundenname: zu lang für das Deckblatt, es passen 61 von 104 Zeichen\n"
                                    "Elementbild LSN\\MelderO.bmp – stattdessen LSN\\unbekannt.bmp"));
}

// A project file of the same name saved for another installation: the fields filled, marked.
TEST(FirstDayScreenshots, AProjectFileOfAnotherInstallation) {
    ProgramFolder folder;
    core::CoverData other;
    other.Kundenname = "Stadtwerke Nord";
    other.Anlagenname = "Lagerhalle West";
    // The third argument is the installation the data were saved for. It differs from the export's
    // own name, Kleinanlage, and that difference brings up the mark. A file written without it is
    // not marked.
    core::ProjektDateiSchreiben(folder.Root() / "Projekte" / "Kleinanlage.velm", other, "Lagerhalle West");
    WindowUnderTest w(folder.Root());
    w.window->show();
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    EXPECT_TRUE(w.window->findChild<QLabel*>(QStringLiteral("Projekt"))
                    ->text()
                    .contains(QStringLiteral("bitte prüfen")));
    Shot(*w.window, QStringLiteral("zweiter_blick_andere_anlage.png"));
}

} // namespace
