// Which names lead to one file on Windows: the volume's serial number and the file's index on
// it decide, whatever the case, the separators or the hard link a name takes.
#include "platform/paths.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(FileIdentity, OneFileWhateverNameLeadsToIt) {
    const testing_support::ScratchDir scratch;
    const fs::path dir = scratch.Path();
    const fs::path file = dir / L"Prüfplan.pdf";
    std::ofstream(file, std::ios::binary) << "%PDF";
    fs::create_hard_link(file, dir / L"Verweis.pdf");
    fs::copy_file(file, dir / L"Kopie.pdf");
    fs::create_directories(dir / L"Unter");
    struct Case {
        fs::path other;
        bool same;
    };
    for (const Case& c :
         {Case{dir / L"PRÜFPLAN.PDF", true}, Case{dir / L"Verweis.pdf", true},
          Case{fs::path((dir / L"Prüfplan.pdf").generic_wstring()), true},
          Case{dir / L"Unter" / L".." / L"Prüfplan.pdf", true}, Case{dir / L"Kopie.pdf", false},
          Case{dir / L"fehlt.pdf", false}, Case{dir / L"Unter", false}}) {
        SCOPED_TRACE(c.other.string());
        EXPECT_EQ(platform::SameFile(file, c.other), c.same);
        EXPECT_EQ(platform::SameTarget(file, c.other), c.same);
    }
    // A file that is not there is the same target only by its name.
    EXPECT_TRUE(platform::SameTarget(dir / L"neu.pdf", dir / L"Unter" / L".." / L"neu.pdf"));
    EXPECT_FALSE(platform::SameFile(dir / L"neu.pdf", dir / L"neu.pdf"));
}

} // namespace
