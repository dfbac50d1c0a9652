#pragma once
// Bounds the address space of the calling process (a test's child) to what it takes now plus
// `room` bytes, so that whatever asks for more (a thread's stack, a large picture) fails there.
#ifdef __unix__
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace testing_support {

inline bool LimitAddressSpaceToRoom(rlim_t room) {
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return false;
    const bool read = std::fscanf(statm, "%ld", &pages) == 1;
    std::fclose(statm);
    if (!read) return false;
    const rlim_t bytes = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + room;
    const rlimit limit{bytes, bytes};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace testing_support
#endif
