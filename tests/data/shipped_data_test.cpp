// Walks the shipped program folder as the programs read it: the source data/ folder and the
// copy the build puts next to the programs. A missing picture, a layout with a line too few or
// an element type of the examples without a names-table entry would only show up in an
// installer's document otherwise.
#include "formats/area_names.h"
#include "formats/element_kinds.h"
#include "formats/layout_file.h"
#include "formats/names_table.h"
#include "formats/position_list.h"
#include "generator/core/bus_picture/qpainter_bus_canvas.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/model.h"
#include "generator/core/pages/central_module_page.h"
#include "pdf/font_widths.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/line_list.h"
#include "tests/support/file_bytes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each code stands for a text file "Module\<code>.txt". The demo export must contain as many
// different codes as this table has entries, so a new code needs its text file, its picture and a
// module in the demo export.
const char* const kModulCodes[] = {"Panel",      "ModBCM0000",  "ModBCM0000B", "ModENO0000",
                                   "ModIOP0008", "ModCZM0004",  "ModRMH0002",  "ModIOS0232",
                                   "ModIOS0020", "ModIOS20020", "ModANI0016",  "ModLSN0300",
                                   "ModLSN1500", "ModRML0008",  "ModNZM0002",  "ModIOS0002"};

using testing_support::Bytes;

// The parameter is unsigned because std::tolower is undefined for negative values, which
// Windows-1252 umlauts would be where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// A text shorter than the prefix is no special case: substr stops at the end of the text, and the
// comparison then fails.
bool BeginsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Gives a null image when the file cannot be read, so callers check isNull() before they trust the
// size.
QImage LoadPicture(const fs::path& file) {
    return QImage(QString::fromStdString(file.string()));
}

// Every test of this fixture runs twice, once for each folder named at the end of the file; Dir()
// turns the parameter into the path.
class ShippedData : public testing::TestWithParam<const char*> {
protected:
    // Any parameter other than "source" means the program folder.
    fs::path Dir() const {
        return std::string(GetParam()) == "source" ? fs::path(VELMORA_SOURCE_DIR) / "data"
                                                   : fs::path(VELMORA_PROGRAM_DIR);
    }
    // Takes names with backslashes, as the data files store them, and leaves it to FindDataFile to
    // map them to a real path. An empty path stands for "not found", which lets a test report the
    // name instead of dereferencing an empty result.
    fs::path Find(std::string_view storedName) const {
        auto file = platform::FindDataFile(Dir(), storedName);
        return file ? *file : fs::path();
    }
    platform::LineList NamenKon() const { return platform::LineList::Load(Find("LSN\\namen.kon")); }

    // Every layout file the names table can lead to, with "unbekannt.dat" for types without an entry.
    std::vector<std::string> LayoutFiles() const {
        // An entry "ABC:abc.dat" adds "abc.dat". Types that share a layout add it again, so its
        // checks are simply repeated. Lines without a colon are passed over here; the names table
        // test is the one that rejects them.
        std::vector<std::string> files{"unbekannt.dat"};
        for (const std::string& line : NamenKon()) {
            const std::string t = platform::TrimmedCopy(line);
            if (t.find(':') != std::string::npos) files.push_back(t.substr(t.find(':') + 1));
        }
        return files;
    }
};

