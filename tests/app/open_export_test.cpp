// Opening an export as an installer meets it: the previous export's cover data, and a file that is
// no export at all.
#include "generator/core/run/project_files.h"
#include "platform/line_list.h"
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>

using namespace velmora_test;

namespace {

// The fields stay (an installer may want them for a sister export), but the window says where
// they come from, and "Beenden" asks before they become the new export's project file.
TEST(OpenExport, CoverDataOfThePreviousExportIsMarkedAndNotSavedWithoutAsking) {
    // The flag serves twice: as the scripted answer to the second question and as the expected
    // existence of "Sued.velm" at the end, so both answers run through the same body.
    struct Case {
        const char* name;
        bool saveThem;
    };
    for (const Case& c : {Case{"No keeps the new export without project file", false},
                          Case{"Yes saves them as its project file", true}}) {
        SCOPED_TRACE(c.name);
        // A new folder per round, so a "Sued.velm" saved in one case cannot be found by another.
        ProgramFolder folder;
        core::CoverData earlier;
        earlier.Kundenname = "Stadtwerke Nord";
        // The project file pairs with its export by base name: "Nord.velm" belongs to "Nord.xml".
        // It has to lie there before that export is opened, as the customer name expected in the
        // fields further down comes from nowhere else.
        core::ProjektDateiSchreiben(folder.Root() / "Projekte" / "Nord.velm", earlier);
        WindowUnderTest w(folder.Root());
        app::MainWindow& window = *w.window;
        window.show();
        ASSERT_TRUE(window.OpenExport(ToQString(folder.Export("Nord.xml"))));
        // Data read from the export's own project file is not marked. Without this check a label
        // that shows the notice after every opening would pass as well.
        EXPECT_FALSE(ProjektLabel(window).text().contains(QStringLiteral("übernommen")));

        // There is no "Sued.velm", so the name loaded for "Nord.xml" stays in the field and now
        // counts as carried over.
        ASSERT_TRUE(window.OpenExport(ToQString(folder.Export("Sued.xml"))));
        EXPECT_EQ(KundeEdit(window).text(), QStringLiteral("Stadtwerke Nord"));
        EXPECT_EQ(ProjektLabel(window).text(),
                  QStringLiteral("Angaben vom vorigen Export übernommen – bitte prüfen"));

        // The answers must be in place before Quit(), which asks while it runs. The first true
        // lets the quitting go on; a false there would keep the second question from being the one
        // under test.
        w.script->Answers = {true, c.saveThem}; // "beenden?", then "trotzdem speichern?"
        window.Quit();
        // An ASSERT, as the lines below index the second question.
        ASSERT_EQ(w.script->Questions.size(), 2u);
        EXPECT_TRUE(w.script->Questions[1].contains(QStringLiteral("vorigen Export")));
        // The question has to name the file that would be created, after the export now open and
        // not after the one the data came from.
        EXPECT_TRUE(w.script->Questions[1].contains(QStringLiteral("Sued.velm")));
        // "No" refuses the saving, not the quitting: the window is gone in both cases.
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(fs::exists(folder.Root() / "Projekte" / "Sued.velm"), c.saveThem);
    }
}

// The counterpart of the test above: a text typed after the opening belongs to this export, so it
// is saved at quit without the second question.
TEST(OpenExport, AnExportWithItsOwnProjectFileOrEmptyFieldsAsksNothingAtQuit) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    w.window->show();
    // No export was open before and no "Leer.velm" exists, so there is nothing the fields could
    // keep.
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export("Leer.xml"))));
    EXPECT_TRUE(ProjektLabel(*w.window).text().isEmpty()) << "nothing was carried over";
    KundeEdit(*w.window).setText(QStringLiteral("Neu getippt"));
    w.window->Quit();
    // One question is the one about quitting; two would mean that typed text is taken for
    // carried-over data.
    EXPECT_EQ(w.script->Questions.size(), 1u);
    EXPECT_TRUE(fs::exists(folder.Root() / "Projekte" / "Leer.velm"));
}

