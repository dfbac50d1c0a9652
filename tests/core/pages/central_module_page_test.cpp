/*
 * Checks how the page of a central module is put together from two sources: the export, which
 * gives addresses and labels, and the module text, which gives the numbered rows and their
 * functions. The page tests parse a small export with ExportLesen, pass made-up module texts to
 * ZentralmodulSeite and compare the resulting table row by row. The module text tests write files
 * into a scratch folder and read them with ModulTextLesen. Both sides share the limit
 * kModulZeilenMax, and going beyond it must raise a DataError instead of dropping rows.
 */
#include "generator/core/pages/central_module_page.h"

#include "generator/core/model/data_error.h"
#include "generator/core/model/export_reader.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

using namespace platform::literals;

namespace fs = std::filesystem;

namespace {

// One panel with its parameters and an onboard relay, an I/O module whose header holds its
// label, a relay module whose header does not, and an LSN module whose bus is not its channels.
const char* const kExport = R"(<NODE id="k1">
<nodeTyp>FPA5000</nodeTyp>
<PANEL id="z1">
<label>BMZ Nord</label>
<networkAddress>4</networkAddress>
<ipAddress>10.0.0.4</ipAddress>
<language>Deutsch</language>
<softwareVersion>3.2.1</softwareVersion>
<ONBOARD id="o1">
<PANEL_RELAY id="r1">
<siNumber>1</siNumber>
<subNumber>1</subNumber>
<label>Sammelstörung</label>
</PANEL_RELAY>
</ONBOARD>
<IO_8_MODULE id="m1">
<slot>1</slot>
<label>Steuerungen</label>
<IO_CHANNEL id="c1">
<siNumber>10</siNumber>
<subNumber>1</subNumber>
<label>Lüftung Aus</label>
</IO_CHANNEL>
<IO_CHANNEL id="c2">
<siNumber>10</siNumber>
<subNumber></subNumber>
<label>Aufzug</label>
</IO_CHANNEL>
</IO_8_MODULE>
<RLLV_MODULE id="m2">
<slot>2</slot>
<RELAY id="c3">
<siNumber>20</siNumber>
<label>Klima</label>
</RELAY>
</RLLV_MODULE>
<LSN300_MODULE id="m3">
<slot>3</slot>
<label>Ring</label>
<nrOfElements>1</nrOfElements>
<LSN_BUS id="b1">
<OPTICAL_DETECTOR id="e1">
<siNumber>1</siNumber>
<label>Flur</label>
</OPTICAL_DETECTOR>
</LSN_BUS>
</LSN300_MODULE>
</PANEL>
</NODE>
)";

// ExportLesen works on the lines stored in the installation, so ExportZeilen has to be filled
// first.
core::Installation Read() {
    core::Installation installation;
    installation.ExportZeilen = platform::LineList::FromText(kExport);
    core::ExportLesen(installation);
    return installation;
}

// Builds a module text without a file, so a test can choose fewer or more rows than the module has
// channels. Row 3 reads "3", "B3", "F3".
core::ModulText Rows(const std::string& typ, int count) {
    core::ModulText text;
    text.TypName = typ;
    for (int i = 1; i <= count; ++i)
        text.Zeilen.push_back({std::to_string(i), "B" + std::to_string(i), "F" + std::to_string(i)});
    return text;
}

struct Row {
    std::string adresse;
    std::string kurzinfo;
};

// Pairs the two columns by index. The loop runs over Adresse, so KurzInfo must have at least as
// many entries.
std::vector<Row> Table(const core::ZentralmodulInhalt& inhalt) {
    std::vector<Row> rows;
    for (size_t i = 0; i < inhalt.Adresse.size(); ++i)
        rows.push_back({inhalt.Adresse[i], inhalt.KurzInfo[i]});
    return rows;
}

