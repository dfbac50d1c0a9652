/*
 * Compares pairs of small exports and checks which findings come out, in which order and with
 * which texts. The helpers build an export as text from the inside out, from element and bus to
 * module, node and whole file, and the real export reader then turns it into an installation, so
 * reading and comparing are tested together. The earlier export is passed first and the current
 * one second; swapping them turns additions into removals. Nodes carry no number in the text: the
 * findings number them by their order in the file, starting at 1.
 */
#include "generator/core/changes/change_csv.h"
#include "generator/core/changes/export_comparison.h"
#include "generator/core/model/export_reader.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace platform::literals;
using core::AenderungsArt;
using core::AenderungsGruppe;

namespace {

// Small exports in the line shape of the real ones: one element a line, closing lines of their
// own. The texts are Windows-1252 after TextKorrektur; these stay ASCII.
struct El {
    // Both address parts are texts, not numbers, so that tests can write leading zeros such as
    // "010" or leave `sub` empty for an element whose address is its `si` alone.
    std::string typ, si, sub, label;
};

// The id is the same for each element, so the expected findings can only come from address, type,
// label and position.
std::string Element(const El& e) {
    return "<" + e.typ + " id=\"e\">\n<siNumber>" + e.si + "</siNumber>\n<subNumber>" + e.sub +
           "</subNumber>\n<label>" + e.label + "</label>\n</" + e.typ + ">\n";
}

std::string Elements(const std::vector<El>& elements) {
    std::string text;
    for (const El& e : elements)
        text += Element(e);
    return text;
}

struct Bus {
    // Not explicit, so a case can write a bus as {kRing} or {kRing, {...}}. Inside the parentheses
    // the names mean the parameters, outside them the members.
    Bus(std::vector<El> eins, std::vector<El> zwei = {}) : eins(std::move(eins)), zwei(std::move(zwei)) {}
    std::vector<El> eins, zwei;
    // Defaults shared by both sides of a comparison. A test that wants a finding about one of them
    // assigns it after construction, as the constructor takes only the elements of the two
    // connections.
    std::string mode = "LSN_IMPROVED", topology = "LSN_LOOP", redundancy = "0";
    std::string tag = "LSN300_MODULE";
};

// `nrOfElements` counts both connections together, for example 8 for the seven elements of kRing
// and one on the second bus. An empty second connection is left out of the text altogether.
std::string Lsn(int slot, const std::string& label, const Bus& bus) {
    std::string text = "<" + bus.tag + " id=\"m\">\n<slot>" + std::to_string(slot) + "</slot>\n<label>" +
                       label + "</label>\n<nrOfElements>" +
                       std::to_string(bus.eins.size() + bus.zwei.size()) + "</nrOfElements>\n<mode>" +
                       bus.mode + "</mode>\n<topology>" + bus.topology + "</topology>\n<redundantModule>" +
                       bus.redundancy + "</redundantModule>\n";
    text += "<LSN_BUS id=\"b1\">\n" + Elements(bus.eins) + "</LSN_BUS>\n";
    if (!bus.zwei.empty()) text += "<LSN_BUS id=\"b2\">\n" + Elements(bus.zwei) + "</LSN_BUS>\n";
    return text + "</" + bus.tag + ">\n";
}

// The channel brings its own siNumber and label after those of the module. Findings must still
// show the module's label, not "Kanal", so this checks in passing that the reader keeps nested
// labels apart.
std::string Modul(const std::string& tag, int slot, const std::string& label) {
    return "<" + tag + " id=\"m\">\n<slot>" + std::to_string(slot) + "</slot>\n<label>" + label +
           "</label>\n<CHANNEL id=\"c\">\n<siNumber>9</siNumber>\n<label>Kanal</label>\n</CHANNEL>\n</" +
           tag + ">\n";
}

// `panelLabel` is what the findings report as the short info of slot 0. The node's id is constant,
// so only its place in the file tells it from others.
std::string Knoten(const std::string& kind, const std::string& panelLabel, const std::string& modules) {
    return "<NODE id=\"k\">\n<nodeTyp>" + kind + "</nodeTyp>\n<PANEL id=\"z\">\n<label>" + panelLabel +
           "</label>\n<ONBOARD id=\"o\">\n</ONBOARD>\n<MODULES>\n" + modules +
           "</MODULES>\n</PANEL>\n</NODE>\n";
}

std::string Export(const std::string& nodes) {
    return "<?xml version=\"1.0\"?>\n<INSTALLATION_EXPORT>\n<NETWORK id=\"n\">\n" + nodes +
           "</NETWORK>\n</INSTALLATION_EXPORT>\n";
}

// The lines must be in place before ExportLesen runs, since it is given nothing but the
// installation.
core::Installation Lesen(const std::string& text) {
    core::Installation installation;
    installation.ExportZeilen = platform::LineList::FromText(text);
    installation.ResetModel();
    core::ExportLesen(installation);
    return installation;
}

// Without a table of headings, elements are named by their tags, as in "HEAT_DETECTOR: Kueche".
core::Vergleich Vergleiche(const std::string& frueher, const std::string& jetzt) {
    core::Installation a = Lesen(frueher), b = Lesen(jetzt);
    return core::Vergleichen(a, b);
}

// Goes through StandLesen itself, because the headings are passed to the overload that compares
// two states. With them the same element reads "Wärmemelder: Kueche".
core::Vergleich Vergleiche(const std::string& frueher, const std::string& jetzt,
                           const core::Elementtypen& namen) {
    core::Installation a = Lesen(frueher), b = Lesen(jetzt);
    return core::Vergleichen(core::StandLesen(a), core::StandLesen(b), namen);
}

// An export of one central panel whose slot 2 holds the bus.
std::string MitBus(const Bus& bus, const std::string& label = "Ring EG") {
    // The bus sits in slot 2 of the only node, which is why the findings about its elements expect
    // node 1 and slot 2. The battery module in slot 1 is the same on both sides and must not give
    // a finding.
    return Export(Knoten("FPA5000", "BMZ", Modul("BATTERY_CONTR_MODULE", 1, "Energie") + Lsn(2, label, bus)));
}

// Tests address these elements by index, so their order matters: 2 is Kueche at 10/3, 3 is Ausgang
// at 11/1, 5 is Lager at 13/1, and 6 is Technik, whose address is just "14" for want of a
// subNumber. An element added in front would shift them all.
const std::vector<El> kRing = {
    {"OPTICAL_DETECTOR", "10", "1", "Foyer"}, {"OPTICAL_DETECTOR", "10", "2", "Empfang"},
    {"HEAT_DETECTOR", "10", "3", "Kueche"},   {"MANUAL_CALL_POINT", "11", "1", "Ausgang"},
    {"ALARM_SOUNDER", "12", "1", "Flur"},     {"OPTICAL_DETECTOR", "13", "1", "Lager"},
    {"INPUT_MODULE_2", "14", "", "Technik"},
};

// A finding as the tests compare it: kind, where, before, after.
struct F {
    AenderungsArt art;
    int knoten, slot;
    std::string adresse, vorher, nachher;
    bool operator==(const F&) const = default;
};

// GoogleTest finds this function by the argument's type, so it has to stay in the same namespace
// as F. Without it a failed comparison would print the bytes of the struct.
void PrintTo(const F& f, std::ostream* os) {
    *os << core::AenderungsText(f.art) << " @" << f.knoten << "/" << f.slot << " [" << f.adresse << "] '"
        << f.vorher << "' -> '" << f.nachher << "'";
}

// Keeps the order of the findings, so comparing the vectors also checks the order in which they
// are listed. The element's name and its place are dropped here and have tests of their own.
std::vector<F> Befunde(const core::Vergleich& v) {
    std::vector<F> out;
    for (const auto& a : v.Aenderungen)
        out.push_back({a.Art, a.Knoten, a.Steckplatz, a.Adresse, a.Vorher, a.Nachher});
    return out;
}

// Takes the list by value and returns the changed copy, so kRing stays as it is and calls can be
// nested. The index must be within the list.
std::vector<El> Mit(std::vector<El> elements, size_t i, El e) {
    elements[i] = std::move(e);
    return elements;
}

std::vector<El> Ohne(std::vector<El> elements, size_t i) {
    elements.erase(elements.begin() + std::ptrdiff_t(i));
    return elements;
}

// Constants of one file are initialised in the order they are written, so these must stay below
// kRing.
const std::vector<El> kOhneKueche = Ohne(kRing, 2);
const std::vector<El> kOhneLager = Ohne(kRing, 5);
// Foyer and Empfang change places, addresses kept.
const std::vector<El> kGetauscht = Mit(Mit(kRing, 0, kRing[1]), 1, kRing[0]);

TEST(ExportComparison, IdenticalExportsHaveNoFindingsAndANodeInCommon) {
    // Covers both connections, so an unchanged element on the second one must not be reported
    // either.
    Bus bus{kRing, {{"OPTICAL_DETECTOR", "20", "1", "Keller"}}};
    const core::Vergleich v = Vergleiche(MitBus(bus), MitBus(bus));
    EXPECT_TRUE(v.Aenderungen.empty());
    EXPECT_TRUE(v.GemeinsamerKnoten);
}

TEST(ExportComparison, EachKindOfBusElementFinding) {
    struct Case {
        const char* what;
        Bus frueher, jetzt;
        std::vector<F> expected;
    };
    const auto A = AenderungsArt::ElementHinzugefuegt;

    // Expected findings read kind, node, slot, address, before, after. The address is the current
    // one, or the old one for a removed element. When Foyer and Empfang swap places, only 10/1 is
    // reported, from place 1 to place 2 behind 10/2, although 10/2 stands elsewhere too. "010/01"
    // equals "10/1" and gives no finding, but a text that is shown keeps its spelling: 10/01
    // becoming 10/9 lists "10/01" as before.
    const Case cases[] = {
        {"added", {kOhneKueche}, {kRing}, {{A, 1, 2, "10/3", "", "HEAT_DETECTOR: Kueche"}}},
        {"removed, listed where it stood",
         {kRing},
         {kOhneKueche},
         {{AenderungsArt::ElementEntfernt, 1, 2, "10/3", "HEAT_DETECTOR: Kueche", ""}}},
        {"type changed",
         {kRing},
         {Mit(kRing, 2, {"MULTI_OT_DETECTOR", "10", "3", "Kueche"})},
         {{AenderungsArt::ElementTypGeaendert, 1, 2, "10/3", "HEAT_DETECTOR", "MULTI_OT_DETECTOR"}}},
        {"label changed",
         {kRing},
         {Mit(kRing, 1, {"OPTICAL_DETECTOR", "10", "2", "Empfang Nord"})},
         {{AenderungsArt::BezeichnungGeaendert, 1, 2, "10/2", "Empfang", "Empfang Nord"}}},
        {"type and label changed at one address",
         {kRing},
         {Mit(kRing, 4, {"ALARM_BEACON", "12", "1", "Flur Blitz"})},
         {{AenderungsArt::ElementTypGeaendert, 1, 2, "12/1", "ALARM_SOUNDER", "ALARM_BEACON"},
          {AenderungsArt::BezeichnungGeaendert, 1, 2, "12/1", "Flur", "Flur Blitz"}}},
        {"moved to the other connection",
         {kRing},
         {kOhneLager, {{"OPTICAL_DETECTOR", "13", "1", "Lager"}}},
         {{AenderungsArt::AnschlussGeaendert, 1, 2, "13/1", "Anschluss 1", "Anschluss 2"}}},
        {"moved along the bus: one finding, not one for every element it passed",
         {kRing},
         {kGetauscht},
         {{AenderungsArt::PlatzGeaendert, 1, 2, "10/1", "Anschluss 1, Platz 1",
           "Anschluss 1, Platz 2 hinter 10/2"}}},
        {"an address written with leading zeros is the same address",
         {Mit(Mit(kRing, 0, {"OPTICAL_DETECTOR", "010", "01", "Foyer"}), 6,
              {"INPUT_MODULE_2", "014", "", "Technik"})},
         {kRing},
         {}},
        {"a renumbering is found past the leading zeros",
         {Mit(kRing, 0, {"OPTICAL_DETECTOR", "10", "01", "Foyer"})},
         {Mit(kRing, 0, {"OPTICAL_DETECTOR", "10", "9", "Foyer"})},
         {{AenderungsArt::AdresseGeaendert, 1, 2, "10/9", "10/01", "10/9"}}},
        {"an element without subNumber keeps its address",
         {kRing},
         {Mit(kRing, 6, {"INPUT_MODULE_2", "14", "", "Technik EG"})},
         {{AenderungsArt::BezeichnungGeaendert, 1, 2, "14", "Technik", "Technik EG"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::Vergleich v = Vergleiche(MitBus(c.frueher), MitBus(c.jetzt));
        EXPECT_EQ(Befunde(v), c.expected);
        // However an element changes, the node around it is still recognised as the same one.
        EXPECT_TRUE(v.GemeinsamerKnoten);
    }
}

TEST(ExportComparison, ElementsAreNamedByTheirHeadingsAndEachRowSaysWhichElement) {
    // A finding as the rows print it: the change, the element it is about, before and after.
    struct G {
        AenderungsArt art;
        std::string adresse, element, vorher, nachher;
        bool operator==(const G&) const = default;
    };
    // INPUT_MODULE_2 is left out on purpose to check the fallback to the tag, and two tags share
    // the heading "Rauchmelder". A change between those two would read the same before and after,
    // so the tag is added in brackets.
    const core::Elementtypen namen = {{"OPTICAL_DETECTOR", "Rauchmelder"},
                                      {"HEAT_DETECTOR", "Wärmemelder"_cp1252},
                                      {"MULTI_OT_DETECTOR", "OT-Melder"},
                                      {"OPTICAL_DETECTOR_DUAL", "Rauchmelder"},
                                      {"MANUAL_CALL_POINT", "Handmelder"}};
    struct Case {
        const char* what;
        Bus frueher, jetzt;
        std::vector<G> expected;
    };
    std::vector<El> umnummeriert = kRing;
    // Index 3 is the call point at 11/1. It moves to 21/1, an address nobody had before, with type
    // and label unchanged.
    umnummeriert[3].si = "21";
    // The element is named as it is now: a relabelled one by its new label, a retyped one by its
    // new heading. Additions and removals leave this text empty, since the after or before cell
    // already names the element. With an empty label the name is the type alone, without a colon.
    const Case cases[] = {
        {"added: the after cell names it",
         {kOhneKueche},
         {kRing},
         {{AenderungsArt::ElementHinzugefuegt, "10/3", "", "", "Wärmemelder: Kueche"_cp1252}}},
        {"removed: the before cell names it",
         {kRing},
         {kOhneKueche},
         {{AenderungsArt::ElementEntfernt, "10/3", "", "Wärmemelder: Kueche"_cp1252, ""}}},
        {"renumbered",
         {kRing},
         {umnummeriert},
         {{AenderungsArt::AdresseGeaendert, "21/1", "Handmelder: Ausgang", "11/1", "21/1"}}},
        {"type changed: headings before and after",
         {kRing},
         {Mit(kRing, 2, {"MULTI_OT_DETECTOR", "10", "3", "Kueche"})},
         {{AenderungsArt::ElementTypGeaendert, "10/3", "OT-Melder: Kueche", "Wärmemelder"_cp1252,
           "OT-Melder"}}},
        {"two types of one heading are told apart by their tags",
         {kRing},
         {Mit(kRing, 0, {"OPTICAL_DETECTOR_DUAL", "10", "1", "Foyer"})},
         {{AenderungsArt::ElementTypGeaendert, "10/1", "Rauchmelder: Foyer", "Rauchmelder (OPTICAL_DETECTOR)",
           "Rauchmelder (OPTICAL_DETECTOR_DUAL)"}}},
        {"label changed",
         {kRing},
         {Mit(kRing, 1, {"OPTICAL_DETECTOR", "10", "2", "Empfang Nord"})},
         {{AenderungsArt::BezeichnungGeaendert, "10/2", "Rauchmelder: Empfang Nord", "Empfang",
           "Empfang Nord"}}},
        {"moved to the other connection",
         {kRing},
         {kOhneLager, {{"OPTICAL_DETECTOR", "13", "1", "Lager"}}},
         {{AenderungsArt::AnschlussGeaendert, "13/1", "Rauchmelder: Lager", "Anschluss 1", "Anschluss 2"}}},
        {"moved along the bus",
         {kRing},
         {kGetauscht},
         {{AenderungsArt::PlatzGeaendert, "10/1", "Rauchmelder: Foyer", "Anschluss 1, Platz 1",
           "Anschluss 1, Platz 2 hinter 10/2"}}},
        {"a type without a heading keeps its tag",
         {kRing},
         {Mit(kRing, 6, {"INPUT_MODULE_2", "15", "", "Technik"})},
         {{AenderungsArt::AdresseGeaendert, "15", "INPUT_MODULE_2: Technik", "14", "15"}}},
        {"an element without a label is named by its type alone",
         {kRing},
         {Mit(kRing, 5, {"OPTICAL_DETECTOR", "13", "1", ""})},
         {{AenderungsArt::BezeichnungGeaendert, "13/1", "Rauchmelder", "Lager", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<G> befunde;
        for (const auto& a : Vergleiche(MitBus(c.frueher), MitBus(c.jetzt), namen).Aenderungen)
            befunde.push_back({a.Art, a.Adresse, a.Element, a.Vorher, a.Nachher});
        EXPECT_EQ(befunde, c.expected);
    }
}

// "Č", "Ć" and "Ž" are all "?" in Windows-1252, so the pages cannot tell such labels apart; the
// comparison and the UTF-8 CSV must, or a relabelling is lost and the CSV says less than the export.
TEST(ExportComparison, LabelsOutsideWindows1252AreComparedAndWrittenToTheCsvAsTheExportSpellsThem) {
    struct Case {
        const char* what;
        Bus frueher, jetzt;
        std::vector<std::string> zeile; // the CSV row: Knoten .. nachher
    };
    std::vector<El> umnummeriert = Mit(kRing, 3, {"MANUAL_CALL_POINT", "11", "1", "Ausgang Č"});
    // Copied before the address changes in the next line, so both sides carry the label with "Č"
    // and differ only in 11/1 against 21/1.
    const std::vector<El> vorUmnummerierung = umnummeriert;
    umnummeriert[3].si = "21";
    // The expected rows are plain UTF-8 literals without _cp1252, unlike the page texts, because
    // the table keeps the spelling of the export. The element in brackets follows the change here,
    // where the pages put it on a line of its own.
    const Case cases[] = {
        {"relabelled in letters the pages print alike",
         {Mit(kRing, 1, {"OPTICAL_DETECTOR", "10", "2", "Flur Č"})},
         {Mit(kRing, 1, {"OPTICAL_DETECTOR", "10", "2", "Flur Ć"})},
         {"1", "2", "10/2", "Bezeichnung geändert (OPTICAL_DETECTOR: Flur Ć)", "Flur Č", "Flur Ć"}},
        {"added",
         {kOhneKueche},
         {Mit(kRing, 2, {"HEAT_DETECTOR", "10", "3", "Küche Ž"})},
         {"1", "2", "10/3", "Element hinzugefügt", "", "HEAT_DETECTOR: Küche Ž"}},
        {"removed",
         {Mit(kRing, 2, {"HEAT_DETECTOR", "10", "3", "Küche Ž"})},
         {kOhneKueche},
         {"1", "2", "10/3", "Element entfernt", "HEAT_DETECTOR: Küche Ž", ""}},
        {"renumbered: the element it is about",
         {vorUmnummerierung},
         {umnummeriert},
         {"1", "2", "21/1", "Adresse geändert (MANUAL_CALL_POINT: Ausgang Č)", "11/1", "21/1"}},
        {"a label Windows-1252 holds converts as before",
         {kRing},
         {Mit(kRing, 1, {"OPTICAL_DETECTOR", "10", "2", "Empfang Süd"})},
         {"1", "2", "10/2", "Bezeichnung geändert (OPTICAL_DETECTOR: Empfang Süd)", "Empfang",
          "Empfang Süd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const core::Vergleich v = Vergleiche(MitBus(c.frueher), MitBus(c.jetzt));
        const std::vector<platform::CsvRow> tabelle = core::AenderungsTabelle(v);
        // Row 0 is the head of the table, so one finding makes two rows. The size is asserted
        // before row 1 is accessed.
        ASSERT_EQ(tabelle.size(), 2u);
        EXPECT_EQ(tabelle[1], c.zeile);
    }
    // The pages keep their Windows-1252 texts.
    const core::Vergleich v = Vergleiche(MitBus({Mit(kRing, 1, {"OPTICAL_DETECTOR", "10", "2", "Flur Č"})}),
                                         MitBus({Mit(kRing, 1, {"OPTICAL_DETECTOR", "10", "2", "Flur Ć"})}));
    // One finding exists although its two page texts are equal, which shows that the comparison is
    // made on the labels before their conversion to Windows-1252.
    ASSERT_EQ(v.Aenderungen.size(), 1u);
    EXPECT_EQ(v.Aenderungen[0].Vorher, "Flur ?");
    EXPECT_EQ(v.Aenderungen[0].Nachher, "Flur ?");
}

TEST(ExportComparison, RenumberedElementIsOneAddressFindingEvenOntoUsedAddresses) {
    // 13/1..13/3 become 13/2..13/4: each new address was another element's before, which must
    // not read as three relabellings, nor as removals and additions.
    std::vector<El> vorher = {{"ISOLATOR_ELEMENT", "1", "1", "Trenner"},
                              {"OPTICAL_DETECTOR", "13", "1", "Flur Ambulanz"},
                              {"OPTICAL_DETECTOR", "13", "2", "Behandlung 1"},
                              {"OPTICAL_DETECTOR", "13", "3", "Behandlung 2"},
                              {"MANUAL_CALL_POINT", "11", "1", "Ausgang"}};
    std::vector<El> nachher = vorher;
    // Skips the isolator at index 0 and the call point at index 4. With i = 1 the element at 13/1
    // gets 13/2, which Behandlung 1 held until then; only 13/4 is an address new to the bus.
    for (int i = 1; i <= 3; ++i)
        nachher[size_t(i)].sub = std::to_string(i + 1);
    const core::Vergleich v = Vergleiche(MitBus({vorher}), MitBus({nachher}));
    const std::vector<F> expected = {
        {AenderungsArt::AdresseGeaendert, 1, 2, "13/2", "13/1", "13/2"},
        {AenderungsArt::AdresseGeaendert, 1, 2, "13/3", "13/2", "13/3"},
        {AenderungsArt::AdresseGeaendert, 1, 2, "13/4", "13/3", "13/4"},
    };
    EXPECT_EQ(Befunde(v), expected);
    EXPECT_EQ(v.Anzahl(AenderungsGruppe::Hinzugefuegt), 0);
    EXPECT_EQ(v.Anzahl(AenderungsGruppe::Entfernt), 0);
    EXPECT_EQ(v.Anzahl(AenderungsGruppe::Geaendert), 3);

    // Renumbered and relabelled at once is no longer the same element.
    nachher[1].label = "Flur Notaufnahme";
    // The first detector now differs in both address and label, so nothing links it to its old
    // self: 13/1 counts as removed and 13/2 as added. The other two are still found by type and
    // label, which leaves two changed.
    const core::Vergleich w = Vergleiche(MitBus({vorher}), MitBus({nachher}));
    EXPECT_EQ(w.Anzahl(AenderungsGruppe::Geaendert), 2);
    EXPECT_EQ(w.Anzahl(AenderungsGruppe::Hinzugefuegt), 1);
    EXPECT_EQ(w.Anzahl(AenderungsGruppe::Entfernt), 1);
}

// A row about an element leads to its picture only if the finding says where the element now
// stands: its connection and place on the current bus; what was removed stands nowhere.
TEST(ExportComparison, FindingsAboutCurrentElementsSayWhereTheyStandNow) {
    const Bus vorher{kRing, {{"OPTICAL_DETECTOR", "20", "1", "Keller"}}};
    // Removing Kueche and adding an element at place 2 shifts Empfang from place 2 to 3. That
    // alone must not give a finding, since it only made room for its new neighbour.
    std::vector<El> eins = Ohne(kRing, 2);                              // Kueche removed
    eins.insert(eins.begin() + 1, {"HEAT_DETECTOR", "10", "9", "Neu"}); // added at place 2
    const Bus nachher{eins, {{"OPTICAL_DETECTOR", "20", "1", "Keller Ost"}}};
    const core::Vergleich v = Vergleiche(MitBus(vorher), MitBus(nachher));
    std::map<std::string, core::ElementStelle> stellen;
    // Keyed by kind and address, so this test checks the set of findings and their places but not
    // their order.
    for (const core::Aenderung& a : v.Aenderungen)
        stellen[core::AenderungsText(a.Art) + " " + a.Adresse] = a.Stelle;
    // A place reads node, slot, connection, place, so {1, 2, 2, 1} is the first element on the
    // second connection. A removed element keeps the default value.
    const std::map<std::string, core::ElementStelle> expected = {
        {core::AenderungsText(AenderungsArt::ElementHinzugefuegt) + " 10/9", {1, 2, 1, 2}},
        {core::AenderungsText(AenderungsArt::ElementEntfernt) + " 10/3", {}},
        {core::AenderungsText(AenderungsArt::BezeichnungGeaendert) + " 20/1", {1, 2, 2, 1}},
    };
    EXPECT_EQ(stellen, expected);
}

TEST(ExportComparison, SameTypeAndLabelTwiceArePairedInBusOrder) {
    // Two unlabelled detectors renumbered: the first stays the first.
    std::vector<El> vorher = {{"OPTICAL_DETECTOR", "5", "1", ""}, {"OPTICAL_DETECTOR", "5", "2", ""}};
    // Type and label cannot tell these two apart, so bus order decides: 5/1 becomes 6/1 and 5/2
    // becomes 6/2, not the other way round.
    std::vector<El> nachher = {{"OPTICAL_DETECTOR", "6", "1", ""}, {"OPTICAL_DETECTOR", "6", "2", ""}};
    const std::vector<F> expected = {
        {AenderungsArt::AdresseGeaendert, 1, 2, "6/1", "5/1", "6/1"},
        {AenderungsArt::AdresseGeaendert, 1, 2, "6/2", "5/2", "6/2"},
    };
    EXPECT_EQ(Befunde(Vergleiche(MitBus({vorher}), MitBus({nachher}))), expected);
}

TEST(ExportComparison, ModuleAndBusParameterFindings) {
    const std::string vorher =
        Export(Knoten("FPA5000", "BMZ",
                      Modul("BATTERY_CONTR_MODULE", 1, "Energie") + Lsn(2, "Ring EG", {kRing}) +
                          Modul("RLHV_MODULE", 4, "Relais") + Modul("IO_8_MODULE", 5, "Steuerungen")));
    // The elements stay those of the earlier side, so slot 2 may only report its three changed
    // parameters, each as a finding of its own.
    Bus geaendert{kRing};
    geaendert.mode = "LSN_CLASSIC";
    geaendert.topology = "LSN_STUB";
    geaendert.redundancy = "3";
    const std::string nachher =
        Export(Knoten("FPA5000", "BMZ Haus A",
                      Modul("BATTERY_CONTR_MODULE", 1, "Energieversorgung") + Lsn(2, "Ring EG", geaendert) +
                          Modul("RLLV_MODULE", 4, "Relais") + Modul("NAC_MODULE", 6, "Signalgeber")));
    // Findings follow the slots, with the panel's label first as slot 0. Modules are paired by
    // slot: a different type in slot 4 is one type change, while slot 5 emptied and slot 6 filled
    // are a removal and an addition. Types appear under their printed names, such as RMH0002 for
    // RLHV_MODULE.
    const std::vector<F> expected = {
        {AenderungsArt::KurzinfoGeaendert, 1, 0, "", "BMZ", "BMZ Haus A"},
        {AenderungsArt::KurzinfoGeaendert, 1, 1, "", "Energie", "Energieversorgung"},
        {AenderungsArt::BetriebsartGeaendert, 1, 2, "", "LSN_IMPROVED", "LSN_CLASSIC"},
        {AenderungsArt::TopologieGeaendert, 1, 2, "", "LSN_LOOP", "LSN_STUB"},
        {AenderungsArt::RedundanzGeaendert, 1, 2, "", "0", "3"},
        {AenderungsArt::ModulTypGeaendert, 1, 4, "", "RMH0002", "RML0008"},
        {AenderungsArt::ModulEntfernt, 1, 5, "", "IOP0008 Steuerungen", ""},
        {AenderungsArt::ModulHinzugefuegt, 1, 6, "", "", "NZM0002 Signalgeber"},
    };
    EXPECT_EQ(Befunde(Vergleiche(vorher, nachher)), expected);
}

TEST(ExportComparison, LsnModuleOfTheOtherSizeKeepsItsElementsCompared) {
    Bus gross{kRing};
    gross.tag = "LSN1500_MODULE";
    Bus klein{Mit(kRing, 0, {"OPTICAL_DETECTOR", "10", "1", "Foyer Nord"})};
    // If the change of type were treated as removing one module and adding another, the relabelled
    // detector at 10/1 would be lost. The type finding comes before those about the elements.
    const std::vector<F> expected = {
        {AenderungsArt::ModulTypGeaendert, 1, 2, "", "LSN0300", "LSN1500"},
        {AenderungsArt::BezeichnungGeaendert, 1, 2, "10/1", "Foyer Nord", "Foyer"},
    };
    EXPECT_EQ(Befunde(Vergleiche(MitBus(klein), MitBus(gross))), expected);
}

TEST(ExportComparison, NodeFindingsAndDocumentOrder) {
    const std::string zentrale1 = Knoten("FPA5000", "BMZ 1", Lsn(2, "Ring", {kRing}));
    const std::string vorher = Export(zentrale1 + Knoten("FPA5000", "BMZ 2", Modul("IO_8_MODULE", 3, "IO")) +
                                      Knoten("OPC_SERVER", "OPC", ""));
    // Node 1 loses an element, node 2 becomes a remote operating panel, node 3 goes, node 4 comes.
    std::vector<El> ohneFoyer(kRing.begin() + 1, kRing.end());
    const std::string nachher = Export(Knoten("FPA5000", "BMZ 1", Lsn(2, "Ring", {ohneFoyer})) +
                                       Knoten("FPA5000_RK", "BMZ 2", Modul("IO_8_MODULE", 3, "IO")) +
                                       Knoten("FPA5000", "BMZ 2", "") + Knoten("FPA5000", "BMZ 4", ""));
    const core::Vergleich v = Vergleiche(vorher, nachher);
    // Nodes are paired by their number, not by label. The earlier node 3 is an OPC server and the
    // current one a central panel, so it gives a change of kind and one of short info, even though
    // its label "BMZ 2" was node 2's before. Findings about a node itself have slot -1. The
    // unchanged module in slot 3 of node 2 gives none, despite the node's new kind.
    const std::vector<F> expected = {
        {AenderungsArt::ElementEntfernt, 1, 2, "10/1", "OPTICAL_DETECTOR: Foyer", ""},
        {AenderungsArt::KnotenArtGeaendert, 2, -1, "", "Zentrale", "Bedienfeld"},
        {AenderungsArt::KnotenArtGeaendert, 3, -1, "", "OPC-Server", "Zentrale"},
        {AenderungsArt::KurzinfoGeaendert, 3, 0, "", "OPC", "BMZ 2"},
        {AenderungsArt::KnotenHinzugefuegt, 4, -1, "", "", "Zentrale, BMZ 4"},
    };
    EXPECT_EQ(Befunde(v), expected);
    EXPECT_TRUE(v.GemeinsamerKnoten);

    const core::Vergleich zurueck = Vergleiche(nachher, vorher);
    // Asserted because front() and back() must not be called on an empty list. In the reverse
    // direction node 4 is the one removed and is still listed last, while the missing detector
    // becomes an addition at the front.
    ASSERT_FALSE(zurueck.Aenderungen.empty());
    EXPECT_EQ(Befunde(zurueck).back(), (F{AenderungsArt::KnotenEntfernt, 4, -1, "", "Zentrale, BMZ 4", ""}));
    EXPECT_EQ(Befunde(zurueck).front(),
              (F{AenderungsArt::ElementHinzugefuegt, 1, 2, "10/1", "", "OPTICAL_DETECTOR: Foyer"}));
}

TEST(ExportComparison, UnrelatedExportsShareNoNodeAndStillListTheirFindings) {
    const std::string buero = Export(Knoten(
        "FPA5000", "BMZ Buero", Modul("BATTERY_CONTR_MODULE", 1, "Akku") + Lsn(2, "Ring Buero", {kRing})));
    const std::string lager = Export(Knoten("FPA5000", "BMZ Lager", Modul("IO_8_MODULE", 1, "Steuerung")) +
                                     Knoten("OPC_SERVER", "OPC", ""));
    const core::Vergleich v = Vergleiche(buero, lager);
    // Both files have a central panel as node 1, so the same number and kind are not enough for a
    // node in common when label and modules differ.
    EXPECT_FALSE(v.GemeinsamerKnoten);
    // Only a lower bound: one addition and one removal are fixed below, and node 1 must contribute
    // at least one change.
    EXPECT_GE(v.Aenderungen.size(), 3u);
    EXPECT_EQ(v.Anzahl(AenderungsGruppe::Hinzugefuegt), 1); // node 2
    // A removed bus module counts once; its seven elements are not listed one by one.
    EXPECT_EQ(v.Anzahl(AenderungsGruppe::Entfernt), 1);     // slot 2

    // Against an export that holds no node at all nothing is in common either.
    EXPECT_FALSE(Vergleiche(buero, Export("")).GemeinsamerKnoten);
}

TEST(ExportComparison, ReadingTheStateLeavesTheModelAsItWas) {
    core::Installation installation = Lesen(MitBus({kRing, {{"OPTICAL_DETECTOR", "20", "1", "Keller"}}}));
    // Puts a line into the trace beforehand, so the check below notices both an added line and a
    // cleared trace.
    installation.Debug.LsnTrace.push_back("vorher");
    // The model is only read (StandLesen takes it const); the trace of a run stays its own.
    const core::AnlagenStand stand = core::StandLesen(installation);
    EXPECT_EQ(installation.Debug.LsnTrace.Lines(), std::vector<std::string>{"vorher"});

    // Nodes are indexed by their number from 1 and modules looked up by slot; at() throws if slot
    // 2 was not read.
    const auto& bus = stand.Knoten[1].Module.at(2).Bus;
    ASSERT_TRUE(bus.has_value());
    // Both connections share one list, the first in front of the second: seven elements of kRing
    // plus Keller make eight.
    ASSERT_EQ(bus->Elemente.size(), kRing.size() + 1);
    EXPECT_EQ(bus->Elemente.back().Anschluss, 2);
    // Places are counted anew on each connection, so the eighth element of the list stands at
    // place 1.
    EXPECT_EQ(bus->Elemente.back().Platz, 1);
    EXPECT_EQ(bus->Elemente[6].Adresse, "14");
    // The battery module has a channel with a siNumber, yet that does not make it a bus.
    EXPECT_FALSE(stand.Knoten[1].Module.at(1).Bus.has_value());
}

} // namespace
