/*
 * Checks that a save through platform::AtomicFile, or through the one-call WriteFileAtomically,
 * either replaces the target whole or leaves it as it was. Tests prepare a target in the fixture's
 * scratch folder, save or give up, then compare the target's bytes and often the folder's listing.
 * A save takes effect at Commit; an AtomicFile destroyed without it changes nothing. The Unix
 * tests add a write that fails, pipes as targets and a write-protected file.
 */
#include "platform/atomic_file.h"
#include "platform/errors.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch.Path();
        target = dir / "Anlage.pdf";
    }

    // Binary mode keeps line ends and zero bytes as stored. A file that cannot be opened reads as
    // an empty string, so only Files tells a missing target from an empty one.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every file of the folder: a left-over temporary file shows up here.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        // The order of a directory listing is unspecified; sorting makes the comparison with a
        // fixed list dependable.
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
    // The length counts six letters, the zero and the 0xFF. Without it the string would end at the
    // zero and the last two bytes would go untested.
    platform::WriteFileAtomically(target, std::string("zweite\0\xFF", 8));
    EXPECT_EQ(Read(target), std::string("zweite\0\xFF", 8));
    EXPECT_EQ(Files(), std::vector<std::string>{"Anlage.pdf"});
}

TEST_F(AtomicFileTest, WithoutCommitTheOldFileStaysAndNoTemporaryFileRemains) {
    platform::WriteFileAtomically(target, "alt");
    {
        // The inner block ends the object's life before the checks, and that destruction without
        // Commit is what is tested.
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
        // Declared before the file, the limit is destroyed after it, so the temporary file is
        // cleared away with the limit still in force. Both are gone when the handler runs.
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

// A pipe whose reader has gone takes no byte: the save fails naming the cause, and the program
// lives on (SIGPIPE would have ended it without a word).
TEST_F(AtomicFileTest, APipeWithoutReaderFailsWithItsCauseInsteadOfEndingTheProgram) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // This path names the open descriptor, which lets a class that takes only paths write into the
    // pipe.
    const fs::path writeEnd = "/proc/self/fd/" + std::to_string(ends[1]);
    platform::AtomicFile file(writeEnd);
    EXPECT_TRUE(file.Direct());
    ::close(ends[0]);
    // Stands outside the try block because it must not fail yet: the bytes are held until Commit
    // meets the closed pipe.
    file.Write("Knoten;Modul\r\n");
    try {
        file.Commit();
        ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("der Empfänger liest nicht mehr"), std::string::npos)
            << e.what();
    }
    ::close(ends[1]);
}

// A pipe receives every byte, at the commit only: nothing of a save that is given up.
TEST_F(AtomicFileTest, APipeReceivesEveryByteAtTheCommitOnly) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const fs::path writeEnd = "/proc/self/fd/" + std::to_string(ends[1]);
    char block[16];
    {
        platform::AtomicFile given(writeEnd);
        given.Write("verworfen");
    }
    // An empty non-blocking pipe gives -1 only while a write end is open; with ends[1] closed,
    // read would return 0.
    EXPECT_EQ(::read(ends[0], block, sizeof block), -1) << "nothing written";
    platform::AtomicFile file(writeEnd);
    file.Write("ganz");
    EXPECT_EQ(::read(ends[0], block, sizeof block), -1) << "nothing before the commit";
    file.Commit();
    // Exactly 4 also proves that the abandoned 9 bytes never arrived, since the 16-byte block
    // would have taken all 13.
    EXPECT_EQ(::read(ends[0], block, sizeof block), 4);
    EXPECT_EQ(std::string(block, 4), "ganz");
    ::close(ends[0]);
    ::close(ends[1]);
}

// Write protection is in the mode bits: root, whom the system lets write anything, is refused too.
TEST_F(AtomicFileTest, AWriteProtectedFileIsRefusedAndKeepsItsBytes) {
    platform::WriteFileAtomically(target, "alt");
    // The folder stays writable, so a rename over the file would succeed; the refusal has to come
    // from looking at the file's own mode.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    try {
        platform::WriteFileAtomically(target, "neu");
        ADD_FAILURE() << "replaced";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("schreibgeschützt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Read(target), "alt");
    EXPECT_EQ(Files(), std::vector<std::string>{"Anlage.pdf"});
}
#endif
