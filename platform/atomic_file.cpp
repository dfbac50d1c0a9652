#include "platform/atomic_file.h"

#include "platform/errors.h"
#include "platform/interrupts.h"
#include "platform/paths.h"

#include <cerrno>
#include <optional>
#include <random>
#include <string>

#ifdef _WIN32
#include <algorithm>
#include <windows.h>
#else
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

// "Anlage.pdf.k3Xq9Z": beside the target, so the rename stays on its file system.
fs::path TemporaryName(const fs::path& target) {
    static thread_local std::mt19937 random{std::random_device{}()};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    fs::path::string_type suffix = fs::path(".").native();
    for (int i = 0; i < 6; ++i)
        suffix += static_cast<fs::path::value_type>(letters[random() % (sizeof letters - 1)]);
    fs::path name = target;
    name += suffix;
    return name;
}

[[noreturn]] void Fail(const std::string& what, const fs::path& file, int error) {
    ThrowFileError(what, file, error);
}

enum class Kind { New, Existing, Special };

struct Checked {
    Kind kind;
    fs::path real;       // the file to replace: the target with its links followed
    int descriptor = -1; // the open descriptor a special target names (/dev/stdout), -1: none
};

#ifndef _WIN32
// The descriptor a name stands for: /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, or a
// link to one. Written through that descriptor, a file gets the bytes where the descriptor stands,
// so standard output sent to a file for appending (>> log) keeps what the file holds.
std::optional<int> DescriptorOf(fs::path path) {
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
    for (int links = 0; links < 40; ++links) {
        path = path.lexically_normal();
        const std::string& name = path.native();
        if (name == "/dev/stdout") return 1;
        if (name == "/dev/stderr") return 2;
        for (const std::string& folder : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                          std::string("/proc/thread-self/fd/"), own}) {
            if (!name.starts_with(folder) || name.size() == folder.size() || name.size() > folder.size() + 9)
                continue;
            const std::string number = name.substr(folder.size());
            if (number.find_first_not_of("0123456789") == std::string::npos) return std::stoi(number);
        }
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) return std::nullopt;
        const fs::path to = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return std::nullopt;
}
#endif

// Write-protected as a file manager shows it: no write bit at all (root could write it, and must
// not), or none that lets this user write.
bool WriteProtected(const fs::path& file, const fs::file_status& status) {
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & writable) == fs::perms::none) return true;
#ifdef _WIN32
    (void)file;
    return false;
#else
    return ::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS);
#endif
}

Checked Check(const fs::path& target) {
    if (target.empty() || !target.has_filename()) throw FileError("Kein Dateiname angegeben", target);
#ifndef _WIN32
    if (const auto descriptor = DescriptorOf(target)) {
        const int flags = ::fcntl(*descriptor, F_GETFL);
        if (flags == -1 || (flags & O_ACCMODE) == O_RDONLY)
            throw FileError("Datei kann nicht geschrieben werden (nicht zum Schreiben geöffnet)", target);
        return {Kind::Special, target, *descriptor};
    }
#endif
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec); // through links
    if (ec == std::errc::too_many_symbolic_link_levels)
        Fail("Datei kann nicht geschrieben werden", target, ELOOP);
    if (fs::exists(status)) {
        if (fs::is_directory(status)) Fail("Datei kann nicht geschrieben werden", target, EISDIR);
        // What is no regular file has no earlier version to keep: it is written into.
        if (!fs::is_regular_file(status)) return {Kind::Special, target};
        if (WriteProtected(target, status)) Fail("Datei kann nicht geschrieben werden", target, EACCES);
        return {Kind::Existing, NormalTarget(target)};
    }
    const fs::path real = NormalTarget(target);
    if (!fs::is_directory(real.parent_path(), ec)) {
        if (fs::is_symlink(fs::symlink_status(target, ec)))
            throw FileError("Datei kann nicht geschrieben werden (Ordner fehlt; Ziel der Verknüpfung " +
                                DisplayPath(target) + ")",
                            real);
        Fail("Datei kann nicht geschrieben werden", target, ENOENT);
    }
    return {Kind::New, real};
}

#ifndef _WIN32
// Writes all of `data`, a piece at a time as a full disk or a pipe takes it; a pipe whose reader
// has gone fails with EPIPE instead of ending the program. Returns 0 or the error.
int WriteAll(int fd, const char* data, size_t left, bool pipeSafe) {
    sigset_t pipe, old;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    if (pipeSafe) pthread_sigmask(SIG_BLOCK, &pipe, &old);
    int error = 0;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? errno : ENOSPC;
            break;
        }
        data += written;
        left -= size_t(written);
    }
    if (pipeSafe) {
        // The signal our write raised waits while blocked; it is taken here so it never arrives.
        if (error == EPIPE && !sigismember(&old, SIGPIPE)) {
            const timespec now = {0, 0};
            sigtimedwait(&pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }
    return error;
}
#endif

#ifdef _WIN32
// The system's error as the error number ThrowFileError names; what has none stays unnamed.
int ErrorOf(DWORD code) {
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    // A PDF open in a viewer that keeps others from replacing it.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return EBUSY;
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
        return EPIPE;
    default:
        return EIO;
    }
}

