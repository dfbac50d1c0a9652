#pragma once
// Files replaced atomically: written beside the target and renamed into place on Commit().
// A failure at any point (including a short write on a full disk) leaves an earlier file at
// that path as it was and no partial file behind; so does an interrupt (SIGINT, SIGTERM, a
// console's Ctrl+C) while the save is in progress, once InstallInterruptHandlers() has run.
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

class AtomicFile {
public:
    // Throws FileError when the temporary file beside the target cannot be created.
    explicit AtomicFile(const std::filesystem::path& target);
    ~AtomicFile(); // without Commit(): the temporary file is removed, the target untouched
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws FileError (and cancels the save) when not every byte was written.
    void Write(std::string_view bytes);
    void Commit();
    const std::filesystem::path& Target() const { return target; }

    struct Save; // the temporary file of one platform

private:
    std::filesystem::path target;
    std::unique_ptr<Save> save;
};

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

} // namespace platform
