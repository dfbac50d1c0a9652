/*
 * Chooses the encoding by content: pure ASCII passes through byte for byte, anything else becomes
 * a byte order mark followed by UTF-16BE, and the reverse function tells the two apart by that
 * mark alone.
 */
#include "pdf/text_string.h"

#include "platform/cp1252.h"

#include <QString>
#include <algorithm>

namespace pdf {

namespace {
constexpr std::string_view kByteOrderMark = "\xFE\xFF";
}

std::string PdfTextString(std::string_view cp1252) {
    if (std::all_of(cp1252.begin(), cp1252.end(), [](char c) { return static_cast<unsigned char>(c) < 128; }))
        return std::string(cp1252);
    const QString text = platform::FromCp1252(cp1252);
    std::string bytes(kByteOrderMark);
    bytes.reserve(2 + 2 * static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        // High byte first: the euro sign, U+20AC, becomes the bytes 20 AC.
        bytes += static_cast<char>(c.unicode() >> 8);
        bytes += static_cast<char>(c.unicode() & 0xFF);
    }
    return bytes;
}

std::string PdfTextStringToUtf8(std::string_view text) {
    if (!text.starts_with(kByteOrderMark)) return platform::Cp1252ToUtf8(text);
    std::u16string units;
    // Starts behind the two mark bytes; an odd last byte is dropped.
    for (std::size_t i = 2; i + 1 < text.size(); i += 2)
        units += static_cast<char16_t>((static_cast<unsigned char>(text[i]) << 8) |
                                       static_cast<unsigned char>(text[i + 1]));
    return QString::fromStdU16String(units).toStdString();
}

} // namespace pdf
