#pragma once
// How much address space the process may take, where the system sets a bound (`ulimit -v`).
// Every thread takes a stack and, once it allocates, an arena of the allocator's own out of that
// bound, so a process that starts threads by the number of cores can run out of it long before
// it runs out of memory.
#include <cstddef>
#include <optional>

namespace platform {

// The bound in bytes, or none where there is none (or the system has no such bound).
std::optional<std::size_t> AddressSpaceLimit();

// How many of `wanted` helper threads fit into the bound next to the process itself, at
// `perThread` bytes each beside `forProcess` bytes: all of them without a bound.
int ThreadsWithinAddressSpace(int wanted, std::size_t perThread, std::size_t forProcess);

// Lets the helper threads started from now on allocate from a few arenas they share instead of
// one each. The compression workers hand large pictures back and forth; with an arena each,
// every one keeps the memory of its last pictures, which on many cores costs more than the
// pictures in flight. A no-op where the allocator has no such setting.
void ShareAllocatorArenas();

} // namespace platform
