// The Prüfplan in a whole document run: over the shipped example, read back with pdftotext and
// Python's csv module, and over small exports made to show each inspection hint.
#include "generator/core/lists/test_plan_csv.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/lists/element_list.h"
#include "generator/core/model/export_reader.h"
#include "platform/cp1252.h"
#include "tests/core/lists/list_export_builder.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace testing_run;
using namespace platform::literals;

namespace {

const fs::path kProgramm = VELMORA_PROGRAM_DIR;
const fs::path kBeispiel = testing_support::ShippedExample("Beispielanlage.xml");

// Each test has a scratch folder of its own for exports, PDFs and CSV files. The application is
// set up once, before the first test of the suite.
class TestPlanRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    fs::path Out(const char* name) const { return dir.Path() / name; }
    // Writes the lines of a built export to a file in the scratch folder and gives back its path,
    // to be handed to RunExport.
    fs::path Schreiben(const char* name, const std::vector<testing_lists::Knoten>& knoten) const {
        const fs::path file = Out(name);
        // Binary, so that the line ends written below go out as they are on every platform.
        std::ofstream out(file, std::ios::binary);
        for (const std::string& z : testing_lists::Export(knoten))
            out << z << "\r\n";
        return file;
    }
    testing_support::ScratchDir dir;
};

// Reads the finished PDF page by page as text and gathers two things that must agree: the
// detectors and call points in the rows, and the number per quarter in the plan's overview.
TEST_F(TestPlanRun, EveryDetectorAndCallPointOfTheExampleIsPlannedOnceTheQuartersBalanced) {
    const fs::path pdf = Out("plan.pdf");
    const auto result = RunExport(kBeispiel, kProgramm, pdf, {}, {.TestPlan = true});
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    // "10/3 Rauchmelder A Wartebereich – – ☐ –": the dashes are the quarters not ticked.
    const QRegularExpression zeile("^(\\d+(?:/\\d+)?) .* (A|M|St|E|\\?) .*$");
    // Point rows do not name their node; it comes from the last such heading above them.
    const QRegularExpression kopf("^Knoten (\\d+) \u2013 Steckplatz");
    // Keyed by node and address, as in "1|10/3", because two nodes may use the same address. The
    // value counts how often the point was met.
    std::map<std::string, int> gefunden;
    std::vector<int> quartale;
    int planSeiten = 0;
    for (int n = 1; n <= result.Outcome.Pages; ++n) {
        const QString text = QString::fromStdString(PageText(pdf, n));
        if (!text.contains(QRegularExpression("^ ?Prüfplan ", QRegularExpression::MultilineOption))) continue;
        ++planSeiten;
        // Starts empty on each page, so a row counts only after a heading on that same page.
        QString knoten;
        for (QString line : text.split('\n')) {
            line = line.trimmed();
            if (auto m = kopf.match(line); m.hasMatch()) knoten = m.captured(1);
            // An overview row ends in three numbers; the first is the number of points planned for
            // that quarter alone.
            if (auto m =
                    QRegularExpression("^\\d\\. Inspektion +Knoten.* (\\d+) +(\\d+) +(\\d+)$").match(line);
                m.hasMatch())
                quartale.push_back(m.captured(1).toInt());
            auto m = zeile.match(line);
            if (!m.hasMatch() || knoten.isEmpty()) continue;
            const QString art = m.captured(2);
            const int striche = int(line.count(QChar(0x2013)));
            // Controls and inputs are due at every inspection and have no dashed quarters, so only
            // detectors and call points are checked here.
            if (art == "A" || art == "M") {
                EXPECT_EQ(striche, 3) << line.toStdString(); // one quarter open, three dashed
                ++gefunden[(knoten + "|" + m.captured(1)).toStdString()];
            }
        }
    }
    EXPECT_GE(planSeiten, 2);
    EXPECT_EQ(gefunden.size(), 90u);
    EXPECT_TRUE(std::all_of(gefunden.begin(), gefunden.end(), [](const auto& g) { return g.second == 1; }));
    ASSERT_EQ(quartale.size(), 4u);
    // 23 + 23 + 22 + 22 = 90, the number of different points found in the rows.
    EXPECT_EQ(quartale, (std::vector<int>{23, 23, 22, 22}));
    // The largest group (24) holds 15: no quarter more than that above another.
    const auto [wenig, viel] = std::minmax_element(quartale.begin(), quartale.end());
    // A group goes to the quarter with the fewest points, so a quarter can pass the emptiest one
    // by no more than the size of the group it was just given.
    EXPECT_LE(*viel - *wenig, 15);
}