// The sizes are fixed because the pages lay out their text around them: a picture of another size
// would load without complaint and still spoil the page.
TEST_P(ShippedData, EveryPictureTheProgramsReadLoadsAtTheSizeItsPageReserves) {
    const struct {
        const char* name;
        int w, h;
    } pictures[] = {
        {"LSN\\Klemme.bmp", 45, 50},
        {"LSN\\unbekannt.bmp", 34, 40},
        {"Module\\Display2.bmp", 233, 329},
        {"Module\\BE.bmp", 193, 273},
        {"Module\\LSNAnschlRing.bmp", 313, 313},
        {"Module\\LSNAnschl2Stich.bmp", 313, 313},
        {"Module\\LSNAnschlTTap.bmp", 313, 313},
        {"Module\\LSNAnschlTTapStich.bmp", 313, 313},
        {"Module\\Vorlage_Modul.bmp", 233, 329},
        {"Module\\Vorlage_Busstruktur.bmp", 313, 313},
        {"Bilder\\Geh6Start.bmp", 193, 273},
        {"Bilder\\OPC.bmp", 193, 273},
        {"Bilder\\Vorlage_Geraet.bmp", 193, 281},
        {"Bilder\\Z1.bmp", 40, 60},
        {"Bilder\\B1.bmp", 40, 60},
        {"Bilder\\OPC1.bmp", 40, 60},
        {"Bilder\\leer.bmp", 40, 60},
        {"Velm\\Logo1.bmp", 340, 150},
    };
    // The conditional in the loop selects one of these two variables itself, so each picture sets
    // exactly one of them: 8-bit indexed pictures the first, all other formats the second.
    bool indexed = false, rgb = false;
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const fs::path file = Find(p.name);
        ASSERT_FALSE(file.empty());
        const QImage image = LoadPicture(file);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), p.w);
        EXPECT_EQ(image.height(), p.h);
        // Qt can recognise a picture by its content, so a PNG renamed to .bmp might load; the
        // first two bytes prove that it is a bitmap.
        EXPECT_EQ(Bytes(file).substr(0, 2), "BM");
        (image.format() == QImage::Format_Indexed8 ? indexed : rgb) = true;
    }
    // Both ways the PDF writer embeds a bitmap are exercised by the shipped pictures.
    EXPECT_TRUE(indexed);
    EXPECT_TRUE(rgb);
}

TEST_P(ShippedData, TextFilesHelpAndFolders) {
    for (const char* name : {"posi.ini", "LSN\\namen.kon", "Help.rtf", "help\\Velmora.htm", "help\\info.htm",
                             "help\\Optionen.htm", "help\\Deckblatt.htm", "help\\Laufkarten.htm"})
        EXPECT_FALSE(Find(name).empty()) << name;
    const platform::LineList heading = platform::LineList::Load(Find("Velm\\Logo1.txt"));
    ASSERT_EQ(heading.size(), 2u);
    // The same two texts are the defaults of the cover data, so a document's headings do not
    // change when the shipped file is absent.
    EXPECT_EQ(heading[0], "Anlagendokumentation");
    EXPECT_EQ(heading[1], "Brandmeldeanlage");
    const std::string rtf = Bytes(Find("Help.rtf"));
    EXPECT_TRUE(BeginsWith(rtf, "{\\rtf1"));
    // A group left open or closed twice would make the counts differ.
    EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '{'), std::count(rtf.begin(), rtf.end(), '}'));
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    })) << "umlauts in RTF are written as \\'xx escapes";
    // Only the program folder needs this directory. Saving a project file does not create it and
    // fails without it.
    if (std::string(GetParam()) == "program") {
        EXPECT_TRUE(fs::is_directory(Dir() / "Projekte")); // the project files are saved there
    }
}

