/*
 * Takes small written exports through the reader, the element list and the card maker, and checks
 * the cards that come out. The fixture's Karten runs that whole path for a list of nodes, with the
 * changed groups of a comparison if a test has them. The tests then look at which groups get a
 * card, what is counted, how concealed detectors and networks are told, and how the same cards
 * become CSV rows.
 */
#include "generator/core/lists/route_cards.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/changes/changed_groups.h"
#include "generator/core/lists/route_cards_csv.h"
#include "generator/core/model/export_reader.h"
#include "platform/cp1252.h"
#include "tests/core/lists/list_export_builder.h"

#include <gtest/gtest.h>

using namespace platform::literals;
using namespace testing_lists;

namespace fs = std::filesystem;

namespace {

const fs::path kProgramm = VELMORA_PROGRAM_DIR;

// The installation and the list are members, so both are still there while a test looks at the
// cards Karten gave back.
class RouteCardsTest : public ::testing::Test {
protected:
    // Starts from a new Installation each time, so nothing of an earlier call is left. More than
    // one node makes the cards name their node, as in "3 (Knoten 1)".
    std::vector<core::Laufkarte> Karten(const std::vector<Knoten>& knoten,
                                        const core::GruppenAenderungen& aenderungen = {}) {
        installation = core::Installation();
        installation.ProgrammPfad = kProgramm;
        installation.ExportZeilen = platform::LineList(Export(knoten));
        installation.ResetModel();
        core::ExportLesen(installation);
        core::BusElementBibliothek bibliothek(kProgramm);
        liste = core::MelderlisteLesen(installation, bibliothek, formats::ElementArten::Lesen(kProgramm));
        return core::Laufkarten(liste, formats::Bereichsnamen::Lesen(kProgramm), "12.11.2026",
                                knoten.size() > 1, aenderungen);
    }
    static std::vector<std::string> Gruppen(const std::vector<core::Laufkarte>& karten) {
        std::vector<std::string> g;
        for (const auto& k : karten)
            g.push_back(std::to_string(k.Knoten) + ":" + k.Gruppe);
        return g;
    }
    core::Installation installation;
    core::Melderliste liste;
};

// Sets the four texts only; ports and nested bus stay empty.
Element E(std::string tag, std::string si, std::string sub, std::string label) {
    return {std::move(tag), std::move(si), std::move(sub), std::move(label)};
}

TEST_F(RouteCardsTest, ACardForEachGroupWithDetectorsOrCallPointsAndNoneForControlsOnly) {
    const auto karten = Karten(
        {{{2,
           {E("OPTICAL_DETECTOR", "24", "1", "Zimmer B.01"), E("ALARM_SOUNDER", "40", "1", "Flur Hupe"),
            E("HEAT_DETECTOR", "24", "2", "Küche"), E("MANUAL_CALL_POINT", "7", "1", "Ausgang Nord"),
            E("OUTPUT_MODULE_2", "41", "1", "Lüftung"), E("OPTICAL_DETECTOR", "24", "3", "Flur"),
            E("ISOLATOR_ELEMENT", "", "", "Trenner")}}}});
    // Groups 40 and 41 hold only a sounder and an output, so they get no card. Group 7 comes
    // before 24 although the export has it later: the order is by number, as text "24" would come
    // first.
    EXPECT_EQ(Gruppen(karten), (std::vector<std::string>{"1:7", "1:24"}));
    const core::Laufkarte& mg24 = karten[1];
    EXPECT_EQ(mg24.Titel(), "MG 24");
    EXPECT_EQ(mg24.Nummer(), "24"); // one node: the group alone
    // The label of the group's first point stands for the area.
    EXPECT_EQ(mg24.Meldebereich, "Zimmer B.01");
    EXPECT_EQ(mg24.Anzahl, 3);
    ASSERT_EQ(mg24.Melderarten.size(), 2u);
    // The points 24/1 and 24/3 make the two smoke detectors, 24/2 the one heat detector.
    EXPECT_EQ(mg24.MelderartZeile(0), "2 × Rauchmelder (A)"_cp1252);
    EXPECT_EQ(mg24.MelderartZeile(1), "1 × Wärmemelder (A)"_cp1252);
    EXPECT_EQ(mg24.NummerVon, "1");
    EXPECT_EQ(mg24.NummerBis, "3");
    // Node, then slot with module type, then the number of the bus section.
    EXPECT_EQ(mg24.KnotenModulAnschluss(), "1 / 2: LSN 0300 A / 1");
    EXPECT_EQ(mg24.Stand, "12.11.2026");
    ASSERT_EQ(mg24.Punkte.size(), 3u);
    // The export is UTF-8 while the list holds code page 1252, hence the suffix on texts with
    // umlauts.
    EXPECT_EQ(mg24.Punkte[1].Bezeichnung(), "Küche"_cp1252);
    EXPECT_TRUE(mg24.Erneuern.empty());
}

TEST_F(RouteCardsTest, ControlsOfADetectorGroupAreRowsButNoDetectorKind) {
    const auto karten =
        Karten({{{2,
                  {E("OPTICAL_DETECTOR", "5", "1", "Lager"), E("BASE_SOUNDER", "5", "2", "Lager"),
                   E("MANUAL_CALL_POINT", "5", "3", "Tor")}}}});
    ASSERT_EQ(karten.size(), 1u);
    // Three points but a count of two: the sounder base at 5/2 keeps its row, with the kind "St",
    // and is left out of the count and of the detector kinds.
    EXPECT_EQ(karten[0].Anzahl, 2);
    ASSERT_EQ(karten[0].Melderarten.size(), 2u);
    EXPECT_EQ(karten[0].MelderartZeile(1), "1 × Handmelder (M)"_cp1252);
    ASSERT_EQ(karten[0].Punkte.size(), 3u);
    EXPECT_EQ(karten[0].Punkte[1].Art(), "St");
}

TEST_F(RouteCardsTest, ConcealedDetectorsAreTickedAndNameTheGroupsRemoteIndicator) {
    const auto karten = Karten({{{2,
                                  {E("OPTICAL_DETECTOR", "13", "1", "Flur EG"),
                                   E("OPTICAL_DETECTOR", "13", "2", "Zw.-Decke Flur EG"),
                                   E("OPTICAL_DETECTOR", "13", "3", "ZD Archiv 1.OG"),
                                   E("REMOTE_INDICATOR", "13", "6", "Zw.-Decke Flur"),
                                   E("OPTICAL_DETECTOR", "14", "1", "Doppelboden EDV"),
                                   E("OPTICAL_DETECTOR", "15", "1", "ZD Technik mit Parallelanzeige")}}}});
    ASSERT_EQ(karten.size(), 3u);
    const auto& mg13 = karten[0].Punkte;
    ASSERT_EQ(mg13.size(), 4u);
    EXPECT_FALSE(mg13[0].Verdeckt);
    // A detector in plain sight names no indicator, even though its group has one.
    EXPECT_EQ(karten[0].Parallelanzeige(mg13[0]), "");
    EXPECT_TRUE(mg13[1].Verdeckt);
    // 13/6 is the address of the group's REMOTE_INDICATOR, given to each concealed detector of the
    // group.
    EXPECT_EQ(karten[0].Parallelanzeige(mg13[1]), "13/6");
    EXPECT_TRUE(mg13[2].Verdeckt);
    EXPECT_EQ(karten[0].Parallelanzeige(mg13[2]), "13/6");
    // The indicator itself hangs where it is seen, whatever its label says of the detector.
    EXPECT_FALSE(mg13[3].Verdeckt);
    // "1.OG" in the label comes out as "1. OG", and EG, found in two labels, is named once.
    EXPECT_EQ(karten[0].GeschossText(), "EG, 1. OG");
    // Four points, but the remote indicator is not counted as a detector.
    EXPECT_EQ(karten[0].Anzahl, 3);

    ASSERT_EQ(karten[1].Punkte.size(), 1u); // concealed, no indicator in the group
    EXPECT_TRUE(karten[1].Punkte[0].Verdeckt);
    EXPECT_EQ(karten[1].Parallelanzeige(karten[1].Punkte[0]), "");
    // "Doppelboden EDV" names no storey, so the text is empty.
    EXPECT_EQ(karten[1].GeschossText(), "");

    EXPECT_TRUE(karten[2].Punkte[0].Verdeckt); // the label names its indicator
    EXPECT_EQ(karten[2].Parallelanzeige(karten[2].Punkte[0]), "laut Bezeichnung");
}

TEST_F(RouteCardsTest, InANetworkTheCardNumberNamesTheNodeAndGroupsOfNodesStayApart) {
    const auto karten =
        Karten({{{2, {E("OPTICAL_DETECTOR", "3", "1", "Foyer")}}},
                {{1, {E("OPTICAL_DETECTOR", "3", "1", "Halle")}},
                 {4,
                  {E("OPTICAL_DETECTOR", "3", "2", "Halle Süd"), E("HEAT_DETECTOR", "3", "3", "Halle")},
                  {E("OPTICAL_DETECTOR", "3", "4", "Halle Nord")}}}});
    EXPECT_EQ(Gruppen(karten), (std::vector<std::string>{"1:3", "2:3"}));
    EXPECT_EQ(karten[0].Nummer(), "3 (Knoten 1)");
    // Node 2 has one point of group 3 in slot 1 and three in slot 4, over both of its bus
    // sections: together 4. The point of node 1 is not among them.
    EXPECT_EQ(karten[1].Anzahl, 4);
    // Modules are parted by semicolons, the sections of one module by commas.
    EXPECT_EQ(karten[1].KnotenModulAnschluss(), "2 / 1: LSN 0300 A / 1; 2 / 4: LSN 0300 A / 1, 2");
    EXPECT_EQ(karten[1].ModulText(), "1: LSN 0300 A, 4: LSN 0300 A");
    EXPECT_EQ(karten[1].AnschlussText(), "1; 1, 2");
}

// A group is a number: the card of group "024" is the card of the finding at "24/1".
TEST_F(RouteCardsTest, AChangedGroupIsFoundWhateverItsLeadingZeros) {
    core::Vergleich vergleich;
    core::Aenderung a;
    a.Art = core::AenderungsArt::BezeichnungGeaendert;
    a.Knoten = 1;
    a.Steckplatz = 2;
    a.Adresse = "24/1";
    vergleich.Aenderungen = {a};
    const auto karten =
        Karten({{{2, {E("OPTICAL_DETECTOR", "024", "1", "Zimmer")}}}}, core::GeaenderteGruppen(vergleich));
    ASSERT_EQ(karten.size(), 1u);
    EXPECT_EQ(karten[0].Erneuern, (std::vector<std::string>{"Bezeichnung geändert"_cp1252}));
}

TEST_F(RouteCardsTest, TheCardsOfChangedGroupsCarryTheKindsOfTheirFindings) {
    core::Vergleich vergleich;
    auto finding = [](core::AenderungsArt art, int knoten, int slot, std::string adresse) {
        core::Aenderung a;
        a.Art = art;
        a.Knoten = knoten;
        a.Steckplatz = slot;
        a.Adresse = std::move(adresse);
        return a;
    };
    vergleich.Aenderungen = {
        finding(core::AenderungsArt::ModulTypGeaendert, 1, 2, ""),
        finding(core::AenderungsArt::ElementHinzugefuegt, 1, 2, "24/3"),
        finding(core::AenderungsArt::BezeichnungGeaendert, 1, 2, "24/1"),
        finding(core::AenderungsArt::ElementHinzugefuegt, 1, 2, "24/2"),
        finding(core::AenderungsArt::ElementEntfernt, 1, 2, "9/1"),
        finding(core::AenderungsArt::AdresseGeaendert, 1, 2, "40/1"),
    };
    const auto gruppen = core::GeaenderteGruppen(vergleich);
    // Six findings make three groups, 24, 9 and 40; the changed module type has no address and so
    // belongs to no group.
    EXPECT_EQ(gruppen.size(), 3u);
    const auto karten =
        Karten({{{2,
                  {E("OPTICAL_DETECTOR", "24", "1", "Zimmer"), E("OPTICAL_DETECTOR", "24", "2", "Flur"),
                   E("OPTICAL_DETECTOR", "24", "3", "Bad"), E("OPTICAL_DETECTOR", "25", "1", "Lager"),
                   E("ALARM_SOUNDER", "40", "1", "Hupe")}}}},
               gruppen);
    // Cards come from the export, not from the findings: 9 is not in it and 40 holds only a
    // sounder, which leaves 24 and the unchanged 25.
    ASSERT_EQ(karten.size(), 2u);
    // Group 24 has three findings of two kinds; the two added elements are told once.
    EXPECT_EQ(karten[0].Erneuern,
              (std::vector<std::string>{"Element hinzugefügt"_cp1252, "Bezeichnung geändert"_cp1252}));
    EXPECT_TRUE(karten[1].Erneuern.empty());

    const auto rows = core::LaufkartenCsv(karten, true);
    // The heading and one row for each of the two cards.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (platform::CsvRow{"MG", "Meldebereich", "Melderart", "Anzahl", "Nr_von", "Nr_bis",
                                         "Knoten", "Modul", "Anschluss", "Geschoss", "Stand", "erneuern"}));
    EXPECT_EQ(rows[1], (platform::CsvRow{"24", "Zimmer", "3 × Rauchmelder (A)", "3", "1", "3", "1",
                                         "2: LSN 0300 A", "1", "", "12.11.2026", "ja"}));
    EXPECT_EQ(rows[2].back(), "nein");
    // With false the column stays but its cell is empty, where true gave "nein" for the same card.
    EXPECT_EQ(core::LaufkartenCsv(karten, false)[2].back(), "");
}

} // namespace
