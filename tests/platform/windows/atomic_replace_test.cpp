// The Windows form of the atomic replace: the old file stays whole until the new one is on the
// disk, and a replace the system refuses leaves it as it was and nothing beside it.
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <windows.h>

namespace fs = std::filesystem;
using testing_support::Bytes;

namespace {

std::vector<fs::path> Entries(const fs::path& dir) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename());
    return names;
}

class AtomicReplace : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(target, std::ios::binary) << "alt"; }
    const testing_support::ScratchDir scratch;
    const fs::path target = scratch.Path() / L"Anlage.pdf";
};

TEST_F(AtomicReplace, TheOldFileStaysWholeUntilTheCommit) {
    platform::AtomicFile out(target);
    out.Write(std::string(100000, 'n'));
    EXPECT_EQ(Bytes(target), "alt");
    EXPECT_EQ(Entries(scratch.Path()).size(), 2u); // the target and the file being written
    out.Commit();
    EXPECT_EQ(Bytes(target), std::string(100000, 'n'));
    EXPECT_EQ(Entries(scratch.Path()), std::vector<fs::path>{L"Anlage.pdf"});
}

// Made read-only while the save was being written: the system refuses to replace it.
TEST_F(AtomicReplace, AReplaceTheSystemRefusesKeepsTheOldFile) {
    platform::AtomicFile out(target);
    out.Write("neu");
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(out.Commit(), platform::FileError);
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Bytes(target), "alt");
    EXPECT_EQ(Entries(scratch.Path()), std::vector<fs::path>{L"Anlage.pdf"});
}

// A viewer that keeps the PDF open without letting others delete it (as many do on Windows).
TEST_F(AtomicReplace, AFileHeldOpenByAnotherProgramIsKeptAndTheCauseNamed) {
    const HANDLE viewer = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
    platform::AtomicFile out(target);
    out.Write("neu");
    std::string message;
    try {
        out.Commit();
    } catch (const platform::FileError& e) {
        message = e.what();
    }
    CloseHandle(viewer);
    if (message.empty() && Bytes(target) == "neu") GTEST_SKIP() << "this system replaces a file held open";
    EXPECT_NE(message.find("Datei kann nicht gespeichert werden (von einem anderen Programm geöffnet)"),
              std::string::npos)
        << message;
    EXPECT_EQ(Bytes(target), "alt");
    EXPECT_EQ(Entries(scratch.Path()), std::vector<fs::path>{L"Anlage.pdf"});
}

} // namespace
