// Screenshots of the window as a user sees it, written as PNG for a look by eye
// (VELMORA_SCREENSHOT_DIR, else the temporary folder). The checks pin what a screenshot must show.
#include "generator/app/debug_view.h"
#include "generator/app/help_window.h"
#include "generator/app/widget_dialogs.h"
#include "generator/core/run/project_files.h"
#include "platform/cp1252.h"
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>

using namespace platform::literals;
using namespace velmora_test;

namespace {

// Brings real widgets into the states worth a look and saves each as a PNG, with checks on the
// state behind the picture. The window tests build a main window on a scratch program folder,
// change tab or open a view, let pending events run so that layout and painting catch up, and then
// grab it. The message test opens a real modal box instead, as the scripted dialogs only record
// what they are told. File names are fixed, so a later run into the same folder replaces the
// pictures.
QString ShotPath(const QString& name) {
    QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR", QDir::tempPath());
    return QDir(dir).filePath(name);
}

TEST(Screenshots, BothTabsAndTheDebugViewAtTheFixedSize) {
    ProgramFolder folder;
    core::CoverData project;
    project.Kundenname = "Stadtwerke Mühlheim GmbH"_cp1252;
    project.Anlagenname = "Verwaltungsgebäude Süd"_cp1252;
    project.Datum = "30.12.26";
    project.Erstellt = "A. Jäger"_cp1252;
    project.Geprueft = "B. Groß"_cp1252;
    core::ProjektDateiSchreiben(folder.Root() / "Projekte" / "Kleinanlage.velm", project);
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    window.show();
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    EXPECT_FALSE(ProjektLabel(window).text().isEmpty());

    // The cover tab while the run is under way: the progress group shows and the bar moves.
    bool grabbed = false;
    // GeneratePdf() comes back only when the run is over, so this picture has to be taken from
    // inside the signal. With the values 10, 20 and 30, the first is passed over, 20 takes the
    // picture and 30 finds grabbed already set.
    QObject::connect(&ProgressBar(window), &QProgressBar::valueChanged, [&](int value) {
        if (grabbed || value < 20) return;
        grabbed = true;
        window.grab().toImage().save(ShotPath("velmora_pdf_erzeugen.png"));
    });
    // Queued before GeneratePdf() asks for a file name: an empty queue answers with a null name,
    // which counts as a cancelled dialog.
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Kleinanlage.pdf"));
    window.GeneratePdf();
    EXPECT_TRUE(grabbed);

    QApplication::processEvents();
    EXPECT_EQ(window.width(), 792);
    const QImage cover = window.grab().toImage();
    ASSERT_TRUE(cover.save(ShotPath("velmora_allg_angaben.png")));

    Tabs(window).setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().toImage().save(ShotPath("velmora_optionen.png")));

    window.ShowDebugView();
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().toImage().save(ShotPath("velmora_debug_slots.png")));
    // Index 3 below needs this count: setCurrentIndex() ignores an index that does not exist, and
    // the design pictures would then show another tab.
    ASSERT_EQ(Tabs(window).count(), 4);
    // Starts at 1 because the picture above was taken before an inner tab was chosen; i runs over
    // 1 and 2.
    for (int i = 1; i < 3; ++i) {
        window.Debug().DebugTabs().setCurrentIndex(i);
        QApplication::processEvents();
        ASSERT_TRUE(window.grab().toImage().save(ShotPath(QStringLiteral("velmora_debug_%1.png").arg(i))));
    }
    Tabs(window).setCurrentIndex(3);
    for (int i = 0; i < window.Debug().DesignTabs().count(); ++i) {
        window.Debug().DesignTabs().setCurrentIndex(i);
        QApplication::processEvents();
        ASSERT_TRUE(window.grab().toImage().save(ShotPath(QStringLiteral("velmora_design_%1.png").arg(i))));
    }
}

TEST(Screenshots, TheEnglishWindowFitsItsFixedSize) {
    ProgramFolder folder;
    // Copied before the window is built on the folder. copy_file() throws if the target exists, so
    // the scratch copy must not already hold an English.spr.
    fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "data" / "lang" / "English.spr",
                  folder.Root() / "English.spr");
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.width(), 792);
    ASSERT_TRUE(window.grab().toImage().save(ShotPath("velmora_english_general.png")));
    Tabs(window).setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().toImage().save(ShotPath("velmora_english_options.png")));
}

TEST(Screenshots, TheMessageOfAFailedRunWithItsCause) {
    // WindowUnderTest creates the application for the other tests; here it must exist before the
    // first QWidget.
    Application();
    app::LanguageTexts texts;
    auto dialogs = app::MakeWidgetDialogs(texts);
    QWidget parent;
    parent.resize(792, 670);
    parent.show();
    QString shown;
    // The box is modal: look at it, then close it as the user would.
    QTimer::singleShot(200, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box) return;
        box->grab().toImage().save(ShotPath("velmora_fehler.png"));
        for (auto* label : box->findChildren<QLabel*>())
            shown += label->text() + QLatin1Char('\n');
        // Ends the box's own event loop, which lets the blocked Tell() below return. The label
        // texts are collected before this, while the box is still there.
        box->close();
    });
    dialogs->Tell(&parent, app::Dialogs::Level::Critical, QStringLiteral("Fehler"),
                  QStringLiteral("Fehler bei der PDF-Erstellung!"),
                  QStringLiteral("Datei nicht gefunden: /opt/velmora/Bilder/Geh6Start.bmp"));
    EXPECT_TRUE(shown.contains(QStringLiteral("Fehler bei der PDF-Erstellung!")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Geh6Start.bmp")));
}

TEST(Screenshots, TheHelpWindowAndTheHelpText) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    window.show();
    HelpAction(window).trigger();
    // Messages[0] is read only when the check fails, so the empty list of a good run is never
    // indexed.
    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages[0].Detail.toStdString();
    QApplication::processEvents();
    ASSERT_TRUE(window.Help().grab().toImage().save(ShotPath("velmora_hilfe.png")));
    // The skip comes after the help window's picture, which is therefore saved even without a help
    // text.
    if (!HelpTextAction(window).isEnabled()) GTEST_SKIP() << "no Help.rtf in the program folder";
    HelpTextAction(window).trigger();
    QApplication::processEvents();
    EXPECT_TRUE(window.HelpText().isVisible());
    EXPECT_TRUE(window.HelpText().PlainText().contains(QString::fromUtf8("für")));
    ASSERT_TRUE(window.HelpText().grab().toImage().save(ShotPath("velmora_hilfetext.png")));
}

} // namespace