// EXPECT_EQ on a vector of Row needs this operator; it stands in the namespace of Row so that the
// lookup from inside the standard library finds it.
bool operator==(const Row& a, const Row& b) {
    return a.adresse == b.adresse && a.kurzinfo == b.kurzinfo;
}
// GoogleTest calls this to print a Row in a failure message, which would otherwise show raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "{" << r.adresse << " | " << r.kurzinfo << "}";
}

TEST(CentralModulePage, EachModuleKindPutsItsEntriesInItsRows) {
    struct Case {
        // Slot 0 stands for the panel itself, the others for the modules with that slot number in
        // the export.
        int slot;
        int rows;
        std::vector<Row> expected;
    } cases[] = {
        // Panel: rows 1-5 the panel parameters, from row 6 its onboard parts.
        {0,
         7,
         {{"", "4"},
          {"", "10.0.0.4"},
          {"", "Deutsch"},
          {"", "3.2.1"},
          {"", ""},
          {"1/1", "Sammelstörung"_cp1252},
          {"", ""}}},
        // Channel module: row r is channel r; a missing subNumber leaves the address bare.
        {1, 3, {{"10/1", "Lüftung Aus"_cp1252}, {"10", "Aufzug"}, {"", ""}}},
        // A header without a label: the first child is channel 1 all the same.
        {2, 2, {{"20", "Klima"}, {"", ""}}},
        // LSN module: the terminals only; its bus elements are not channels.
        {3, 2, {{"", ""}, {"", ""}}},
    };
    core::Installation installation = Read();
    for (const auto& c : cases) {
        // The 1 is the panel's index in the installation, not its network address, which is 4 in
        // the export.
        const auto inhalt = core::ZentralmodulSeite(installation, 1, c.slot, Rows("T", c.rows));
        EXPECT_EQ(Table(inhalt), c.expected) << "slot " << c.slot;
        EXPECT_EQ(inhalt.Nummer, std::to_string(c.slot));
        // With no more entries than rows, the module text alone sets the length of the table; rows
        // without an entry stay, with empty address and label.
        EXPECT_EQ(inhalt.Nr.size(), size_t(c.rows));
        EXPECT_EQ(inhalt.Funktion.back(), "F" + std::to_string(c.rows));
    }
}

// Slot 1 has two channels and slot 2 has one. If anything were left over from the first call, row
// 2 of the relay module would show "10" and "Aufzug" instead of being empty.
TEST(CentralModulePage, AModuleNeverShowsTheEntriesOfTheModuleBefore) {
    core::Installation installation = Read();
    core::ZentralmodulSeite(installation, 1, 1, Rows("IO", 3)); // two channels
    const auto relais = core::ZentralmodulSeite(installation, 1, 2, Rows("RL", 3));
    EXPECT_EQ(Table(relais)[1], (Row{"", ""}));
    EXPECT_EQ(relais.Kurzinfo, installation.Module[1][2].Kurzinfo);
}

// The module text is shorter than the list of entries here: one row for two channels, and two rows
// for a panel that needs five parameter rows and one for its relay. The table must grow to 2 and 6
// rows.
TEST(CentralModulePage, ChannelsBeyondTheModuleTextGetRowsOfTheirOwn) {
    core::Installation installation = Read();
    const auto io = core::ZentralmodulSeite(installation, 1, 1, Rows("IO", 1));
    EXPECT_EQ(io.Nr, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Table(io)[1], (Row{"10", "Aufzug"}));
    const auto panel = core::ZentralmodulSeite(installation, 1, 0, Rows("Z", 2));
    ASSERT_EQ(panel.Nr.size(), 6u) << "five parameter rows, then the onboard relay";
    EXPECT_EQ(Table(panel)[5], (Row{"1/1", "Sammelstörung"_cp1252}));

    // More channels than the page prints end the run instead of being left out.
    std::string lines = "<IO_8_MODULE id=\"m\">\n<slot>1</slot>\n<label>Viele</label>\n";
    // One channel more than the limit, the smallest number that must be refused.
    for (int i = 1; i <= core::kModulZeilenMax + 1; ++i)
        lines += "<IO_CHANNEL id=\"c\">\n<siNumber>" + std::to_string(i) +
                 "</siNumber>\n<label>K</label>\n</IO_CHANNEL>\n";
    lines += "</IO_8_MODULE>\n";
    core::Installation viele;
    viele.ExportZeilen = platform::LineList::FromText(lines);
    // Reading the export accepts the surplus channel; the limit applies when the page is built.
    // The module stands outside any PANEL, so it is looked up under index 0.
    core::ExportLesen(viele);
    EXPECT_THROW(core::ZentralmodulSeite(viele, 0, 1, Rows("IO", 8)), core::DataError);
}

