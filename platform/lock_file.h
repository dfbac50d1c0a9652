#pragma once
// Whether a lock file's holder is gone, as far as the system itself can tell.
#include <filesystem>

namespace platform {

// Removes a lock file (QLockFile's) that no running process holds, and tells whether it is gone.
// On Windows the holder keeps the file open without letting others delete it, so it can be
// deleted exactly when its holder has ended, whatever process number it names: Windows, and
// Wine all the more, give the numbers of ended processes out again at once, often to the very
// program that started anew after a crash, so the number alone keeps such a lock for ever.
// Elsewhere it removes nothing and says false: there the process number decides, as Qt checks
// it, because a lock's own locks are not to be trusted on every network share.
bool RemoveUnheldLockFile(const std::filesystem::path& file);

} // namespace platform
