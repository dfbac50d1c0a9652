// The user's data folder beside an installed program folder: when it is used, what is copied
// into it and when, and the order in which data files are looked up.
#include "platform/data_files.h"
#include "platform/data_folders.h"
#include "platform/errors.h"
#include "platform/line_list.h"
#include "platform/user_data_folder.h"
#include "tests/support/file_bytes.h"
#include "tests/support/installed_folders.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using testing_support::Bytes;

namespace {

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Sorted names below a folder, "/" between the parts, for comparing whole trees.
std::vector<std::string> Tree(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// A program folder as installed: the shipped data and, around it, the user's profile with its
// data home (XDG_DATA_HOME, %APPDATA%) still empty.
class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        Write(program / "LSN" / "namen.kon", "Melder:Melder.dat\r\n");
        Write(program / "LSN" / "Melder.dat", "Melder.bmp\r\n");
        Write(program / "LSN" / "hires" / "Melder.bmp", "BM");
        Write(program / "Velm" / "Logo1.txt", "Anlagendokumentation\r\nBrandmeldeanlage\r\n");
        Write(program / "Module" / "ModLSN0300.txt", "LSN 300\r\n");
        Write(program / "posi.ini", "10,20\r\n");
        fs::create_directories(home);
    }

    // Read-only through and through, files too, as a package or an installer for all users
    // leaves it; false where the system lets this user write into it all the same.
    bool ProtectProgramFolder() {
        for (const auto& entry : fs::recursive_directory_iterator(program))
            if (entry.is_regular_file()) fs::permissions(entry.path(), fs::perms::owner_read);
        readOnly.emplace(program);
        return !readOnly->Writable();
    }
    fs::path User() const { return platform::UserDataFolder(); }

    testing_support::ScratchDir scratch;
    fs::path program = scratch.Path() / "Programme" / "Velmora";
    fs::path home = scratch.Path() / "Profil";
    testing_support::UserDataHome dataHome{home};
    std::optional<testing_support::ReadOnlyFolder> readOnly;
};

TEST_F(Installed, TheUsersDataFolderIsNamedForTheProgramInTheSystemsDataHome) {
    EXPECT_EQ(User().parent_path(), home);
#ifdef _WIN32
    EXPECT_EQ(User().filename(), fs::path("Velmora"));
#else
    EXPECT_EQ(User().filename(), fs::path("velmora"));
    // A data home that is not absolute is none; the profile's default stands in.
    const QByteArray profile = qgetenv("HOME");
    qputenv("XDG_DATA_HOME", "daten");
    qputenv("HOME", QByteArray::fromStdString((scratch.Path() / "Heim").string()));
    EXPECT_EQ(User(), scratch.Path() / "Heim" / ".local" / "share" / "velmora");
    qputenv("HOME", profile);
#endif
}

// Unpacked where the user may write: the folder is its own data folder, and nothing is made
// in the profile, as before there was a data folder of the user's own.
TEST_F(Installed, APortableProgramFolderKeepsItsDataAndMakesNothingElsewhere) {
    ASSERT_TRUE(platform::ProgramFolderWritable(program));
    const platform::DataFolders folders = platform::PrepareDataFolders(program);
    EXPECT_EQ(folders, platform::DataFolders(program));
    EXPECT_EQ(folders.Written(), program);
    EXPECT_TRUE(fs::is_empty(home));
    EXPECT_EQ(platform::DataFileToWrite(folders, "Velm\\Logo1.txt"), program / "Velm" / "Logo1.txt");
}

TEST_F(Installed, AProgramFolderWithoutAnyWriteBitIsReadOnlyForEveryUser) {
    if (!ProtectProgramFolder()) GTEST_SKIP() << "this system lets the folder be written into";
    EXPECT_FALSE(platform::ProgramFolderWritable(program));
    EXPECT_FALSE(platform::ProgramFolderWritable(program / "fehlt"));
    EXPECT_TRUE(platform::ProgramFolderWritable(home));
}

