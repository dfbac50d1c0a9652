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
                EXPECT_TRUE(ziel == room || erlaubt.count(ziel))
                    << entry.path().lexically_relative(core).string() << ": " << line;
            }
        }
    }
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

} // namespace
