#include "platform/paths.h"

#include <QCoreApplication>

namespace platform {

QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

std::filesystem::path FromQString(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

std::filesystem::path ExecutableDir() {
    if (QCoreApplication::instance()) return FromQString(QCoreApplication::applicationDirPath());
    return std::filesystem::current_path();
}

} // namespace platform
