#pragma once
#include <QString>
#include <filesystem>

namespace platform {

QString ToQString(const std::filesystem::path& path);
std::filesystem::path FromQString(const QString& path);

// Whether both name one and the same existing file, after following links (hard links and
// symbolic links included); a path that does not exist is no file of any other.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Folder of the running executable (needs a QCoreApplication; falls back to the current folder).
std::filesystem::path ExecutableDir();

} // namespace platform
