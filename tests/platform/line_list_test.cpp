/*
 * Checks LineList, which splits text into lines at any kind of line end and writes each line back
 * with CR LF, and the helpers Trim and Joined. Lines hold Windows-1252 bytes, so expected values
 * are written with the _cp1252 literal. Loading is tested on plain files, a missing file, a folder
 * and, on Linux, endless, unreadable and piped input.
 */
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "platform/line_list.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#ifdef __linux__
#include <sys/stat.h>
#endif

using namespace platform::literals;
using platform::LineList;

namespace {

// Binary mode keeps the line ends as given. The temporary stream closes at the end of the
// statement, so the file is complete on return and a pipe's reader gets its end of file.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

TEST(LineList, LineEndsOfEveryKindGiveTheSameLines) {
    const std::vector<std::string> expected = {"a", "", "b"};
    // A line end closes the line before it, so texts with and without a final one give the same
    // three lines. In the last text CR LF counts once and the LF after it ends the empty line.
    for (const char* text : {"a\r\n\r\nb\r\n", "a\n\nb\n", "a\r\n\r\nb", "a\n\nb", "a\r\rb\r", "a\r\n\nb"})
        EXPECT_EQ(LineList::FromText(text).Lines(), expected) << text;
}

TEST(LineList, EmptyAndBlankTexts) {
    EXPECT_TRUE(LineList::FromText("").empty());
    // One line end alone is one empty line, whereas an empty text has no line at all.
    EXPECT_EQ(LineList::FromText("\r\n").Lines(), std::vector<std::string>{""});
    EXPECT_EQ(LineList::FromText("x").Lines(), std::vector<std::string>{"x"});
}

TEST(LineList, TextEndsEveryLineWithCrLf) {
    LineList list({"x", "ä"_cp1252});
    EXPECT_EQ(list.Text(), "x\r\nä\r\n"_cp1252);
}

TEST(LineList, LoadsFilesWithAnyLineEndAsTheSameLines) {
    testing_support::ScratchDir dir;
    // The blanks around "zwei" belong to the line: loading does not trim.
    const std::vector<std::string> expected = {"<label>Büro</label>"_cp1252, "", "  zwei  "};
    int i = 0;
    for (const std::string bytes :
         {"<label>Büro</label>\r\n\r\n  zwei  \r\n"_cp1252, "<label>Büro</label>\n\n  zwei  "_cp1252,
          "<label>Büro</label>\r\n\n  zwei  "_cp1252}) {
        auto file = dir.Path() / ("f" + std::to_string(i++) + ".txt");
        WriteBytes(file, bytes);
        EXPECT_EQ(LineList::Load(file).Lines(), expected) << bytes;
    }
}

TEST(LineList, SaveWritesCrLfAndLoadsBackTheSameLines) {
    testing_support::ScratchDir dir;
    const LineList list({"erste", "", "€ ß"_cp1252});
    auto file = dir.Path() / "out.txt";
    list.Save(file);
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "erste\r\n\r\n€ ß\r\n"_cp1252);
    EXPECT_EQ(LineList::Load(file).Lines(), list.Lines());
}

TEST(LineList, LoadingAMissingFileOrAFolderNamesIt) {
    testing_support::ScratchDir dir;
    // On Linux a folder can be opened for reading and only the read fails, so checking the opening
    // alone would let the second case pass as an empty file.
    for (const auto& file : {dir.Path() / "fehlt.txt", dir.Path()}) {
        try {
            LineList::Load(file);
            FAIL() << file;
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.File(), file);
            EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos) << e.what();
        }
    }
}

#ifdef __linux__
// What is read is counted while reading, so a file without end (a link to /dev/zero) is refused
// at the bound instead of growing until memory runs out; a pipe has no size and still reads, and
// a read error is no end of file.
TEST(LineList, ReadingIsBoundedAndAReadErrorIsNoEndOfFile) {
    testing_support::ScratchDir dir;
    const std::filesystem::path zero = dir.Path() / "z.xml";
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::filesystem::path exact = dir.Path() / "genau.txt";
    // 4000 bytes, the line end and 95 more make 4096. A limit of 4096 therefore just loads the
    // file and 4095 refuses it: the bound itself is still allowed.
    WriteBytes(exact, std::string(4000, 'a') + "\n" + std::string(95, 'b'));
    const std::filesystem::path unreadable = dir.Path() / "mem.txt";
    // Opening this succeeds, but reading from its start fails because nothing is mapped at address
    // 0.
    std::filesystem::create_symlink("/proc/self/mem", unreadable);
    const struct Case {
        std::filesystem::path file;
        std::uint64_t limit;
        // The limit is shown in whole megabytes, rounded down: 1 << 20 gives 1 and 4095 gives 0.
        std::string message; // empty: loads
    } cases[] = {
        {zero, 1 << 20, "Datei ist größer als 1 MB: "},
        {exact, 4096, ""},
        {exact, 4095, "Datei ist größer als 0 MB: "},
        {unreadable, LineList::kMaxBytes, "Datei nicht lesbar: "},
    };
    for (const auto& c : cases) {
        try {
            const LineList lines = LineList::Load(c.file, c.limit);
            // Reached only when loading succeeded, so a case that expects a message fails here.
            EXPECT_EQ(c.message, "") << c.file;
            EXPECT_EQ(lines.Count(), 2);
        } catch (const platform::FileError& e) {
            EXPECT_NE(c.message, "") << c.file << ": " << e.what();
            EXPECT_EQ(std::string(e.what()), c.message + c.file.string());
        }
    }
    EXPECT_GE(LineList::kMaxBytes, std::uint64_t(512) << 20) << "far above any real export";

    const std::filesystem::path pipe = dir.Path() / "pipe.xml";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a named pipe blocks until the other end is opened too, so writing and loading need
    // two threads; on one, the first open would wait for ever.
    std::thread writer([&] { WriteBytes(pipe, "<NODE a>\r\n<NODE b>\r\n"); });
    const LineList piped = LineList::Load(pipe);
    writer.join();
    EXPECT_EQ(piped.Lines(), (std::vector<std::string>{"<NODE a>", "<NODE b>"}));
}
#endif

TEST(Trim, RemovesBlanksAndControlBytesOnBothSidesOnly) {
    struct Case {
        std::string_view in, out;
    };
    // As a signed char 0xA0 is negative, so a plain comparison with the blank would wrongly cut it
    // off; the last case guards against that.
    for (const Case& c : std::initializer_list<Case>{{"  <a> x </a>\t\r", "<a> x </a>"},
                                                     {"\t\t", ""},
                                                     {"", ""},
                                                     {"\xA0x\xA0", "\xA0x\xA0"}}) // NBSP is a letter here
        EXPECT_EQ(platform::Trim(c.in), c.out) << c.in;
}

TEST(Joined, PutsTheSeparatorBetweenPartsAfterSomeText) {
    EXPECT_EQ(platform::Joined({}, ", "), "");
    EXPECT_EQ(platform::Joined({"EG"}, ", "), "EG");
    EXPECT_EQ(platform::Joined({"EG", "1. OG", "DG"}, ", "), "EG, 1. OG, DG");
    // The lists' texts: an empty part at the start adds no separator, one further on does.
    EXPECT_EQ(platform::Joined({"", "a", "", "b"}, "; "), "a; ; b");
}
