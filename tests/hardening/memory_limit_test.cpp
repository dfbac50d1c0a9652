// A run that has less memory than it would like (a bound on its address space, `ulimit -v`) ends
// either with its document or with the run's message that memory ran out, exit 1 and nothing
// written; never by a signal.
#include "hardening_support.h"
#include "tests/support/sanitizer_build.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

namespace {

using namespace hardening;

TEST(MemoryLimit, TheRunEndsWithItsDocumentOrItsMessageNeverBySignal) {
    if (testing_support::kSanitizerBuild)
        GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a bound of the address space";
    testing_support::ScratchDir dir;
    const fs::path output = dir.Path() / "ausgabe" / "anlage.pdf";
    fs::create_directories(output.parent_path());
    const fs::path errors = dir.Path() / "fehler.txt";
    // Each bound a few times: where the run dies depends on which thread asks for memory first.
    for (size_t megabytes : {100, 140, 180, 220}) {
        for (int run = 0; run < 3; ++run) {
            fs::remove(output);
            const int status = WaitFor(
                StartProgram(VELMORA_CLI,
                             {.arguments = {kBeispielanlage.string(), "-o", output.string(), "--quiet"},
                              .errors = errors,
                              .addressSpace = std::uint64_t(megabytes) << 20}),
                std::chrono::minutes(2));
            ASSERT_FALSE(WIFSIGNALED(status))
                << megabytes << " MB, signal " << WTERMSIG(status) << ": " << Bytes(errors);
            const int exitCode = ExitCode(status);
            ASSERT_TRUE(exitCode == 0 || exitCode == 1)
                << megabytes << " MB, exit " << exitCode << ": " << Bytes(errors);
            if (exitCode == 0) {
                EXPECT_TRUE(fs::exists(output)) << megabytes << " MB";
            } else {
                const std::string told = Bytes(errors);
                EXPECT_NE(told.find("Fehler bei der PDF-Erstellung!"), std::string::npos) << told;
                EXPECT_NE(told.find("Nicht genug Arbeitsspeicher"), std::string::npos) << told;
                EXPECT_EQ(Entries(output.parent_path()), std::vector<std::string>{}) << megabytes << " MB";
            }
        }
    }
}

// A good export too big for the memory left, the current one or the earlier one: the run cannot
// be made (exit 1), and the message says memory ran out rather than blaming the file.
TEST(MemoryLimit, AnExportTooBigForTheMemoryLeftIsNoUnreadableFile) {
    if (testing_support::kSanitizerBuild)
        GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a bound of the address space";
    testing_support::ScratchDir dir;
    // Kleinanlage with ten million empty elements before its last line: some 60 MB of file, whose
    // bytes and ten million line offsets take more than the bound leaves beside the program.
    std::string text = Bytes(kKleinanlage);
    const size_t last = text.rfind('<');
    std::string filler;
    filler.reserve(size_t(60) << 20);
    for (int i = 0; i < 10'000'000; ++i)
        filler += "<a/>\r\n";
    text.insert(last, filler);
    const fs::path big = dir.Path() / "gross.xml";
    Write(big, text);
    const fs::path output = dir.Path() / "ausgabe" / "anlage.pdf";
    fs::create_directories(output.parent_path());
    const fs::path errors = dir.Path() / "fehler.txt";
    const std::vector<std::string> cases[] = {
        {big.string(), "-o", output.string()},
        {kKleinanlage.string(), "--compare", big.string(), "-o", output.string()},
    };
    for (const auto& arguments : cases) {
        const int status =
            WaitFor(StartProgram(VELMORA_CLI,
                                 {.arguments = arguments, .errors = errors, .addressSpace = 150ull << 20}),
                    std::chrono::minutes(2));
        const std::string told = Bytes(errors);
        EXPECT_EQ(ExitCode(status), 1) << arguments[1] << ": " << told;
        EXPECT_NE(told.find("Nicht genug Arbeitsspeicher, um " + big.string() + " zu lesen"),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find("nicht lesbar"), std::string::npos) << told;
        EXPECT_EQ(Entries(output.parent_path()), std::vector<std::string>{});
    }
}

} // namespace
