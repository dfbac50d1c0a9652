// The language file: its fixed order, the shipped README and English translation that document
// and use it, and the window, pages and run messages it reaches.
#include "generator/app/language_file.h"
#include "generator/core/pages/page_templates.h"
#include "platform/cp1252.h"
#include "platform/line_list.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <fstream>
#include <regex>
#include <set>

using namespace velmora_test;

namespace {

const fs::path kLangDir = fs::path(VELMORA_SOURCE_DIR) / "data" / "lang";

// The template labels are collected into a map first, then each table entry of kind Template
// strikes out the label it names. An entry without a label fails inside the loop, and a label
// without an entry is still in the map at the end, so both directions are checked.
TEST(LanguageTable, EveryFixedTextOfTheTemplatesHasExactlyOneEntryWithItsGermanText) {
    Application();
    core::PageTemplates templates(VELMORA_PROGRAM_DIR);
    std::map<std::string, std::string> fixed; // object name -> template text
    for (const std::string& page : core::PageTemplates::PageNames())
        for (const pdf::TPRLabel* label : templates.FixedTextLabels(page))
            fixed[label->Name()] = label->Caption();

    std::set<std::string> keys;
    for (const app::LanguageEntry& entry : app::LanguageTable()) {
        // Stands before the test of the kind, so that a doubled key is found among entries of
        // other kinds as well.
        EXPECT_TRUE(keys.insert(std::string(entry.Key)).second) << "twice: " << entry.Key;
        if (entry.Kind != app::EntryKind::Template) continue;
        auto it = fixed.find(std::string(entry.Key));
        ASSERT_NE(it, fixed.end()) << entry.Key << " is no fixed text of the templates";
        // The table holds UTF-8 and the templates Windows-1252, so an "ü" is two bytes on one side
        // and one on the other until it is converted.
        EXPECT_EQ(platform::Utf8ToCp1252(entry.German), it->second) << entry.Key;
        fixed.erase(it);
    }
    for (const auto& [name, text] : fixed)
        ADD_FAILURE() << "no entry for " << name << " \"" << text << "\"";
}

TEST(LanguageTable, TheReadmeDocumentsTheOrderAndEnglishSprFollowsIt) {
    std::ifstream readme(kLangDir / "README");
    ASSERT_TRUE(readme) << "data/lang/README";
    // Matches a row such as | 1 | text | Caption | "Velmora" | "Velmora" |: group 1 is the number,
    // 2 the key, 3 the German and 4 the English text, while the second column is not captured. The
    // delimiter "re" is needed because the pattern itself contains )", which would end a plain raw
    // string.
    const std::regex row(R"re(^\| (\d+) \| [a-z ]+ \| (\w+) \| "(.*)" \| "(.*)" \|$)re");
    std::vector<std::string> keys, english;
    for (std::string line; std::getline(readme, line);) {
        std::smatch m;
        // Skips headings and prose, but also a row that has lost its form; the next number or the
        // count after the loop then shows the gap.
        if (!std::regex_match(line, m, row)) continue;
        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(keys.size()) + 1);
        keys.push_back(m[2]);
        english.push_back(platform::Utf8ToCp1252(m[4].str()));
        const app::LanguageEntry& entry = app::LanguageTable().at(keys.size() - 1);
        EXPECT_EQ(m[2].str(), entry.Key) << "line " << keys.size();
        EXPECT_EQ(m[3].str(), entry.German) << "line " << keys.size();
    }
    // Without this count a README in which no row fits the pattern would run through the loop
    // without a single check.
    EXPECT_EQ(keys.size(), 190u);

    const platform::LineList spr = platform::LineList::Load(kLangDir / "English.spr");
    ASSERT_EQ(spr.Count(), app::kLanguageEntries);
    for (int i = 0; i < spr.Count(); ++i) {
        EXPECT_FALSE(spr[i].empty()) << "line " << i + 1;
        // The row count above is an EXPECT and lets the test go on, so a README with too few rows
        // could leave english shorter than the file.
        if (i < static_cast<int>(english.size())) {
            EXPECT_EQ(spr[i], english[i]) << "line " << i + 1;
        }
    }
}

// Lines go to the texts by position: the first is the caption, the second and third are the two
// tab names. Apply() counts the lines that replaced something, so {"", "General", "Options"} gives
// 2 and not 3.
TEST(LanguageTexts, AShorterFileReplacesWhatItHasAndAnEmptyLineKeepsTheGermanText) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        int replaced;
        const char* caption;
        const char* tabAllg;
        const char* tabOptionen;
    };
    const Case cases[] = {
        {"no lines", {}, 0, "Velmora", "Allg. Angaben", "Optionen"},
        {"two lines", {"Velmora EN", "General"}, 2, "Velmora EN", "General", "Optionen"},
        {"empty line kept", {"", "General", "Options"}, 2, "Velmora", "General", "Options"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::LanguageTexts texts;
        EXPECT_EQ(texts.Apply(platform::LineList(c.lines)), c.replaced);
        EXPECT_EQ(texts.Get(app::T::Caption), QString::fromUtf8(c.caption));
        EXPECT_EQ(texts.Get(app::T::TabAllg), QString::fromUtf8(c.tabAllg));
        EXPECT_EQ(texts.Get(app::T::TabOptionen), QString::fromUtf8(c.tabOptionen));
        EXPECT_EQ(texts.RunCaptions().FehlerPdf, "Fehler bei der PDF-Erstellung!");
    }
}