// The first line of a file is the type name, the second the picture, and the rest are rows with
// number, label and function separated by semicolons. A picture name gets the Module folder and,
// where it is missing, the ending .bmp: "Relais" becomes "Module\\Relais.bmp". An empty name stays
// empty, and Panel gets the display picture.
TEST(ModuleText, ReadsTypePictureAndRows) {
    testing_support::ScratchDir dir;
    const fs::path root = dir.Path();
    struct Case {
        const char* code;
        std::vector<std::string> lines;
        const char* bild;
    } cases[] = {
        {"Panel", {"Zentrale", "Panel", "1;Netz;Netzwerkadresse;"}, "Module\\Display2.bmp"},
        {"ModIOP0008",
         {"IOP 8", "ModIOP0008.bmp", "1;E/A 1;Eingang;", "2;E/A 2", "", ""},
         "Module\\ModIOP0008.bmp"},
        {"ModRML0008", {"RML 8", "Relais", "1;K1;Relais 1;"}, "Module\\Relais.bmp"},
        {"ModNZM0002", {"NZM 2", "", "1;NAC1;Signalgeber;"}, ""},
    };
    for (const auto& c : cases) {
        testing_support::Lines(root / "Module" / (std::string(c.code) + ".txt"), c.lines);
        const auto text = core::ModulTextLesen(root, c.code);
        EXPECT_EQ(text.TypName, c.lines[0]);
        EXPECT_EQ(text.Bild, c.bild) << c.code;
        EXPECT_EQ(text.Zeilen.front().Nr, "1");
    }
    const auto io = core::ModulTextLesen(root, "ModIOP0008");
    ASSERT_EQ(io.Zeilen.size(), 2u) << "trailing empty lines are no rows";
    EXPECT_EQ(io.Zeilen[1].Bez, "E/A 2");
    // The row "2;E/A 2" ends after its label, so the function is empty and the row is still kept.
    EXPECT_EQ(io.Zeilen[1].Funktion, "");
}

TEST(ModuleText, MoreRowsThanThePagePrintsOrNoFileEndTheRunNamingIt) {
    testing_support::ScratchDir dir;
    const fs::path root = dir.Path();
    std::vector<std::string> lines = {"ANI 16", "ModANI0016.bmp"};
    // The two header lines do not count as rows, so this file holds exactly one row too many.
    for (int i = 1; i <= core::kModulZeilenMax + 1; ++i)
        lines.push_back(std::to_string(i) + ";L;LED;");
    testing_support::Lines(root / "Module" / "ModANI0016.txt", lines);
    // The first code has a file with too many rows, the second has no file at all. The catch
    // blocks compare the code to make sure that each fault arrives as its own exception type.
    for (const char* code : {"ModANI0016", "ModCZM0004"}) {
        try {
            core::ModulTextLesen(root, code);
            FAIL() << code;
        } catch (const core::DataError& e) {
            EXPECT_STREQ(code, "ModANI0016") << "too many rows: " << e.what();
            EXPECT_EQ(e.File().filename(), "ModANI0016.txt");
            EXPECT_NE(std::string(e.what()).find(std::string(code) + ".txt"), std::string::npos) << e.what();
        } catch (const platform::PlatformError& e) {
            EXPECT_STREQ(code, "ModCZM0004") << "no file: " << e.what();
            EXPECT_NE(std::string(e.what()).find(std::string(code) + ".txt"), std::string::npos) << e.what();
        }
    }
}

} // namespace
