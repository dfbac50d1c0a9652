/*
 * Checks the element list, and the group summary built from it, on small exports composed in
 * memory. The cases describe nodes, modules and elements as nested braces; Lesen turns them into
 * export lines, reads those into an installation and returns the list, one entry per module with
 * its points sorted by address. Group cases pass that list on to core::Meldergruppen, which sums
 * up the points per node and group and adds the hints. The program folder is needed too, since the
 * element library and the kinds are loaded from it.
 */
#include "generator/core/lists/element_list.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/model/export_reader.h"
#include "platform/cp1252.h"
#include "tests/core/lists/list_export_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform::literals;

namespace fs = std::filesystem;
using namespace testing_lists;

namespace {

const fs::path kProgramm = VELMORA_PROGRAM_DIR;

class ElementListTest : public ::testing::Test {
protected:
    // Replaces the member first, so the hint table can call it once per case with nothing carried
    // over. Program folder and export lines have to be in place before ExportLesen, which gets
    // nothing but the installation.
    core::Melderliste Lesen(const std::vector<Knoten>& knoten) {
        installation = core::Installation();
        installation.ProgrammPfad = kProgramm;
        installation.ExportZeilen = platform::LineList(Export(knoten));
        installation.ResetModel();
        core::ExportLesen(installation);
        core::BusElementBibliothek bibliothek(kProgramm);
        return core::MelderlisteLesen(installation, bibliothek, formats::ElementArten::Lesen(kProgramm));
    }
    // Keeps the order of the list. An element without a sub number shows as its bare number, "22",
    // and one with neither as an empty string.
    static std::vector<std::string> Adressen(const core::MelderlisteModul& modul) {
        std::vector<std::string> a;
        for (const auto& p : modul.Punkte)
            a.push_back(p.Adresse());
        return a;
    }
    core::Installation installation;
};

Element Rauch(std::string si, std::string sub, std::string label = "Flur") {
    return {"OPTICAL_DETECTOR", std::move(si), std::move(sub), std::move(label)};
}
Element Hand(std::string si, std::string sub, std::string label = "Ausgang") {
    return {"MANUAL_CALL_POINT", std::move(si), std::move(sub), std::move(label)};
}

// Both parts of an address compare as numbers, so 2 comes before 10 and 2/3 before 2/11. Within
// group 10 the bare "10" leads and the "x" follows the numbers; group A7 comes after the numeric
// ones, and the point without an address is last.
TEST_F(ElementListTest, SortsByGroupNumericallyWithAnAddressWithoutNumberFirst) {
    // The braces from the outside in: the nodes, the modules of a node, then a module's slot (2)
    // and the elements on its first connection.
    const auto liste =
        Lesen({{{2,
                 {Rauch("10", "2"), Rauch("10", "1"), Rauch("2", "11"), Rauch("2", "3"), Hand("10", ""),
                  Rauch("A7", "1"), Rauch("", "", "ohne Adresse"), Rauch("10", "x")}}}});
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(Adressen(liste[0]),
              (std::vector<std::string>{"2/3", "2/11", "10", "10/1", "10/2", "10/x", "A7/1", ""}));
}

// The UTF-8 of a label is what the export holds; a port whose label Windows-1252 holds does not keep
// its element's.
TEST_F(ElementListTest, TheLabelInUtf8IsTheExportsOwnForEveryPointAndPort) {
    // Windows-1252 cannot hold "Technik 東" but can hold its port's "Strömung", so this pair shows
    // whether the port wrongly ends up with the text of its element.
    const auto liste = Lesen({{{2,
                                {Rauch("3", "1", "Żółw 東京"),
                                 {"INPUT_MODULE_2",
                                  "22",
                                  "",
                                  "Technik 東",
                                  {{"INPUT", "1", "22", "1", "Strömung"}, {"INPUT", "2", "22", "2", "Łódź"}}},
                                 Rauch("3", "2", "Löschanlage")}}}});
    ASSERT_EQ(liste.size(), 1u);
    std::vector<std::string> utf8;
    for (const core::Meldepunkt& p : liste[0].Punkte)
        utf8.push_back(p.Adresse() + " " + p.BezeichnungUtf8());
    EXPECT_EQ(utf8, (std::vector<std::string>{"3/1 Żółw 東京", "3/2 Löschanlage", "22 Technik 東",
                                              "22/1 Strömung", "22/2 Łódź"}));
    // The list is sorted, so index 1 is 3/2, although that element comes third on the bus.
    EXPECT_EQ(liste[0].Punkte[1].Bezeichnung, "Löschanlage"_cp1252);
}

// An element is followed by a row for each of its ports that has an address. The AUXPOWER port has
// none and gives no row, so the relay interface ends with 23/1.
TEST_F(ElementListTest, PortsWithTheirOwnAddressAreRowsOfTheirOwn) {
    const auto liste = Lesen(
        {{{2,
           {Rauch("3", "1"),
            {"INPUT_MODULE_2",
             "22",
             "",
             "Technik",
             {{"INPUT", "1", "22", "1", "Strömung"}, {"INPUT", "2", "22", "2", "Löschanlage"}}},
            {"RELAY_INTERFACE",
             "23",
             "",
             "Aufzug",
             {{"RELAY", "1", "23", "1", "Brandfallfahrt"}, {"AUXPOWER", "1", "", "", "ohne Adresse"}}}}}}});
    ASSERT_EQ(liste.size(), 1u);
    const auto& p = liste[0].Punkte;
    ASSERT_EQ(Adressen(liste[0]), (std::vector<std::string>{"3/1", "22", "22/1", "22/2", "23", "23/1"}));
    EXPECT_EQ(p[1].Elementtyp, "Eingabemodul");
    EXPECT_EQ(p[2].Elementtyp, "Eingabemodul, Eingang 1");
    EXPECT_EQ(p[3].Elementtyp, "Eingabemodul, Eingang 2");
    EXPECT_EQ(p[3].Bezeichnung, "Löschanlage"_cp1252); // Windows-1252, as every text of the core
    EXPECT_EQ(p[5].Elementtyp, "Koppelrelais, Relais");
    EXPECT_EQ(p[5].Art, "St");
    EXPECT_TRUE(p[2].IstPort);
    // A port sits where its element sits on the bus.
    EXPECT_EQ(p[2].Position, 2);
    EXPECT_EQ(p[5].Position, 3);
}

TEST_F(ElementListTest, TTapBusesAndSecondConnectionsAreListed) {
    Modul ttap{3, {Rauch("5", "1"), Hand("6", "1")}, {}, "LSN_TTAP", "T-Tap"};
    // The second element list is the module's second connection, which ttap leaves empty.
    Modul stich{4, {Rauch("7", "1"), Rauch("7", "2")}, {Rauch("8", "1")}};
    const auto liste = Lesen({{ttap, stich}});
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(Adressen(liste[0]), (std::vector<std::string>{"5/1", "6/1"}));
    EXPECT_EQ(liste[0].Punkte[1].Art, "M");
    EXPECT_EQ(liste[0].Steckplatz, 3);
    const auto& p = liste[1].Punkte;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].Anschluss, 2);
    EXPECT_EQ(p[2].Position, 1); // places count along each connection
    EXPECT_EQ(p[1].Position, 2);
    EXPECT_EQ(p[0].Modul(), "4: LSN 0300 A");
}

