/*
 * Reads text files into lines and writes them back with uniform line ends. Load gathers the pieces
 * from ReadInPieces and has FromText split them; Save hands the result of Text to
 * WriteFileAtomically. Line ends are not remembered, so a file with lone LFs is saved with CR LF.
 */
#include "platform/line_list.h"

#include "platform/atomic_file.h"
#include "platform/errors.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace platform {

LineList LineList::FromText(std::string_view text) {
    LineList list;
    list.lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t start = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            list.lines.emplace_back(text.substr(start, i - start));
            // Takes the LF of a pair along, so "a\r\nb" gives two lines, not three with an empty
            // one between.
            if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) list.lines.emplace_back(text.substr(start));
    return list;
}

void ReadInPieces(const std::filesystem::path& file, std::uint64_t maxBytes,
                  const std::function<void(std::string_view)>& piece) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw FileError("Datei nicht gefunden oder nicht lesbar", file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError("Datei nicht gefunden oder nicht lesbar", file);
    // Errors while reading (EIO) must not pass for the end of the file.
    in.exceptions(std::ios::badbit);
    // Counted while reading, not taken from the size: a pipe or a device has none, and a file
    // without end (/dev/zero) must be stopped before it takes all memory.
    std::vector<char> buffer(1 << 16);
    std::uint64_t read = 0;
    try {
        // The last read usually comes up short and sets the fail state; gcount() still lets its
        // bytes through, and the next read yields 0 and ends the loop.
        while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0) {
            // Checked before the piece is handed on: the receiver never gets more than maxBytes,
            // but may already hold earlier pieces when this throws.
            if (read + static_cast<std::uint64_t>(in.gcount()) > maxBytes)
                throw FileError("Datei ist größer als " + std::to_string(maxBytes >> 20) + " MB", file);
            read += static_cast<std::uint64_t>(in.gcount());
            piece(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
        }
    } catch (const std::ios::failure&) {
        throw FileError("Datei nicht lesbar", file);
    }
}

LineList LineList::Load(const std::filesystem::path& file, std::uint64_t maxBytes) {
    std::string bytes;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Only saves reallocations; ReadInPieces enforces the limit.
    if (!ec && size <= maxBytes) bytes.reserve(static_cast<size_t>(size));
    ReadInPieces(file, maxBytes, [&](std::string_view piece) { bytes.append(piece); });
    return FromText(bytes);
}

std::string LineList::Text() const {
    std::string text;
    size_t total = 0;
    for (const auto& l : lines)
        total += l.size() + 2;
    text.reserve(total);
    for (const auto& l : lines) {
        text += l;
        text += "\r\n";
    }
    return text;
}

void LineList::Save(const std::filesystem::path& file) const {
    WriteFileAtomically(file, Text());
}

std::string_view Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    // Without the cast, bytes from 128 up (umlauts) would be negative where char is signed, and be
    // trimmed like blanks.
    while (b < e && static_cast<unsigned char>(text[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32)
        --e;
    return text.substr(b, e - b);
}

std::string TrimmedCopy(std::string_view text) {
    return std::string(Trim(text));
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Tests the text so far, not the position: "", "a", "", "b" with ";" gives "a;;b".
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

} // namespace platform
