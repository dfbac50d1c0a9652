// Names as the system gives them: on Unix a name is bytes, and one that is no UTF-8 (Latin-1,
// from a folder unpacked from an old Windows archive) is a name like any other, for the export,
// the output, the program folder and the files in its data folders.
#include "hardening_support.h"

#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace hardening;

TEST(NonUtf8Names, WorkLikeAnyOtherName) {
    setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing_support::ScratchDir dir;
    // Below the scratch folder, names in Latin-1 on purpose: no UTF-8.
    const fs::path root = dir.Path() / "Ger\xE4te";
    const fs::path programDir = testing_support::CopyShippedProgramFolder(root / "Pr\xF6gramm" / "programm");
    // A stray file with such a name in every folder the run looks into: none may stop a lookup
    // there, and an element picture that is missing still falls back to the unknown one.
    for (const char* folder : {"LSN", "Bilder", "Module", "Velm", "Projekte"})
        Write(programDir / folder / "\xC4rger.bmp", "x");
    fs::remove(programDir / "LSN" / "MelderO.bmp");
    const fs::path exportFile = root / "Anl\xFCge.xml";
    fs::copy_file(kBeispielanlage, exportFile);
    const fs::path cli = programDir / "velmora-cli";
    fs::copy_file(VELMORA_CLI, cli);
    const fs::path errors = dir.Path() / "fehler.txt";

    const struct Case {
        const char* what;
        fs::path program;
        std::vector<std::string> arguments;
        fs::path written;
    } cases[] = {
        {"-o with such a name",
         VELMORA_CLI,
         {exportFile.native(), "-o", (root / "Doku \xE4.pdf").native(), "--program-dir", programDir.native()},
         root / "Doku \xE4.pdf"},
        {"the default name beside the export",
         VELMORA_CLI,
         {exportFile.native(), "--program-dir", programDir.native()},
         root / "Anl\xFCge.pdf"},
        {"the program's own folder",
         cli,
         {exportFile.native(), "-o", (root / "eigen.pdf").native()},
         root / "eigen.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ExitCode(RunProgram(c.program, {.arguments = c.arguments, .errors = errors})), 0)
            << Bytes(errors);
        EXPECT_EQ(Bytes(c.written).substr(0, 5), "%PDF-");
        EXPECT_GT(Bytes(c.written).size(), 100000u);
    }
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"Anl\xFC"
                                                       "ge.pdf",
                                                       "Anl\xFC"
                                                       "ge.xml",
                                                       "Doku \xE4.pdf", "Pr\xF6gramm", "eigen.pdf"}));
}

} // namespace