TEST_P(ShippedData, EveryLayoutHas37LinesAsTheEditorWritesAndAPictureAsTallAsItsTexts) {
    for (const std::string& layoutName : LayoutFiles()) {
        SCOPED_TRACE(layoutName);
        const fs::path file = Find("LSN\\" + layoutName);
        ASSERT_FALSE(file.empty());
        const std::string bytes = Bytes(file);
        // Counted in the raw bytes, because the loaded list no longer shows which line ends the
        // file had.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 37);
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 37) << "every line ends with CR LF";
        const platform::LineList lines = platform::LineList::Load(file);
        ASSERT_EQ(lines.size(), 37u);
        // Starts at 1 because the first line is the head of the layout with its own form: it is
        // checked for its six semicolons instead.
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find('#'), std::string::npos) << "line " << i;
        EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), ';'), 6) << lines[0];

        const formats::ElementLayout layout = formats::LayoutLesen(lines);
        EXPECT_FALSE(layout.Ueberschrift.empty());
        // Reads as an implication: a layout may be dotted only if it also opens a side line. The
        // reverse, a side line that is not dotted, is allowed.
        EXPECT_FALSE(layout.NakGestrichelt && !layout.OeffnetNak) << "dotted only where a side line opens";
        const fs::path picture = Find("LSN\\" + layout.Bitmap);
        ASSERT_FALSE(picture.empty()) << layout.Bitmap;
        const QImage image = LoadPicture(picture);
        ASSERT_FALSE(image.isNull());
        EXPECT_LE(image.width(), 35) << "texts start 35 pixels right of the picture";

        // Heading 2 pixels above the top, number and label down to 34; info line t at
        // 11 * (t - 1) with its label in the row below: the next element's heading, 2 pixels
        // above this picture's bottom, must not run into them.
        int textBottom = 34;
        for (const formats::InfoZeile& info : layout.Infos) {
            // A head-only layout draws no info lines, so none may raise the limit; the last check
            // of the loop then demands that it has none at all.
            if (layout.NurKopf) break;
            // The key has the form "SUBELEMENT;port" that PortKeys builds from an export. Without
            // the semicolon it could never match one.
            EXPECT_NE(info.Schluessel.find(';'), std::string::npos) << info.Schluessel;
            textBottom = std::max(textBottom, 11 * info.Zeile + 14);
        }
        EXPECT_GE(image.height() - 2, textBottom);
        EXPECT_EQ(layout.NurKopf, layout.Infos.empty()) << "head only exactly where there are no info lines";
    }
}

TEST_P(ShippedData, NamesTableEntriesAreUniqueAndResolve) {
    const platform::LineList namen = NamenKon();
    std::set<std::string> keys;
    for (const std::string& line : namen) {
        const std::string t = platform::TrimmedCopy(line);
        const size_t colon = t.find(':');
        // Stops the test at a line without a colon, since the substrings below are cut at that
        // position.
        ASSERT_NE(colon, std::string::npos) << t;
        const std::string key = t.substr(0, colon);
        // Keys are collected in lower case, so two entries that differ only in case count as
        // duplicates.
        EXPECT_TRUE(keys.insert(Lower(key)).second) << "a second entry would never be used: " << key;
        // Asks with the lower-case key on purpose: the lookup must ignore case and return exactly
        // the text behind the colon.
        EXPECT_EQ(formats::LayoutDateiName(namen, Lower(key)), t.substr(colon + 1));
        EXPECT_FALSE(Find("LSN\\" + t.substr(colon + 1)).empty()) << t;
    }
    EXPECT_GE(keys.size(), 16u);
    // A type without an entry is no error; it leads to the fallback layout, which LayoutFiles
    // therefore always includes.
    EXPECT_EQ(formats::LayoutDateiName(namen, "NO_SUCH_ELEMENT"), "unbekannt.dat");
}

TEST_P(ShippedData, EveryModuleTextParsesWithItsPicture) {
    for (const char* code : kModulCodes) {
        SCOPED_TRACE(code);
        const platform::LineList lines =
            platform::LineList::Load(Find(std::string("Module\\") + code + ".txt"));
        ASSERT_GE(lines.size(), 3u);
        // The first two lines are not table rows, so the check starts at the third. Three
        // semicolons with one at the very end make three fields, as in "a;b;c;".
        for (size_t i = 2; i < lines.size(); ++i) {
            EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ';'), 3) << lines[i];
            EXPECT_EQ(lines[i].back(), ';') << lines[i];
        }
        const core::ModulText text = core::ModulTextLesen(Dir(), code);
        EXPECT_FALSE(text.TypName.empty());
        // Every line after the first two must come out of the parser as a row; a smaller number
        // would mean that one was dropped.
        EXPECT_EQ(text.Zeilen.size(), lines.size() - 2);
        ASSERT_FALSE(text.Bild.empty());
        const QImage image = LoadPicture(Find(text.Bild));
        ASSERT_FALSE(image.isNull()) << text.Bild;
        // The same size as the shipped "Module\Vorlage_Modul.bmp".
        EXPECT_EQ(image.size(), QSize(233, 329));
    }
}

