#pragma once
// An interrupted program (SIGINT, SIGTERM; Ctrl+C, Ctrl+Break or a closed console on Windows)
// ends as it would without us, but leaves no temporary file of a save in progress behind, where
// the file system has no anonymous temporary files (FAT, many network shares).
#include <filesystem>

namespace platform {

// Once, at program start; a signal the caller's parent ignores (nohup) stays ignored. A write past
// the file size limit (ulimit -f) then fails with its error (EFBIG), which the save reports and
// cleans up after, instead of ending the program by SIGXFSZ.
void InstallInterruptHandlers();

// Used by AtomicFile. A save's temporary file by its native name (which must outlive the
// registration), removed by the interrupt handler should the program be interrupted while it is
// registered. Returns a slot for Unregister, -1 when all slots are taken (the file then has no
// guard, as before).
int RegisterTemporaryFile(const std::filesystem::path::value_type* nativeName);
void UnregisterTemporaryFile(int slot);

} // namespace platform
