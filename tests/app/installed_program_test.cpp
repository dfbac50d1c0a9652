// Velmora installed where the user may not write: what the window saves goes into the user's
// data folder, is read back from there, and the program folder stays as it was installed.
#include "generator/app/program_start.h"
#include "platform/data_folders.h"
#include "platform/line_list.h"
#include "tests/support/file_bytes.h"
#include "tests/support/installed_folders.h"
#include "window_controls.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>

using namespace velmora_test;

namespace {

// Every name below a folder with its bytes: what a look at the folder would find changed.
std::vector<std::pair<std::string, std::string>> Contents(const fs::path& folder) {
    // Paths are taken relative to the folder. A directory is listed with empty content, so a newly
    // created empty folder shows up as a difference too.
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        contents.emplace_back(entry.path().lexically_relative(folder).generic_string(),
                              entry.is_regular_file() ? testing_support::Bytes(entry.path()) : std::string());
    // The order in which a directory is iterated is not specified, so two looks at the same folder
    // are comparable only when sorted.
    std::sort(contents.begin(), contents.end());
    return contents;
}

TEST(InstalledProgram, CoverDataOptionsAndAdditionsAreKeptInTheUsersDataFolder) {
    ProgramFolder folder;
    const testing_support::ScratchDir profile;
    // Must be in place before PrepareDataFolders asks for the user's folder.
    const testing_support::UserDataHome home(profile.Path());
    const fs::path exportFile = folder.Export("Anlage.xml");
    // Taken after the last preparation and before the folder is locked, as the state to compare
    // with at the end.
    const auto installed = Contents(folder.Root());
    const testing_support::ReadOnlyFolder readOnly(folder.Root());
    if (readOnly.Writable()) GTEST_SKIP() << "this system lets the folder be written into";

    const platform::DataFolders folders = platform::PrepareDataFolders(folder.Root());
    const fs::path user = folders.User();
    // Stops the test before the window saves anything if the user's folder is not below the
    // scratch profile.
    ASSERT_EQ(user.parent_path(), profile.Path());
    {
        auto script = std::make_shared<Script>();
        ScriptedDialogs dialogs(script);
        // The lock file has to go into the user's folder as well, since the program folder cannot
        // be written.
        const auto lock = app::ClaimProgramFolder(folders, dialogs);
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(lock->isLocked());
        EXPECT_TRUE(fs::exists(user / app::kLockFileName));

        WindowUnderTest w(folders);
        ASSERT_TRUE(w.window->OpenExport(ToQString(exportFile)));
        KundeEdit(*w.window).setText(QStringLiteral("Klinikum"));
        SaveCoverAction(*w.window).trigger();
        Ueberschrift1Edit(*w.window).setText(QStringLiteral("Eigene Überschrift"));
        w.window->SaveOptions();
        // Ticked after SaveOptions, so its line in Optionen.ini must come from the box itself.
        w.window->findChild<QCheckBox*>(QStringLiteral("ZusatzMelderliste"))->setChecked(true);
        EXPECT_TRUE(w.script->Messages.empty()) << w.script->Messages.at(0).Detail.toStdString();
    }
    EXPECT_EQ(platform::LineList::Load(user / "Projekte" / "Anlage.velm")[1], "Klinikum");
    // DC is the Ü in Windows-1252. The literal is split because the b that follows is a hex digit
    // and would be read as part of the escape.
    EXPECT_EQ(platform::LineList::Load(user / "Velm" / "Logo1.txt")[0], "Eigene \xDC"
                                                                        "berschrift");
    EXPECT_TRUE(fs::exists(user / "Velm" / "Logo1.bmp"));
    EXPECT_EQ(platform::LineList::Load(user / "Velm" / "Optionen.ini")[1], "Melderliste=1");
    EXPECT_EQ(Contents(folder.Root()), installed);

    // The first window is gone by now, so what this one shows was read from disk. The heading and
    // the check box are there at once, the customer only after its export is opened.
    WindowUnderTest again(folders);
    EXPECT_EQ(Ueberschrift1Edit(*again.window).text(), QStringLiteral("Eigene Überschrift"));
    EXPECT_TRUE(again.window->findChild<QCheckBox*>(QStringLiteral("ZusatzMelderliste"))->isChecked());
    ASSERT_TRUE(again.window->OpenExport(ToQString(exportFile)));
    EXPECT_EQ(KundeEdit(*again.window).text(), QStringLiteral("Klinikum"));
    EXPECT_TRUE(again.script->Messages.empty());
}

} // namespace
