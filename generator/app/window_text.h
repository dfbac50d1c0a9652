#pragma once
// The window's edge between the core's 8-bit texts and Qt's: field and file texts are
// Windows-1252, the core's messages (exception texts) UTF-8.
#include "platform/cp1252.h"

#include <QString>
#include <string>

namespace app {

inline QString Q(const std::string& cp1252) {
    return platform::FromCp1252(cp1252);
}
inline std::string Cp(const QString& text) {
    return platform::ToCp1252(text);
}
inline QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace app
