#include "platform/lock_file.h"

#include <system_error>

namespace platform {

bool RemoveUnheldLockFile(const std::filesystem::path& file) {
#ifdef _WIN32
    // A file that went meanwhile (another start took it over first) is as good as removed: the
    // caller's next attempt to lock decides between the two.
    std::error_code error;
    std::filesystem::remove(file, error);
    return !error;
#else
    (void)file;
    return false;
#endif
}

} // namespace platform
