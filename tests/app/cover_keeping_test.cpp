// The cover data an installer types are kept for the export they were typed for: asked about
// before another export replaces them, not rewritten when nothing changed, and a project file
// saved for another installation of the same file name is marked, not trusted.
#include "generator/core/run/project_files.h"
#include "platform/line_list.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <fstream>

using namespace velmora_test;

namespace {

QString Field(QWidget& window, const char* name) {
    return Find<QLineEdit>(window, name).text();
}

// What the user types, as typed (textEdited, not setText).
void Type(QWidget& window, const char* name, const QString& text) {
    QLineEdit& edit = Find<QLineEdit>(window, name);
    edit.selectAll();
    edit.insert(text);
}

std::vector<std::string> Lines(const fs::path& file) {
    return platform::LineList::Load(file).Lines();
}

// An export of another installation under a file name already used: its own exportName.
fs::path OtherInstallation(const ProgramFolder& folder, const std::string& name) {
    std::ifstream in(testing_support::ShippedExample("Kleinanlage.xml"), std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string tag = "<exportName>Kleinanlage</exportName>";
    text.replace(text.find(tag), tag.size(), "<exportName>Lagerhalle West</exportName>");
    const fs::path file = folder.Work() / "andere" / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

TEST(CoverKeeping, TypedCoverDataAreAskedAboutBeforeAnotherExportOpens) {
    struct Case {
        const char* name;
        app::Dialogs::Answer answer;
        bool opened;           // the second export is open afterwards
        bool savedForTheFirst; // the typed customer is in the first export's project file
    };
    const Case cases[] = {
        {"Ja saves them for their export, then opens", app::Dialogs::Answer::Yes, true, true},
        {"Nein opens without saving", app::Dialogs::Answer::No, true, false},
        {"Abbrechen keeps the export and what was typed", app::Dialogs::Answer::Cancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        WindowUnderTest w(folder.Root());
        app::MainWindow& window = *w.window;
        ASSERT_TRUE(window.OpenExport(ToQString(folder.Export("Nord.xml"))));
        Type(window, "Kundenname", QStringLiteral("Stadtwerke Nord"));
        w.script->Choices = {c.answer};
        EXPECT_EQ(window.OpenExport(ToQString(folder.Export("Sued.xml"))), c.opened);
        ASSERT_EQ(w.script->Questions.size(), 1u);
        EXPECT_TRUE(w.script->Questions[0].startsWith(QStringLiteral("Deckblatt speichern?")))
            << w.script->Questions[0].toStdString();
        EXPECT_TRUE(w.script->Questions[0].contains(QStringLiteral("Nord.xml")));
        EXPECT_EQ(window.windowTitle().contains(QStringLiteral("Sued.xml")), c.opened);
        const fs::path nord = folder.Root() / "Projekte" / "Nord.velm";
        EXPECT_EQ(fs::exists(nord), c.savedForTheFirst);
        if (c.savedForTheFirst) {
            EXPECT_EQ(Lines(nord).at(1), "Stadtwerke Nord");
        }
        EXPECT_EQ(Field(window, "Kundenname"), QStringLiteral("Stadtwerke Nord")) << "never dropped";
    }
}

TEST(CoverKeeping, UnchangedCoverDataAskNothingWhenAnotherExportOpens) {
    ProgramFolder folder;
    core::CoverData nord;
    nord.Kundenname = "Stadtwerke Nord";
    core::ProjektDateiSchreiben(folder.Root() / "Projekte" / "Nord.velm", nord);
    WindowUnderTest w(folder.Root());
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export("Nord.xml"))));
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export("Sued.xml"))));
    // Carried over to the next export, still unchanged there.
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export("West.xml"))));
    EXPECT_TRUE(w.script->Questions.empty());
}

