#pragma once
// Platform-level failures. Every message names what failed: the file, the line and the value,
// so that the window and the command line can tell the installer what to fix.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

// A file that is missing, cannot be read or cannot be written.
class FileError : public PlatformError {
public:
    FileError(const std::string& what, const std::filesystem::path& file);
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

// The message of every output that could not be written whole, whichever step failed: the
// installer can do the same about each (room on the disk, the right to write).
inline constexpr const char* kWriteFailed = "Fehler beim Schreiben der Datei";

// FileError for what failed on file, with the system's error number told in the installer's
// words ("Datenträger voll", "schreibgeschützt", …) where it is one of those.
[[noreturn]] void ThrowFileError(const std::string& what, const std::filesystem::path& file, int error);

// A text that should be a number and is not. Line is a 0-based index (as the line lists count),
// -1 when unknown; the message counts from 1 ("Zeile 1" is the first line), as an editor shows it.
// Messages are UTF-8; values taken from Windows-1252 data are converted before they get here.
class ConversionError : public PlatformError {
public:
    ConversionError(const std::string& value, const std::filesystem::path& file = {}, int line = -1);
    const std::string& Value() const { return value; }
    const std::filesystem::path& File() const { return file; }
    int Line() const { return line; }

private:
    std::string value;
    std::filesystem::path file;
    int line = -1;
};

// A picture file that does not load as a bitmap.
class PictureError : public PlatformError {
public:
    PictureError(const std::string& what, const std::filesystem::path& file);
};

// Path as shown in messages (UTF-8).
std::string DisplayPath(const std::filesystem::path& file);

// What the programs say when std::bad_alloc ends the reading of `file`: memory ran out, which
// says nothing against the file (UTF-8).
std::string NotEnoughMemoryToRead(const std::filesystem::path& file);

} // namespace platform
