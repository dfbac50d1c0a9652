/*
 * Checks how the lines of an export become the model: nodes with their kinds, slots with type,
 * line range and label, and the logs written on the way. Most tests put lines into an
 * Installation, run ExportLesen and look at Module[node][slot], where slot 0 is the panel and all
 * line numbers count from 0. The text helpers TextKorrektur, WertAusZeile and TagScan are tested
 * on their own. Tests that look at the model after an exception or read two exports in a row keep
 * their own Installation instead of using Lies.
 */
#include "generator/core/model/data_error.h"
#include "generator/core/model/export_reader.h"
#include "platform/cp1252.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::literals;
using core::Installation;
using core::TModul;

namespace {

// An exception from ExportLesen passes through and takes the half-read model with it. A test that
// has to look at what was read until then must own the Installation itself.
std::unique_ptr<Installation> Lies(std::vector<std::string> lines) {
    auto inst = std::make_unique<Installation>();
    inst->ExportZeilen = platform::LineList(std::move(lines));
    core::ExportLesen(*inst);
    return inst;
}

int BelegteSlots(const Installation& inst) {
    int n = 0;
    for (const auto& knoten : inst.Module)
        for (const auto& slot : knoten)
            n += slot.Start != 0;
    return n;
}

// The plain repair that labels used to get: drop every 0xC3, one blank per dropped byte at the
// end, trim, then map the second bytes of the German letters.
std::string UmlautReparatur(std::string_view text) {
    // With "Büro" the bytes 42 C3 BC 72 6F lose the C3, get one blank at the end that Trim takes
    // away again, and BC becomes FC, the Windows-1252 ü. Characters beyond the seven German
    // letters are not mapped, so the function serves as a yardstick for German words alone.
    std::string s;
    int removed = 0;
    for (char c : text)
        (static_cast<unsigned char>(c) == 0xC3 ? (void)++removed : s.push_back(c));
    s.append(static_cast<size_t>(removed), ' ');
    s = std::string(platform::Trim(s));
    for (char& c : s) {
        switch (static_cast<unsigned char>(c)) {
        case 0x84:
            c = '\xC4';
            break;
        case 0x96:
            c = '\xD6';
            break;
        case 0x9C:
            c = '\xDC';
            break;
        case 0xA4:
            c = '\xE4';
            break;
        case 0xB6:
            c = '\xF6';
            break;
        case 0xBC:
            c = '\xFC';
            break;
        case 0x9F:
            c = '\xDF';
            break;
        }
    }
    return s;
}

} // namespace

TEST(ExportLesen, ReadsNodesPanelsAndModulesWithTheirLineRanges) {
    auto inst = Lies({
        R"(<?xml version="1.0" encoding="UTF-8"?>)", // 0
        "<NETWORK>",
        "  <NODE id=\"1\">",
        "    <nodeTyp>FPA5000</nodeTyp>",
        "    <PANEL id=\"z1\">",
        "      <label>BMZ 1</label>", // 5
        "      <panelAddress>1</panelAddress>",
        "      <ONBOARD id=\"o1\">",
        "      </ONBOARD>",
        "      <LSN300_MODULE id=\"m1\">",
        "        <slot>3</slot>", // 10
        "        <label>Ring 3</label>",
        "        <nrOfElements>0</nrOfElements>",
        "        <LSN_BUS id=\"b\">",
        "        </LSN_BUS>",
        "      </LSN300_MODULE>", // 15
        "    </PANEL>",
        "  </NODE>",
        "  <NODE id=\"2\">",
        "    <nodeTyp>FPA5000_RK</nodeTyp>",
        "    <PANEL id=\"z2\">", // 20
        "      <label>Bedienfeld</label>",
        "      <ONBOARD id=\"o2\">",
        "      </ONBOARD>",
        "    </PANEL>",
        "  </NODE>", // 25
        "</NETWORK>",
    });
    EXPECT_EQ(inst->KnotenAnzahl, 2);
    EXPECT_EQ(inst->KnotenTyp[1], 1);
    EXPECT_EQ(inst->KnotenTyp[2], 2);
    const TModul& p1 = inst->Module[1][0];
    EXPECT_EQ(p1.Typ, "Panel");
    EXPECT_EQ((std::array{p1.Start, p1.HeaderEnde, p1.Ende}), (std::array{4, 6, 8}));
    EXPECT_EQ(p1.Kurzinfo, "BMZ 1");
    const TModul& m = inst->Module[1][3];
    EXPECT_EQ(m.Typ, "ModLSN0300");
    EXPECT_EQ((std::array{m.Start, m.HeaderEnde, m.Ende}), (std::array{9, 12, 15}));
    EXPECT_EQ(m.Kurzinfo, "Ring 3");
    const TModul& p2 = inst->Module[2][0];
    EXPECT_EQ((std::array{p2.Start, p2.HeaderEnde, p2.Ende}), (std::array{20, 21, 23}));
    EXPECT_EQ(p2.Kurzinfo, "Bedienfeld");
    // Both panels count as occupied slots beside the one module.
    EXPECT_EQ(BelegteSlots(*inst), 3);
    EXPECT_EQ(inst->Debug.SlotLog.Lines(), std::vector<std::string>{"Slot: 3 -ModLSN0300"});
}

