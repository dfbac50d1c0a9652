/*
 * Checks how groups are spread over the four quarters, on lists built in memory without an export.
 * Liste makes the list from short rows of groups, a Pruefplan is built from that list, and Geplant
 * turns its groups into text that is easy to compare. The later tests take list and plan on to the
 * printed pages and the CSV rows. The plan knows a point as the list's own object, so the same
 * list must be used for building and for asking.
 */
#include "generator/core/lists/test_plan.h"

#include "generator/core/lists/test_plan_csv.h"
#include "generator/core/lists/test_plan_pages.h"
#include "platform/cp1252.h"
#include "tests/core/lists/kept_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace platform::literals;

namespace {

// A row of test data: one group of a node with so many points, all of one kind, automatic
// detectors unless told otherwise.
struct Gruppe {
    int Knoten;
    std::string Nummer;
    int Punkte;
    const char* Art = "A";
};

// One module per node; each group's points numbered from 1.
core::Melderliste Liste(const std::vector<Gruppe>& gruppen) {
    core::Melderliste liste;
    for (const Gruppe& g : gruppen) {
        // A new entry begins when the node differs from that of the row before. Rows of nodes 1,
        // 2, 1 therefore give three entries, the first and last for the same node.
        if (liste.empty() || liste.back().Knoten != g.Knoten)
            liste.push_back({g.Knoten, 2, "LSN 0300 A", "Ring", {}, {}});
        for (int i = 1; i <= g.Punkte; ++i) {
            core::Meldepunkt p;
            p.Knoten = g.Knoten;
            p.Steckplatz = 2;
            p.ModulTyp = "LSN 0300 A";
            p.Anschluss = 1;
            // Counts on through the groups of the entry, while the number within the group starts
            // again at 1.
            p.Position = int(liste.back().Punkte.size()) + 1;
            p.Gruppe = g.Nummer;
            p.Nummer = std::to_string(i);
            p.Elementtyp = "Rauchmelder";
            p.Art = g.Art;
            // The joined string is gone after this line; Beschriftung keeps its characters in a
            // store that lives on.
            p.Bezeichnung = Beschriftung("Raum " + g.Nummer + "." + std::to_string(i));
            liste.back().Punkte.push_back(p);
        }
    }
    return liste;
}

// "node:group" -> quarter, in the order planned.
std::vector<std::string> Geplant(const core::Pruefplan& plan) {
    std::vector<std::string> text;
    for (const auto& g : plan.Gruppen())
        text.push_back(std::to_string(g.Knoten) + ":" + g.Gruppe + "=" + std::to_string(g.Quartal));
    return text;
}

// Groups are taken by size, largest first, then by node, then by number, and each goes whole to
// the quarter with the fewest points, the earliest one on a tie. With sizes 10, 2, 2, 2, 2 the
// large group fills quarter 1, the next three take quarters 2 to 4, and the last finds those three
// at 2 each and goes to quarter 2, giving 10, 4, 2, 2.
TEST(TestPlan, WholeGroupsGoToTheQuarterWithFewestPointsLargestFirst) {
    struct Case {
        const char* name;
        std::vector<Gruppe> gruppen;
        // In the order planned, which is not the order of the rows above it.
        std::vector<std::string> geplant;
        std::array<int, 4> punkte;
    };
    const Case cases[] = {
        {"a single group", {{1, "10", 5}}, {"1:10=1"}, {5, 0, 0, 0}},
        {"groups of equal size, by number",
         {{1, "12", 3}, {1, "10", 3}, {1, "11", 3}, {1, "13", 3}, {1, "14", 3}},
         {"1:10=1", "1:11=2", "1:12=3", "1:13=4", "1:14=1"},
         {6, 3, 3, 3}},
        {"one group larger than a quarter's share",
         {{1, "1", 10}, {1, "2", 2}, {1, "3", 2}, {1, "4", 2}, {1, "5", 2}},
         {"1:1=1", "1:2=2", "1:3=3", "1:4=4", "1:5=2"},
         {10, 4, 2, 2}},
        {"two nodes: ties by node, the same number twice",
         {{1, "10", 2}, {2, "10", 2}, {2, "5", 4}, {1, "20", 1}},
         {"2:5=1", "1:10=2", "2:10=3", "1:20=4"},
         {4, 2, 2, 1}},
        {"groups by number, not by text", {{1, "9", 1}, {1, "10", 1}}, {"1:9=1", "1:10=2"}, {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const core::Melderliste liste = Liste(c.gruppen);
        const core::Pruefplan plan(liste);
        EXPECT_EQ(Geplant(plan), c.geplant) << c.name;
        // Quarters count from 1, the array from 0.
        for (int q = 1; q <= 4; ++q)
            EXPECT_EQ(plan.Punkte(q), c.punkte[size_t(q - 1)]) << c.name << " quarter " << q;
    }
}

TEST(TestPlan, DetectorsOnceAYearControlsAndInputsEveryQuarterPassivePartsNever) {
    // "\x96" is the en dash in code page 1252, the kind of passive parts.
    const core::Melderliste liste = Liste({{1, "10", 3, "A"},
                                           {1, "11", 2, "M"},
                                           {1, "12", 2, "St"},
                                           {1, "13", 1, "E"},
                                           {1, "14", 1, "\x96"},
                                           {1, "15", 1, "?"}});
    const core::Pruefplan plan(liste);
    for (const core::Meldepunkt& p : liste.front().Punkte) {
        // 1 to 4 is the one quarter a point is due in, 0 means every inspection and -1 none.
        const int q = plan.Quartal(p);
        if (p.Art == "A" || p.Art == "M")
            EXPECT_TRUE(q >= 1 && q <= 4) << p.Adresse();
        else if (p.Art == "\x96")
            EXPECT_EQ(q, -1) << p.Adresse();
        else // controls, inputs and a kind the kinds file does not know
            EXPECT_EQ(q, 0) << p.Adresse();
    }
    // Three detectors and two call points; what is due every time is not in the numbers per
    // quarter.
    EXPECT_EQ(plan.Punkte(1) + plan.Punkte(2) + plan.Punkte(3) + plan.Punkte(4), 5);
    // Two controls, one input and the point of unknown kind.
    EXPECT_EQ(plan.JedeInspektion(), 4);
}

TEST(TestPlan, GroupOneAndZeroOneAreOneGroupAndAPointWithoutGroupIsPlannedAlone) {
    core::Melderliste liste = Liste({{1, "1", 2}, {1, "01", 1}});
    // A copy of a detector that loses its group and number, then joins the list as its fourth
    // point.
    core::Meldepunkt ohne = liste[0].Punkte[0];
    ohne.Gruppe.clear();
    ohne.Nummer.clear();
    liste[0].Punkte.push_back(ohne);
    // Built only once the list is complete, as it answers for the points that are in the list
    // itself.
    const core::Pruefplan plan(liste);
    ASSERT_EQ(plan.Gruppen().size(), 2u);
    // Two points of "1" and one of "01" make one group of three.
    EXPECT_EQ(plan.Gruppen()[0].Punkte, 3);
    EXPECT_EQ(plan.Gruppen()[1].Gruppe, "");
    EXPECT_EQ(plan.Quartal(liste[0].Punkte[2]), plan.Quartal(liste[0].Punkte[0]));
    // The group of three has taken quarter 1, so the lone point goes to the next, still empty one.
    EXPECT_EQ(plan.Quartal(liste[0].Punkte[3]), 2);
    EXPECT_EQ(plan.Quartal(ohne), -1); // a copy is no point of the list
    EXPECT_EQ(core::GeplanteGruppen(plan, 1), std::vector<std::string>{"Knoten 1: MG 1"});
    EXPECT_EQ(core::GeplanteGruppen(plan, 2), std::vector<std::string>{"Knoten 1: 1 Melder ohne Gruppe"});
    // A quarter without groups gets a dash and not an empty list.
    EXPECT_EQ(core::GeplanteGruppen(plan, 3), std::vector<std::string>{"–"_cp1252});
}

TEST(TestPlan, QuarterGroupsArePerNodeInNumberOrder) {
    const core::Pruefplan plan(Liste({{1, "24", 1}, {1, "10", 1}, {2, "3", 1}, {1, "13", 1}, {1, "2", 1}}));
    // 1:2, 1:10, 1:13, 1:24 and 2:3 each hold one point: one a quarter, the fifth back in the first.
    EXPECT_EQ(core::GeplanteGruppen(plan, 1), (std::vector<std::string>{"Knoten 1: MG 2", "Knoten 2: MG 3"}));
    EXPECT_EQ(core::GeplanteGruppen(plan, 4), std::vector<std::string>{"Knoten 1: MG 24"});
}

// The texts in a row of the plan's pages at one height, left to right.
TEST(TestPlan, PagesTickTheQuarterOfAPointAndDashTheOthers) {
    const core::Melderliste liste = Liste({{1, "10", 3, "A"}, {1, "11", 1, "St"}, {1, "12", 1, "\x96"}});
    const core::Pruefplan plan(liste);
    const auto seiten =
        core::PruefplanSetzen(liste, plan, {"Kunde", "Anlage", "a.xml", "1.1.2027"}, "a.xml", 7);
    ASSERT_EQ(seiten.size(), 2u); // the overview, then the points on a page of their own
    // Overview: one row per quarter in each of its two tables.
    ASSERT_EQ(seiten[0].Zeilen.size(), 8u);
    EXPECT_EQ(seiten[0].Zeilen[0].Zellen[1], std::vector<std::string>{"Knoten 1: MG 10"});
    EXPECT_EQ(seiten[0].Zeilen[0].Zellen[4], std::vector<std::string>{"4"}); // 3 detectors, 1 control
    // The second table starts at row 4, so this is its second quarter. The only detector group
    // lies in quarter 1, which leaves just the control.
    EXPECT_EQ(seiten[0].Zeilen[5].Zellen[4], std::vector<std::string>{"1"}); // the control alone
    const auto& zeilen = seiten[1].Zeilen;
    ASSERT_EQ(zeilen.size(), 4u); // the passive part is not listed
    // Cells 4 to 7 are the quarters 1 to 4. The detectors are due in quarter 1, so cell 4 has no
    // text, its box being drawn as an object, and the other three are dashed.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(zeilen[i].Zellen[0], std::vector<std::string>{"10/" + std::to_string(i + 1)});
        EXPECT_EQ(zeilen[i].Zellen[4], std::vector<std::string>{""});
        for (size_t q = 5; q <= 7; ++q)
            EXPECT_EQ(zeilen[i].Zellen[q], std::vector<std::string>{"–"_cp1252});
    }
    // The control is due every time: four boxes and no dash.
    for (size_t q = 4; q <= 7; ++q)
        EXPECT_EQ(zeilen[3].Zellen[q], std::vector<std::string>{""});
    const auto kaesten = std::count_if(seiten[1].Objekte.begin(), seiten[1].Objekte.end(), [](const auto& o) {
        return o.Typ == core::ListenObjekt::Art::Kasten;
    });
    // One box for each of the three detectors and four for the control.
    EXPECT_EQ(kaesten, 3 + 4);
    // Page numbers from the run's.
    const auto nummer = std::find_if(seiten[1].Objekte.begin(), seiten[1].Objekte.end(), [](const auto& o) {
        // The plan was set from page 7 on, so its second page carries 8, found by its height on
        // the page.
        return o.Rect.Top == 568 && !o.Zeilen.empty() && o.Zeilen[0] == "8";
    });
    EXPECT_NE(nummer, seiten[1].Objekte.end());
}

TEST(TestPlan, CsvHasNodeAndQuarterColumns) {
    const core::Melderliste liste = Liste({{1, "10", 1, "A"}, {1, "11", 1, "E"}, {1, "12", 1, "\x96"}});
    std::vector<platform::CsvRow> rows;
    core::PruefplanCsv(liste, core::Pruefplan(liste),
                       [&rows](const platform::CsvRow& row) { rows.push_back(row); });
    // The heading, the detector and the input; the passive part has no row.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (platform::CsvRow{"Knoten", "Modul", "Anschl.", "Pos.", "Adresse", "Elementtyp", "Art",
                                         "Bezeichnung", "Quartal", "Ergebnis", "Bemerkung"}));
    // Result and remark stay empty, to be filled in at the inspection.
    EXPECT_EQ(rows[1], (platform::CsvRow{"1", "2: LSN 0300 A", "1", "1", "10/1", "Rauchmelder", "A",
                                         "Raum 10.1", "1", "", ""}));
    // The input names all the quarters in one cell and does not get a row for each.
    EXPECT_EQ(rows[2][8], "1, 2, 3, 4");
}

} // namespace