TEST_P(ShippedData, PositionListMeetsEveryBound) {
    const std::vector<formats::Position> rows =
        formats::PositionslisteLesen(platform::LineList::Load(Find("posi.ini")), Find("posi.ini"));
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows.front().X, 100);
    EXPECT_EQ(rows.front().Y, 30);
    // The closing row lies at 850, right of the last column at 700. The loop below stops before
    // it, so the column rules do not apply to it.
    EXPECT_EQ(rows.back().X, 850);

    // Begins above any height expected here and sinks to that of the lowest element picture, which
    // the check of the bottom edge uses.
    int smallest = 1000;
    for (const std::string& layoutName : LayoutFiles()) {
        const formats::ElementLayout layout =
            formats::LayoutLesen(platform::LineList::Load(Find("LSN\\" + layoutName)));
        smallest = std::min(smallest, LoadPicture(Find("LSN\\" + layout.Bitmap)).height());
    }

    const std::vector<int> columns = {100, 250, 400, 550, 700};
    // Only ever moves forward. When X changes from 100 to 250 it steps from 0 to 1; a row that
    // went back to 100 afterwards would find no match, run past the end and fail the assertion.
    size_t column = 0;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const formats::Position& r = rows[i];
        while (column < columns.size() && r.X != columns[column])
            ++column;
        ASSERT_LT(column, columns.size()) << "columns in order: " << r.X;
        // Columns at full hundreds (100, 400, 700) run downward, those at 250 and 550 upward, so
        // the positions follow a winding path across the page.
        const bool downward = r.X % 100 == 0;
        // The test for row 0 comes first and keeps rows[i - 1] from being read before the
        // beginning.
        const bool first = i == 0 || rows[i - 1].X != r.X;
        // Only downward columns have a fixed start. An upward column may begin at any height
        // within the limits checked below.
        if (first && downward) {
            EXPECT_EQ(r.Y, 30);
        }
        if (!first) {
            EXPECT_EQ(rows[i - 1].Y < r.Y, downward) << r.X << "," << r.Y;
        }
        EXPECT_GE(r.Y, 30);
        // With a lowest picture of 40 pixels, for example, Y may be at most 442.
        EXPECT_LE(r.Y + smallest, 482) << r.X << "," << r.Y;
    }
    EXPECT_EQ(column, columns.size() - 1) << "every column is used";
}

// Element keys a layout should show: "SUBELEMENT;port" for every sub-element with a port.
std::set<std::string> PortKeys(const core::Installation& inst, const core::TElement& e) {
    std::set<std::string> keys;
    // The scan starts at the line ErsteElementZeile names and includes the line e.Ende.
    const int d = core::ErsteElementZeile(inst, e.Start, e.Ende);
    std::string name;
    for (int l = d; l <= e.Ende; ++l) {
        const std::string t = platform::TrimmedCopy(inst.ExportZeilen[size_t(l)]);
        // A bus nested in the element holds further elements with ports of their own, so the scan
        // ends there.
        if (BeginsWith(t, "<LSN_BUS")) break;
        // A port belongs to the tag opened last. After "<ABC>" the line "<port>2</port>" gives the
        // key "ABC;2". Lines containing "</" are closing tags or complete values and must not
        // replace the remembered name.
        if (BeginsWith(t, "<port"))
            keys.insert(name + ";" + core::WertAusZeile(t));
        else if (t.find("</") == std::string::npos)
            name = core::TagName(t);
    }
    return keys;
}

