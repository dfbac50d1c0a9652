// Where an installed program's user data go on Windows.
#include "platform/user_data_folder.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Without the variable, the system's known folder for roaming application data stands in.
TEST(UserDataFolder, IsVelmoraInTheRoamingApplicationData) {
    const QByteArray appData = qgetenv("APPDATA");
    qunsetenv("APPDATA");
    const fs::path folder = platform::UserDataFolder();
    qputenv("APPDATA", appData);
    EXPECT_TRUE(folder.is_absolute()) << folder.string();
    EXPECT_EQ(folder.filename(), fs::path(L"Velmora"));
    if (!appData.isEmpty()) {
        EXPECT_EQ(folder.parent_path(), fs::path(appData.toStdString()));
    }
}

} // namespace