// The kinds are 1 for FPA5000, 2 for FPA5000_RK, 3 for OPC_SERVER and 0 for other texts. The value
// must match exactly, so FPA5000X and fpa5000 give 0, while the tag is matched as a prefix. A node
// is counted for "<NODE" followed by a blank; "<NODE>" and "<NODES x>" leave the counter alone,
// and a kind read before the first node goes to node 0.
TEST(ExportLesen, NodeKinds) {
    struct Case {
        std::vector<std::string> lines;
        int knoten;
        std::array<int, 4> typ; // nodes 0..3
    } cases[] = {
        {{"<nodeTyp>FPA5000</nodeTyp>"}, 0, {1, 0, 0, 0}}, // before the first node: node 0
        {{"<NODE id=\"1\">", "        <nodeTyp>OPC_SERVER</nodeTyp>"}, 1, {0, 3, 0, 0}},
        {{"<NODE a>", "<nodeTyp>FPA5000_RK</nodeTyp>", "<NODE b>", "<nodeTyp>FPA5000X</nodeTyp>", "<NODE c>",
          "<nodeTyp>FPA5000</nodeTyp>"},
         3,
         {0, 2, 0, 1}},
        {{"<NODE>", "<NODES x>", " <NODE x>", "<nodeTyp>fpa5000</nodeTyp>"}, 1, {0, 0, 0, 0}}, // exact texts
        {{"<NODE x>", "<nodeTypNeu>OPC_SERVER</nodeTypNeu>"}, 1, {0, 3, 0, 0}},                // a prefix
        {{"<NODE x>", "<nodeTyp>FPA5000</nodeTyp>", "<nodeTyp>NIX</nodeTyp>"}, 1, {0, 0, 0, 0}}, // last wins
    };
    for (const auto& c : cases) {
        auto inst = Lies(c.lines);
        EXPECT_EQ(inst->KnotenAnzahl, c.knoten) << c.lines[0];
        EXPECT_EQ(
            (std::array{inst->KnotenTyp[0], inst->KnotenTyp[1], inst->KnotenTyp[2], inst->KnotenTyp[3]}),
            c.typ)
            << c.lines[0];
    }
}

