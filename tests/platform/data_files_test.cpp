/*
 * Checks how names stored in Windows style, with backslashes, any case and Windows-1252 letters,
 * are matched to files of a program folder on disk. The fixture builds a small folder tree that
 * the tests then search. FindDataFile answers with the path or nothing, RequireDataFile throws a
 * FileError instead, and DataFilePath gives a path even for a missing file. HelpTopicFile applies
 * the same matching to pages of the help folder.
 */
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform::literals;

namespace fs = std::filesystem;

namespace {

// A program folder as shipped: names in the case they were written on Windows.
class ProgramFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratch.Path() / "programm";
        for (const char* name : {"LSN/Melder.BMP", "LSN/namen.kon", "Module/ModLSN0300.txt", "posi.ini",
                                 "help/Velmora.htm", "Büro/Plan.bmp"}) {
            // Has to come first, as a stream creates the file but no folder. For a folder that
            // already exists the call does nothing.
            fs::create_directories((dir / name).parent_path());
            std::ofstream(dir / name) << name;
        }
        // An empty folder, for the case where a name exists but is no file.
        fs::create_directories(dir / "Leer");
    }
    testing_support::ScratchDir scratch;
    fs::path dir;
};

// One name in a folder that is no UTF-8 (a folder unpacked from an old archive) is passed by:
// whatever the order of the listing, the other files are found and a missing one is missing.
TEST_F(ProgramFolder, ANameThatIsNoUtf8DoesNotStopTheSearch) {
    for (const char* stray : {"LSN/\xE4rger.bmp", "LSN/zz\xFC.dat", "Module/\xC4.txt"})
        std::ofstream(dir / stray) << "x";
    EXPECT_EQ(platform::FindDataFile(dir, "lsn\\melder.bmp"), dir / "LSN" / "Melder.BMP");
    EXPECT_EQ(platform::FindDataFile(dir, "MODULE\\modlsn0300.TXT"), dir / "Module" / "ModLSN0300.txt");
    EXPECT_EQ(platform::FindDataFile(dir, "LSN\\fehlt.bmp"), std::nullopt);
    // A stored name is Windows-1252 and is looked for as UTF-8: the stray file is never it.
    EXPECT_EQ(platform::FindDataFile(dir, "LSN\\\xE4rger.bmp"), std::nullopt);
    // The part that exists takes its case from the disk, lsn becoming LSN; the missing rest keeps
    // the stored spelling.
    EXPECT_EQ(platform::DataFilePath(dir, "lsn\\FEHLT.bmp"), dir / "LSN" / "FEHLT.bmp");
}

} // namespace

TEST_F(ProgramFolder, FindsStoredNamesWhateverTheirCaseAndSeparator) {
    struct Case {
        std::string_view stored;
        const char* onDisk;
    };
    // Leading and doubled separators and a "." part are passed over. The last name shows that case
    // is ignored beyond ASCII too: Ü in Windows-1252 finds ü in UTF-8.
    for (const Case& c : std::initializer_list<Case>{{"LSN\\Melder.BMP", "LSN/Melder.BMP"},
                                                     {"lsn\\melder.bmp", "LSN/Melder.BMP"},
                                                     {"LSN/MELDER.bmp", "LSN/Melder.BMP"},
                                                     {"\\LSN\\\\Namen.KON", "LSN/namen.kon"},
                                                     {".\\POSI.INI", "posi.ini"},
                                                     {"module\\modlsn0300.TXT", "Module/ModLSN0300.txt"},
                                                     {"BÜRO\\plan.BMP"_cp1252, "Büro/Plan.bmp"}}) {
        auto found = platform::FindDataFile(dir, c.stored);
        // Ends the test here on a miss, since the next line reads the value of the optional.
        ASSERT_TRUE(found.has_value()) << c.stored;
        EXPECT_EQ(*found, dir / c.onDisk) << c.stored;
        EXPECT_EQ(platform::RequireDataFile(dir, c.stored), dir / c.onDisk);
    }
}

TEST_F(ProgramFolder, MissingFilesAndNamesLeadingOutsideAreNotFound) {
    fs::create_directories(dir.parent_path() / "velmora_df_outside");
    // The file really exists, so finding nothing below means that the name was refused for leaving
    // the folder, not that its file was missing.
    std::ofstream(dir.parent_path() / "velmora_df_outside" / "secret.txt") << "x";
    // A part that is a file cannot be walked through, as in posi.ini\x. In the sixth and seventh
    // names the colon would mean a drive or a file stream on Windows, although posi.ini itself
    // exists.
    for (std::string_view stored :
         {"LSN\\Fehlt.bmp", "Fehlt\\Melder.BMP", "posi.ini\\x", "..\\velmora_df_outside\\secret.txt",
          "LSN\\..\\..\\velmora_df_outside\\secret.txt", "C:\\posi.ini", "posi.ini:stream"})
        EXPECT_FALSE(platform::FindDataFile(dir, stored).has_value()) << stored;
    fs::remove_all(dir.parent_path() / "velmora_df_outside");
}

TEST_F(ProgramFolder, RequireNamesThePathWhereItLooked) {
    for (std::string_view stored : {"LSN\\Fehlt.bmp", "Leer"}) {
        try {
            platform::RequireDataFile(dir, stored);
            FAIL() << stored;
        } catch (const platform::FileError& e) {
            // Leer is there but is a folder, so it is reported under its own path like a missing
            // file.
            EXPECT_EQ(e.File(), stored == "Leer" ? dir / "Leer" : dir / "LSN" / "Fehlt.bmp");
            EXPECT_NE(std::string(e.what()).find(platform::DisplayPath(e.File())), std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(platform::DataFilePath(dir, "lsn\\fehlt.bmp"), dir / "LSN" / "fehlt.bmp");
}

TEST_F(ProgramFolder, HelpTopicsArePagesOfTheHelpFolder) {
    EXPECT_EQ(platform::HelpTopicFile(dir, "::Velmora.htm"), dir / "help" / "Velmora.htm");
    // Only what follows the "::" names the page; the help file's name before it plays no part.
    EXPECT_EQ(platform::HelpTopicFile(dir, "VelmoraHilfe.chm::velmora.HTM"), dir / "help" / "Velmora.htm");
    EXPECT_FALSE(platform::HelpTopicFile(dir, "::info.htm").has_value());
    EXPECT_FALSE(platform::HelpTopicFile(dir, "::").has_value());
    // From the help folder this leads to a posi.ini that exists, so the result shows that a topic
    // may not leave that folder.
    EXPECT_FALSE(platform::HelpTopicFile(dir, "::..\\posi.ini").has_value());
}
