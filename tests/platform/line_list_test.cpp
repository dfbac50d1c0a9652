#include "platform/errors.h"
#include "platform/line_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::LineList;

namespace {

class TempFolder {
public:
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("velmora_ll_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

TEST(LineList, LineEndsOfEveryKindGiveTheSameLines) {
    const std::vector<std::string> expected = {"a", "", "b"};
    for (const char* text : {"a\r\n\r\nb\r\n", "a\n\nb\n", "a\r\n\r\nb", "a\n\nb", "a\r\rb\r", "a\r\n\nb"})
        EXPECT_EQ(LineList::FromText(text).Lines(), expected) << text;
}

TEST(LineList, EmptyAndBlankTexts) {
    EXPECT_TRUE(LineList::FromText("").empty());
    EXPECT_EQ(LineList::FromText("\r\n").Lines(), std::vector<std::string>{""});
    EXPECT_EQ(LineList::FromText("x").Lines(), std::vector<std::string>{"x"});
}

TEST(LineList, TextEndsEveryLineWithCrLf) {
    LineList list({"x", "\xE4"});
    EXPECT_EQ(list.Text(), "x\r\n\xE4\r\n");
}

TEST(LineList, LoadsFilesWithAnyLineEndAsTheSameLines) {
    TempFolder dir;
    const std::vector<std::string> expected = {"<label>B\xFCro</label>", "", "  zwei  "};
    int i = 0;
    for (const std::string bytes :
         {"<label>B\xFCro</label>\r\n\r\n  zwei  \r\n", "<label>B\xFCro</label>\n\n  zwei  ",
          "<label>B\xFCro</label>\r\n\n  zwei  "}) {
        auto file = dir.path / ("f" + std::to_string(i++) + ".txt");
        WriteBytes(file, bytes);
        EXPECT_EQ(LineList::Load(file).Lines(), expected) << bytes;
    }
}

TEST(LineList, SaveWritesCrLfAndLoadsBackTheSameLines) {
    TempFolder dir;
    const LineList list({"erste", "", "\x80 \xDF"});
    auto file = dir.path / "out.txt";
    list.Save(file);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "erste\r\n\r\n\x80 \xDF\r\n");
    EXPECT_EQ(LineList::Load(file).Lines(), list.Lines());
}

TEST(LineList, LoadingAMissingFileOrAFolderNamesIt) {
    TempFolder dir;
    for (const auto& file : {dir.path / "fehlt.txt", dir.path}) {
        try {
            LineList::Load(file);
            FAIL() << file;
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos) << e.what();
        }
    }
}

TEST(Trim, RemovesBlanksAndControlBytesOnBothSidesOnly) {
    struct Case {
        std::string_view in, out;
    };
    for (const Case& c : std::initializer_list<Case>{{"  <a> x </a>\t\r", "<a> x </a>"},
                                                     {"\t\t", ""},
                                                     {"", ""},
                                                     {"\xA0x\xA0", "\xA0x\xA0"}}) // NBSP is a letter here
        EXPECT_EQ(platform::Trim(c.in), c.out) << c.in;
}
