#include "platform/user_data_folder.h"

#include <cstdlib>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
    // An XDG_DATA_HOME that is not absolute is to be ignored, as every program of the desktop does.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "velmora";
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "velmora";
    return {};
}

bool ProgramFolderWritable(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (ec || !fs::is_directory(status)) return false;
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & writable) == fs::perms::none) return false;
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace platform
