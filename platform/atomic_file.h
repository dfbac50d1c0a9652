#pragma once
// Files replaced atomically: written beside the target and renamed into place on Commit().
// A failure at any point (including a short write on a full disk) leaves an earlier file at
// that path as it was and no partial file behind; so does an interrupt (SIGINT, SIGTERM, a
// console's Ctrl+C) while the save is in progress, once InstallInterruptHandlers() has run.
//
// What a target may be is settled when the save opens, before a byte is written:
// - an existing regular file is replaced, keeping its permissions; one that is write-protected
//   (no write permission in its mode bits, or none for this user) is refused, also for root;
// - a link to a file is written through: the file it leads to is replaced, the link stays;
//   a dangling link gets the file it points to created, when that file's folder exists;
// - a special file (a terminal, a pipe, a FIFO, a device, a socket, or a link to one such as
//   /dev/stdout) is never replaced: it receives the bytes at Commit(), all of them, in order;
//   a name of an open descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is written through
//   that descriptor, whatever it leads to, so a file opened for appending is appended to;
// - a folder, an empty name and a name in a folder that does not exist are refused.
// Every FileError names the file and, where the system tells it, the cause ("schreibgeschützt",
// "Ordner fehlt", "Datenträger voll", "Datei zu groß"; on Windows "von einem anderen Programm
// geöffnet" for a file a viewer holds).
//
// The bytes are on the disk (fsync, FlushFileBuffers) before the name moves. On Windows the names
// are wide throughout, and ReplaceFileW puts the new file in the old one's place keeping its
// attributes and access list (MoveFileExW, written through, where there is no old file).
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// Throws FileError when `target` is no file a save may write (see above); opens nothing.
void CheckOutputTarget(const std::filesystem::path& target);

// Whether a save to `target` writes into it instead of replacing it: a special file, or the name
// of an open descriptor such as /dev/stdout.
bool WrittenInto(const std::filesystem::path& target);

class AtomicFile {
public:
    // Checks the target as CheckOutputTarget does and opens the save (the temporary file beside
    // the target, or the special file itself). Throws FileError.
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile(); // without Commit(): the temporary file is removed, the target untouched
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws FileError (and cancels the save) when not every byte was written.
    void Write(std::string_view bytes);
    void Commit();
    const std::filesystem::path& Target() const { return target; }
    // A special file: written into, never replaced.
    bool Direct() const;

    struct Save; // the temporary file of one platform

private:
    std::filesystem::path target;
    std::unique_ptr<Save> save;
};

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace platform
