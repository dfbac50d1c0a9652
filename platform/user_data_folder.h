#pragma once
// The system's part of the per-user data folder (platform/data_folders.h): where it is, and
// whether a program folder may be written into.
#include <filesystem>

namespace platform {

// "%APPDATA%\Velmora" on Windows, "$XDG_DATA_HOME/velmora" elsewhere ("~/.local/share/velmora"
// when XDG_DATA_HOME is unset or not absolute). Empty when the system names no such place.
std::filesystem::path UserDataFolder();

// Whether this user may create files in `folder`. On Unix a folder without any write bit counts
// as read-only also for root, who could write into it, as a write-protected file does for a save;
// on Windows, where a folder's read-only attribute means nothing of the kind, a file is made and
// removed again to find out.
bool ProgramFolderWritable(const std::filesystem::path& folder);

} // namespace platform
