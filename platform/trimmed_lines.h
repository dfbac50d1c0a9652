#pragma once
// The lines of a large text kept for reading as the readers read them: each trimmed (Trim), all
// in one buffer with the offset where each begins. A list of strings costs the export three times
// its trimmed bytes (a string and a heap block a line); this costs them once, and the file is read
// in pieces, so it is never held whole beside them.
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

    size_t size() const { return starts.size() - 1; }
    int Count() const { return static_cast<int>(size()); }
    bool empty() const { return size() == 0; }
    std::string_view operator[](size_t i) const {
        return std::string_view(text).substr(starts[i], starts[i + 1] - starts[i]);
    }
    void clear() { *this = TrimmedLines(); }
    void push_back(std::string_view line) { Append(line); }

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
    class Splitter;
    void Append(std::string_view line);

    std::string text;
    std::vector<std::uint32_t> starts{0}; // where each line begins, and where the last one ends
};

} // namespace platform
