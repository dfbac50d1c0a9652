#pragma once
// Which sanitizer the test executable is built with (make test-asan, make test-tsan). A test whose
// premise a sanitizer breaks skips itself there: AddressSanitizer reserves terabytes of address
// space at start, so nothing runs under a limit of the address space (ulimit -v).
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define VELMORA_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VELMORA_THREAD_SANITIZER 1
#endif
#endif

namespace testing_support {

#ifdef VELMORA_ADDRESS_SANITIZER
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#ifdef VELMORA_THREAD_SANITIZER
inline constexpr bool kThreadSanitizer = true;
#else
inline constexpr bool kThreadSanitizer = false;
#endif
// Address space limits cannot hold a process of either kind.
inline constexpr bool kSanitizerBuild = kAddressSanitizer || kThreadSanitizer;

} // namespace testing_support
