#pragma once
// A file for bytes a long run writes now and reads back later, so that they need not stay in
// memory: created in a given folder (the system's temporary folder where that one cannot hold
// it) and gone when the object is, also after a crash on systems that let an open file lose its
// name. Every write and read is checked; a failure throws FileError.
#include <QTemporaryFile>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace platform {

class ScratchFile {
public:
    explicit ScratchFile(const std::filesystem::path& folder);
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Appends at the end.
    void Write(std::string_view bytes);
    // Reads size bytes from offset, every one of them written before.
    void Read(std::int64_t offset, char* into, std::int64_t size);
    std::int64_t Size() const { return size; }

private:
    QTemporaryFile file;
    std::filesystem::path shownName;
    std::int64_t size = 0;
    bool reading = false;
};

} // namespace platform
