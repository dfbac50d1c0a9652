/*
 * Runs the real open-in-viewer call against small shell scripts that stand in for the desktop's
 * opener. The fixture puts a folder of its own at the front of PATH, Opener writes an xdg-open
 * script there, and OpenInViewer then reports success or a cause. PATH belongs to the whole
 * process, so each test has to put it back.
 */
#include "platform/viewer.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <fstream>

namespace fs = std::filesystem;

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// The desktop's opener is found on PATH; each case puts one of its own first, so the verdict the
// opener gives is the one under test.
class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static because QCoreApplication keeps references to them and is created once for all
        // tests of the fixture.
        static int argc = 1;
        static char name[] = "viewer_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv); // lives to the end
        bin = dir.Path() / "bin";
        fs::create_directories(bin);
        savedPath = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + savedPath);
        // Blanks, a semicolon and $( ) would be split or run if the name passed through a shell
        // unquoted. The first script exits with 9 unless the name arrives whole as its first
        // argument.
        document = dir.Path() / "Doku mit Leerzeichen; und $(Zeichen).pdf";
        std::ofstream(document) << "%PDF-1.4\n";
    }
    void TearDown() override { qputenv("PATH", savedPath); }
    void Opener(const std::string& script) {
        const fs::path file = bin / "xdg-open";
        std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
        // Without the execute permission the script could not be started. The stream is a
        // temporary, so the script is already written and closed here.
        fs::permissions(file, fs::perms::owner_all);
    }
    testing_support::ScratchDir dir;
    fs::path bin, document;
    QByteArray savedPath;
};

TEST_F(ViewerTest, TheOpenersVerdictIsReportedWithWhatItSaid) {
    struct Case {
        const char* name;
        std::string script; // empty: no opener on PATH ahead of the system's
        bool ok;
        const char* inCause;
    };
    const Case cases[] = {
        {"opener hands the file on", "[ -f \"$1\" ] || exit 9\nexit 0", true, ""},
        {"opener finds no viewer", "echo 'xdg-open: no method available for opening' >&2\nexit 3", false,
         "no method available"},
        {"opener runs the viewer itself and stays", "sleep 5", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Opener(c.script);
        const auto outcome = platform::OpenInViewer(document);
        EXPECT_EQ(outcome.Ok, c.ok) << outcome.Cause;
        // An empty inCause is found at position 0 in any string, so the successful cases pass this
        // check whatever the cause says.
        EXPECT_NE(outcome.Cause.find(c.inCause), std::string::npos) << outcome.Cause;
        if (!c.ok) {
            EXPECT_NE(outcome.Cause.find("Status 3"), std::string::npos) << outcome.Cause;
        }
    }
}

TEST_F(ViewerTest, AnOpenerThatCannotStartIsAFailureNamingIt) {
    // Opener is not called here, and the scratch folder is new for each test, so bin is empty;
    // TearDown restores the full PATH.
    qputenv("PATH", QByteArray::fromStdString(bin.string())); // no xdg-open anywhere
    const auto outcome = platform::OpenInViewer(document);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_NE(outcome.Cause.find("xdg-open"), std::string::npos) << outcome.Cause;
}
#endif

} // namespace
