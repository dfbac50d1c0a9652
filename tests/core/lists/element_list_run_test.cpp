// The lists and the outline in a whole document run over the shipped example, read back with
// the tools an installer's viewer and spreadsheet stand for: pdftotext, qpdf's JSON, Python's
// csv module.
#include "generator/core/lists/element_list_csv.h"

#include "generator/core/model/export_reader.h"
#include "platform/cp1252.h"
#include "tests/core/lists/list_export_builder.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

const fs::path kProgramm = VELMORA_PROGRAM_DIR;
const fs::path kBeispiel = testing_support::ShippedExample("Beispielanlage.xml");

// The addressed points of the LSN modules as the export states them, "node|address|label" (UTF-8),
// found by a plain scan of the file rather than by the readers under test.
std::multiset<std::string> PunkteImExport(const fs::path& file) {
    // A multiset, because two points may agree in node, address and label and must still count
    // twice.
    std::multiset<std::string> punkte;
    std::istringstream in(Bytes(file));
    std::string line, si, sub;
    // Nodes are numbered by their order in the file, starting at 1; the headings of the printed
    // list must use the same numbers for the comparison to hold.
    int knoten = 0;
    bool lsn = false, offen = false;
    // Takes the text between the first '>' and the next '<', so a value must stand on one line
    // with its tags: "<siNumber>52</siNumber>" gives "52", and a tag pair with nothing in between
    // gives an empty string.
    auto wert = [](const std::string& t) {
        const size_t a = t.find('>'), b = t.find('<', a);
        return t.substr(a + 1, b - a - 1);
    };
    while (std::getline(in, line)) {
        const std::string t = platform::TrimmedCopy(line);
        if (t.starts_with("<NODE ")) ++knoten;
        if (t.starts_with("<LSN300_MODULE ") || t.starts_with("<LSN1500_MODULE ")) lsn = true;
        if (t.starts_with("</LSN300_MODULE") || t.starts_with("</LSN1500_MODULE")) lsn = false;
        if (!lsn) continue;
        // A number opens a new address. Clearing sub keeps the previous element's sub number from
        // sticking to it, and offen lets just the next label complete the point.
        if (t.starts_with("<siNumber>")) {
            si = wert(t);
            sub.clear();
            offen = true;
        } else if (t.starts_with("<subNumber>")) {
            sub = wert(t);
        } else if (t.starts_with("<label>") && offen) {
            // The sub number has to come before the label in the file. Number 52 with sub 1 in the
            // second node gives "2|52/1|Tor schließen"; without a sub number the address is the
            // bare number.
            punkte.insert(std::to_string(knoten) + "|" + (sub.empty() ? si : si + "/" + sub) + "|" + wert(t));
            offen = false;
        }
    }
    return punkte;
}

class ElementListRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    fs::path Out(const char* name) const { return dir.Path() / name; }

    RunResult Run(const fs::path& pdf, core::DocumentOptions options) {
        return RunExport(kBeispiel, kProgramm, pdf, {}, std::move(options));
    }
    testing_support::ScratchDir dir;
};

// Reads the printed rows back page by page and compares them with PunkteImExport. Both sides are
// multisets, so a lost row, a doubled row and a row under the wrong node all fail.
TEST_F(ElementListRun, EveryAddressedPointOfTheExampleIsInTheListExactlyOnce) {
    const fs::path pdf = Out("liste.pdf");
    const auto result = Run(pdf, {.ElementList = true});
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    std::multiset<std::string> gedruckt;
    int listenSeiten = 0, gruppenSeiten = 0;
    const QRegularExpression kopf("^Knoten (\\d+) \u2013 Steckplatz");
    // Captures address, element type, kind and label: "2: LSN 0300 A 1 2 2/1 Handmelder M Ausgang"
    // gives 2/1, Handmelder, M and Ausgang. The type is matched but not compared.
    const QRegularExpression zeile("^\\d+: LSN \\d{4} A [12] \\d+ (\\S+) (.*) (A|M|St|E|\u2013|\\?) (.+)$");
    for (int n = 1; n <= result.Outcome.Pages; ++n) {
        const QString text = QString::fromStdString(PageText(pdf, n));
        if (text.contains("Meldergruppen\u00FCbersicht")) ++gruppenSeiten;
        if (!text.contains(QRegularExpression("^ ?Melderliste ", QRegularExpression::MultilineOption)))
            continue;
        ++listenSeiten;
        // Starts empty on every page, so each list page has to repeat its node heading above its
        // first row; otherwise the rows go in without a node and the comparison fails.
        QString knoten;
        for (QString line : text.split('\n')) {
            line = line.trimmed();
            if (auto m = kopf.match(line); m.hasMatch()) knoten = m.captured(1);
            if (auto m = zeile.match(line); m.hasMatch())
                gedruckt.insert((knoten + "|" + m.captured(1) + "|" + m.captured(4)).toStdString());
        }
    }
    EXPECT_GE(listenSeiten, 2);
    EXPECT_GE(gruppenSeiten, 1);
    const auto erwartet = PunkteImExport(kBeispiel);
    // Pins the number of points in the example, so two empty sets cannot pass as equal. It changes
    // when the shipped example gains or loses addressed points.
    EXPECT_EQ(erwartet.size(), 152u);
    EXPECT_EQ(gedruckt, erwartet);
    // The T-tap module of node 2 has no bus picture, but its points are on the list.
    EXPECT_EQ(gedruckt.count("2|52/1|Tor schließen"), 1u);
}