// The first start copies the shipped layouts, names table and options; the rest is read where
// it was installed.
TEST_F(Installed, TheFirstStartCopiesTheShippedLsnAndVelmFoldersIntoTheUsersFolder) {
    if (!ProtectProgramFolder()) GTEST_SKIP() << "this system lets the folder be written into";
    const platform::DataFolders folders = platform::PrepareDataFolders(program);
    ASSERT_EQ(folders, platform::DataFolders(program, User()));
    EXPECT_EQ(folders.Written(), User());
    EXPECT_EQ(Tree(User()),
              (std::vector<std::string>{"LSN", "LSN/Melder.dat", "LSN/hires", "LSN/hires/Melder.bmp",
                                        "LSN/namen.kon", "Projekte", "Velm", "Velm/Logo1.txt"}));
    EXPECT_EQ(Bytes(User() / "LSN" / "namen.kon"), "Melder:Melder.dat\r\n");
    EXPECT_EQ(Bytes(User() / "LSN" / "hires" / "Melder.bmp"), "BM");
    // The copies are the user's to edit, whatever the shipped files' modes were.
    platform::LineList({"Melder:Eigen.dat"}).Save(platform::DataFileToWrite(folders, "LSN\\namen.kon"));
    platform::LineList({"Eigen"}).Save(platform::DataFileToWrite(folders, "LSN\\Eigen.dat"));
    platform::LineList({"#KDaten"}).Save(platform::DataFileToWrite(folders, "Projekte\\Anlage.velm"));
    EXPECT_EQ(Bytes(User() / "LSN" / "namen.kon"), "Melder:Eigen.dat\r\n");
    EXPECT_EQ(Bytes(program / "LSN" / "namen.kon"), "Melder:Melder.dat\r\n");
    EXPECT_TRUE(fs::exists(User() / "LSN" / "Eigen.dat"));
    EXPECT_TRUE(fs::exists(User() / "Projekte" / "Anlage.velm"));
}

// What the user has is theirs: a later start copies nothing over it, not even what the user
// deleted, and a folder of another case counts as the one shipped.
TEST_F(Installed, ALaterStartLeavesTheUsersFoldersAsTheyAre) {
    if (!ProtectProgramFolder()) GTEST_SKIP() << "this system lets the folder be written into";
    platform::PrepareDataFolders(program);
    Write(User() / "LSN" / "namen.kon", "Melder:Eigen.dat\r\n");
    fs::remove(User() / "LSN" / "Melder.dat");
    fs::remove_all(User() / "Velm");
    Write(User() / "velm" / "Logo1.txt", "Eigene Zeile\r\n");
    const std::vector<std::string> before = Tree(User());
    platform::PrepareDataFolders(program);
    EXPECT_EQ(Tree(User()), before);
    EXPECT_EQ(Bytes(User() / "LSN" / "namen.kon"), "Melder:Eigen.dat\r\n");
    EXPECT_EQ(Bytes(User() / "velm" / "Logo1.txt"), "Eigene Zeile\r\n");
}

// Only the programs that write make the folder; velmora-cli reads where it is, or the shipped data.
TEST_F(Installed, LookingTheFoldersUpMakesNothing) {
    if (!ProtectProgramFolder()) GTEST_SKIP() << "this system lets the folder be written into";
    EXPECT_EQ(platform::DataFoldersOf(program), platform::DataFolders(program, User()));
    EXPECT_TRUE(fs::is_empty(home));
    EXPECT_EQ(platform::FindDataFile(platform::DataFoldersOf(program), "LSN\\namen.kon"),
              program / "LSN" / "namen.kon");
}

// A data file is looked for in the user's folder first, then in the program folder; a save goes
// into the user's folder, also for a file that only the program folder has.
TEST_F(Installed, TheUsersFolderIsLookedInFirstAndWrittenInto) {
    const fs::path user = home / "velmora";
    Write(user / "LSN" / "namen.kon", "Melder:Eigen.dat\r\n");
    Write(user / "Velm" / "Logo1.txt", "Eigene Zeile\r\n");
    const platform::DataFolders folders(program, user);
    struct Case {
        const char* stored;
        fs::path found;   // FindDataFile / DataFilePath
        fs::path written; // DataFileToWrite
    };
    for (const Case& c : std::vector<Case>{
             {"LSN\\namen.kon", user / "LSN" / "namen.kon", user / "LSN" / "namen.kon"},
             {"LSN\\Melder.dat", program / "LSN" / "Melder.dat", user / "LSN" / "Melder.dat"},
             {"Module\\ModLSN0300.txt", program / "Module" / "ModLSN0300.txt",
              user / "Module" / "ModLSN0300.txt"},
             {"posi.ini", program / "posi.ini", user / "posi.ini"},
             // Missing everywhere: named below the folder that has more of its way, the user's on a tie.
             {"LSN\\Neu.dat", user / "LSN" / "Neu.dat", user / "LSN" / "Neu.dat"},
             {"Module\\Neu.txt", program / "Module" / "Neu.txt", user / "Module" / "Neu.txt"},
             {"Velmora.lock", user / "Velmora.lock", user / "Velmora.lock"},
         }) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(platform::DataFilePath(folders, c.stored), c.found);
        EXPECT_EQ(platform::DataFileToWrite(folders, c.stored), c.written);
    }
    EXPECT_EQ(Bytes(platform::RequireDataFile(folders, "Velm\\Logo1.txt")), "Eigene Zeile\r\n");
    try {
        platform::RequireDataFile(folders, "Module\\Neu.txt");
        ADD_FAILURE() << "no error";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.File(), program / "Module" / "Neu.txt");
    }
}

} // namespace
