#include "platform/trimmed_lines.h"

#include <cstring>
#include <functional>

namespace platform {

namespace {

bool Blank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

void AppendLength(std::string& text, size_t length) {
    while (length >= 0x80) {
        text += static_cast<char>(0x80 | (length & 0x7F));
        length >>= 7;
    }
    text += static_cast<char>(length);
}

size_t Hash(std::string_view line) {
    return std::hash<std::string_view>()(line);
}

} // namespace

std::uint32_t TrimmedLines::Store(std::string_view line) {
    const auto place = static_cast<std::uint32_t>(text.size());
    AppendLength(text, line.size());
    text.append(line);
    return place;
}

// The lines met so far, each once: an open-addressed table of their places in the buffer, only
// while the lines are read.
class TrimmedLines::Distinct {
public:
    explicit Distinct(TrimmedLines& lines) : lines(lines), slots(1024, kFrei) {}

    // A new line: its bytes at the buffer's end from `begin` on, one byte before them left for
    // its length. Kept there as a line of its own, or dropped for the same line met before.
    void Add(size_t begin) {
        std::string& text = lines.text;
        const auto place = static_cast<std::uint32_t>(begin - 1);
        const size_t length = text.size() - begin;
        const std::string_view line(text.data() + begin, length);
        const size_t mask = slots.size() - 1;
        size_t slot = Hash(line) & mask;
        for (; slots[slot] != kFrei; slot = (slot + 1) & mask) {
            if (At(text, slots[slot]) == line) {
                lines.lines.push_back(slots[slot]);
                text.resize(place);
                return;
            }
        }
        if (length < 0x80) {
            text[place] = static_cast<char>(length);
        } else {
            std::string laenge;
            AppendLength(laenge, length);
            text.replace(place, 1, laenge);
        }
        slots[slot] = place;
        lines.lines.push_back(place);
        if (++belegt * 2 > slots.size()) Wachsen();
    }

    // A line given whole.
    void Add(std::string_view line) {
        lines.text += '\0';
        const size_t begin = lines.text.size();
        lines.text.append(line);
        Add(begin);
    }

private:
    static constexpr std::uint32_t kFrei = UINT32_MAX;

    void Wachsen() {
        std::vector<std::uint32_t> alt(slots.size() * 2, kFrei);
        alt.swap(slots);
        const size_t mask = slots.size() - 1;
        for (const std::uint32_t place : alt) {
            if (place == kFrei) continue;
            size_t slot = Hash(At(lines.text, place)) & mask;
            while (slots[slot] != kFrei)
                slot = (slot + 1) & mask;
            slots[slot] = place;
        }
    }

    TrimmedLines& lines;
    std::vector<std::uint32_t> slots;
    size_t belegt = 0;
};

// Takes the text in pieces of any size, a line end split between two pieces too.
class TrimmedLines::Splitter {
public:
    explicit Splitter(TrimmedLines& lines) : lines(lines), distinct(lines) { Beginnen(); }

    void Piece(std::string_view piece) {
        size_t i = 0;
        if (nachCr && !piece.empty()) {
            if (piece[0] == '\n') i = 1; // the LF of a CR LF
            nachCr = false;
        }
        const char* const data = piece.data();
        while (i < piece.size()) {
            // The next CR or LF: searched for both at once, byte by byte is most of the reading.
            const size_t rest = piece.size() - i;
            const void* lf = std::memchr(data + i, '\n', rest);
            const size_t bisLf = lf != nullptr ? size_t(static_cast<const char*>(lf) - data) : piece.size();
            const void* cr = std::memchr(data + i, '\r', bisLf - i);
            size_t e = cr != nullptr ? size_t(static_cast<const char*>(cr) - data) : bisLf;
            if (e > i) Teil(piece.substr(i, e - i));
            if (e == piece.size()) return;
            Zeilenende();
            if (piece[e] == '\r') {
                if (e + 1 == piece.size())
                    nachCr = true;
                else if (piece[e + 1] == '\n')
                    ++e;
            }
            i = e + 1;
        }
    }

    // A last line without a line end is a line too.
    void Ende() {
        if (offen) Zeilenende();
        lines.text.resize(anfang - 1); // the byte left for a line that did not come
    }

private:
    void Teil(std::string_view teil) {
        offen = true;
        if (amAnfang) {
            size_t b = 0;
            while (b < teil.size() && Blank(teil[b]))
                ++b;
            if (b == teil.size()) return;
            teil.remove_prefix(b);
            amAnfang = false;
        }
        lines.text.append(teil);
    }

    void Zeilenende() {
        std::string& text = lines.text;
        while (text.size() > anfang && Blank(text.back()))
            text.pop_back();
        distinct.Add(anfang);
        Beginnen();
    }

    // A byte for the next line's length, before its bytes.
    void Beginnen() {
        lines.text += '\0';
        anfang = lines.text.size();
        amAnfang = true;
        offen = false;
    }

    TrimmedLines& lines;
    Distinct distinct;
    size_t anfang = 0;    // where the bytes of the line being read begin
    bool nachCr = false;  // the piece before ended in CR
    bool amAnfang = true; // no byte of the line kept yet
    bool offen = false;   // a byte of the line met
};

TrimmedLines::TrimmedLines(const LineList& list) {
    lines.reserve(list.size());
    Distinct distinct(*this);
    for (const std::string& line : list)
        distinct.Add(Trim(line));
}

TrimmedLines TrimmedLines::Load(const std::filesystem::path& file, std::uint64_t maxBytes) {
    TrimmedLines lines;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Room for the whole file: what the distinct trimmed lines leave of it is never touched, so
    // never resident, and the buffer is not copied while it grows.
    if (!ec && size <= maxBytes) lines.text.reserve(static_cast<size_t>(size) + 1);
    Splitter splitter(lines);
    ReadInPieces(file, maxBytes, [&](std::string_view piece) { splitter.Piece(piece); });
    splitter.Ende();
    return lines;
}

TrimmedLines TrimmedLines::FromText(std::string_view text) {
    TrimmedLines lines;
    Splitter splitter(lines);
    splitter.Piece(text);
    splitter.Ende();
    return lines;
}

} // namespace platform
