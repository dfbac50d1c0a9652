// The lists from the window: "Melderliste exportieren…" in the Datei menu, and the two check
// boxes of the additions reaching the run.
#include "platform/cp1252.h"
#include "platform/line_list.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_text.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <fstream>
#include <iterator>

using namespace platform::literals;
using namespace velmora_test;

namespace {

using testing_support::Bytes;

// The action stays disabled until an export is open. SaveFiles holds the scripted answers of the
// save dialog, so a path has to be pushed before trigger() runs, and Messages and SavePresets are
// read afterwards to see what the window reported and offered.
TEST(ElementListWindow, TheDateiMenuExportsTheListOnceAnExportIsOpen) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    QAction& exportieren = ExportListAction(window);
    EXPECT_EQ(exportieren.text(), QStringLiteral("Melderliste exportieren…"));
    // front() takes the first menu of the bar, so this holds only while the Datei menu stands
    // first.
    EXPECT_TRUE(window.menuBar()->actions().front()->menu()->actions().contains(&exportieren));
    EXPECT_FALSE(exportieren.isEnabled());

    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    EXPECT_TRUE(exportieren.isEnabled());
    // A name without the extension gets it.
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Liste"));
    exportieren.trigger();
    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    // The offered name comes from the open export: Kleinanlage.xml gives
    // Kleinanlage-melderliste.csv. What the script answers, Liste, then decides where the file
    // goes.
    EXPECT_TRUE(w.script->SavePresets.at(0).endsWith(QStringLiteral("Kleinanlage-melderliste.csv")));
    const std::string csv = Bytes(folder.Work() / "Liste.csv");
    // The raw bytes are compared, so the UTF-8 byte order mark EF BB BF at the start and the CRLF
    // line ends count as part of the format.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFKnoten;Modul;"));
    // Nine semicolons make ten fields. The last two are empty here, but their separators must
    // still be written or the columns would no longer line up.
    EXPECT_NE(csv.find("1;2: LSN 0300 A;1;1;1/1;Rauchmelder;A;Flur EG;;\r\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder.Work() / "Liste.pdf"));
}

// The export opens although the element file is gone, so the failure shows only when the list is
// made. The message text then says what failed, and its detail names the file that caused it.
TEST(ElementListWindow, AListThatCannotBeReadIsReportedWithItsCauseAndWritesNothing) {
    ProgramFolder folder;
    // Removed before the window is built, so that no earlier read can have kept its content.
    fs::remove(folder.Root() / "LSN" / "elementarten.kon");
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    const fs::path csv = folder.Work() / "Liste.csv";
    w.script->SaveFiles.push_back(ToQString(csv));
    ExportListAction(*w.window).trigger();
    ASSERT_EQ(w.script->Messages.size(), 1u);
    EXPECT_EQ(w.script->Messages[0].Text, QStringLiteral("Fehler beim Schreiben der Melderliste!"));
    EXPECT_TRUE(w.script->Messages[0].Detail.contains(QStringLiteral("elementarten.kon")));
    // Not even an empty or half-written file may be left at the chosen path.
    EXPECT_FALSE(fs::exists(csv));

    // The export itself is never written over.
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Kleinanlage.xml"));
    const std::string before = Bytes(folder.Work() / "Kleinanlage.xml");
    ExportListAction(*w.window).trigger();
    // Messages keeps growing over the test: one from the missing file above, one more from this
    // second try.
    EXPECT_EQ(w.script->Messages.size(), 2u);
    EXPECT_EQ(Bytes(folder.Work() / "Kleinanlage.xml"), before);
}

// Each check box is set by its object name and the PDF is then made through the action, so the
// whole way from the box to the written file is covered.
TEST(ElementListWindow, TheCheckedAdditionsPutTheListsAndTheOutlineIntoThePdf) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzMelderliste"))->setChecked(true);
    w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzLesezeichen"))->setChecked(true);
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Doku.pdf"));
    PdfAction(*w.window).trigger();
    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    const std::string pdf = Bytes(folder.Work() / "Doku.pdf");
    // Searched in the raw bytes because this entry belongs to the document and not to the text of
    // a page. It tells a viewer to open with the bookmarks showing.
    EXPECT_NE(pdf.find("/PageMode /UseOutlines"), std::string::npos);
    const std::string text = testing_support::PdfText(folder.Work() / "Doku.pdf");
    EXPECT_NE(text.find("Melderliste"), std::string::npos);
    // The group overview has no check box set for it here. It comes with ZusatzMelderliste, which
    // the next test also ticks alone to get the overview's hints.
    EXPECT_NE(text.find("Meldergruppenübersicht"), std::string::npos);
}

TEST(ElementListWindow, TheStatusLineCountsTheHintsOfTheGroupOverview) {
    ProgramFolder folder;
    const fs::path beispiel = folder.Work() / "Beispielanlage.xml";
    // The run works on a copy in the scratch folder, so nothing is written beside the example in
    // the source tree.
    fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "data" / "examples" / "Beispielanlage.xml", beispiel);
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(beispiel)));
    w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzMelderliste"))->setChecked(true);
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Doku.pdf"));
    PdfAction(*w.window).trigger();
    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    // Findings, not errors: the document is written and shown, the status line says how many.
    EXPECT_EQ(w.script->Shown.size(), 1u);
    // Only the end of the message is compared, its beginning is left open. The count of 1 belongs
    // to the data of Beispielanlage.xml, so a change to that example can change the number
    // expected here.
    EXPECT_TRUE(w.window->statusBar()->currentMessage().endsWith(
        QStringLiteral(" \u2013 1 Hinweis(e) in der Meldergruppen\u00FCbersicht")))
        << w.window->statusBar()->currentMessage().toStdString();
}

