#pragma once
// Data files below the program folder, named as they are stored on Windows ("LSN\Melder.BMP"):
// "\" and "/" separate folders, and every part is matched whatever its case, so files
// written on either kind of system are found on both. A name is looked for in the user's data
// folder first, then in the program folder (platform/data_folders.h); a program folder passed as
// a path is a portable install, the one folder for both.
#include "platform/data_folders.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// storedName is Windows-1252, as the data files hold it. Nothing found: std::nullopt; a name with
// a ".." part or a ":" is never found, so outside input cannot reach files beside the folder.
std::optional<std::filesystem::path> FindDataFile(const DataFolders& folders, std::string_view storedName);

// The found file, or (when there is none) the path where it was looked for, for messages: below
// the folder in which more of the name's folders exist, the user's on a tie.
std::filesystem::path DataFilePath(const DataFolders& folders, std::string_view storedName);

// The found file; throws FileError naming the path where it was looked for.
std::filesystem::path RequireDataFile(const DataFolders& folders, std::string_view storedName);

// Where a save of the data file goes: the existing file of that name (in any case) in the written
// folder, else the path it gets there. Never the program folder's file while the user has a data
// folder of their own.
std::filesystem::path DataFileToWrite(const DataFolders& folders, std::string_view storedName);

bool IsRegularFile(const std::filesystem::path& file);

} // namespace platform