// The arguments are file names and numbers the user does not choose: a "%2" in a file name is
// text, and a translation may put the placeholders in either order.
TEST(LanguageTexts, PlaceholdersAreFilledOnceAndTheArgumentsStayAsTheyAre) {
    struct Case {
        const char* name;
        std::string text; // Windows-1252, as a language file gives it
        const char* a1;
        const char* a2;
        const char* expected;
    };
    const Case cases[] = {
        {"German", "", "/tmp/Anlage.pdf", "8", "PDF erzeugt: /tmp/Anlage.pdf (8 Seiten)"},
        {"percent two in the path", "", "/tmp/100%2/Anlage%1.pdf", "8",
         "PDF erzeugt: /tmp/100%2/Anlage%1.pdf (8 Seiten)"},
        {"swapped order", "%2 pages: %1", "a.pdf", "3", "3 pages: a.pdf"},
        {"no placeholder", "Done", "a.pdf", "3", "Done"},
        {"percent sign alone", "%1 at 100% (%2)", "a.pdf", "3", "a.pdf at 100% (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::LanguageTexts texts;
        // Index n needs n + 1 lines, so the list ends exactly at MeldungPdfFertig; the lines
        // before it are empty and change nothing.
        std::vector<std::string> lines(static_cast<size_t>(app::T::MeldungPdfFertig) + 1);
        lines.back() = c.text;
        texts.Apply(platform::LineList(lines));
        // Two QString::arg calls in a row would fail here: the second would replace the %1 that
        // came in with the path and give "/tmp/100%2/Anlage8.pdf (%2 Seiten)".
        EXPECT_EQ(texts.Get(app::T::MeldungPdfFertig, QString::fromUtf8(c.a1), QString::fromUtf8(c.a2)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(LanguageFile, TheFirstSprOfTheProgramFolderTranslatesWindowPagesAndRun) {
    ProgramFolder folder;
    // Sorted by name: "English.spr" comes before "zz.spr", which must not be read.
    fs::copy_file(kLangDir / "English.spr", folder.Root() / "English.spr");
    // Its one line would land on the first text, the caption, and the title check below would then
    // find "Falsch".
    std::ofstream(folder.Root() / "zz.spr") << "Falsch\r\n";
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    EXPECT_TRUE(w.script->Messages.empty());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmora"));
    EXPECT_EQ(Tabs(window).tabText(0), QStringLiteral("General"));
    EXPECT_EQ(OpenAction(window).text(), QStringLiteral("Open"));
    EXPECT_EQ(OpenAction(window).iconText(), QStringLiteral("Open file"));
    EXPECT_EQ(QuitAction(window).text(), QStringLiteral("Exit"));
    EXPECT_EQ(window.RunCaptions().FehlerPdf, "Error while creating the PDF!");
    EXPECT_EQ(window.RunCaptions().Zentrale, "Panel");
    ASSERT_NE(window.Templates(), nullptr);
    EXPECT_EQ(window.Templates()->Label("PRLabel22").Caption(), "Customer:");
    EXPECT_EQ(window.Templates()->Label("PRLabel38").Caption(), "Bus elements, module:");
    // Logo1.txt of the program folder still wins over the language's default headings.
    EXPECT_FALSE(Ueberschrift1Edit(window).text().isEmpty());

    ASSERT_TRUE(window.OpenExport(ToQString(folder.Export())));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velmora  [Kleinanlage.xml]"));

    // The pages print the translated fixed texts and run captions.
    const fs::path pdf = folder.Work() / "Doku.pdf";
    w.script->SaveFiles.push_back(ToQString(pdf));
    window.GeneratePdf();
    ASSERT_TRUE(fs::exists(pdf)) << (w.script->Messages.empty() ? ""
                                                                : w.script->Messages[0].Detail.toStdString());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {ToQString(pdf), QStringLiteral("-")});
    // False when the tool could not be started or ran longer than 20000 ms. The skip comes this
    // late so that the checks above have run by then.
    if (!pdftotext.waitForFinished(20000)) GTEST_SKIP() << "pdftotext is not installed";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* expected : {"Customer:", "Checked:", "Network node", "Panel", "Bus module", "Page:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Kunde:")));
}

TEST(LanguageFile, WithoutAnSprTheGermanTextsStand) {
    ProgramFolder folder;
    // A language file in the fixture's folder would make the German texts below fail for the wrong
    // reason, so its absence is settled first.
    ASSERT_FALSE(app::FirstLanguageFile(folder.Root()).has_value());
    WindowUnderTest w(folder.Root());
    EXPECT_EQ(w.window->Templates()->Label("PRLabel22").Caption(), "Kunde:");
    EXPECT_EQ(w.window->RunCaptions().FehlerPdf, "Fehler bei der PDF-Erstellung!");
}

} // namespace