// Writes all of `data`, a piece at a time as a full disk takes it. Returns 0 or the error.
int WriteAll(HANDLE file, const char* data, size_t left) {
    while (left > 0) {
        const DWORD piece = DWORD(std::min<size_t>(left, size_t(1) << 30));
        DWORD written = 0;
        if (!WriteFile(file, data, piece, &written, nullptr)) return ErrorOf(GetLastError());
        if (written == 0) return ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

// Puts the written temporary file in the target's place; 0 or the system's error, with the old
// file as it was. ReplaceFileW keeps what the old file had besides its bytes (attributes, access
// list, creation time); it moves the old file aside under a name of ours while the new one takes
// its place, so that no failure on the way loses it and no name of the system's choosing is left
// behind. Where there is no old file (or it went away meanwhile) the move is the replace.
DWORD Replace(const fs::path& temporary, const fs::path& target, bool existing) {
    if (existing) {
        const fs::path aside = TemporaryName(target);
        if (ReplaceFileW(target.c_str(), temporary.c_str(), aside.c_str(),
                         REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr)) {
            DeleteFileW(aside.c_str());
            return 0;
        }
        const DWORD code = GetLastError();
        // Stopped halfway, the old file waits under the aside name: it goes back.
        if (GetFileAttributesW(aside.c_str()) != INVALID_FILE_ATTRIBUTES &&
            GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES)
            MoveFileExW(aside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        if (code != ERROR_FILE_NOT_FOUND) return code;
    }
    if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    return GetLastError();
}
#endif

} // namespace

void CheckOutputTarget(const fs::path& target) {
    Check(target);
}

bool WrittenInto(const fs::path& target) {
#ifndef _WIN32
    if (!target.empty() && DescriptorOf(target)) return true;
#endif
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    return fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status);
}

// The temporary file of a save and its guard against an interrupt. Names are kept as the system
// gives them, so a target whose name is no UTF-8 is written under that very name.
struct AtomicFile::Save {
    Kind kind = Kind::New;
    fs::path real;
    fs::path temporary; // empty while the file has no name (an anonymous temporary file)
    int guard = -1;
    std::string buffer;
#ifdef _WIN32
    HANDLE file = INVALID_HANDLE_VALUE;
#else
    int fd = -1;
#endif

    bool Open() const {
#ifdef _WIN32
        return file != INVALID_HANDLE_VALUE;
#else
        return fd >= 0;
#endif
    }

    void Name(const fs::path& name) {
        temporary = name;
        guard = RegisterTemporaryFile(temporary.c_str());
    }

    void Unname() {
        UnregisterTemporaryFile(guard);
        guard = -1;
        temporary.clear();
    }

    // Nothing of the save stays: the target keeps what it had.
    void Cancel() {
#ifdef _WIN32
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
#else
        if (fd >= 0) close(fd);
        fd = -1;
#endif
        if (!temporary.empty()) {
            std::error_code ec;
            fs::remove(temporary, ec);
            Unname();
        }
        buffer.clear();
    }

    // 0, or the error that stopped the write.
    int Flush() {
        if (buffer.empty()) return 0;
#ifdef _WIN32
        if (const int error = WriteAll(file, buffer.data(), buffer.size())) return error;
#else
        if (const int error = WriteAll(fd, buffer.data(), buffer.size(), kind == Kind::Special)) return error;
#endif
        buffer.clear();
        return 0;
    }
};

AtomicFile::AtomicFile(const fs::path& target) : target(target), save(std::make_unique<Save>()) {
    const Checked checked = Check(target);
    Save& s = *save;
    s.kind = checked.kind;
    s.real = checked.real;
    int error = 0;
#ifdef _WIN32
    if (s.kind == Kind::Special) {
        // OPEN_EXISTING: a device or pipe is opened as it is, never made anew.
        s.file = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!s.Open()) Fail("Datei kann nicht geöffnet werden", target, ErrorOf(GetLastError()));
        return;
    }
    for (int attempt = 0; attempt < 100 && !s.Open(); ++attempt) {
        const fs::path name = TemporaryName(s.real);
        s.Name(name); // guarded before it exists: an interrupt now removes nothing or all of it
        // CREATE_NEW never opens another's file; shared with no one, nothing reads it half written.
        s.file =
            CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (s.Open()) break;
        const DWORD code = GetLastError();
        s.Unname();
        error = ErrorOf(code);
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) break;
    }
