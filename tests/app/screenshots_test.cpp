// Screenshots of the window as a user sees it, written as PNG for a look by eye
// (VELMORA_SCREENSHOT_DIR, else the temporary folder). The checks pin what a screenshot must show.
#include "generator/app/debug_view.h"
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace velmora_test;

namespace {

QString ShotPath(const QString& name) {
    QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR", QDir::tempPath());
    return QDir(dir).filePath(name);
}

TEST(Screenshots, BothTabsAndTheDebugViewAtTheFixedSize) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    window.show();
    ASSERT_TRUE(window.OpenExport(Q(folder.Export())));
    window.KundeEdit().setText(QStringLiteral("Stadtwerke Mühlheim GmbH"));
    window.AnlageEdit().setText(QStringLiteral("Verwaltungsgebäude Süd"));
    window.DatumEdit().setText(QStringLiteral("30.12.26"));
    window.ErstelltEdit().setText(QStringLiteral("A. Jäger"));
    window.GeprueftEdit().setText(QStringLiteral("B. Groß"));

    QApplication::processEvents();
    EXPECT_EQ(window.width(), 792);
    const QImage cover = window.grab().toImage();
    ASSERT_TRUE(cover.save(ShotPath("velmora_allg_angaben.png")));

    window.Tabs().setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().toImage().save(ShotPath("velmora_optionen.png")));

    window.ShowDebugView();
    QApplication::processEvents();
    ASSERT_TRUE(window.grab().toImage().save(ShotPath("velmora_debug_slots.png")));
    ASSERT_EQ(window.Tabs().count(), 4);
    for (int i = 1; i < 3; ++i) {
        window.Debug().DebugTabs().setCurrentIndex(i);
        QApplication::processEvents();
        ASSERT_TRUE(window.grab().toImage().save(ShotPath(QStringLiteral("velmora_debug_%1.png").arg(i))));
    }
    window.Tabs().setCurrentIndex(3);
    for (int i = 0; i < window.Debug().DesignTabs().count(); ++i) {
        window.Debug().DesignTabs().setCurrentIndex(i);
        QApplication::processEvents();
        ASSERT_TRUE(window.grab().toImage().save(ShotPath(QStringLiteral("velmora_design_%1.png").arg(i))));
    }
}

} // namespace
