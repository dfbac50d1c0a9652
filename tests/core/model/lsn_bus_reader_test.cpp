#include "generator/core/model/data_error.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "platform/cp1252.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::literals;
using core::Installation;

namespace {

struct Element {
    std::string Name;
    int Start, Ende, Anschluss;
    bool operator==(const Element&) const = default;
};

// GoogleTest finds this function through the namespace of Element and uses it to show differing
// lists in a readable form.
void PrintTo(const Element& e, std::ostream* os) {
    *os << "{" << e.Name << " " << e.Start << ".." << e.Ende << " An " << e.Anschluss << "}";
}

// An LSN module of node 1: line 0 opens the node, lines 1..7 are the module's opening line and
// header, the bus lines follow from line 8, then the module's closing line.
std::vector<std::string> Modul(std::string_view mode, const std::vector<std::string>& bus,
                               std::string_view anzahl = "3") {
    std::vector<std::string> lines = {"<NODE id=\"1\">",
                                      "  <LSN300_MODULE id=\"m1\">",
                                      "    <slot>1</slot>",
                                      "    <label>Ring 1</label>",
                                      "    <nrOfElements>" + std::string(anzahl) + "</nrOfElements>",
                                      "    <mode>" + std::string(mode) + "</mode>",
                                      "    <topology>LSN_LOOP</topology>",
                                      "    <redundantModule>0</redundantModule>"};
    for (const auto& line : bus)
        lines.push_back("    " + line);
    lines.push_back("  </LSN300_MODULE>");
    return lines;
}

// The export read, and the bus of its first slot as the document run reads it, with its trace.
struct Gelesen {
    Installation in;
    core::GelesenerBus bus;
};

// What the document run does for an LSN slot.
std::unique_ptr<Gelesen> BusVon(const std::vector<std::string>& lines) {
    auto inst = std::make_unique<Gelesen>();
    inst->in.ExportZeilen = platform::LineList(lines);
    core::ExportLesen(inst->in);
    // ExportLesen has to come first, because it fills in the start, header end and end that bound
    // the bus reading. Node 1 and slot 1 are what Modul writes; further modules added by a test
    // are left for it to read itself.
    const auto& slot = inst->in.Module[1][1];
    inst->bus = core::BusLesen(inst->in, slot.Start, slot.HeaderEnde, slot.Ende, &inst->in.Debug.LsnTrace);
    core::ElementeAuflisten(inst->in.Debug.LsnTrace, inst->bus.Elemente);
    return inst;
}

std::vector<Element> Elemente(const core::GelesenerBus& bus) {
    std::vector<Element> list;
    // Entries count from 1 and the first empty name ends the list. The bound keeps a full table,
    // which has no empty entry behind it, from being read past its end.
    for (int k = 1; k <= core::kMaxElemente && !bus.Elemente[k].Name.empty(); ++k) {
        const auto& e = bus.Elemente[k];
        list.push_back({e.Name, e.Start, e.Ende, e.Anschluss});
    }
    return list;
}

std::vector<std::string> Melder(const std::string& tag, int si) {
    return {"<" + tag + " id=\"e" + std::to_string(si) + "\">",
            "  <siNumber>" + std::to_string(si) + "</siNumber>", "</" + tag + ">"};
}

std::vector<std::string> Verbinden(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

} // namespace

// The name runs from behind "<" to the first blank or ">". A slash is part of it, so a closing
// line gives "/LSN_BUS"; a line without a name gives an empty text.
TEST(TagName, IsTheTagOfTheOpeningLineWithOrWithoutAttributes) {
    struct Case {
        std::string_view line, name;
    };
    for (const Case& c : std::initializer_list<Case>{{"<OPTICAL_DETECTOR id=\"e1\">", "OPTICAL_DETECTOR"},
                                                     {"<OPTICAL_DETECTOR>", "OPTICAL_DETECTOR"},
                                                     {"      <INPUT id=\"p1\">", "INPUT"},
                                                     {"</LSN_BUS>", "/LSN_BUS"},
                                                     {"<x>", "x"},
                                                     {"<", ""},
                                                     {"", ""}})
        EXPECT_EQ(core::TagName(c.line), c.name) << c.line;
}

TEST(ErsteElementZeile, IsTheFirstLineThatIsNeitherClosingNorEmptyElement) {
    Installation inst;
    inst.ExportZeilen = platform::LineList({"<LSN_BUS id=\"b\">", "  <busNumber>1</busNumber>", "  <flag/>",
                                            "  <DETECTOR id=\"1\">", "</LSN_BUS>"});
    EXPECT_EQ(core::ErsteElementZeile(inst, 0, 4), 3);
    EXPECT_EQ(core::ErsteElementZeile(inst, 3, 4), 4);  // none: the end
    EXPECT_EQ(core::ErsteElementZeile(inst, 0, 2), 2);  // none within the range
    EXPECT_EQ(core::ErsteElementZeile(inst, 0, 99), 3); // past the export is no line
}

TEST(BusLesen, ReadsTheParametersAndWritesTheTrace) {
    auto inst = BusVon(Modul("LSN_CLASSIC", Verbinden({{"<LSN_BUS id=\"b1\">"},
                                                       Melder("OPTICAL_DETECTOR", 1),
                                                       Melder("HEAT_DETECTOR", 2),
                                                       {"</LSN_BUS>"},
                                                       {"<LSN_BUS id=\"b2\">"},
                                                       Melder("MANUAL_CALL_POINT", 3),
                                                       {"</LSN_BUS>"}})));
    const auto& bus = inst->bus.Modul;
    // This is the header's nrOfElements and not a count of what was found. Other tests here leave
    // it at 3 with fewer or more elements, and ElementAnzahl holds the number collected.
    EXPECT_EQ(bus.AnzElemente, 3);
    EXPECT_EQ(bus.Redundanz, 0);
    EXPECT_EQ(bus.Modus, "LSN_CLASSIC");
    EXPECT_EQ(bus.Topologie, "LSN_LOOP");
    // A connection starts at its first element line and ends at its "</LSN_BUS>". The first
    // section opens on 8 and gives 9-15, the second opens on 16 and gives 17-20. BusLesen writes
    // the part up to the connections, ElementeAuflisten the list of elements.
    EXPECT_EQ(
        inst->in.Debug.LsnTrace.Lines(),
        (std::vector<std::string>{" ", "Anz.Elemente: 3", "Modus: LSN_CLASSIC", "Topologie: LSN_LOOP",
                                  "Anschluß1: 9-15"_cp1252, "Anschluß2: 17-20"_cp1252, "+++++",
                                  "An : 1 Nr: 1; OPTICAL_DETECTOR", "        Start: 9  Ende: 11", "---",
                                  "An : 1 Nr: 2; HEAT_DETECTOR", "        Start: 12  Ende: 14", "---",
                                  "An : 2 Nr: 3; MANUAL_CALL_POINT", "        Start: 17  Ende: 19", "---"}));
}

// The mode decides how ranges are cut. In plain modes an element runs to its own closing line, and
// an element nested directly in another gets no entry: ELEM_A covers 9 to 14 with BRANCH_B inside.
// With exactly LSN_TTAP the branch is an entry, and each range ends on the line before the next
// entry, or on the section's closing line: ELEM_A 9 to 10, BRANCH_B 11 to 14, ELEM_C 15 to 19.
TEST(BusLesen, SectionsAndCollectors) {
    // Elements inside elements: T-tap branches, and a relay that is no bus element.
    const std::vector<std::string> verzweigt = {"<LSN_BUS id=\"b1\">",
                                                "<ELEM_A id=\"1\">",
                                                "  <siNumber>1</siNumber>",
                                                "  <BRANCH_B id=\"2\">",
                                                "    <siNumber>2</siNumber>",
                                                "  </BRANCH_B>",
                                                "</ELEM_A>",
                                                "<ELEM_C id=\"3\">",
                                                "  <RELAY id=\"r\">",
                                                "  </RELAY>",
                                                "</ELEM_C>",
                                                "</LSN_BUS>"};
    // Closing lines far below their openings, with a sub-bus inside the first element.
    std::vector<std::string> weit = {"<LSN_BUS id=\"b1\">", "<A id=\"1\">"};
    // The hundred value lines push the closing lines away: A opens on 9 and closes on 214, C lies
    // inside it from 111 to 212.
    weit.insert(weit.end(), 100, "  <value>1</value>");
    weit.insert(weit.end(), {"  <LSN_BUS_STUB id=\"s\">", "<C id=\"2\">"});
    weit.insert(weit.end(), 100, "  <value>2</value>");
    weit.insert(weit.end(), {"</C>", "  </LSN_BUS_STUB>", "</A>", "<B id=\"3\">", "</B>", "</LSN_BUS>"});
    struct Case {
        const char* what;
        std::string mode;
        std::vector<std::string> bus; // from line 8
        // With one section the second start stays 0 and the second end repeats the first.
        // "<LSN_BUS>" without the blank opens no section, yet its closing line on 12 is still
        // recorded as an end; with a start of 0 no elements are collected.
        std::array<int, 4> anschluss; // 1 start, 1 end, 2 start, 2 end
        std::vector<Element> elemente;
    } cases[] = {
        {"one section",
         "LSN_CLASSIC",
         Verbinden({{"<LSN_BUS id=\"b1\">", "  <busNumber>1</busNumber>"},
                    Melder("A", 1),
                    Melder("B", 2),
                    {"</LSN_BUS>"}}),
         {10, 16, 0, 16},
         {{"A", 10, 12, 1}, {"B", 13, 15, 1}}},
        {"closing lines before both sections' ends: the second connection follows on",
         "LSN_IMPROVED",
         Verbinden({{"<LSN_BUS id=\"b1\">"},
                    Melder("A", 1),
                    {"</GROUP>"},
                    {"</LSN_BUS>"},
                    {"<LSN_BUS id=\"b2\">"},
                    Melder("B", 2),
                    {"</GROUP>", "</ZONE>"},
                    {"</LSN_BUS>"}}),
         {9, 13, 15, 20},
         {{"A", 9, 11, 1}, {"B", 15, 17, 2}}},
        {"a nested sub-bus: its elements follow their parent",
         "LSN_CLASSIC",
         Verbinden({{"<LSN_BUS id=\"b1\">", "<T_MODULE id=\"t\">", "  <siNumber>1</siNumber>",
                     "  <LSN_BUS_STUB id=\"s\">"},
                    Melder("C", 2),
                    Melder("D", 3),
                    {"  </LSN_BUS_STUB>", "</T_MODULE>"},
                    Melder("E", 4),
                    {"</LSN_BUS>"}}),
         {9, 23, 0, 23},
         {{"T_MODULE", 9, 19, 1}, {"C", 12, 14, 1}, {"D", 15, 17, 1}, {"E", 20, 22, 1}}},
        {"sections need \"<LSN_BUS \" with the blank",
         "LSN_CLASSIC",
         Verbinden({{"<LSN_BUS>"}, Melder("A", 1), {"</LSN_BUS>"}}),
         {0, 12, 0, 12},
         {}},
        {"no section at all", "LSN_CLASSIC", Melder("A", 1), {0, 0, 0, 0}, {}},
        {"T-tap: branches become entries, relays do not",
         "LSN_TTAP",
         verzweigt,
         {9, 19, 0, 19},
         {{"ELEM_A", 9, 10, 1}, {"BRANCH_B", 11, 14, 1}, {"ELEM_C", 15, 19, 1}}},
        {"a mode with TTAP that is not LSN_TTAP collects plainly",
         "LSN_TTAP_2",
         verzweigt,
         {9, 19, 0, 19},
         {{"ELEM_A", 9, 14, 1}, {"ELEM_C", 15, 18, 1}}},
        {"T-tap on two connections: each keeps its own ranges",
         "LSN_TTAP",
         {"<LSN_BUS id=\"b1\">", "<ELEM_A id=\"1\">", "</ELEM_A>", "</LSN_BUS>", "<LSN_BUS id=\"b2\">",
          "<ELEM_B id=\"2\">", "  <AUXPOWER id=\"x\">", "  </AUXPOWER>", "</ELEM_B>", "<ELEM_C id=\"3\">",
          "</ELEM_C>", "</LSN_BUS>"},
         {9, 11, 13, 19},
         {{"ELEM_A", 9, 11, 1}, {"ELEM_B", 13, 16, 2}, {"ELEM_C", 17, 19, 2}}},
        {"closing lines far from their openings",
         "LSN_CLASSIC",
         weit,
         {9, 217, 0, 217},
         {{"A", 9, 214, 1}, {"C", 111, 212, 1}, {"B", 215, 216, 1}}},
        {"T-tap with closing lines far from their openings; a nested sub-bus's line is no element",
         "LSN_TTAP",
         weit,
         {9, 217, 0, 217},
         {{"A", 9, 110, 1}, {"C", 111, 214, 1}, {"B", 215, 217, 1}}},
        {"T-tap with a conventional zone: its detectors follow the interface, the zone's line is none",
         "LSN_TTAP",
         {"<LSN_BUS id=\"b1\">", "<CONVENTIONAL_INTERFACE id=\"1\">", "  <siNumber>4</siNumber>",
          "  <LSN_BUS_CONVENTIONAL id=\"s\">", "    <HEAT_DETECTOR id=\"2\">", "      <siNumber>4</siNumber>",
          "    </HEAT_DETECTOR>", "  </LSN_BUS_CONVENTIONAL>", "</CONVENTIONAL_INTERFACE>",
          "<OPTICAL_DETECTOR id=\"3\">", "</OPTICAL_DETECTOR>", "</LSN_BUS>"},
         {9, 19, 0, 19},
         {{"CONVENTIONAL_INTERFACE", 9, 11, 1},
          {"HEAT_DETECTOR", 12, 16, 1},
          {"OPTICAL_DETECTOR", 17, 19, 1}}},
    };
    for (const auto& c : cases) {
        auto inst = BusVon(Modul(c.mode, c.bus));
        const auto& bus = inst->bus.Modul;
        EXPECT_EQ(
            (std::array{bus.Anschluss1Start, bus.Anschluss1Ende, bus.Anschluss2Start, bus.Anschluss2Ende}),
            c.anschluss)
            << c.what;
        EXPECT_EQ(Elemente(inst->bus), c.elemente) << c.what;
        // The list stops at the first empty name while the counter covers all entries, so both
        // have to agree.
        EXPECT_EQ(inst->bus.ElementAnzahl, static_cast<int>(c.elemente.size())) << c.what;
    }
}

TEST(BusLesen, MoreElementsThanTheTableHoldsAreReportedWithTheModule) {
    // 256 elements fill the table to its last entry, and one more is refused.
    for (int anzahl : {256, 257}) {
        std::vector<std::string> bus = {"<LSN_BUS id=\"b1\">"};
        for (int i = 1; i <= anzahl; ++i) {
            bus.push_back("<DETECTOR id=\"" + std::to_string(i) + "\">");
            bus.push_back("</DETECTOR>");
        }
        bus.push_back("</LSN_BUS>");
        const auto lines = Modul("LSN_CLASSIC", bus);
        if (anzahl == 256) {
            EXPECT_EQ(BusVon(lines)->bus.ElementAnzahl, 256);
            continue;
        }
        try {
            BusVon(lines);
            FAIL();
        } catch (const core::DataError& e) {
            const std::string what = e.what();
            // The exception points at the module's opening line, index 1 and "Zeile 2" in the
            // message, and not at the element that no longer fits.
            EXPECT_EQ(e.Line(), 1) << what;
            EXPECT_EQ(e.Element(), "<LSN300_MODULE id=\"m1\">") << what;
            EXPECT_NE(what.find("Zeile 2"), std::string::npos) << what;
            EXPECT_NE(what.find("<LSN300_MODULE id=\"m1\">"), std::string::npos) << what;
            EXPECT_NE(what.find("256"), std::string::npos) << what;
        }
    }
}

TEST(BusLesen, NumbersThatAreNotNumbersNameTheirLine) {
    struct Case {
        std::string anzahl;
        std::vector<std::string> ohne; // header lines taken out
        std::string value;
        int line;
    } cases[] = {
        {"zwei", {}, "zwei", 4},
        {"", {}, "", 4},
        {"3", {"    <nrOfElements>3</nrOfElements>"}, "", 1}, // missing: the module's line
        {"3", {"    <redundantModule>0</redundantModule>"}, "", 1},
    };
    for (const auto& c : cases) {
        auto lines = Modul("LSN_CLASSIC", {"<LSN_BUS id=\"b1\">", "</LSN_BUS>"}, c.anzahl);
        // The text must match a line from Modul exactly, four leading blanks included. If it were
        // not found, erase would be given the end iterator, which is not allowed.
        for (const auto& weg : c.ohne)
            lines.erase(std::find(lines.begin(), lines.end(), weg));
        try {
            BusVon(lines);
            FAIL() << c.anzahl;
        } catch (const platform::ConversionError& e) {
            EXPECT_EQ(e.Value(), c.value);
            // A value that is there but empty is told with its own line, 4. When the tag is
            // missing there is no such line, so the module's opening line stands in for it.
            EXPECT_EQ(e.Line(), c.line) << e.what();
        }
    }
}

TEST(BusLesen, ResetsTheConnectionsOfTheModuleBefore) {
    auto inst = BusVon(Modul("LSN_CLASSIC", Verbinden({{"<LSN_BUS id=\"b1\">"},
                                                       Melder("A", 1),
                                                       {"</LSN_BUS>"},
                                                       {"<LSN_BUS id=\"b2\">"},
                                                       Melder("B", 2),
                                                       {"</LSN_BUS>"}})));
    ASSERT_EQ(inst->bus.Modul.Anschluss2Start, 14);
    inst->bus = core::BusLesen(inst->in, 1, 7, 8); // a module without sections
    EXPECT_EQ((std::array{inst->bus.Modul.Anschluss1Start, inst->bus.Modul.Anschluss2Start,
                          inst->bus.Modul.Anschluss1Ende, inst->bus.Modul.Anschluss2Ende}),
              (std::array{0, 0, 0, 0}));
    EXPECT_TRUE(Elemente(inst->bus).empty());
}

TEST(BusLesen, TTapSearchesStayInsideTheirSection) {
    // The closing lines after the section run on into the module's own, and the next module
    // opens right after: looked for past "</LSN_BUS>", the first module would be documented with
    // an entry at the second module's opening line and without its own element.
    auto lines = Modul("LSN_TTAP", {"<LSN_BUS id=\"b1\">", "<ELEM_A id=\"1\">", "</ELEM_A>", "</LSN_BUS>"});
    lines.insert(lines.end(),
                 {"  <LSN300_MODULE id=\"m2\">", "    <slot>2</slot>", "    <LSN_BUS id=\"b2\">",
                  "    <ELEM_A id=\"2\">", "    </ELEM_A>", "    </LSN_BUS>", "  </LSN300_MODULE>"});
    // BusVon reads slot 1 alone, so the second module can do without the number lines in its
    // header.
    auto inst = BusVon(lines);
    EXPECT_EQ(Elemente(inst->bus), (std::vector<Element>{{"ELEM_A", 9, 11, 1}}));
}

TEST(BusLesen, AnElementWithoutClosingLineKeepsNothingOfTheModuleBefore) {
    // "<SPARE/>" is never closed by "</SPARE/": its entry must not show the range that the same
    // entry had for the module documented before.
    auto lines = Modul("LSN_CLASSIC",
                       Verbinden({{"<LSN_BUS id=\"b1\">"}, Melder("A", 1), Melder("C", 2), {"</LSN_BUS>"}}));
    lines.insert(lines.end(),
                 {"  <LSN300_MODULE id=\"m2\">", "    <slot>2</slot>", "    <nrOfElements>2</nrOfElements>",
                  "    <redundantModule>0</redundantModule>", "    <LSN_BUS id=\"b2\">"});
    const auto b = Melder("B", 3);
    lines.insert(lines.end(), b.begin(), b.end());
    lines.insert(lines.end(), {"    <SPARE/>", "    </LSN_BUS>", "  </LSN300_MODULE>"});
    auto inst = BusVon(lines);
    ASSERT_EQ(Elemente(inst->bus), (std::vector<Element>{{"A", 9, 11, 1}, {"C", 12, 14, 1}}));
    const auto& slot = inst->in.Module[1][2];
    inst->bus = core::BusLesen(inst->in, slot.Start, slot.HeaderEnde, slot.Ende);
    // In the second module SPARE/ takes entry 2, which held C with end 14 before. Its own end was
    // not found and stays 0, and its name keeps the slash because TagName cuts at the blank or
    // ">".
    EXPECT_EQ(Elemente(inst->bus), (std::vector<Element>{{"B", 22, 24, 1}, {"SPARE/", 25, 0, 1}}));
}

// Every "<LSN_BUS " line sets where its connection starts: at the first element line after it.
// A section of many self-closing bus lines asks that of each of them; the answer is the same
// whether they stand before or between elements.
TEST(BusLesen, SelfClosingBusLinesEachStartTheConnectionAtTheNextElement) {
    // These lines fill 8 to 3007 when they come first, so a section behind them opens on 3008 and
    // its first element stands on 3009.
    std::vector<std::string> viele(3000, "<LSN_BUS id=\"leer\"/>");
    struct Case {
        const char* what;
        std::vector<std::string> bus; // from line 8
        std::array<int, 4> anschluss;
        std::vector<Element> elemente;
    } cases[] = {
        {"an element between self-closing bus lines: the last bus line's next element counts",
         Verbinden({{"<LSN_BUS id=\"a\"/>", "<LSN_BUS id=\"b\"/>"},
                    Melder("A", 1),
                    {"<LSN_BUS id=\"c\"/>", "<LSN_BUS id=\"d\"/>"},
                    Melder("B", 2),
                    {"</LSN_BUS>"}}),
         {15, 18, 0, 18},
         {{"B", 15, 17, 1}}},
        {"many self-closing bus lines, then a section",
         Verbinden({viele, {"<LSN_BUS id=\"b1\">"}, Melder("A", 1), {"</LSN_BUS>"}}),
         {3009, 3012, 0, 3012},
         {{"A", 3009, 3011, 1}}},
        {"nothing but self-closing bus lines: the connection starts at the module's end",
         viele,
         {3008, 0, 0, 0},
         {}},
        {"self-closing bus lines after the first section start the second connection",
         Verbinden({{"<LSN_BUS id=\"b1\">"}, Melder("A", 1), {"</LSN_BUS>"}, viele, Melder("B", 2)}),
         {9, 12, 3013, 12},
         {{"A", 9, 11, 1}}},
    };
    for (const auto& c : cases) {
        auto inst = BusVon(Modul("LSN_CLASSIC", c.bus));
        const auto& bus = inst->bus.Modul;
        EXPECT_EQ(
            (std::array{bus.Anschluss1Start, bus.Anschluss1Ende, bus.Anschluss2Start, bus.Anschluss2Ende}),
            c.anschluss)
            << c.what;
        EXPECT_EQ(Elemente(inst->bus), c.elemente) << c.what;
    }
}