// Goes through the steps of Lesen by hand, because Lesen would replace the installation and with
// it the trace entry that has to survive.
TEST_F(ElementListTest, ReadingTheListKeepsTheLsnTraceOfTheRunBefore) {
    installation.Debug.LsnTrace.push_back("von vorher");
    const auto trace = installation.Debug.LsnTrace;
    core::Installation& inst = installation;
    inst.ProgrammPfad = kProgramm;
    inst.ExportZeilen = platform::LineList(Export({{{2, {Rauch("1", "1")}}}}));
    inst.ResetModel();
    core::ExportLesen(inst);
    core::BusElementBibliothek bibliothek(kProgramm);
    const auto liste = core::MelderlisteLesen(inst, bibliothek, formats::ElementArten::Lesen(kProgramm));
    EXPECT_EQ(liste.size(), 1u);
    EXPECT_EQ(inst.Debug.LsnTrace.Lines(), trace.Lines());
}

// Gives n copies of e with the sub numbers erste to erste + n - 1, whatever e had there: 16 copies
// starting at 18 run from 18 to 33.
std::vector<Element> Viele(const Element& e, int n, int erste = 1) {
    std::vector<Element> elemente;
    for (int i = erste; i < erste + n; ++i) {
        Element k = e;
        k.Sub = std::to_string(i);
        elemente.push_back(k);
    }
    return elemente;
}

// A conventional zone interface with its zone port and the detectors on the zone's line.
Element Zone(std::string si, std::string portSub, std::vector<std::string> melderSubs,
             std::string label = "Keller") {
    // Interface and port share the number si, but the port alone has a sub number, so they appear
    // as 19 and 19/1. The detectors below carry si as well, so one of them may have the very
    // address of the port.
    Element e{
        "CONV_ZONE_INTERFACE", si, "", label, {{"ZONE", "1", si, std::move(portSub), "Linie " + label}}};
    e.UnterbusTag = "LSN_BUS_ZONE";
    for (std::string& sub : melderSubs)
        e.Unterbus.push_back({"CONV_DETECTOR", si, sub, "Raum " + sub});
    return e;
}

