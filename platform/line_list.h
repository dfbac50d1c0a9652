#pragma once
// An ordered list of 8-bit text lines, indexed from 0, as the data files and the export are read.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LineList {
public:
    LineList() = default;
    explicit LineList(std::vector<std::string> lines) : lines(std::move(lines)) {}

    // Far above any export or data file; what is longer is no text of ours.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t(512) << 20;

    // Splits at CR LF, LF or a lone CR; a last line without a line end is a line too,
    // a line end at the very end adds no empty line. Throws FileError when the file cannot be read
    // or holds more than maxBytes (a pipe and a device are read as far as that, too).
    static LineList Load(const std::filesystem::path& file, std::uint64_t maxBytes = kMaxBytes);
    static LineList FromText(std::string_view text);

    // Every line followed by CR LF, replaced atomically (nothing partial on failure).
    void Save(const std::filesystem::path& file) const;
    std::string Text() const; // lines joined, each followed by CR LF

    size_t size() const { return lines.size(); }
    int Count() const { return static_cast<int>(lines.size()); }
    bool empty() const { return lines.empty(); }
    const std::string& operator[](size_t i) const { return lines[i]; }
    std::string& operator[](size_t i) { return lines[i]; }
    void push_back(std::string line) { lines.push_back(std::move(line)); }
    void clear() { lines.clear(); }
    auto begin() const { return lines.begin(); }
    auto end() const { return lines.end(); }
    const std::vector<std::string>& Lines() const { return lines; }
    std::vector<std::string>& Lines() { return lines; }

private:
    std::vector<std::string> lines;
};

// The file's bytes handed on in pieces as they are read, with the errors of LineList::Load.
void ReadInPieces(const std::filesystem::path& file, std::uint64_t maxBytes,
                  const std::function<void(std::string_view)>& piece);

// Trim as the readers trim: leading and trailing bytes up to and including the blank (code 32).
std::string_view Trim(std::string_view text);
std::string TrimmedCopy(std::string_view text);

// The parts one after the other, `separator` before each part that follows some text (so a
// leading empty part adds no separator).
std::string Joined(const std::vector<std::string>& parts, std::string_view separator);

} // namespace platform
