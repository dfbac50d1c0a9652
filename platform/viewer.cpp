#include "platform/viewer.h"

#include "platform/paths.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool OpenInViewer(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(file)));
}

} // namespace platform