// Two windows on one program folder: what the other saved must not be undone by a "Ja" here.
TEST(CoverKeeping, JaAtBeendenWritesNothingWhenNothingChanged) {
    ProgramFolder folder;
    const fs::path project = folder.Root() / "Projekte" / "Kleinanlage.velm";
    core::CoverData saved;
    saved.Kundenname = "Stadtwerke";
    core::ProjektDateiSchreiben(project, saved);
    WindowUnderTest w(folder.Root());
    w.window->show();
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    saved.Kundenname = "Stadtwerke, in einem anderen Fenster gespeichert";
    core::ProjektDateiSchreiben(project, saved);
    w.script->Answers = {true};
    Find<QAction>(*w.window, "actQuit").trigger();
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(Lines(project).at(1), "Stadtwerke, in einem anderen Fenster gespeichert");
}

TEST(CoverKeeping, AProjectFileSavedForAnotherInstallationIsMarkedBittePruefen) {
    ProgramFolder folder;
    {
        WindowUnderTest first(folder.Root());
        ASSERT_TRUE(first.window->OpenExport(ToQString(folder.Export())));
        Type(*first.window, "Kundenname", QStringLiteral("Stadtwerke"));
        Find<QAction>(*first.window, "actSaveCover").trigger();
        EXPECT_EQ(Lines(folder.Root() / "Projekte" / "Kleinanlage.velm").at(7), "Kleinanlage");
    }
    WindowUnderTest w(folder.Root());
    // The same installation again: trusted.
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export())));
    EXPECT_FALSE(Find<QLabel>(*w.window, "Projekt").text().contains(QStringLiteral("bitte prüfen")));
    // Another installation whose export has the same file name: shown, but marked.
    ASSERT_TRUE(w.window->OpenExport(ToQString(OtherInstallation(folder, "Kleinanlage.xml"))));
    EXPECT_EQ(Field(*w.window, "Kundenname"), QStringLiteral("Stadtwerke"));
    const QString label = Find<QLabel>(*w.window, "Projekt").text();
    EXPECT_TRUE(label.contains(QStringLiteral("bitte prüfen"))) << label.toStdString();
    EXPECT_TRUE(label.contains(QStringLiteral("Kleinanlage"))) << label.toStdString();

    // A project file of before, without the installation, reads as it always did.
    core::CoverData alt;
    alt.Kundenname = "Altkunde";
    core::ProjektDateiSchreiben(folder.Root() / "Projekte" / "Alt.velm", alt);
    ASSERT_TRUE(w.window->OpenExport(ToQString(folder.Export("Alt.xml"))));
    EXPECT_EQ(Field(*w.window, "Kundenname"), QStringLiteral("Altkunde"));
    EXPECT_FALSE(Find<QLabel>(*w.window, "Projekt").text().contains(QStringLiteral("bitte prüfen")));
}

// "Nein" at "Trotzdem öffnen?" leaves the window as it was, the comparison included.
TEST(CoverKeeping, NeinForAFileWithoutNodeKeepsTheOpenExportAndItsComparison) {
    ProgramFolder folder;
    const fs::path notes = folder.Work() / "Notizen.xml";
    platform::LineList({"<?xml version=\"1.0\"?>", "<notizen>", "</notizen>"}).Save(notes);
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    window.show();
    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    w.script->OpenFiles.push_back(ToQString(folder.Export("Kleinanlage-alt.xml")));
    Find<QAction>(window, "actEarlierExport").trigger();
    ASSERT_TRUE(Find<QLabel>(window, "Vergleich").isVisibleTo(&window));
    const QString title = window.windowTitle();

    w.script->Answers = {false};
    EXPECT_FALSE(window.OpenExport(ToQString(notes)));
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_TRUE(Find<QAction>(window, "actPdf").isEnabled());
    EXPECT_TRUE(Find<QLabel>(window, "Vergleich").isVisibleTo(&window));
    // The export is still there to be documented, compared with the earlier one.
    const fs::path pdf = folder.Work() / "Doku.pdf";
    w.script->SaveFiles.push_back(ToQString(pdf));
    Find<QAction>(window, "actPdf").trigger();
    EXPECT_TRUE(w.script->Messages.empty()) << w.script->Messages.front().Detail.toStdString();
    EXPECT_TRUE(fs::exists(pdf));
}

} // namespace