// The slot line decides which table entry a module is written to, so what comes before it in the
// header, such as a label, finds no entry. A label counts up to the first line without a slash;
// after that it belongs to a child element. The closing line is matched by the module's own name,
// so "</IO_S20_MODULE>" does not end an IO2_S20_MODULE, whose label on the next line is still
// taken.
TEST(ExportLesen, ModuleHeadersSlotsAndLabels) {
    struct Case {
        const char* what;
        std::vector<std::string> lines; // node 1 starts at line 0
        int slot;
        TModul expected;
        int belegt; // occupied slots in the whole model
        // The default serves the rows whose module lies in node 1; the last row sets 0 because its
        // module comes before the first node.
        int knoten = 1;
    } cases[] = {
        {"slot before label",
         {"<NODE 1>", "<IO_8_MODULE id=\"a\">", "<slot>3</slot>", "<label>Steuer</label>", "<CHANNEL a>",
          "</CHANNEL>", "</IO_8_MODULE>"},
         3,
         {"ModIOP0008", 1, 3, 6, "Steuer"},
         1},
        {"label before slot has no slot to go to",
         {"<NODE 1>", "<IO_8_MODULE id=\"a\">", "<label>Steuer</label>", "<slot>3</slot>", "<CHANNEL a>",
          "</CHANNEL>", "</IO_8_MODULE>"},
         3,
         {"ModIOP0008", 1, 3, 6, ""},
         1},
        {"header up to the closing line",
         {"<NODE 1>", "  <NAC_MODULE x>", "    <slot>7</slot>", "    <label>NAC</label>", "  </NAC_MODULE>"},
         7,
         {"ModNZM0002", 1, 3, 4, "NAC"},
         1},
        {"a label after the header is a child's",
         {"<NODE 1>", "<RLHV_MODULE x>", "<slot>2</slot>", "<RELAY a>", "<label>innen</label>", "</RELAY>",
          "</RLHV_MODULE>"},
         2,
         {"ModRMH0002", 1, 2, 6, ""},
         1},
        {"opening texts without a blank",
         {"<NODE 1>", "<BCMB_MODULE>", "<slot>1</slot>", "</BCMB_MODULE>"},
         1,
         {"ModBCM0000B", 1, 2, 3, ""},
         1},
        {"closing by the element name prefix",
         {"<NODE 1>", "<BATTERY_CONTR_MODULE id=\"b\">", "<slot>4</slot>", "<label>Akku</label>",
          "<BATTERY a>", "</BATTERY>", "</BATTERY_CONTR_MODULE>"},
         4,
         {"ModBCM0000", 1, 3, 6, "Akku"},
         1},
        {"similar names are other modules",
         {"<NODE 1>", "<IO2_S20_MODULE x>", "<slot>5</slot>", "</IO_S20_MODULE>", "<label>x</label>",
          "</IO2_S20_MODULE>"},
         5,
         {"ModIOS20020", 1, 4, 5, "x"},
         1},
        {"no closing line: the end stays as it was",
         {"<NODE 1>", "<CITYTIE_MODULE x>", "<slot>9</slot>", "<label>UE</label>", "<LINE a>"},
         9,
         {"ModIOS0002", 1, 3, 0, "UE"},
         1},
        {"every slot line up to the closing line",
         {"<NODE 1>", "<LEDINT_MODULE x>", "<slot>1</slot>", "<label>A</label>", "<slot>2</slot>",
          "<label>B</label>", "</LEDINT_MODULE>"},
         2,
         {"ModANI0016", 1, 5, 6, "B"},
         2},
        {"module before any node",
         {"<?xml?>", "<ENOT_MODULE x>", "<slot>50</slot>", "</ENOT_MODULE>", "<NODE 1>"},
         50,
         {"ModENO0000", 1, 2, 3, ""},
         1,
         0},
    };
    for (const auto& c : cases) {
        auto inst = Lies(c.lines);
        const TModul& m = inst->Module[c.knoten][c.slot];
        EXPECT_EQ(m.Typ, c.expected.Typ) << c.what;
        EXPECT_EQ((std::array{m.Start, m.HeaderEnde, m.Ende}),
                  (std::array{c.expected.Start, c.expected.HeaderEnde, c.expected.Ende}))
            << c.what;
        EXPECT_EQ(m.Kurzinfo, c.expected.Kurzinfo) << c.what;
        EXPECT_EQ(BelegteSlots(*inst), c.belegt) << c.what;
    }
    // Index 8 is the row with two slot lines in one module, so a row inserted above it has to move
    // this index too. Slot 1 got its start and label "A" before the second slot line turned the
    // writing to slot 2.
    auto inst = Lies(cases[8].lines);
    EXPECT_EQ(inst->Module[1][1].Kurzinfo, "A");
    EXPECT_EQ(inst->Module[1][1].Start, 1);
    EXPECT_EQ(inst->Module[1][1].Ende, 0); // the closing line belongs to the slot read last
}

