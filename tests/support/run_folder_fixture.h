#pragma once
// A test of whole runs: a fresh program folder written in code and an empty output folder,
// both in a scratch folder of the test's own.
#include "tests/support/run_program_folder.h"
#include "tests/support/run_test_support.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace testing_run {

class RunFolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        programDir = WriteProgramFolder(Path(dir) / "programm");
        out = Path(dir) / "out";
        fs::create_directories(out);
    }
    QTemporaryDir dir;
    fs::path programDir;
    fs::path out;
};

} // namespace testing_run
