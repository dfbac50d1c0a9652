#pragma once
// Fixed-size records that a long run collects by the hundred thousand and reads back once, in the
// order they came: kept in a scratch file (ScratchFile) a piece at a time, so that no more than
// one piece of them is in memory. Where no scratch file can be made, they stay in memory.
#include "platform/errors.h"
#include "platform/scratch_file.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

template <class T> class RecordSpill {
    static_assert(std::is_trivially_copyable_v<T>, "records are written as their bytes");

public:
    // The scratch file is made in `folder` (see ScratchFile) when the first piece is full; its
    // failures name `forFile`. Without a folder the records stay in memory.
    RecordSpill(std::filesystem::path folder, std::filesystem::path forFile)
        : folder(std::move(folder)), forFile(std::move(forFile)), inMemory(this->folder.empty()) {}

    void Add(const T& record) {
        piece.push_back(record);
        ++count;
        if (piece.size() == kPiece) PieceFull();
    }
    std::size_t Size() const { return count; }

    // Calls `f` with each record in the order added. Throws FileError when the scratch file
    // cannot be read back.
    template <class F> void ForEach(F f) const {
        std::vector<T> read;
        for (std::int64_t offset = 0; file && offset < file->Size();) {
            const std::int64_t bytes = std::min<std::int64_t>(file->Size() - offset, kPieceBytes);
            read.resize(static_cast<std::size_t>(bytes) / sizeof(T));
            file->Read(offset, reinterpret_cast<char*>(read.data()), bytes);
            for (const T& record : read)
                f(record);
            offset += bytes;
        }
        for (const T& record : held)
            f(record);
        for (const T& record : piece)
            f(record);
    }

    // Drops every record, and the scratch file with them.
    void Clear() {
        file.reset();
        held.clear();
        std::vector<T>().swap(piece);
        count = 0;
    }

private:
    static constexpr std::size_t kPiece = 4096;
    static constexpr std::int64_t kPieceBytes = std::int64_t(kPiece * sizeof(T));

    void PieceFull() {
        if (!file && !inMemory) {
            try {
                file.emplace(folder, forFile);
            } catch (const FileError&) {
                inMemory = true; // nowhere to put them: memory it is, as before
            }
        }
        if (file)
            file->Write({reinterpret_cast<const char*>(piece.data()), piece.size() * sizeof(T)});
        else
            held.insert(held.end(), piece.begin(), piece.end());
        piece.clear();
    }

    std::filesystem::path folder, forFile;
    mutable std::optional<ScratchFile> file; // reading does not change what it holds
    bool inMemory;
    std::deque<T> held; // without a scratch file
    std::vector<T> piece;
    std::size_t count = 0;
};

} // namespace platform