TEST(ExportLesen, Panels) {
    struct Case {
        const char* what;
        std::vector<std::string> lines; // the panel of node 1 opens at line 1
        TModul expected;
    } cases[] = {
        {"a later label in the header wins",
         {"<NODE 1>", "<PANEL id=\"z\">", "<label>alt</label>", "<label>BMZ</label>", "<ONBOARD o>",
          "<label>onboard</label>", "</ONBOARD>"},
         {"Panel", 1, 3, 6, "BMZ"}},
        {"without </ONBOARD the end stays as it was",
         {"<NODE 1>", "<PANEL id=\"z\">", "<label>BMZ</label>", "<MODULES>", "<x>1</x>"},
         {"Panel", 1, 2, 77, "BMZ"}},
        {"closed before the header ends",
         {"<NODE 1>", "<PANEL id=\"z\">", "<label>BMZ</label>", "</ONBOARD>", "<MODULES>"},
         {"Panel", 1, 66, 3, "BMZ"}},
        {"the header ends at the first line without a slash",
         {"<NODE 1>", "<PANEL id=\"z\">", "<a/>", "<b>1</b>", "<MODULES>", "<label>spaet</label>",
          "</ONBOARD>"},
         {"Panel", 1, 3, 6, "vorher"}},
    };
    for (const auto& c : cases) {
        Installation inst;
        // The three values set beforehand show which fields the reader leaves untouched. Without
        // "</ONBOARD" the end stays 77, and when that line comes while the header is still open,
        // the header end stays 66. A label behind the header is not taken, so "vorher" remains.
        inst.Module[1][0].Ende = 77;
        inst.Module[1][0].HeaderEnde = 66;
        inst.Module[1][0].Kurzinfo = "vorher";
        inst.ExportZeilen = platform::LineList(c.lines);
        core::ExportLesen(inst);
        const TModul& p = inst.Module[1][0];
        EXPECT_EQ(p.Typ, "Panel") << c.what;
        EXPECT_EQ((std::array{p.Start, p.HeaderEnde, p.Ende}),
                  (std::array{c.expected.Start, c.expected.HeaderEnde, c.expected.Ende}))
            << c.what;
        EXPECT_EQ(p.Kurzinfo, c.expected.Kurzinfo) << c.what;
    }
}

// A label is decoded as UTF-8 if all of it is valid, otherwise its bytes stay: one lone FC at the
// end also keeps the C3 BC pair before it. The bytes BC and B6 for ¼ and ¶ must survive, since a
// byte-wise repair would turn them into ü and ö. After the prefix "MP_SI_" at most 25 bytes are
// taken, neither trimmed nor converted, and "MP_SI" without the second underscore is an ordinary
// label.
TEST(TextKorrektur, DecodesUtf8LabelsAndKeepsWindows1252Ones) {
    struct Case {
        std::string_view in, out;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Kasse 1", "Kasse 1"},
             {"  Flur  ", "Flur"},
             {"Büro", "Büro"_cp1252},
             {"ÄÖÜäöüß", "ÄÖÜäöüß"_cp1252},
             {"Café", "Café"_cp1252}, // no longer "Caf\xA9"
             {"Étage à Genève", "Étage à Genève"_cp1252},
             {"5 € – Prüfung", "5 € – Prüfung"_cp1252}, // euro sign, en dash
             {"Ω 日", "? ?"},                           // no Windows-1252 byte for these
             {"Büro"_cp1252, "Büro"_cp1252},            // a Windows-1252 export stays readable
             {"1¼ Zoll ¶"_cp1252, "1¼ Zoll ¶"_cp1252},  // ... and is not "repaired" into umlauts
             {"B\xC3\xBCro \xFC", "B\xC3\xBCro \xFC"},  // not UTF-8 as a whole: bytes kept
             {"MP_SI_0123456789012345678901234567890", "0123456789012345678901234"},
             {"MP_SI_  Büro ", "  Büro "}, // taken as it stands
             {"MP_SI", "MP_SI"},
             {"", ""},
         })
        EXPECT_EQ(core::TextKorrektur(c.in), c.out) << testing::PrintToString(std::string(c.in));
}

TEST(TextKorrektur, GermanLettersComeOutAsThePlainUmlautRepairGaveThem) {
    for (std::string_view word :
         {"Büro", "Küche", "Größe", "Straße", " Übergabe ", "Fluchtweg Süd", "Maß", "Ärger Öl ä ö", "ohne"})
        EXPECT_EQ(core::TextKorrektur(word), UmlautReparatur(word)) << word;
}

