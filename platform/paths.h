#pragma once
#include <QString>
#include <QStringList>
#include <filesystem>

namespace platform {

// Paths and QStrings both ways without loss. On Unix a name is bytes and need not be UTF-8 (a
// folder unpacked from an old archive): each byte that is no UTF-8 travels in the QString as the
// lone surrogate U+DC80..U+DCFF and comes back as that byte. Such a QString matches no text of
// the data files, and Qt's own file functions cannot open it: read and write such paths through
// std::filesystem.
QString ToQString(const std::filesystem::path& path);
std::filesystem::path FromQString(const QString& path);

// A path as a window shows it to the user: on Windows with "\" alone, although Qt's dialogs
// give "/" and a name joined on may bring the other.
QString ShownPath(const std::filesystem::path& path);

// The program's arguments (without its name) as the system gives them: bytes on Unix, converted
// as ToQString converts, the wide command line on Windows.
QStringList ProgramArguments(int argc, char** argv);

// The one form in which file names are compared: absolute, lexically normal, and every link of
// the part that exists followed, a dangling one to the name it points to. "x.pdf", "./x.pdf",
// "sub/../x.pdf" and a link to x.pdf (whether x.pdf exists or not) all come out the same.
std::filesystem::path NormalTarget(const std::filesystem::path& path);

// Whether both names lead to one file, existing or not: the same normal form, or one existing
// file reached by two names (a hard link). Every comparison of outputs and inputs asks this.
bool SameTarget(const std::filesystem::path& a, const std::filesystem::path& b);

// Whether both name one and the same existing file, after following links (hard links and
// symbolic links included); a path that does not exist is no file of any other.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Folder of the running executable (its own name as the system keeps it where it can be read,
// else through QCoreApplication; the current folder without either).
std::filesystem::path ExecutableDir();

} // namespace platform