// 19/1 is expected twice, first for the port and then for the detector with that number.
TEST_F(ElementListTest, TheDetectorsOfAZoneAreRowsAtTheirInterfacesPlace) {
    const auto liste = Lesen({{{2, {Rauch("3", "1"), Zone("19", "1", {"1", "2"}), Rauch("20", "1")}}}});
    ASSERT_EQ(liste.size(), 1u);
    const auto& p = liste[0].Punkte;
    ASSERT_EQ(Adressen(liste[0]), (std::vector<std::string>{"3/1", "19", "19/1", "19/1", "19/2", "20/1"}));
    EXPECT_EQ(p[1].Elementtyp, "Konv. Linie");
    EXPECT_EQ(p[2].Elementtyp, "Konv. Linie, Linie");
    EXPECT_TRUE(p[2].IstPort);
    EXPECT_EQ(p[3].Elementtyp, "Konv. Melder");
    EXPECT_EQ(p[3].Bezeichnung, "Raum 1");
    EXPECT_EQ(p[4].Art, "A");
    // Not places on the bus of their own: the element after the zone is the bus's third.
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(p[i].Position, 2) << p[i].Adresse() << " " << p[i].Bezeichnung;
    EXPECT_EQ(p[5].Position, 3);
}

// One export and the hints it must give; an empty list means that it passes without a hint.
struct HinweisFall {
    const char* name;
    std::vector<Knoten> knoten;
    std::vector<std::string> hinweise; // of all groups, in order
};

