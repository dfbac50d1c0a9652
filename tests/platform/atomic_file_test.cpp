#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch.Path();
        target = dir / "Anlage.pdf";
    }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every file of the folder: a left-over temporary file shows up here.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testing_support::ScratchDir scratch;
    fs::path dir, target;
};

} // namespace

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOne) {
    platform::WriteFileAtomically(target, "erste");
    EXPECT_EQ(Read(target), "erste");
    platform::WriteFileAtomically(target, std::string("zweite\0\xFF", 8));
    EXPECT_EQ(Read(target), std::string("zweite\0\xFF", 8));
    EXPECT_EQ(Files(), std::vector<std::string>{"Anlage.pdf"});
}

TEST_F(AtomicFileTest, WithoutCommitTheOldFileStaysAndNoTemporaryFileRemains) {
    platform::WriteFileAtomically(target, "alt");
    {
        platform::AtomicFile file(target);
        file.Write("halb geschrieben");
    }
    EXPECT_EQ(Read(target), "alt");
    EXPECT_EQ(Files(), std::vector<std::string>{"Anlage.pdf"});
}

TEST_F(AtomicFileTest, AFolderThatDoesNotExistIsReportedWithThePath) {
    try {
        platform::WriteFileAtomically(dir / "fehlt" / "x.pdf", "x");
        FAIL();
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.File(), dir / "fehlt" / "x.pdf");
    }
    EXPECT_TRUE(Files().empty());
}

#ifdef __unix__
// A file size limit makes the writes fail as a full disk does.
TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldFileUntouchedAndNoTemporaryFile) {
    platform::WriteFileAtomically(target, "alt");
    bool thrown = false;
    try {
        testing_support::FileSizeLimit limit;
        platform::AtomicFile file(target);
        const std::string block(1 << 20, 'x');
        file.Write(block);
        file.Commit();
    } catch (const platform::FileError& e) {
        thrown = true;
        EXPECT_EQ(e.File(), target);
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(Read(target), "alt");
    EXPECT_EQ(Files(), std::vector<std::string>{"Anlage.pdf"});
}
#endif
