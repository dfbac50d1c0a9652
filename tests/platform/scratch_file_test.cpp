/*
 * Writes bytes to a temporary file and reads them back by offset, checking the bounds, the choice
 * of folder and the error text. Writes append whatever was read before, and reads may start
 * anywhere but must end within what was written. A second path given at construction is the file
 * that error messages name.
 */
#include "platform/scratch_file.h"

#include "platform/errors.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

TEST(ScratchFile, ReadsBackWhatWasWrittenAtAnyOffsetAndWritesOnAfter) {
    const testing_support::ScratchDir scratch;
    ScratchFile file(scratch.Path());
    file.Write("0123456789");
    char read[4] = {};
    file.Read(3, read, 4);
    EXPECT_EQ(std::string(read, 4), "3456");
    file.Write("abc"); // after a read, still at the end
    EXPECT_EQ(file.Size(), 13);
    char tail[5] = {};
    // Offset 8 takes the last two bytes of the first write and all three of the second, so the
    // read crosses the seam between them.
    file.Read(8, tail, 5);
    EXPECT_EQ(std::string(tail, 5), "89abc");
}

TEST(ScratchFile, RefusesToReadPastWhatWasWritten) {
    const testing_support::ScratchDir scratch;
    ScratchFile file(scratch.Path());
    file.Write("kurz");
    char read[8] = {};
    // 2 + 3 is 5, one past the 4 bytes written. The buffer has room for 8, so only the file's size
    // can be the reason to refuse.
    EXPECT_THROW(file.Read(2, read, 3), FileError);
    EXPECT_THROW(file.Read(-1, read, 1), FileError);
}

TEST(ScratchFile, AFolderThatCannotHoldItGivesTheTemporaryFolder) {
    const testing_support::ScratchDir scratch;
    ScratchFile file(scratch.Path() / "fehlt");
    file.Write("x");
    EXPECT_EQ(file.Size(), 1);
}

#ifdef __unix__
// The installer hears of the file the bytes were for and of what stopped them, as when that
// file itself could not be written.
TEST(ScratchFile, AFailedWriteNamesTheFileItIsForAndTheCause) {
    const testing_support::ScratchDir scratch;
    ScratchFile file(scratch.Path(), scratch.Path() / "anlage.pdf");
    // The limit is set after the scratch file is made, so it is the 8192-byte write that runs into
    // the 4096 bytes allowed.
    const testing_support::FileSizeLimit limit(4096);
    try {
        file.Write(std::string(8192, 'x'));
        FAIL() << "no error";
    } catch (const FileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("anlage.pdf"), std::string::npos) << message;
        EXPECT_NE(message.find("Datei zu groß"), std::string::npos) << message;
    }
}
#endif

#ifndef _WIN32
TEST(ScratchFile, LeavesNoNameInItsFolder) {
    const testing_support::ScratchDir scratch;
    ScratchFile file(scratch.Path());
    file.Write("unsichtbar");
    // Asked while the file is still open and in use, not after it is gone.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}
#endif

} // namespace
} // namespace platform