TEST_P(ShippedData, ExampleExportsUseOnlyElementTypesOfTheNamesTable) {
    const platform::LineList namen = NamenKon();
    std::map<std::string, std::set<std::string>> layoutKeys; // layout file -> its info keys
    for (const std::string& layoutName : LayoutFiles())
        for (const auto& info :
             formats::LayoutLesen(platform::LineList::Load(Find("LSN\\" + layoutName))).Infos)
            layoutKeys[layoutName].insert(info.Schluessel);

    int exports = 0;
    for (const auto& entry : fs::directory_iterator(Find("examples"))) {
        // Compares in lower case, so an export ending in ".XML" is checked as well.
        if (Lower(entry.path().extension().string()) != ".xml") continue;
        ++exports;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = Bytes(entry.path());
        // Tests the raw bytes, before loading and parsing bring the text into the form the rest of
        // the test sees.
        EXPECT_TRUE(platform::IsValidUtf8(bytes));
        auto inst = std::make_unique<core::Installation>();
        // The lines must be in place before ExportLesen runs, which works on them. The Start and
        // Ende values used below are indexes into this list, so it must not change afterwards.
        inst->ExportZeilen = platform::LineList::Load(entry.path());
        core::ExportLesen(*inst);
        EXPECT_GE(inst->KnotenAnzahl, 1);

        for (const std::string_view line : inst->ExportZeilen) {
            const std::string t = platform::TrimmedCopy(line);
            if (BeginsWith(t, "<label>")) {
                const std::string value = core::WertAusZeile(t);
                // 0xC3 is the first byte of a German umlaut in UTF-8 ("ü" is C3 BC). If it is
                // still there, the label was not converted to Windows-1252.
                EXPECT_EQ(value.find('\xC3'), std::string::npos) << "label not repaired: " << t;
                // The check is strict: an example label may not contain a genuine question mark
                // either.
                EXPECT_EQ(value.find('?'), std::string::npos) << "not a Windows-1252 letter: " << t;
            }
        }

        for (int n = 0; n <= core::kMaxKnoten; ++n) {
            for (const core::TModul& slot : inst->Module[size_t(n)]) {
                // Start 0 marks an empty slot, and only the two LSN module types carry a bus that
                // BusLesen can read.
                if (slot.Start == 0 || (slot.Typ != "ModLSN0300" && slot.Typ != "ModLSN1500")) continue;
                SCOPED_TRACE("node " + std::to_string(n) + ", " + slot.Kurzinfo);
                const core::GelesenerBus bus = core::BusLesen(*inst, slot.Start, slot.HeaderEnde, slot.Ende);
                int count = 0;
                // Elements are numbered from 1, and the first one without a name ends the list.
                // The bound is tested before the access, so a completely full bus is not read past
                // kMaxElemente.
                for (int k = 1; k <= core::kMaxElemente && !bus.Elemente[size_t(k)].Name.empty(); ++k) {
                    const core::TElement& e = bus.Elemente[size_t(k)];
                    ++count;
                    const std::string layout = formats::LayoutDateiName(namen, e.Name);
                    EXPECT_NE(layout, "unbekannt.dat") << e.Name << " has no entry in namen.kon";
                    // Comes after the layout check, so elements of such a bus still need an entry
                    // in the names table; only their ports are left out.
                    if (bus.Modul.Modus == "LSN_TTAP") continue;
                    // A layout without info lines has no entry in the map. Looking it up yields an
                    // empty set, so any port of such an element is reported.
                    for (const std::string& key : PortKeys(*inst, e))
                        EXPECT_TRUE(layoutKeys[layout].count(key))
                            << e.Name << ": port " << key << " not shown";
                }
                EXPECT_GT(count, 0);
                if (bus.Modul.Modus != "LSN_TTAP") {
                    // Compares the elements actually found with the number the export itself
                    // states for the bus.
                    EXPECT_EQ(count, bus.Modul.AnzElemente) << "nrOfElements";
                }
            }
        }
    }
    // Without this an empty examples folder would let the whole test pass unseen.
    EXPECT_GE(exports, 2);
}

// The floors, concealed areas and stairwells of the lists and route cards come from the labels
// of the examples through the shipped words.
TEST_P(ShippedData, TheShippedAreaNamesKnowTheWordsOfTheExamples) {
    using namespace platform::literals;
    const auto woerter = formats::Bereichsnamen::Lesen(Dir());
    EXPECT_EQ(woerter.Anzeigelaenge(), 20);
    EXPECT_EQ(woerter.Geschosse("OG Flur West"), std::vector<std::string>{"OG"});
    // The label is passed in Windows-1252, as labels come from an export. It also shows that a
    // word can stand for a floor under another name: "Keller" gives "KG".
    EXPECT_EQ(woerter.Geschosse("Hauptgebäude Keller"_cp1252), std::vector<std::string>{"KG"});
    // The floor is returned in one spelling, with a blank after the dot, however the label writes
    // it.
    EXPECT_EQ(woerter.Geschosse("2.OG Flur"), std::vector<std::string>{"2. OG"});
    // "B.01" has a dot and digits much like "2.OG" but names no floor, so the result must be
    // empty.
    EXPECT_EQ(woerter.Geschosse("Zimmer B.01"), std::vector<std::string>{});
    EXPECT_TRUE(woerter.NenntVerdecktenBereich("Zw.-Decke Flur"));
    EXPECT_TRUE(woerter.NenntVerdecktenBereich("Doppelboden EDV"));
    EXPECT_TRUE(woerter.NenntTreppenhausOderSchacht("Treppe 1 EG"));
    EXPECT_TRUE(woerter.NenntParallelanzeige("Parallelanzeige"));
}

