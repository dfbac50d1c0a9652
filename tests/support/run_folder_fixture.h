#pragma once
// A test of whole runs: a fresh program folder written in code and an empty output folder,
// both in a scratch folder of the test's own.
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

namespace testing_run {

class RunFolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    void SetUp() override {
        programDir = testing_support::WriteProgramFolder(dir.Path() / "programm");
        out = dir.Path() / "out";
        std::filesystem::create_directories(out);
    }
    testing_support::ScratchDir dir;
    std::filesystem::path programDir;
    std::filesystem::path out;
};

} // namespace testing_run
