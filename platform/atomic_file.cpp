#include "platform/atomic_file.h"

#include "platform/errors.h"
#include "platform/interrupts.h"

#include <random>
#include <string>

#ifdef _WIN32
#include <fstream>
#else
#include <cerrno>
#include <fcntl.h>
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

// The file the target names: a link is followed, so the save replaces what it points to and
// the link stays a link.
fs::path Followed(const fs::path& target) {
    std::error_code ec;
    if (!fs::is_symlink(target, ec)) return target;
    fs::path followed = fs::weakly_canonical(target, ec);
    return ec ? target : followed;
}

} // namespace

// The temporary file of a save and its guard against an interrupt. Names are kept as the system
// gives them, so a target whose name is no UTF-8 is written under that very name.
struct AtomicFile::Save {
    fs::path real;
    fs::path temporary; // empty while the file has no name (an anonymous temporary file)
    int guard = -1;
    std::string buffer;
#ifdef _WIN32
    std::ofstream out;
#else
    int fd = -1;
#endif

    bool Open() const {
#ifdef _WIN32
        return out.is_open();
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
        if (out.is_open()) out.close();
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

    bool Flush() {
        if (buffer.empty()) return true;
#ifdef _WIN32
        out.write(buffer.data(), std::streamsize(buffer.size()));
        if (!out) return false;
#else
        // A full disk may take fewer bytes than asked; the rest is tried again, and the error
        // that then comes (ENOSPC) gives the save up.
        const char* data = buffer.data();
        size_t left = buffer.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, data, left);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            data += written;
            left -= size_t(written);
        }
#endif
        buffer.clear();
        return true;
    }
};

AtomicFile::AtomicFile(const fs::path& target) : target(target), save(std::make_unique<Save>()) {
    Save& s = *save;
    s.real = Followed(target);
#ifdef _WIN32
    for (int attempt = 0; attempt < 100 && !s.out.is_open(); ++attempt) {
        const fs::path name = TemporaryName(s.real);
        std::error_code ec;
        if (fs::exists(name, ec)) continue;
        s.Name(name); // guarded before it exists: an interrupt now removes nothing or all of it
        s.out.open(name, std::ios::binary | std::ios::trunc);
        if (!s.out.is_open()) s.Unname();
        if (!s.out.is_open()) break;
    }
#else
    fs::path folder = s.real.parent_path();
    if (folder.empty()) folder = ".";
#ifdef O_TMPFILE
    // An anonymous file leaves nothing behind whatever ends the program, even SIGKILL.
    s.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#endif
    for (int attempt = 0; attempt < 100 && s.fd < 0; ++attempt) {
        const fs::path name = TemporaryName(s.real);
        s.Name(name); // guarded before it exists: an interrupt now removes nothing or all of it
        s.fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (s.fd >= 0) break;
        const int error = errno;
        s.Unname();
        if (error != EEXIST) break;
    }
    // A replaced file keeps its permissions.
    struct stat existing = {};
    if (s.fd >= 0 && ::stat(s.real.c_str(), &existing) == 0) ::fchmod(s.fd, existing.st_mode & 07777);
#endif
    if (!s.Open()) {
        s.Cancel();
        throw FileError("Datei kann nicht angelegt werden", target);
    }
}

AtomicFile::~AtomicFile() {
    if (save) save->Cancel();
}

void AtomicFile::Write(std::string_view bytes) {
    if (bytes.empty()) return;
    if (!save->Open()) throw FileError("Fehler beim Schreiben der Datei", target);
    save->buffer.append(bytes);
    if (save->buffer.size() < (size_t(1) << 16)) return;
    if (!save->Flush()) {
        save->Cancel();
        throw FileError("Fehler beim Schreiben der Datei", target);
    }
}

void AtomicFile::Commit() {
    Save& s = *save;
    if (!s.Open()) throw FileError("Datei kann nicht gespeichert werden", target);
#ifdef _WIN32
    const bool written = s.Flush() && s.out.flush();
    if (written) s.out.close();
    if (!written || s.out.fail()) {
        s.Cancel();
        throw FileError("Fehler beim Schreiben der Datei", target);
    }
#else
    // Every byte on the disk before the name moves: a crash after the rename must not leave an
    // empty file where the old one was.
    if (!s.Flush() || (::fsync(s.fd) != 0 && errno != EINVAL)) {
        s.Cancel();
        throw FileError("Fehler beim Schreiben der Datei", target);
    }
    if (s.temporary.empty()) {
        // The anonymous file gets a name beside the target, which the rename then moves over it.
        const std::string self = "/proc/self/fd/" + std::to_string(s.fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            s.Name(TemporaryName(s.real));
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, s.temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
                break;
            const int error = errno;
            s.Unname();
            if (error != EEXIST) break;
        }
        if (s.temporary.empty()) {
            s.Cancel();
            throw FileError("Datei kann nicht gespeichert werden", target);
        }
    }
    const int closed = ::close(s.fd);
    s.fd = -1;
    if (closed != 0) { // a network share may tell of a failed write only now
        s.Cancel();
        throw FileError("Fehler beim Schreiben der Datei", target);
    }
#endif
    std::error_code ec;
    fs::rename(s.temporary, s.real, ec);
    if (ec) {
        s.Cancel();
        throw FileError("Datei kann nicht gespeichert werden", target);
    }
    s.Unname();
}

void WriteFileAtomically(const fs::path& target, std::string_view bytes) {
    AtomicFile out(target);
    out.Write(bytes);
    out.Commit();
}

} // namespace platform