// The value runs from behind the first ">" to the next "<" and gets the same treatment as a label:
// trimmed, converted, freed of the "MP_SI_" prefix. A line that lacks one of the two marks gives
// an empty value, not an exception.
TEST(WertAusZeile, TakesTheTextBetweenTheFirstTags) {
    struct Case {
        std::string_view line, value;
    };
    for (const Case& c : std::initializer_list<Case>{{"<label>Kasse 1</label>", "Kasse 1"},
                                                     {"<label></label>", ""},
                                                     {"<label>Kasse", ""}, // runs past the line end
                                                     {"<slot> 3 </slot>", "3"},
                                                     {"<a x=\"1\">Büro</a>", "Büro"_cp1252},
                                                     {"<label>MP_SI_Melder 1</label>", "Melder 1"},
                                                     {"", ""},
                                                     {"<", ""}})
        EXPECT_EQ(core::WertAusZeile(c.line), c.value) << c.line;
}

TEST(TagScan, LaterLinesReplaceEarlierOnesAndTagsArePrefixes) {
    Installation inst;
    inst.ExportZeilen = platform::LineList({
        "<LSN300_MODULE x>",          // 0
        "  <mode>LSN_CLASSIC</mode>", // 1
        "  <redundantModule>0</redundantModule>",
        "  <mode>LSN_TTAP</mode>", // 3
        "  <siNumber>4</siNumber>",
        "  </ELEMENT>", // 5
        "  <label>danach</label>",
    });
    EXPECT_EQ(core::TagScan(inst, 1, 6, " ", {"<mode>", "<redunda", "", "<label>", ""}),
              (core::TagWerte{"LSN_TTAP", "0", "", "danach", ""}));
    // the range ends at line 2
    EXPECT_EQ(core::TagScan(inst, 0, 2, " ", {"<mode>", "", "", "", ""})[0], "LSN_CLASSIC");
    // stopped after "</ELEMENT"
    EXPECT_EQ(core::TagScan(inst, 4, 100, "ELEMENT", {"<siNumber>", "<label>", "", "", ""}),
              (core::TagWerte{"4", "", "", "", ""}));
}

// The node table takes 32 nodes counted from 1 and the slots run from 0 to 50. The 33rd node, slot
// 51 and slot -1 are numbers that do not fit and raise a DataError, while 99999999999 already
// fails in the conversion to a number.
TEST(ExportLesen, RefusesWhatTheTablesCannotHold) {
    std::vector<std::string> nodes;
    for (int i = 0; i < 33; ++i)
        nodes.push_back("<NODE id=\"" + std::to_string(i + 1) + "\">");
    std::vector<std::string> nodes32(nodes.begin(), nodes.end() - 1);
    EXPECT_EQ(Lies(nodes32)->KnotenAnzahl, 32);

    // A line index of -1: no number at all, which the platform's conversion refuses.
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> inMessage;
        int line;
    } cases[] = {
        {nodes, {"Zeile 33", "Knoten 33", "<NODE id=\"33\">", "32"}, 32},
        {{"<NODE 1>", "<NAC_MODULE x>", "<slot>51</slot>", "</NAC_MODULE>"},
         {"Zeile 3", "Steckplatz 51", "0..50"},
         2},
        {{"<NODE 1>", "<NAC_MODULE x>", "<slot>-1</slot>", "</NAC_MODULE>"}, {"Zeile 3", "Steckplatz -1"}, 2},
        {{"<NODE 1>", "<NAC_MODULE x>", "<slot>99999999999</slot>", "</NAC_MODULE>"},
         {"Zeile 3", "99999999999"},
         -1},
    };
    for (const auto& c : cases) {
        try {
            Lies(c.lines);
            ADD_FAILURE() << c.lines[2];
        } catch (const core::DataError& e) {
            // Line() counts from 0 and the message from 1, so index 2 is told as "Zeile 3".
            EXPECT_EQ(e.Line(), c.line) << e.what();
            for (const auto& part : c.inMessage)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what() << " / " << part;
        } catch (const platform::PlatformError& e) {
            // A row that expects a DataError has a line of 0 or more, so an exception of the other
            // kind fails here.
            EXPECT_EQ(c.line, -1) << e.what();
            for (const auto& part : c.inMessage)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what() << " / " << part;
        }
    }
}