#else
    if (s.kind == Kind::Special) {
        // No O_CREAT, no O_TRUNC: a device or pipe is opened as it is, never made anew.
        s.fd = checked.descriptor >= 0 ? ::fcntl(checked.descriptor, F_DUPFD_CLOEXEC, 0)
                                       : ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (s.fd < 0) Fail("Datei kann nicht geöffnet werden", target, errno);
        return;
    }
    const fs::path folder = s.real.parent_path();
#ifdef O_TMPFILE
    // An anonymous file leaves nothing behind whatever ends the program, even SIGKILL.
    s.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    for (int attempt = 0; attempt < 100 && s.fd < 0; ++attempt) {
        const fs::path name = TemporaryName(s.real);
        s.Name(name); // guarded before it exists: an interrupt now removes nothing or all of it
        s.fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (s.fd >= 0) break;
        error = errno;
        s.Unname();
        if (error != EEXIST) break;
    }
    // A replaced file keeps its permissions.
    struct stat existing = {};
    if (s.fd >= 0 && ::stat(s.real.c_str(), &existing) == 0) ::fchmod(s.fd, existing.st_mode & 07777);
#endif
    if (!s.Open()) {
        s.Cancel();
        // The file itself may be written; it is its folder that takes no new file.
        if (error == EACCES || error == EPERM)
            throw FileError("Datei kann nicht angelegt werden (Ordner schreibgeschützt)", target);
        Fail("Datei kann nicht angelegt werden", target, error);
    }
}

AtomicFile::~AtomicFile() {
    if (save) save->Cancel();
}

bool AtomicFile::Direct() const {
    return save->kind == Kind::Special;
}

void AtomicFile::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    if (!save->Open()) throw FileError(kWriteFailed, target);
    save->buffer.append(bytes);
    // A special file gets every byte at the commit, so that a reader there gets nothing of a run
    // that fails.
    if (save->kind == Kind::Special || save->buffer.size() < (size_t(1) << 16)) return;
    if (const int error = save->Flush()) {
        save->Cancel();
        Fail(kWriteFailed, target, error);
    }
}

void AtomicFile::Commit() {
    Save& s = *save;
    if (!s.Open()) throw FileError("Datei kann nicht gespeichert werden", target);
#ifdef _WIN32
    // Every byte on the disk before the name moves: a crash after the replace must not leave an
    // empty file where the old one was. A device or pipe has nothing to flush.
    int error = s.Flush();
    if (!error && s.kind != Kind::Special && !FlushFileBuffers(s.file)) error = ErrorOf(GetLastError());
    if (error) {
        s.Cancel();
        Fail(kWriteFailed, target, error);
    }
    const bool closed = CloseHandle(s.file) != 0;
    const DWORD closeCode = GetLastError();
    s.file = INVALID_HANDLE_VALUE;
    if (!closed) { // a network share may tell of a failed write only now
        s.Cancel();
        Fail(kWriteFailed, target, ErrorOf(closeCode));
    }
    if (s.kind == Kind::Special) return;
    if (const DWORD code = Replace(s.temporary, s.real, s.kind == Kind::Existing)) {
        s.Cancel();
        Fail("Datei kann nicht gespeichert werden", target, ErrorOf(code));
    }
    s.Unname();
#else
    // Every byte on the disk before the name moves: a crash after the rename must not leave an
    // empty file where the old one was.
    int error = s.Flush();
    if (!error && s.kind != Kind::Special && ::fsync(s.fd) != 0 && errno != EINVAL) error = errno;
    if (error) {
        s.Cancel();
        Fail(kWriteFailed, target, error);
    }
    if (s.kind == Kind::Special) {
        const int closed = ::close(s.fd);
        s.fd = -1;
        if (closed != 0 && errno != EINTR) Fail(kWriteFailed, target, errno);
        return;
    }
    if (s.temporary.empty()) {
        // The anonymous file gets a name beside the target, which the rename then moves over it.
        const std::string self = "/proc/self/fd/" + std::to_string(s.fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            s.Name(TemporaryName(s.real));
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, s.temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
                break;
            error = errno;
            s.Unname();
            if (error != EEXIST) break;
        }
        if (s.temporary.empty()) {
            s.Cancel();
            Fail("Datei kann nicht gespeichert werden", target, error);
        }
    }
    const int closed = ::close(s.fd);
    error = errno;
    s.fd = -1;
    if (closed != 0) { // a network share may tell of a failed write only now
        s.Cancel();
        Fail(kWriteFailed, target, error);
    }
    std::error_code ec;
    fs::rename(s.temporary, s.real, ec);
    if (ec) {
        s.Cancel();
        Fail("Datei kann nicht gespeichert werden", target, ec.value());
    }
    s.Unname();
#endif
}

void WriteFileAtomically(const fs::path& target, std::string_view bytes) {
    AtomicFile out(target);
    out.Write(bytes);
    out.Commit();
}

} // namespace platform