// The kind column and the hints of the lists would show "?" for a type the kinds file misses.
TEST_P(ShippedData, EveryShippedElementTypeAndPortOfTheExamplesHasAKind) {
    const auto arten = formats::ElementArten::Lesen(Dir());
    for (const std::string& line : NamenKon()) {
        const std::string t = platform::TrimmedCopy(line);
        // Only the part before the colon is the element type; the layout name behind it plays no
        // role here.
        if (t.find(':') == std::string::npos) continue;
        EXPECT_TRUE(arten.Kennt(t.substr(0, t.find(':')))) << t;
    }
    for (const auto& entry : fs::directory_iterator(Find("examples"))) {
        if (Lower(entry.path().extension().string()) != ".xml") continue;
        const platform::LineList lines = platform::LineList::Load(entry.path());
        // Works on the plain lines without parsing the export. The type is taken from the line
        // directly above "<port>", so the loop ends one line before the last.
        for (int i = 0; i + 1 < lines.Count(); ++i) {
            if (!BeginsWith(platform::TrimmedCopy(lines[size_t(i) + 1]), "<port>")) continue;
            EXPECT_TRUE(arten.Kennt(core::TagName(lines[size_t(i)]))) << lines[size_t(i)];
        }
    }
}

TEST_P(ShippedData, TheDemoExportShowsEveryKindOfPage) {
    auto inst = std::make_unique<core::Installation>();
    inst->ExportZeilen = platform::LineList::Load(Find("examples\\Beispielanlage.xml"));
    core::ExportLesen(*inst);
    std::set<int> kinds;
    std::set<std::string> codes, modes, topologies;
    // Collected with |= over all buses, so one bus with a second connection and one nested element
    // anywhere in the demo export are enough.
    bool twoConnections = false, nested = false;
    for (int n = 1; n <= inst->KnotenAnzahl; ++n) {
        kinds.insert(inst->KnotenTyp[size_t(n)]);
        for (const core::TModul& slot : inst->Module[size_t(n)]) {
            if (slot.Start == 0) continue;
            codes.insert(slot.Typ);
            // The module code is already recorded at this point; the remaining steps need a bus.
            if (slot.Typ != "ModLSN0300" && slot.Typ != "ModLSN1500") continue;
            const core::GelesenerBus bus = core::BusLesen(*inst, slot.Start, slot.HeaderEnde, slot.Ende);
            modes.insert(bus.Modul.Modus);
            topologies.insert(bus.Modul.Topologie);
            twoConnections |= bus.Modul.Anschluss2Start > 0;
            for (int k = 2; k <= core::kMaxElemente && !bus.Elemente[size_t(k)].Name.empty(); ++k)
                nested |= bus.Elemente[size_t(k)].Start < bus.Elemente[size_t(k - 1)].Ende;
        }
    }
    // The sets below are compared for equality, so a kind, mode or topology that disappears from
    // the demo export fails, and so does an additional one.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(codes.size(), std::size(kModulCodes)) << "every module code and the panel";
    EXPECT_EQ(modes, (std::set<std::string>{"LSN_CLASSIC", "LSN_IMPROVED", "LSN_TTAP"}));
    EXPECT_EQ(topologies, (std::set<std::string>{"LSN_LOOP", "LSN_STUB"}));
    EXPECT_TRUE(twoConnections);
    EXPECT_TRUE(nested);
}