// Any text file named .xml reads without an error; one without a node is no export.
TEST(OpenExport, AFileWithoutANodeAsksWhetherToGoOn) {
    for (bool goOn : {false, true}) {
        SCOPED_TRACE(goOn ? "Ja" : "Nein");
        ProgramFolder folder;
        const fs::path notes = folder.Work() / "Notizen.xml";
        platform::LineList(
            {"<?xml version=\"1.0\"?>", "<notizen>", "<eintrag>Einkauf</eintrag>", "</notizen>"})
            .Save(notes);
        WindowUnderTest w(folder.Root());
        // OpenExport asks before it returns, so the answer is queued first.
        w.script->Answers = {goOn};
        EXPECT_EQ(w.window->OpenExport(ToQString(notes)), goOn);
        ASSERT_EQ(w.script->Questions.size(), 1u);
        EXPECT_TRUE(w.script->Questions[0].contains(QStringLiteral("kein Knoten")))
            << w.script->Questions[0].toStdString();
        EXPECT_TRUE(w.script->Questions[0].contains(QStringLiteral("Notizen.xml")));
        // Return value, loaded state, PDF action and title must agree. After "Nein" the window
        // looks as if no file had been picked; after "Ja" it works with the file like with an
        // export.
        EXPECT_EQ(w.window->ExportGeladen(), goOn);
        EXPECT_EQ(PdfAction(*w.window).isEnabled(), goOn);
        EXPECT_EQ(w.window->windowTitle(),
                  goOn ? QStringLiteral("Velmora  [Notizen.xml]") : QStringLiteral("Velmora"));
    }
    // A real export asks nothing.
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    EXPECT_TRUE(w.script->Questions.empty());
}

} // namespace

namespace {

// The dialogs start where the user last went, across restarts, and in the examples at first.
TEST(OpenExport, TheDialogsStartInTheFoldersLastUsed) {
    ProgramFolder folder;
    const fs::path pdfFolder = folder.Work() / "Dokumente";
    // The folder must exist, as the PDF is written into it below.
    fs::create_directories(pdfFolder);
    {
        // The block destroys the first window before the second one is built on the same folder,
        // which stands for a restart of the program.
        WindowUnderTest w(folder.Root());
        w.script->OpenFiles.push_back(ToQString(folder.Export()));
        w.window->OpenExportDialog();
        ASSERT_EQ(w.script->OpenStarts.size(), 1u);
        EXPECT_EQ(w.script->OpenStarts[0], ToQString(folder.Root() / "examples"));
        w.script->SaveFiles.push_back(ToQString(pdfFolder / "Doku.pdf"));
        w.window->GeneratePdf();
        ASSERT_TRUE(fs::exists(pdfFolder / "Doku.pdf"));
    }
    WindowUnderTest again(folder.Root());
    again.script->OpenFiles.push_back(ToQString(folder.Export("Zweite.xml")));
    again.window->OpenExportDialog();
    ASSERT_EQ(again.script->OpenStarts.size(), 1u);
    // The export opened by the first window lies in Work(), so that folder replaces "examples" as
    // the start.
    EXPECT_EQ(again.script->OpenStarts[0], ToQString(folder.Work()));
    again.window->GeneratePdf();
    ASSERT_EQ(again.script->SavePresets.size(), 1u);
    // Two sources meet in the preset: the folder of the last PDF and the name of the export now
    // open. "Dokumente" and "Zweite.xml" give "Dokumente/Zweite.pdf", not the earlier "Doku.pdf".
    EXPECT_EQ(again.script->SavePresets[0], ToQString(pdfFolder / "Zweite.pdf"));
    EXPECT_TRUE(fs::exists(folder.Root() / "Velm" / "Dialoge.ini"));
}

} // namespace

namespace {

TEST(CoverFields, AFieldTheCoverCannotShowWholeIsMarkedWithHowMuchFits) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    QLineEdit& kunde = KundeEdit(*w.window);
    kunde.setText(QStringLiteral("Stadtwerke Nord"));
    EXPECT_FALSE(kunde.property("zuLang").toBool());
    // Decoded from UTF-8, so the umlaut counts as one character in size(), which the tooltip is
    // compared with below.
    const QString zuLang = QString::fromUtf8(
        "Stadtwerke Musterstadt GmbH, Gebäudemanagement der Liegenschaften am Rathausplatz");
    kunde.setText(zuLang);
    EXPECT_TRUE(kunde.property("zuLang").toBool());
    EXPECT_TRUE(kunde.toolTip().contains(QStringLiteral("es passen "))) << kunde.toolTip().toStdString();
    EXPECT_TRUE(kunde.toolTip().contains(QStringLiteral(" von %1 Zeichen").arg(zuLang.size())))
        << kunde.toolTip().toStdString();
    // The mark belongs to the single field; a long customer name leaves its neighbour alone.
    EXPECT_FALSE(AnlageEdit(*w.window).property("zuLang").toBool());
    // Back to the short text: the mark and the tooltip must follow each change in both directions,
    // not just appear.
    kunde.setText(QStringLiteral("Stadtwerke Nord"));
    EXPECT_FALSE(kunde.property("zuLang").toBool());
    EXPECT_FALSE(kunde.toolTip().contains(QStringLiteral("es passen ")));

    // The headings of the options tab too.
    Ueberschrift1Edit(*w.window).setText(
        QString::fromUtf8("Anlagendokumentation der Brandmeldeanlage Nordflügel"));
    EXPECT_TRUE(Ueberschrift1Edit(*w.window).property("zuLang").toBool());
}

} // namespace