TEST(ExportLesen, ASlotThatIsNoNumberStopsTheReadingAndKeepsWhatWasRead) {
    Installation inst;
    inst.ExportZeilen = platform::LineList({"<NODE 1>", "<NAC_MODULE a>", "<slot>2</slot>", "</NAC_MODULE>",
                                            "<NAC_MODULE b>", "<slot>Bü</slot>", "</NAC_MODULE>"});
    try {
        core::ExportLesen(inst);
        FAIL();
    } catch (const platform::ConversionError& e) {
        EXPECT_EQ(e.Value(), "Bü"); // the value as UTF-8
        EXPECT_EQ(e.Line(), 5);
        EXPECT_NE(std::string(e.what()).find("Zeile 6"), std::string::npos) << e.what();
    }
    // The first module was complete before the bad slot line and stays in the model. The log line
    // for "Bü" is there as well, so it is written before the value is converted; it keeps
    // Windows-1252 bytes where the exception gives UTF-8.
    EXPECT_EQ(inst.Module[1][2].Typ, "ModNZM0002");
    EXPECT_EQ(inst.Module[1][2].Ende, 3);
    EXPECT_EQ(inst.Debug.SlotLog.Lines(),
              (std::vector<std::string>{"Slot: 2 -ModNZM0002", "Slot: Bü -ModNZM0002"_cp1252}));
}

TEST(ExportLesen, WritesTheModelDump) {
    auto inst = Lies({"<NODE 1>", "<nodeTyp>OPC_SERVER</nodeTyp>", "<NAC_MODULE a>", "<slot>2</slot>",
                      "<label>Sigü</label>", "</NAC_MODULE>"});
    const auto& dump = inst->Debug.ModelDump;
    // The dump covers the whole table, empty entries included: 33 nodes from 0 to 32, each with
    // one heading and 51 slots of five lines, which makes 33 * 256 = 8448 lines.
    ASSERT_EQ(dump.Count(), 33 * (1 + 51 * 5));
    EXPECT_EQ(dump[0], "Zentrale: 0 Typ: 0");
    EXPECT_EQ(dump[1], "Modul : 0  Typ: ");
    const int knoten1 = 1 + 51 * 5;
    EXPECT_EQ(dump[knoten1], "Zentrale: 1 Typ: 3");
    // Behind the heading of node 1 come slots 0 and 1 with five lines each, so slot 2 begins at
    // 256 + 1 + 10 = 267.
    const int slot2 = knoten1 + 1 + 2 * 5;
    EXPECT_EQ((std::vector<std::string>(dump.begin() + slot2, dump.begin() + slot2 + 5)),
              (std::vector<std::string>{"Modul : 2  Typ: ModNZM0002", "    Start: 2", "    Header bis: 4",
                                        "    KI : Sigü"_cp1252, "    Ende: 5"}));
    EXPECT_EQ(dump[dump.Count() - 1], "    Ende: 0");
}

TEST(ExportLesen, ASecondExportReplacesTheFirstAfterTheReset) {
    Installation inst;
    inst.ExportZeilen = platform::LineList({"<NODE 1>", "<nodeTyp>FPA5000</nodeTyp>", "<NAC_MODULE a>",
                                            "<slot>2</slot>", "<label>alt</label>", "</NAC_MODULE>"});
    core::ExportLesen(inst);
    ASSERT_EQ(inst.Module[1][2].Start, 2);

    inst.ResetModel();
    inst.ExportZeilen =
        platform::LineList({"<?xml?>", "<IO_8_MODULE b>", "<slot>4</slot>", "</IO_8_MODULE>"});
    core::ExportLesen(inst);
    // The second export has no node line, so its module lands in node 0 and the counter has to be
    // back at 0. Node 1 must show neither the kind nor the module of the first export.
    EXPECT_EQ(inst.KnotenAnzahl, 0);
    EXPECT_EQ(inst.KnotenTyp[1], 0);
    EXPECT_EQ(inst.Module[1][2].Start, 0); // empty, whatever its other fields still hold
    EXPECT_EQ(inst.Module[1][2].Typ, "");
    EXPECT_EQ(inst.Module[0][4].Typ, "ModIOP0008");
    EXPECT_EQ(BelegteSlots(inst), 1);
}