// The same path as for the Melderliste, then the same plan as an addition to the PDF. Each of the
// two saves needs its own entry in SaveFiles.
TEST(ElementListWindow, TheDateiMenuExportsThePlanAndItsCheckBoxPutsItIntoThePdf) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    QAction& exportieren = ExportPlanAction(window);
    EXPECT_EQ(exportieren.text(), QStringLiteral("Prüfplan exportieren…"));
    EXPECT_TRUE(window.menuBar()->actions().front()->menu()->actions().contains(&exportieren));
    EXPECT_FALSE(exportieren.isEnabled());

    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    EXPECT_TRUE(exportieren.isEnabled());
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Plan"));
    exportieren.trigger();
    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    EXPECT_TRUE(w.script->SavePresets.at(0).endsWith(QStringLiteral("Kleinanlage-pruefplan.csv")));
    const std::string csv = Bytes(folder.Work() / "Plan.csv");
    EXPECT_TRUE(
        csv.starts_with("\xEF\xBB\xBFKnoten;Modul;Anschl.;Pos.;Adresse;Elementtyp;Art;Bezeichnung;Quartal;"));
    // The search starts at the element type and leaves the columns before it open. Read against
    // the header, Rauchmelder is the Elementtyp, A the Art, Flur EG the Bezeichnung and 1 the
    // Quartal, followed by two empty fields.
    EXPECT_NE(csv.find(";Rauchmelder;A;Flur EG;1;;\r\n"), std::string::npos) << csv;
    EXPECT_TRUE(w.window->statusBar()->currentMessage().startsWith(QStringLiteral("Prüfplan geschrieben: ")));

    QCheckBox* box = w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzPruefplan"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Prüfplan für die Inspektionen anhängen"));
    box->setChecked(true);
    w.script->SaveFiles.push_back(ToQString(folder.Work() / "Doku.pdf"));
    PdfAction(*w.window).trigger();
    ASSERT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    // The page's footer names it.
    EXPECT_NE(testing_support::PdfText(folder.Work() / "Doku.pdf").find("Prüfplan"), std::string::npos);
    // Nothing here calls SaveOptions, so the ticked box must have reached Optionen.ini without it.
    EXPECT_NE(Bytes(folder.Root() / "Velm" / "Optionen.ini").find("Pruefplan=1"), std::string::npos);
}

} // namespace
