// The core's rooms may use only the rooms below them: a file that includes a room it must not see
// is named here, with the include, before the layering quietly wears away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Which rooms each room may include besides itself.
const std::map<std::string, std::set<std::string>>& Erlaubt() {
    // Each set is written out in full, since the check looks only at direct includes and derives
    // nothing: pages names model although bus_picture already does. lists and changes stand side
    // by side and may not see each other. The keys also serve as the list of folders allowed under
    // core, so a new room needs its row here.
    static const std::map<std::string, std::set<std::string>> erlaubt = {
        {"model", {}},
        {"bus_picture", {"model"}},
        {"pages", {"model", "bus_picture"}},
        {"lists", {"model", "bus_picture", "pages"}},
        {"changes", {"model", "bus_picture", "pages"}},
        {"run", {"model", "bus_picture", "pages", "lists", "changes"}},
    };
    return erlaubt;
}

TEST(CoreRooms, NoRoomIncludesOneItMustNotSee) {
    const fs::path core = fs::path(VELMORA_SOURCE_DIR) / "generator" / "core";
    // The group catches the folder after generator/core/, so "generator/core/pages/x.h" yields
    // pages.
    const std::regex include(R"(#include\s+"generator/core/([a-z_]+)/)");
    int files = 0;
    for (const auto& [room, erlaubt] : Erlaubt()) {
        ASSERT_TRUE(fs::is_directory(core / room)) << room;
        for (const auto& entry : fs::directory_iterator(core / room)) {
            std::ifstream in(entry.path());
            ++files;
            std::string line;
            while (std::getline(in, line)) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string ziel = m[1];
                // A target that is no known room is in no set and fails as well.
                EXPECT_TRUE(ziel == room || erlaubt.count(ziel))
                    << entry.path().lexically_relative(core).string() << ": " << line;
            }
        }
    }
    // Without this, a walk that found no files would pass with nothing checked.
    EXPECT_GT(files, 0);
}

TEST(CoreRooms, EveryFileLivesInARoom) {
    const fs::path core = fs::path(VELMORA_SOURCE_DIR) / "generator" / "core";
    for (const auto& entry : fs::directory_iterator(core)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(Erlaubt().count(entry.path().filename().string())) << entry.path();
        } else {
            EXPECT_EQ(entry.path().filename(), "CMakeLists.txt") << entry.path();
        }
    }
}

// Whether a string literal of the line holds a content operator ending its line, as the writer
// writes them ("2 w\n", "BT\n/F1"): only pdf/ writes operators, one function each.
bool SchreibtOperator(std::string zeile) {
    // Character literals are blanked first, because the quote in '"' would otherwise open a string
    // and pair the later quotes wrongly.
    static const std::regex zeichen(R"('(?:[^'\\]|\\.)')");
    static const std::regex literal(R"("(?:[^"\\]|\\.)*")");
    // The pattern works on source text, so its end matches the two characters backslash and n, not
    // a line break. The character before the operator may not be a letter, digit, underscore or
    // backslash. That keeps "\n\n" from counting: its first n is also an operator name, but a
    // backslash stands before it.
    static const std::regex op(
        R"((^|[^A-Za-z0-9_\\])(m|l|c|v|y|re|h|S|s|f\*?|F|B\*?|b\*?|n|W\*?|q|Q|cm|w|J|j|M|d|)"
        R"(ri|i|gs|rg|RG|g|G|k|K|cs|CS|scn?|SCN?|BT|ET|Tf|Td|TD|Tm|T\*|Tj|TJ|TL|Tc|Tw|)"
        R"(Tz|Tr|Ts|Do|sh|BI|ID|EI)\\n)");
    zeile = std::regex_replace(zeile, zeichen, "' '");
    // Each match keeps its quotes, so in "BT\n/" the opening quote is the character before BT.
    for (auto it = std::sregex_iterator(zeile.begin(), zeile.end(), literal); it != std::sregex_iterator();
         ++it)
        if (std::regex_search(it->str(), op)) return true;
    return false;
}

TEST(CoreRooms, TheOperatorCheckSeesOperatorTextAndNothingElse) {
    // Raw strings hand over the backslashes as they stand in a source file.
    EXPECT_TRUE(SchreibtOperator(R"(inhalt += "2 w\n2 J\n[] 0 d\n";)"));
    EXPECT_TRUE(SchreibtOperator(R"(inhalt += "BT\n/";)"));
    EXPECT_TRUE(SchreibtOperator(R"(punkt(x, y, " m\n");)"));
    EXPECT_TRUE(SchreibtOperator(R"(out += ") Tj\nET\n";)"));
    EXPECT_FALSE(SchreibtOperator(R"(text += "Fehler bei der PDF-Erstellung!\n";)"));
    EXPECT_FALSE(SchreibtOperator(R"(zeilen += "Zeile\r\n" + nr + "Stand: 1\n";)"));
    EXPECT_FALSE(SchreibtOperator(R"(if (c == '"') rest += "Tj";)"));
}

TEST(CoreRooms, TheProgramsWriteNoPdfOperatorText) {
    const fs::path generator = fs::path(VELMORA_SOURCE_DIR) / "generator";
    int files = 0;
    // Unlike the include check, this walk covers all of generator and its subfolders, not core
    // alone.
    for (const auto& entry : fs::recursive_directory_iterator(generator)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        ++files;
        std::string line;
        for (int nr = 1; std::getline(in, line); ++nr)
            EXPECT_FALSE(SchreibtOperator(line))
                << entry.path().lexically_relative(generator).string() << ":" << nr << ": " << line;
    }
    EXPECT_GT(files, 0);
}

} // namespace
