// Preloaded into velmora-cli by the interrupted-save test: the file system then has no anonymous
// temporary files (open with O_TMPFILE fails, as on FAT and many network shares), and the signal
// named by VELMORA_SHIM_SIGNAL arrives while the first named temporary file beside a PDF is
// being written, that is in the middle of the save.
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

int savedFd = -1;
int raised = 0;

// "….pdf." followed by the temporary file's suffix.
int IsTemporaryPdf(const char* path) {
    const char* dot = strstr(path, ".pdf.");
    return dot != nullptr && std::strchr(dot + 5, '/') == nullptr && std::strlen(dot + 5) >= 6;
}

int Opened(int fd, const char* path) {
    if (fd >= 0 && IsTemporaryPdf(path)) savedFd = fd;
    return fd;
}

int Open(const char* name, int at, int dirfd, const char* path, int flags, mode_t mode) {
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (!at) {
        auto real = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, name));
        return Opened(real(path, flags, mode), path);
    }
    auto real = reinterpret_cast<int (*)(int, const char*, int, ...)>(dlsym(RTLD_NEXT, name));
    return Opened(real(dirfd, path, flags, mode), path);
}

} // namespace

#define MODE_ARGUMENT(flags, mode)                                                                           \
    mode_t mode = 0;                                                                                         \
    if ((flags) & (O_CREAT | O_TMPFILE)) {                                                                   \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        mode = va_arg(arguments, mode_t);                                                                    \
        va_end(arguments);                                                                                   \
    }

extern "C" int open(const char* path, int flags, ...) {
    MODE_ARGUMENT(flags, mode)
    return Open("open", 0, 0, path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    MODE_ARGUMENT(flags, mode)
    return Open("open64", 0, 0, path, flags, mode);
}

extern "C" int openat(int dirfd, const char* path, int flags, ...) {
    MODE_ARGUMENT(flags, mode)
    return Open("openat", 1, dirfd, path, flags, mode);
}

extern "C" int openat64(int dirfd, const char* path, int flags, ...) {
    MODE_ARGUMENT(flags, mode)
    return Open("openat64", 1, dirfd, path, flags, mode);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    auto real = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    const ssize_t written = real(fd, data, size);
    if (fd == savedFd && !raised && written > 0) {
        const char* signal = std::getenv("VELMORA_SHIM_SIGNAL");
        raised = 1;
        if (signal != nullptr) raise(std::atoi(signal));
    }
    return written;
}
