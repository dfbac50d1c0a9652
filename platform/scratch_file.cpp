/*
 * Holds bytes in an open temporary file that is appended to at its end and read back at any offset
 * already written. ScratchFile keeps the length and the name for messages, while Handle does the
 * input and output of the platform. The length grows only after a complete write, and Read checks
 * its range against it before touching the file.
 */
#include "platform/scratch_file.h"

#include "platform/errors.h"
#include "platform/paths.h"

#include <cerrno>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <QDir>
#include <QTemporaryFile>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {

const char* const kReadFailed = "Zwischendatei kann nicht gelesen werden";

fs::path TemporaryFolder() {
    std::error_code error;
    fs::path folder = fs::temp_directory_path(error);
    // An empty path makes OpenIn return false, so a missing temporary folder counts as one more
    // failed attempt.
    return error ? fs::path() : folder;
}

} // namespace

#ifdef _WIN32

struct ScratchFile::Handle {
    QTemporaryFile file;
    bool OpenIn(const fs::path& folder) {
        if (folder.empty()) return false;
        // QTemporaryFile puts random characters in place of the XXXXXX and removes the file when
        // the handle is destroyed.
        file.setFileTemplate(QDir(ToQString(folder)).filePath(QStringLiteral(".velmora-XXXXXX")));
        return file.open();
    }
    bool WriteAt(std::int64_t offset, const char* data, std::int64_t count) {
        return file.seek(offset) && file.write(data, count) == count;
    }
    bool ReadAt(std::int64_t offset, char* into, std::int64_t count) {
        return file.seek(offset) && file.read(into, count) == count;
    }
};

#else

struct ScratchFile::Handle {
    int fd = -1;
    ~Handle() {
        if (fd >= 0) ::close(fd);
    }
    bool OpenIn(const fs::path& folder) {
        if (folder.empty()) return false;
#ifdef O_TMPFILE
        // O_TMPFILE makes a file that never has a name. Not every file system supports it, so a
        // failure leads on to the named file below.
        fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) return true;
#endif
        std::random_device seed;
        std::mt19937 random(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path name = folder / (".velmora-" + std::to_string(random()));
            fd = ::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
            if (fd >= 0) {
                // The open file keeps its bytes; without a name nothing of it can stay behind.
                ::unlink(name.c_str());
                return true;
            }
            // Only a name already taken is worth another try; other errors, such as a missing
            // right to the folder, would meet each name alike.
            if (errno != EEXIST) return false;
        }
        return false;
    }
    bool WriteAt(std::int64_t offset, const char* data, std::int64_t count) {
        while (count > 0) {
            // pwrite may take fewer bytes than asked, so the loop goes on with the rest; a signal
            // that interrupts it just repeats the call.
            const ssize_t n = ::pwrite(fd, data, static_cast<size_t>(count), static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write of 0 bytes sets no errno, so a cause is supplied for the message.
                if (n == 0) errno = ENOSPC;
                return false;
            }
            data += n;
            offset += n;
            count -= n;
        }
        return true;
    }
    bool ReadAt(std::int64_t offset, char* into, std::int64_t count) {
        while (count > 0) {
            const ssize_t n = ::pread(fd, into, static_cast<size_t>(count), static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR) continue;
            // 0 means the file ends before `count` bytes were read, which is a failure here and
            // not a short result.
            if (n <= 0) return false;
            into += n;
            offset += n;
            count -= n;
        }
        return true;
    }
};

#endif

fs::path ScratchFolderBeside(const fs::path& target) {
    if (target.empty()) return {};
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

ScratchFile::ScratchFile(const fs::path& folder, const fs::path& forFile)
    : handle(std::make_unique<Handle>()), shown(forFile.empty() ? folder : forFile) {
    if (handle->OpenIn(folder.empty() ? fs::path(".") : folder)) return;
    // Saved before the second attempt can overwrite it: the message gives the cause from the
    // requested folder, not from the temporary one.
    const int error = errno;
    if (handle->OpenIn(TemporaryFolder())) return;
    ThrowFileError("Zwischendatei kann nicht angelegt werden", shown, error);
}

// Defined here because unique_ptr needs the complete Handle to delete it, and the header only
// declares that type.
ScratchFile::~ScratchFile() = default;

// Writes at `size`, so after a failure, which leaves `size` unchanged, the next Write starts at
// the same offset and overwrites any partial bytes.
void ScratchFile::Write(std::string_view bytes) {
    errno = 0;
    if (!handle->WriteAt(size, bytes.data(), static_cast<std::int64_t>(bytes.size())))
        ThrowFileError(kWriteFailed, shown, errno);
    size += static_cast<std::int64_t>(bytes.size());
}

void ScratchFile::Read(std::int64_t offset, char* into, std::int64_t count) {
    if (offset < 0 || count < 0 || offset + count > size) ThrowFileError(kReadFailed, shown, 0);
    errno = 0;
    if (!handle->ReadAt(offset, into, count)) ThrowFileError(kReadFailed, shown, errno);
}

} // namespace platform