// Lets a foreign CSV reader judge the file, so that separator, quoting and encoding are tested and
// not just the rows as built.
TEST_F(TestPlanRun, TheCsvReadsBackInPython) {
    core::Installation installation = ReadExport(kBeispiel, kProgramm);
    const fs::path csv = Out("plan.csv");
    core::PruefplanExportieren(installation, csv);
    // utf-8-sig drops a byte order mark at the start, and newline='' leaves line ends to the csv
    // module. Column 6 is the kind and column 8 the quarter; the script prints the heading, the
    // detectors per quarter, and the different quarter texts of controls and inputs.
    const char* script =
        "import csv, sys, collections\n"
        "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
        "    rows = list(csv.reader(f, delimiter=';'))\n"
        "print('|'.join(rows[0]))\n"
        "print(sorted(collections.Counter(r[8] for r in rows[1:] if r[6] in 'AM').items()))\n"
        "print(set(r[8] for r in rows[1:] if r[6] in ('St', 'E')))\n";
    // Starts at a value other than 0, so that a code never set cannot pass for success.
    int exitCode = -1;
    const std::string out = Tool("python3", {"-c", script, QString::fromStdString(csv.string())}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    // The counts are those of the printed plan, again 90 in all. The set with a single text shows
    // that each control and input row names all four quarters.
    EXPECT_EQ(out, "Knoten|Modul|Anschl.|Pos.|Adresse|Elementtyp|Art|Bezeichnung|Quartal|Ergebnis|Bemerkung\n"
                   "[('1', 23), ('2', 23), ('3', 22), ('4', 22)]\n"
                   "{'1, 2, 3, 4'}\n");
}

TEST_F(TestPlanRun, TheInspectionHintsComeWithThePlanAndNoneOnTheCleanExample) {
    using testing_lists::Element;
    // Group 10 names two storeys, has no label at number 4 and goes from 2 to 4. Group 11 mixes a
    // detector above a ceiling with one in the room and has no remote indicator. "Lager hinten
    // links am Rolltor" has 29 characters, over the limit of 20, while "Zwischendecke Lager" with
    // 19 stays under it.
    const fs::path faul = Schreiben(
        "faul.xml",
        {{{2,
           {Element{"OPTICAL_DETECTOR", "10", "1", "Flur EG"},
            Element{"OPTICAL_DETECTOR", "10", "2", "Flur OG"}, Element{"OPTICAL_DETECTOR", "10", "4", ""},
            Element{"OPTICAL_DETECTOR", "11", "1", "Zwischendecke Lager"},
            Element{"HEAT_DETECTOR", "11", "2", "Lager hinten links am Rolltor"}}}}});
    const auto mit = RunExport(faul, kProgramm, Out("faul.pdf"), {}, {.ElementList = true, .TestPlan = true});
    ASSERT_TRUE(mit.Outcome.Ok) << mit.Outcome.Cause;
    EXPECT_EQ(mit.Outcome.Hinweise.All(),
              (std::vector<std::string>{
                  "Knoten 1, MG 10: mehrere Geschosse (EG, OG)", "Knoten 1, MG 10: Bezeichnung fehlt (Nr. 4)",
                  "Knoten 1, MG 10: Nummer 3 fehlt",
                  "Knoten 1, MG 11: verdeckte Melder und Raummelder in einer Gruppe",
                  "Knoten 1, MG 11: verdeckte Melder ohne Parallelanzeige",
                  "Knoten 1, MG 11: Bezeichnung länger als 20 Zeichen (Nr. 2)"_cp1252}));
    // Counted back from the end: the hints are looked for on the page two before the last.
    const std::string text = PageText(Out("faul.pdf"), mit.Outcome.Pages - 2);
    EXPECT_NE(text.find("mehrere Geschosse (EG, OG)"), std::string::npos) << text;
    // Without the plan the overview is as designed.
    const auto ohne = RunExport(faul, kProgramm, Out("ohne.pdf"), {}, {.ElementList = true});
    ASSERT_TRUE(ohne.Outcome.Ok) << ohne.Outcome.Cause;
    EXPECT_TRUE(ohne.Outcome.Hinweise.empty());
    // The plan alone prints no overview: its hints are not told either.
    const auto planAllein = RunExport(faul, kProgramm, Out("plan.pdf"), {}, {.TestPlan = true});
    ASSERT_TRUE(planAllein.Outcome.Ok) << planAllein.Outcome.Cause;
    EXPECT_TRUE(planAllein.Outcome.Hinweise.empty());

    const auto beispiel =
        RunExport(kBeispiel, kProgramm, Out("beispiel.pdf"), {}, {.ElementList = true, .TestPlan = true});
    ASSERT_TRUE(beispiel.Outcome.Ok) << beispiel.Outcome.Cause;
    // With both parts asked for, the example gives just this one hint: its group 16 mixes call
    // points with automatic detectors.
    EXPECT_EQ(
        beispiel.Outcome.Hinweise.All(),
        std::vector<std::string>{"Knoten 1, MG 16: Handmelder und automatische Melder in einer Gruppe"});
}

// Hints by the thousand, over several nodes: told in the order of the overview's rows, each
// group's as its entry gives them, also where they go past what one piece of the scratch file
// holds.
TEST_F(TestPlanRun, ManyHintsAreToldInTheOrderOfTheOverviewsRows) {
    using testing_lists::Element;
    // Four nodes with four modules of 40 groups each make 640 groups, and with six detectors a
    // group 3840 points.
    std::vector<testing_lists::Knoten> knoten(4);
    for (testing_lists::Knoten& k : knoten)
        for (int slot = 2; slot <= 5; ++slot) {
            // Group numbers carry the slot, 201 to 240 in slot 2, so they differ within a node but
            // come again in the next. The detectors are numbered 1, 5, 9, 13, 17 and 21, and each
            // label has 30 characters or more.
            std::vector<Element> elemente;
            for (int g = 1; g <= 40; ++g)
                for (int n = 1; n <= 21; n += 4) // gaps in the numbers, and labels too long
                    elemente.push_back(Element{"OPTICAL_DETECTOR", std::to_string(100 * slot + g),
                                               std::to_string(n),
                                               "Raum " + std::to_string(g) + " in einem langen Flur EG"});
            k.push_back({slot, elemente});
        }
    const fs::path viele = Schreiben("viele.xml", knoten);
    const auto lauf =
        RunExport(viele, kProgramm, Out("viele.pdf"), {}, {.ElementList = true, .TestPlan = true});
    ASSERT_TRUE(lauf.Outcome.Ok) << lauf.Outcome.Cause;

    // The expected hints are worked out anew from the installation the run read, group by group,
    // so order and wording come from the same entries the overview is made of.
    core::BusElementBibliothek bibliothek(lauf.Installation.ProgrammPfad);
    const core::Melderliste liste =
        core::MelderlisteLesen(lauf.Installation, bibliothek, formats::ElementArten::Lesen(kProgramm));
    const formats::Bereichsnamen bereiche = formats::Bereichsnamen::Lesen(kProgramm);
    std::vector<std::string> erwartet;
    size_t bytes = 0;
    for (const core::Meldergruppe& g : core::Meldergruppen(liste, &bereiche))
        for (const std::string& h : g.Hinweise) {
            // The same form as the run tells them in: node and group before the hint's own text.
            erwartet.push_back("Knoten " + std::to_string(g.Knoten) + ", MG " + g.Gruppe + ": " + h);
            bytes += erwartet.back().size();
        }
    // Makes sure there is more than 64 KiB of text; with less, the test could pass without
    // reaching the case it is for.
    ASSERT_GT(bytes, 64u * 1024);
    EXPECT_EQ(lauf.Outcome.Hinweise.size(), erwartet.size());
    EXPECT_EQ(lauf.Outcome.Hinweise.All(), erwartet);
}

TEST_F(TestPlanRun, AFaultyAreaNamesFileStopsTheRunNamingFileLineAndValue) {
    const fs::path programm = Out("programm");
    // Works on a copy, so the shipped folder is left as it is for the other tests.
    testing_support::CopyShippedProgramFolder(programm);
    {
        // Opening without append replaces the copied file. The block closes the stream, so the two
        // lines are on disk before the run reads them.
        std::ofstream out(programm / "LSN" / "bereichsnamen.kon", std::ios::binary);
        // The first line is in order; the second has a key that is not known, and so the message
        // must name "Zeile 2" and "Stockwerk".
        out << "Geschoss:EG\r\nStockwerk:OG\r\n";
    }
    const auto result = RunExport(kBeispiel, programm, Out("x.pdf"), {}, {.TestPlan = true});
    EXPECT_FALSE(result.Outcome.Ok);
    EXPECT_NE(result.Outcome.Cause.find("bereichsnamen.kon"), std::string::npos) << result.Outcome.Cause;
    EXPECT_NE(result.Outcome.Cause.find("Zeile 2"), std::string::npos) << result.Outcome.Cause;
    EXPECT_NE(result.Outcome.Cause.find("Stockwerk"), std::string::npos) << result.Outcome.Cause;
    // A run stopped this way leaves no PDF behind.
    EXPECT_FALSE(fs::exists(Out("x.pdf")));
}

} // namespace
