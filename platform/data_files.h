#pragma once
// Data files below the program folder, named as they are stored on Windows ("LSN\Melder.BMP"):
// "\" and "/" separate folders, and every part is matched whatever its case, so files
// written on either kind of system are found on both.
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// storedName is Windows-1252, as the data files hold it. Nothing found: std::nullopt; a name with
// a ".." part or a ":" is never found, so outside input cannot reach files beside the folder.
std::optional<std::filesystem::path> FindDataFile(const std::filesystem::path& programDir,
                                                  std::string_view storedName);

// The found file, or (when there is none) the path where it was looked for, for messages.
std::filesystem::path DataFilePath(const std::filesystem::path& programDir, std::string_view storedName);

// The found file; throws FileError naming the path where it was looked for.
std::filesystem::path RequireDataFile(const std::filesystem::path& programDir, std::string_view storedName);

bool IsRegularFile(const std::filesystem::path& file);

} // namespace platform
