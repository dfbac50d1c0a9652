#include "platform/errors.h"

#include <cerrno>

#include "platform/printable.h"

namespace platform {

namespace {

// What the installer can do something about, in the words the messages use beside the path.
std::string CauseOf(int error) {
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "Datenträger voll";
    case EFBIG:
        return "Datei zu groß";
    case EACCES:
    case EPERM:
#ifdef EROFS
    case EROFS:
#endif
        return "schreibgeschützt";
    case ENOENT:
    case ENOTDIR:
        return "Ordner fehlt";
    case EISDIR:
        return "ist ein Ordner";
    case EPIPE:
        return "der Empfänger liest nicht mehr";
#ifdef ELOOP
    case ELOOP:
        return "Verknüpfungen im Kreis";
#endif
    default:
        return {};
    }
}

} // namespace

void ThrowFileError(const std::string& what, const std::filesystem::path& file, int error) {
    const std::string cause = CauseOf(error);
    throw FileError(cause.empty() ? what : what + " (" + cause + ")", file);
}

std::string DisplayPath(const std::filesystem::path& file) {
#ifdef _WIN32
    // One separator in one path: a folder given with "/" and a name joined with "\" otherwise.
    std::filesystem::path shown = file;
    shown.make_preferred();
    const auto u8 = shown.u8string();
    return Printable(std::string(u8.begin(), u8.end()));
#else
    // The name's own bytes: a name that is no UTF-8 (unpacked from an old archive) is shown with
    // its odd bytes escaped rather than refused.
    return Printable(file.native());
#endif
}

std::string NotEnoughMemoryToRead(const std::filesystem::path& file) {
    return "Nicht genug Arbeitsspeicher, um " + DisplayPath(file) + " zu lesen";
}

FileError::FileError(const std::string& what, const std::filesystem::path& file)
    : PlatformError(file.empty() ? what : what + ": " + DisplayPath(file)), file(file) {}

namespace {
std::string ConversionMessage(const std::string& value, const std::filesystem::path& file, int line) {
    std::string message = "'" + Printable(value) + "' ist keine gültige Ganzzahl";
    if (!file.empty()) message += " (" + DisplayPath(file);
    if (line >= 0) message += (file.empty() ? " (Zeile " : ", Zeile ") + std::to_string(line + 1);
    if (!file.empty() || line >= 0) message += ")";
    return message;
}
} // namespace

ConversionError::ConversionError(const std::string& value, const std::filesystem::path& file, int line)
    : PlatformError(ConversionMessage(value, file, line)), value(value), file(file), line(line) {}

PictureError::PictureError(const std::string& what, const std::filesystem::path& file)
    : PlatformError(what + ": " + DisplayPath(file)) {}

} // namespace platform