TEST(ExportLesen, AnUnclosedElementOfASecondExportKeepsNothingOfTheFirst) {
    // Without its closing line an element's end and header end are never written: what the first
    // export left there would send the bus reader into unrelated lines of the second.
    Installation inst;
    inst.ExportZeilen = platform::LineList(
        {"<NODE 1>", "<PANEL z>", "<label>alt</label>", "<MODULES>", "</ONBOARD>", "<LSN300_MODULE a>",
         "<slot>2</slot>", "<label>Ring alt</label>", "<LSN_BUS b>", "</LSN_BUS>", "</LSN300_MODULE>"});
    core::ExportLesen(inst);
    ASSERT_EQ((std::array{inst.Module[1][2].HeaderEnde, inst.Module[1][2].Ende}), (std::array{7, 10}));
    ASSERT_EQ(inst.Module[1][0].Ende, 4);

    inst.ResetModel();
    inst.ExportZeilen = platform::LineList({"<NODE 1>", "<PANEL z>", "<LSN300_MODULE a>", "<slot>2</slot>"});
    core::ExportLesen(inst);
    const TModul& panel = inst.Module[1][0];
    const TModul& modul = inst.Module[1][2];
    EXPECT_EQ((std::array{panel.Start, panel.HeaderEnde, panel.Ende}), (std::array{1, 1, 0}));
    EXPECT_EQ(panel.Kurzinfo, "");
    EXPECT_EQ((std::array{modul.Start, modul.HeaderEnde, modul.Ende}), (std::array{2, 0, 0}));
    EXPECT_EQ(modul.Kurzinfo, "");
}

// Modules without their closing lines each log every later slot line up to the first closing
// line of their kind, so the log would grow with the square of their number; it keeps its first
// lines and says how many it left out, also when a bad slot value ends the reading, and the model
// is read as without the bound.
TEST(ExportLesen, TheSlotLogOfManyUnclosedModulesIsBoundedAndCountsWhatItLeavesOut) {
    // Module number m of n, counted from 0, logs n - m slot lines, which adds up to n * (n + 1) /
    // 2. For 250 modules that is 31375, so 11375 are left out beyond the 20000 kept; the line of
    // the bad slot adds one more to the count.
    struct Fall {
        int module;
        bool falscherSlot; // a module with a slot that is no number follows
        long long ausgelassen;
    } faelle[] = {
        {150, false, 0}, // 150 * 151 / 2 = 11,325 lines: all kept
        {250, false, 250 * 251 / 2 - 20000},
        {250, true, 250 * 251 / 2 + 1 - 20000},
    };
    for (const Fall& fall : faelle) {
        std::vector<std::string> lines = {"<NODE 1>"};
        for (int m = 0; m < fall.module; ++m) {
            lines.push_back("<IO_8_MODULE m" + std::to_string(m) + ">");
            lines.push_back("<slot>" + std::to_string(m % 50 + 1) + "</slot>");
        }
        lines.push_back("</IO_8_MODULE>");
        if (fall.falscherSlot)
            lines.insert(lines.end(), {"<NAC_MODULE n>", "<slot>x</slot>", "</NAC_MODULE>"});
        Installation inst;
        inst.ExportZeilen = platform::LineList(lines);
        if (fall.falscherSlot)
            EXPECT_THROW(core::ExportLesen(inst), platform::ConversionError);
        else
            core::ExportLesen(inst);

        const auto& log = inst.Debug.SlotLog;
        ASSERT_GT(log.Count(), 2) << fall.module;
        EXPECT_EQ(log[0], "Slot: 1 -ModIOP0008");
        EXPECT_EQ(log[1], "Slot: 2 -ModIOP0008");
        if (fall.ausgelassen == 0) {
            EXPECT_EQ(log.Count(), fall.module * (fall.module + 1) / 2);
            EXPECT_EQ(log[log.size() - 1], "Slot: 50 -ModIOP0008");
        } else {
            // The 20000 kept lines are followed by one line that tells the count.
            EXPECT_EQ(log.Count(), 20001) << fall.module;
            EXPECT_EQ(log[log.size() - 1],
                      "... " + std::to_string(fall.ausgelassen) + " weitere Zeilen ausgelassen");
        }
        // Every module writes each later slot line's slot, so a slot ends with the module of the
        // last line naming it.
        for (int s : {1, 7, 50}) {
            const int m = (fall.module - s) / 50 * 50 + s - 1;
            EXPECT_EQ(inst.Module[1][s].Start, 1 + 2 * m) << fall.module << " slot " << s;
            EXPECT_EQ(inst.Module[1][s].Typ, "ModIOP0008");
        }
    }
}
