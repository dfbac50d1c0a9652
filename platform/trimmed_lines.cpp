#include "platform/trimmed_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Eight bytes at a time: it runs once a line, and most lines are short.
size_t Hash(std::string_view line) {
    constexpr std::uint64_t kMischen = 0xFF51AFD7ED558CCDull;
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ line.size();
    const char* p = line.data();
    size_t n = line.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t wort;
        std::memcpy(&wort, p, 8);
        h = (h ^ wort) * kMischen;
        h ^= h >> 32;
    }
    std::uint64_t rest = 0;
    for (size_t k = 0; k < n; ++k)
        rest |= std::uint64_t(static_cast<unsigned char>(p[k])) << (8 * k);
    h = (h ^ rest) * kMischen;
    return static_cast<size_t>(h ^ (h >> 32));
}

// Where the first CR or LF stands, or n.
size_t ZeilenEnde(const char* p, size_t n) {
    size_t i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time; reading the export is looking for these two bytes.
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const int treffer =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (treffer != 0) return i + static_cast<size_t>(std::countr_zero(static_cast<unsigned>(treffer)));
    }
#endif
    for (; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n') return i;
    return n;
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
    // Room for about `erwartet` distinct lines before the table grows.
    explicit Distinct(TrimmedLines& lines, size_t erwartet = 0)
        : lines(lines), slots(std::bit_ceil(std::max<size_t>(2 * erwartet, 1024)), kFrei) {}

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
    Splitter(TrimmedLines& lines, size_t erwartet) : lines(lines), distinct(lines, erwartet) { Beginnen(); }

    void Piece(std::string_view piece) {
        size_t i = 0;
        if (nachCr && !piece.empty()) {
            if (piece[0] == '\n') i = 1; // the LF of a CR LF
            nachCr = false;
        }
        while (i < piece.size()) {
            size_t e = i + ZeilenEnde(piece.data() + i, piece.size() - i);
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
    // An export has a distinct line in about every 120 of its bytes.
    Splitter splitter(lines, !ec && size <= maxBytes ? static_cast<size_t>(size) / 128 : 0);
    ReadInPieces(file, maxBytes, [&](std::string_view piece) { splitter.Piece(piece); });
    splitter.Ende();
    return lines;
}

TrimmedLines TrimmedLines::FromText(std::string_view text) {
    TrimmedLines lines;
    Splitter splitter(lines, text.size() / 128);
    splitter.Piece(text);
    splitter.Ende();
    return lines;
}

} // namespace platform