TEST_F(ElementListTest, HintsPointAtWhatACheckerWouldReject) {
    auto mit = [](std::vector<Element> a, std::vector<Element> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The limits are tested on both sides: 32 automatic detectors and 10 call points pass, 33 and
    // 11 do not. A doubled address counts across the modules of a node, but not across nodes. A
    // zone's port and one of its detectors may share a number; two of its detectors may not, nor
    // may one of them and an element outside the zone. In the last case the second zone's 19/1
    // brings all three holders into a single hint, the first zone's port and detector included.
    const HinweisFall faelle[] = {
        {"clean", {{{2, mit(Viele(Rauch("5", ""), 32), Viele(Hand("6", ""), 10))}}}, {}},
        {"33 automatic", {{{2, Viele(Rauch("5", ""), 33)}}}, {"mehr als 32 automatische Melder (33)"}},
        {"11 manual", {{{2, Viele(Hand("6", ""), 11)}}}, {"mehr als 10 Handmelder (11)"}},
        {"mixed",
         {{{2, {Rauch("7", "1"), Hand("7", "2")}}}},
         {"Handmelder und automatische Melder in einer Gruppe"}},
        {"same address twice",
         {{{2, {Rauch("8", "1", "Flur"), Rauch("8", "2")}},
           {3, {Hand("9", "1", "Tür"), Hand("8", "1", "Tor")}}}},
         {"Handmelder und automatische Melder in einer Gruppe",
          "Adresse 8/1 mehrfach vergeben: Rauchmelder „Flur“ (Steckplatz 2, Anschl. 1, Pos. 1) und "
          "Handmelder „Tor“ (Steckplatz 3, Anschl. 1, Pos. 2)"_cp1252}},
        // Groups and numbers are numbers: a leading zero makes no other group or address.
        {"33 automatic, some in group 05",
         {{{2, mit(Viele(Rauch("5", ""), 17), Viele(Rauch("05", ""), 16, 18))}}},
         {"mehr als 32 automatische Melder (33)"}},
        {"8/1 and 08/01",
         {{{2, {Rauch("8", "1", "Flur"), Rauch("08", "01", "Tor")}}}},
         {"Adresse 8/1 mehrfach vergeben: Rauchmelder „Flur“ (Steckplatz 2, Anschl. 1, Pos. 1) und "
          "Rauchmelder „Tor“ (Steckplatz 2, Anschl. 1, Pos. 2)"_cp1252}},
        {"same address on two nodes", {{{2, {Rauch("8", "1")}}}, {{2, {Rauch("8", "1")}}}}, {}},
        // A zone's detectors are numbered within it, its port counting as one of them.
        {"zone port and its detectors", {{{2, {Zone("19", "1", {"1", "2", "3"}), Rauch("20", "1")}}}}, {}},
        {"two zones, each with its own",
         {{{2, {Zone("19", "1", {"1", "2"}), Zone("21", "1", {"1", "2"})}}}},
         {}},
        {"two detectors of one zone with the same number",
         {{{2, {Zone("19", "1", {"1", "2", "2"})}}}},
         {"Adresse 19/2 mehrfach vergeben: Konv. Melder „Raum 2“ (Steckplatz 2, Anschl. 1, Pos. 1) "
          "und Konv. Melder „Raum 2“ (Steckplatz 2, Anschl. 1, Pos. 1)"_cp1252}},
        {"a zone port and an LSN element",
         {{{2, {Rauch("19", "1", "Flur"), Zone("19", "1", {})}}}},
         {"Adresse 19/1 mehrfach vergeben: Rauchmelder „Flur“ (Steckplatz 2, Anschl. 1, Pos. 1) "
          "und Konv. Linie, Linie „Linie Keller“ (Steckplatz 2, Anschl. 1, Pos. 2)"_cp1252}},
        {"a zone's detector and an LSN element on another module",
         {{{2, {Zone("19", "5", {"1", "2"})}}, {3, {Rauch("19", "2", "Flur")}}}},
         {"Adresse 19/2 mehrfach vergeben: Konv. Melder „Raum 2“ (Steckplatz 2, Anschl. 1, Pos. 1) "
          "und Rauchmelder „Flur“ (Steckplatz 3, Anschl. 1, Pos. 1)"_cp1252}},
        {"two zones with one address",
         {{{2, {Zone("19", "1", {"1"}, "Nord"), Zone("19", "1", {}, "Ost")}}}},
         {"Adresse 19 mehrfach vergeben: Konv. Linie „Nord“ (Steckplatz 2, Anschl. 1, Pos. 1) "
          "und Konv. Linie „Ost“ (Steckplatz 2, Anschl. 1, Pos. 2)"_cp1252,
          "Adresse 19/1 mehrfach vergeben: Konv. Linie, Linie „Linie Nord“ (Steckplatz 2, "
          "Anschl. 1, Pos. 1), Konv. Melder „Raum 1“ (Steckplatz 2, Anschl. 1, Pos. 1) "
          "und Konv. Linie, Linie „Linie Ost“ (Steckplatz 2, Anschl. 1, Pos. 2)"_cp1252}},
    };
    for (const HinweisFall& fall : faelle) {
        std::vector<std::string> hinweise;
        for (const auto& g : core::Meldergruppen(Lesen(fall.knoten)))
            hinweise.insert(hinweise.end(), g.Hinweise.begin(), g.Hinweise.end());
        EXPECT_EQ(hinweise, fall.hinweise) << fall.name;
    }
}

// Group 12 of node 1 gathers 12/3, 12/1, 12/2, 12 and 12/9 from slots 2 and 3, hence five points.
// The 12/1 of node 2 makes a group of its own.
TEST_F(ElementListTest, AGroupRowSumsUpItsPointsOverTheModulesOfItsNode) {
    // The list is a temporary that is gone after this statement, so the group fields read below
    // must not point into it.
    const auto gruppen = core::Meldergruppen(
        Lesen({{{2, {Rauch("12", "3", "Lager"), Rauch("2", "1"), Hand("12", "1", "Tor Nord")}},
                {3, {Rauch("12", "2"), Rauch("12", "")}, {Rauch("12", "9")}}},
               {{2, {Rauch("12", "1")}}}}));
    ASSERT_EQ(gruppen.size(), 3u);
    EXPECT_EQ(gruppen[0].Gruppe, "2");
    const core::Meldergruppe& g = gruppen[1];
    EXPECT_EQ(g.Knoten, 1);
    EXPECT_EQ(g.Gruppe, "12");
    EXPECT_EQ(g.Bezeichnung, "Flur"); // "12" without a number comes first
    EXPECT_EQ(g.Arten, "A, M");
    EXPECT_EQ(g.Anzahl, 5);
    // The lowest and highest number in use, with no regard to the gap from 4 to 8. The point
    // without a number counts in Anzahl but not here.
    EXPECT_EQ(g.NummernVonBis, "1–9"_cp1252);
    // Slot and connection, each pair once, although 2/1 and 3/1 hold two of the points each.
    EXPECT_EQ(g.ModulAnschluss, "2/1, 3/1, 3/2");
    EXPECT_EQ(gruppen[2].Knoten, 2);
    EXPECT_EQ(gruppen[2].NummernVonBis, "1");
}

} // namespace
