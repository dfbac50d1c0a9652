// Names beyond the system's 8-bit code page on Windows: the platform layer reaches files through
// the wide calls, so umlauts and letters no code page holds come and go unchanged.
#include "platform/atomic_file.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/line_list.h"
#include "platform/paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_dir.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using namespace platform::literals;

namespace {

TEST(WidePaths, FilesNamedWithUmlautsAndLettersOfNoCodePageAreWrittenReadAndFound) {
    const testing_support::ScratchDir scratch;
    const fs::path folder = scratch.Path() / L"Prüfungen Łódź";
    fs::create_directories(folder / L"LSN");
    for (const fs::path& name : {fs::path(L"Größe Ω €.pdf"), fs::path(L"Ärger.dat")}) {
        SCOPED_TRACE(name.string());
        const fs::path file = folder / name;
        platform::WriteFileAtomically(file, "%PDF");
        EXPECT_EQ(testing_support::Bytes(file), "%PDF");
        platform::LineList({"Zeile"}).Save(folder / L"LSN" / name);
        EXPECT_EQ(platform::LineList::Load(folder / L"LSN" / name).Lines(),
                  std::vector<std::string>{"Zeile"});
    }
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().wstring());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Größe Ω €.pdf", L"LSN", L"Ärger.dat"}));
    // A stored name is Windows-1252 and found whatever its case; the folder's name is no such text.
    const auto found = platform::FindDataFile(folder, "lsn\\ÄRGER.DAT"_cp1252);
    ASSERT_TRUE(found);
    EXPECT_TRUE(platform::SameFile(*found, folder / L"LSN" / L"Ärger.dat"));
    EXPECT_EQ(platform::FromQString(platform::ToQString(folder)), folder);
    EXPECT_EQ(platform::ToQString(folder / L"Größe Ω €.pdf").right(13), QString::fromUtf8("Größe Ω €.pdf"));
}

} // namespace
