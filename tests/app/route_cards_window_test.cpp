// The route cards from the window: "Laufkarten-Daten exportieren…" in the Datei menu and the check
// box of the addition.
#include "tests/support/file_bytes.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <iterator>

using namespace velmora_test;

namespace {

using testing_support::Bytes;

TEST(RouteCardsWindow, TheDateiMenuExportsTheCardsDataOnceAnExportIsOpen) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    QAction& exportieren = ExportRouteCardsAction(window);
    EXPECT_EQ(exportieren.text(), QStringLiteral("Laufkarten-Daten exportieren…"));
    EXPECT_TRUE(window.menuBar()->actions().front()->menu()->actions().contains(&exportieren));
    // Without an export there are no cards to write, so the action stays off until one is open;
    // trigger() would do nothing before that.
    EXPECT_FALSE(exportieren.isEnabled());
    EXPECT_NE(window.findChild<QCheckBox*>(QStringLiteral("ZusatzLaufkarten")), nullptr);

    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    EXPECT_TRUE(exportieren.isEnabled());
    // Typed without an extension; the file expected below is "Karten.csv".
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Karten"));
    exportieren.trigger();
    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    // The preset is made from the name of the open export, "Kleinanlage", with "-laufkarten.csv"
    // added.
    EXPECT_TRUE(w.script->SavePresets.at(0).endsWith(QStringLiteral("Kleinanlage-laufkarten.csv")));
    const std::string csv = Bytes(folder.Work() / "Karten.csv");
    // The file starts with the UTF-8 byte order mark, then the column headings. The last hex
    // escape ends before the "M", which is no hex digit, so the literal needs no split.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFMG;Meldebereich;Melderart;Anzahl;"));
    EXPECT_FALSE(fs::exists(folder.Work() / "Karten.pdf"));
}

TEST(RouteCardsWindow, AMissingAreaNamesFileIsReportedWithItsNameAndWritesNothing) {
    ProgramFolder folder;
    // Removed before the window is built. The export still opens, as the assertion shows; the lack
    // is reported when the cards are written.
    fs::remove(folder.Root() / "LSN" / "bereichsnamen.kon");
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    const fs::path csv = folder.Work() / "Karten.csv";
    w.script->SaveFiles.push_back(ToQString(csv));
    ExportRouteCardsAction(*w.window).trigger();
    ASSERT_EQ(w.script->Messages.size(), 1u);
    EXPECT_EQ(w.script->Messages[0].Text, QStringLiteral("Fehler beim Schreiben der Laufkarten-Daten!"));
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("bereichsnamen.kon")));
    EXPECT_FALSE(fs::exists(csv));
}

} // namespace
