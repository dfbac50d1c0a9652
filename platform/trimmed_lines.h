#pragma once
// The lines of a large text kept for reading as the readers read them: each trimmed (Trim), and
// each distinct line once, in one buffer, with where each line stands in it. A list of strings
// costs the export three times its trimmed bytes (a string and a heap block a line); one buffer
// costs them once; and an export repeats most of its lines (closing tags, the same numbers and
// values element after element), so the distinct ones are less than half of it. The file is read
// in pieces, so it is never held whole beside them.
//
// A line handed out stays valid, and its bytes unchanged, as long as the lines are not assigned,
// cleared or appended to.
#include "platform/line_list.h"

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TrimmedLines {
public:
    TrimmedLines() = default;
    // The lines of a list made in memory, each trimmed.
    TrimmedLines(const LineList& lines);

    // Split as LineList::Load and LineList::FromText split, with their errors.
    static TrimmedLines Load(const std::filesystem::path& file, std::uint64_t maxBytes = LineList::kMaxBytes);
    static TrimmedLines FromText(std::string_view text);

    size_t size() const { return lines.size(); }
    int Count() const { return static_cast<int>(size()); }
    bool empty() const { return lines.empty(); }
    std::string_view operator[](size_t i) const { return At(text, lines[i]); }
    void clear() { *this = TrimmedLines(); }
    // Kept as it is, not matched with the lines before.
    void push_back(std::string_view line) { lines.push_back(Store(Trim(line))); }

    // Bytes the lines hold (buffer and places), for the benchmarks.
    size_t HeldBytes() const { return text.size() + lines.size() * sizeof(std::uint32_t); }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;
        const_iterator() = default;
        const_iterator(const TrimmedLines* lines, size_t i) : lines(lines), i(i) {}
        std::string_view operator*() const { return (*lines)[i]; }
        const_iterator& operator++() {
            ++i;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i;
            return before;
        }
        bool operator==(const const_iterator& other) const { return i == other.i; }

    private:
        const TrimmedLines* lines = nullptr;
        size_t i = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // The line whose length stands at `place`: seven bits a byte, low ones first, then its bytes.
    static std::string_view At(const std::string& text, std::uint32_t place) {
        const char* at = text.data() + place;
        size_t length = static_cast<unsigned char>(*at++);
        if (length >= 0x80) {
            length &= 0x7F;
            for (int shift = 7;; shift += 7) {
                const auto b = static_cast<unsigned char>(*at++);
                length |= size_t(b & 0x7F) << shift;
                if (b < 0x80) break;
            }
        }
        return {at, length};
    }

    class Distinct;
    class Splitter;
    // Puts the line's length and bytes at the buffer's end; returns where they stand.
    std::uint32_t Store(std::string_view line);

    std::string text;                 // each distinct line once, its length before it
    std::vector<std::uint32_t> lines; // where each line stands in text
};

} // namespace platform