TEST_F(ElementListRun, TheOutlineHoldsTheDocumentsTreeWithItsPageTargets) {
    const fs::path pdf = Out("lesezeichen.pdf");
    const auto result = Run(pdf, {.ElementList = true, .Bookmarks = true});
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    int exitCode = -1;
    const std::string json =
        Tool("qpdf", {"--json", "--json-key=outlines", QString::fromStdString(pdf.string())}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    const QJsonArray oben = QJsonDocument::fromJson(QByteArray::fromStdString(json))["outlines"].toArray();
    QStringList titel;
    for (const auto& item : oben)
        titel << item.toObject()["title"].toString();
    // The order matters beyond this check, since the entries are picked by index below: 2 is node
    // 1, 7 and 8 are the two lists.
    EXPECT_EQ(titel, (QStringList{"Deckblatt", "Anlagenverbund", "Knoten 1: Zentrale", "Knoten 2: Zentrale",
                                  "Knoten 3: Zentrale", "Knoten 4: Bedienfeld", "Knoten 5: OPC-Server",
                                  "Melderliste", "Meldergruppen\u00FCbersicht"}));
    // Pages count from 1, as PageText does; a missing target reads as 0 and so matches no expected
    // page.
    auto seite = [](const QJsonValue& item) { return item.toObject()["destpageposfrom1"].toInt(); };
    EXPECT_EQ(seite(oben[0]), 1);
    EXPECT_EQ(seite(oben[1]), 2);
    EXPECT_NE(PageText(pdf, seite(oben[7])).find("Melderliste"), std::string::npos);
    EXPECT_NE(PageText(pdf, seite(oben[8])).find("Meldergruppenübersicht"), std::string::npos);
    EXPECT_GT(seite(oben[8]), seite(oben[7]));
    EXPECT_LE(seite(oben[8]), result.Outcome.Pages);

    // Node 1: its node page, then a central-module page per slot, then its bus modules, each
    // with its bus element pages below it; the node is closed in the side panel.
    const QJsonObject knoten1 = oben[2].toObject();
    EXPECT_FALSE(knoten1["open"].toBool());
    EXPECT_NE(PageText(pdf, seite(knoten1)).find("Netzwerkknoten 1"), std::string::npos);
    const QJsonArray module = knoten1["kids"].toArray();
    // Stops before module[0] is read from an array that is too short. Three is the least that
    // fits: one slot page and the two bus modules counted at the end.
    ASSERT_GE(module.size(), 3);
    EXPECT_EQ(module[0].toObject()["title"].toString(), "Steckplatz 0: Panel BMZ Hauptgeb\u00E4ude");
    EXPECT_EQ(seite(module[0]), seite(knoten1) + 1);
    int busmodule = 0;
    for (const auto& modul : module) {
        // Slot pages and bus modules are siblings under the node and are told apart by the
        // beginning of their titles.
        if (!modul.toObject()["title"].toString().startsWith("Busmodul, Steckplatz ")) continue;
        ++busmodule;
        EXPECT_NE(PageText(pdf, seite(modul)).find("Busstruktur"), std::string::npos);
        const QJsonArray seiten = modul.toObject()["kids"].toArray();
        ASSERT_FALSE(seiten.isEmpty());
        for (int i = 0; i < seiten.size(); ++i) {
            // The element pages follow their module without a gap: with the module on page 12, the
            // first is on 13 and the second on 14.
            EXPECT_EQ(seite(seiten[i]), seite(modul) + 1 + i);
            EXPECT_TRUE(seiten[i].toObject()["title"].toString().startsWith("Buselemente"));
            EXPECT_NE(PageText(pdf, seite(seiten[i])).find("Buselemente, Modul:"), std::string::npos);
        }
    }
    EXPECT_EQ(busmodule, 2);
}

TEST_F(ElementListRun, TheCsvReadsBackInPythonWithUmlautsAndSeparatorsInLabels) {
    using namespace testing_lists;
    core::Installation installation;
    installation.ProgrammPfad = kProgramm;
    // The detector of group 10 is first on the bus and the call point of group 2 second. The rows
    // are expected the other way round, sorted by group, with Pos. still naming the place on the
    // bus.
    installation.ExportZeilen =
        platform::LineList(Export({{{2,
                                     {{"OPTICAL_DETECTOR", "10", "1", "Lager; Regal \"Süd\""},
                                      {"MANUAL_CALL_POINT", "2", "1", "Ausgang Östlich"}}}}}));
    installation.ResetModel();
    core::ExportLesen(installation);
    const fs::path csv = Out("liste.csv");
    core::MelderlisteExportieren(installation, csv);
    const std::string bytes = Bytes(csv);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));

    // utf-8-sig drops the byte order mark, which would otherwise stick to the first heading, and
    // newline='' hands the line ends to the csv module untouched. The label comes back whole only
    // if its semicolon and quotes were escaped in the file.
    const char* script = "import csv, sys\n"
                         "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                         "    for row in csv.reader(f, delimiter=';'):\n"
                         "        print('|'.join(row))\n";
    int exitCode = -1;
    const std::string rows = Tool("python3", {"-c", script, QString::fromStdString(csv.string())}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(rows, "Knoten|Modul|Anschl.|Pos.|Adresse|Elementtyp|Art|Bezeichnung|geprüft|Bemerkung\n"
                    "1|2: LSN 0300 A|1|2|2/1|Handmelder|M|Ausgang Östlich||\n"
                    "1|2: LSN 0300 A|1|1|10/1|Rauchmelder|A|Lager; Regal \"Süd\"||\n");
    // Every row ends with CR LF, also inside the file.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 3);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 3);
}

} // namespace
