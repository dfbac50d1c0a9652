#pragma once
// Texts that a long run collects by the ten thousand and hands on only at its end (the hints of
// a large installation are megabytes): kept in a scratch file (ScratchFile) a piece at a time, so
// that no more than one piece of them is in memory. Where no scratch file can be made, they stay
// in memory. A text may hold any byte, line ends too.
#include "platform/scratch_file.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextSpill {
public:
    // Held in memory until a folder is given.
    TextSpill() = default;
    // The scratch file is made in `folder` when the first piece is full; its failures name
    // `forFile`.
    TextSpill(std::filesystem::path folder, std::filesystem::path forFile);

    void push_back(std::string_view text);
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }

    // Calls `f` with each text in the order added. Throws FileError when the scratch file cannot
    // be read back.
    void ForEach(const std::function<void(std::string_view)>& f) const;
    // Every text, for the few that a small run has.
    std::vector<std::string> All() const;

private:
    static constexpr std::size_t kPieceBytes = 64 * 1024;

    void PieceFull();

    std::filesystem::path folder, forFile;
    bool inMemory = true;
    // Shared by copies of the outcome that holds it; nothing is added once it is handed on.
    std::shared_ptr<ScratchFile> file;
    std::string held;  // without a scratch file: every text, each after its length
    std::string piece; // the texts not yet written, each after its length
    std::size_t count = 0;
};

} // namespace platform
