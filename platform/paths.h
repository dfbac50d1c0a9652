#pragma once
#include <QString>
#include <filesystem>

namespace platform {

QString ToQString(const std::filesystem::path& path);
std::filesystem::path FromQString(const QString& path);

// Folder of the running executable (needs a QCoreApplication; falls back to the current folder).
std::filesystem::path ExecutableDir();

} // namespace platform
