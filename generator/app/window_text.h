#pragma once
// The window's edge for the core's messages (exception texts), which are UTF-8. Field and file
// texts are Windows-1252 and cross with platform/cp1252's FromCp1252 and ToCp1252.
#include <QString>
#include <string>

namespace app {

inline QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace app
