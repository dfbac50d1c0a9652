#include "platform/trimmed_lines.h"

namespace platform {

namespace {

bool Blank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

// Takes the text in pieces of any size, a line end split between two pieces too.
class TrimmedLines::Splitter {
public:
    explicit Splitter(TrimmedLines& lines) : lines(lines) {}

    void Piece(std::string_view piece) {
        size_t i = 0;
        if (nachCr && !piece.empty()) {
            if (piece[0] == '\n') i = 1; // the LF of a CR LF
            nachCr = false;
        }
        while (i < piece.size()) {
            size_t e = i;
            while (e < piece.size() && piece[e] != '\r' && piece[e] != '\n')
                ++e;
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
        while (text.size() > lines.starts.back() && Blank(text.back()))
            text.pop_back();
        lines.starts.push_back(static_cast<std::uint32_t>(text.size()));
        amAnfang = true;
        offen = false;
    }

    TrimmedLines& lines;
    bool nachCr = false;  // the piece before ended in CR
    bool amAnfang = true; // no byte of the line kept yet
    bool offen = false;   // a byte of the line met
};

TrimmedLines::TrimmedLines(const LineList& lines) {
    starts.reserve(lines.size() + 1);
    for (const std::string& line : lines)
        Append(line);
}

void TrimmedLines::Append(std::string_view line) {
    line = Trim(line);
    text.append(line);
    starts.push_back(static_cast<std::uint32_t>(text.size()));
}

TrimmedLines TrimmedLines::Load(const std::filesystem::path& file, std::uint64_t maxBytes) {
    TrimmedLines lines;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Room for the whole file: what the trimmed lines leave of it is never touched, so never
    // resident, and the buffer is not copied while it grows.
    if (!ec && size <= maxBytes) lines.text.reserve(static_cast<size_t>(size));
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