// The bus picture cuts every label to 100 pixels; an example label that loses its last word
// there ("Trennung Treppen") shows an installer a document that reads as if it were broken.
TEST_P(ShippedData, ExampleLabelsOnTheBusPicturesFitTheirWidth) {
    static int argc = 1;
    static char name[] = "shipped_data_test";
    static char* argv[] = {name, nullptr};
    // QFontMetrics needs an application object. It is static because the test runs once per folder
    // and a process may have only one. argc and argv are static too, since Qt keeps using them as
    // long as the application lives.
    static QGuiApplication app(argc, argv);
    // Measures with the very font of the bus picture; another one would give widths that say
    // nothing about the cut.
    const QFontMetrics metrics(core::BusFont(core::BusSchrift::Normal12));

    for (const auto& entry : fs::directory_iterator(Find("examples"))) {
        if (Lower(entry.path().extension().string()) != ".xml") continue;
        SCOPED_TRACE(entry.path().filename().string());
        auto inst = std::make_unique<core::Installation>();
        inst->ExportZeilen = platform::LineList::Load(entry.path());
        core::ExportLesen(*inst);
        for (int n = 0; n <= core::kMaxKnoten; ++n) {
            for (const core::TModul& slot : inst->Module[size_t(n)]) {
                if (slot.Start == 0 || (slot.Typ != "ModLSN0300" && slot.Typ != "ModLSN1500")) continue;
                // Looks only at lines between the module's header and its end, so the label of the
                // module itself is not measured here.
                for (int l = slot.HeaderEnde + 1; l < slot.Ende; ++l) {
                    const std::string t = platform::TrimmedCopy(inst->ExportZeilen[size_t(l)]);
                    if (!BeginsWith(t, "<label>")) continue;
                    const std::string label = core::WertAusZeile(t);
                    EXPECT_LE(metrics.horizontalAdvance(platform::FromCp1252(label)), 100)
                        << "cut on the bus picture: " << platform::FromCp1252(label).toStdString();
                }
            }
        }
    }
}

// The node page lists every module's label in a column 129 points wide, in Helvetica 12, and
// cuts what is wider; the bus module and central module pages give it more room.
TEST_P(ShippedData, ExampleModuleLabelsFitTheNodePageColumn) {
    // The table holds widths in thousandths of the font size and begins at character 32, so lower
    // codes are skipped. A digit is 556 wide: ten of them make 5560 * 12 / 1000 = 66.72 points.
    // The unsigned type keeps umlauts from giving a negative index.
    const auto points = [](const std::string& cp1252) {
        int thousandths = 0;
        for (unsigned char c : cp1252)
            if (c >= 32) thousandths += pdf::HelveticaWidths[c - 32];
        return thousandths * 12 / 1000.0;
    };
    for (const auto& entry : fs::directory_iterator(Find("examples"))) {
        if (Lower(entry.path().extension().string()) != ".xml") continue;
        SCOPED_TRACE(entry.path().filename().string());
        auto inst = std::make_unique<core::Installation>();
        inst->ExportZeilen = platform::LineList::Load(entry.path());
        core::ExportLesen(*inst);
        for (int n = 1; n <= inst->KnotenAnzahl; ++n)
            for (const core::TModul& slot : inst->Module[size_t(n)])
                if (slot.Start != 0) {
                    // Measured in its Windows-1252 bytes, which are the index into the width
                    // table; the conversion is only for the failure message.
                    const std::string label = platform::TrimmedCopy(slot.Kurzinfo);
                    EXPECT_LE(points(label), 129.0)
                        << "cut on the node page: " << platform::FromCp1252(label).toStdString();
                }
    }
}

// These two strings are what Dir() and the check for the "Projekte" folder compare with, so
// renaming one here means changing it there.
INSTANTIATE_TEST_SUITE_P(Folders, ShippedData, testing::Values("source", "program"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Uses the folder name as the end of the test name, so a failure
                             // reads ".../source" or ".../program" instead of a bare number. Such
                             // names may contain only letters, digits and underscores.
                             return std::string(info.param);
                         });

} // namespace
