#pragma once
// Makes writes past a few kilobytes fail, as a full disk does, for as long as the object lives.
// The limit and the signal a write past it raises are restored on destruction, also when a test
// assertion leaves the scope early.
#ifdef __unix__
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace testing_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 4096) {
        if (getrlimit(RLIMIT_FSIZE, &old) != 0) throw std::runtime_error("getrlimit failed");
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = bytes;
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) {
            std::signal(SIGXFSZ, oldHandler);
            throw std::runtime_error("setrlimit failed");
        }
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old{};
    void (*oldHandler)(int) = SIG_DFL;
};

} // namespace testing_support
#endif
