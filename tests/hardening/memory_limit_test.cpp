// A run that has less memory than it would like (a bound on its address space, `ulimit -v`) ends
// either with its document or with the run's message that memory ran out, exit 1 and nothing
// written; never by a signal.
#include "hardening_support.h"
#include "tests/support/sanitizer_build.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>

namespace {

using namespace hardening;

struct Outcome {
    bool signalled = false;
    int exitCode = -1;
    std::string errors;
};

Outcome CliWithAddressSpace(size_t megabytes, const fs::path& output) {
    QProcess process;
    process.setChildProcessModifier([megabytes] {
        const rlim_t bytes = rlim_t(megabytes) << 20;
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    });
    process.start(VELMORA_CLI, {QString::fromStdString(kBeispielanlage.string()), "-o",
                                QString::fromStdString(output.string()), "--quiet"});
    Outcome outcome;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        outcome.signalled = true;
        outcome.errors = "hung";
        return outcome;
    }
    outcome.signalled = process.exitStatus() != QProcess::NormalExit;
    outcome.exitCode = process.exitCode();
    outcome.errors = process.readAllStandardError().toStdString();
    return outcome;
}

TEST(MemoryLimit, TheRunEndsWithItsDocumentOrItsMessageNeverBySignal) {
    if (testing_support::kSanitizerBuild)
        GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a bound of the address space";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path output = fs::path(dir.path().toStdString()) / "anlage.pdf";
    // Each bound a few times: where the run dies depends on which thread asks for memory first.
    for (size_t megabytes : {100, 140, 180, 220}) {
        for (int run = 0; run < 3; ++run) {
            fs::remove(output);
            const Outcome outcome = CliWithAddressSpace(megabytes, output);
            ASSERT_FALSE(outcome.signalled) << megabytes << " MB: " << outcome.errors;
            ASSERT_TRUE(outcome.exitCode == 0 || outcome.exitCode == 1)
                << megabytes << " MB, exit " << outcome.exitCode << ": " << outcome.errors;
            if (outcome.exitCode == 0) {
                EXPECT_TRUE(fs::exists(output)) << megabytes << " MB";
            } else {
                EXPECT_NE(outcome.errors.find("Fehler bei der PDF-Erstellung!"), std::string::npos)
                    << outcome.errors;
                EXPECT_NE(outcome.errors.find("Nicht genug Arbeitsspeicher"), std::string::npos)
                    << outcome.errors;
                EXPECT_EQ(Entries(output.parent_path()), std::vector<std::string>{}) << megabytes << " MB";
            }
        }
    }
}

} // namespace
