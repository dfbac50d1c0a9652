/*
 * Reads the process's soft address-space limit, derives from it how many helper threads fit, and
 * on glibc caps the number of malloc arenas.
 */
#include "platform/address_space.h"

#include <algorithm>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

std::optional<std::size_t> AddressSpaceLimit() {
#if defined(__unix__) || defined(__APPLE__)
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return std::size_t(limit.rlim_cur);
#else
    return std::nullopt;
#endif
}

int ThreadsWithinAddressSpace(int wanted, std::size_t perThread, std::size_t forProcess) {
    const std::optional<std::size_t> limit = AddressSpaceLimit();
    if (!limit || wanted <= 0) return std::max(wanted, 0);
    // Both tests guard the next line: the unsigned subtraction would wrap, and a zero perThread
    // would divide by zero.
    if (*limit <= forProcess || perThread == 0) return 0;
    // With a 4 GiB limit, 1 GiB for the process and 512 MiB per thread, at most 6 fit.
    return int(std::min<std::size_t>(std::size_t(wanted), (*limit - forProcess) / perThread));
}

void ShareAllocatorArenas() {
#if defined(__GLIBC__)
    // Two in all, whatever the number of cores: the process's first arena and one more.
    mallopt(M_ARENA_MAX, 2);
#endif
}

} // namespace platform
