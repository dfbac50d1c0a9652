#pragma once
// A file for bytes a long run writes now and reads back later, so that they need not stay in
// memory: created in a given folder (the system's temporary folder where that one cannot hold
// it) and gone when the object is; where the system lets an open file lose its name, it never has
// one that could stay behind. Every write and read is checked; a failure throws FileError naming
// the file the bytes are for, with the cause ("Datenträger voll").
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

// The folder a scratch file for `target`'s bytes goes into: beside it, "." for a bare name, and
// none without a target (where the spills keep their bytes in memory).
std::filesystem::path ScratchFolderBeside(const std::filesystem::path& target);

class ScratchFile {
public:
    // forFile: what messages name (the file whose bytes wait here), else the scratch file.
    explicit ScratchFile(const std::filesystem::path& folder, const std::filesystem::path& forFile = {});
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Appends at the end.
    void Write(std::string_view bytes);
    // Reads size bytes from offset, every one of them written before.
    void Read(std::int64_t offset, char* into, std::int64_t size);
    std::int64_t Size() const { return size; }

    struct Handle; // the open file of one platform

private:
    std::unique_ptr<Handle> handle;
    std::filesystem::path shown;
    std::int64_t size = 0;
};

} // namespace platform
