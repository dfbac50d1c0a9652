/*
 * Makes foreign text fit for a message by walking it one character at a time and escaping what is
 * a control or no valid UTF-8. Utf8SequenceLength decides what counts as a character, and
 * Printable copies or escapes accordingly. PrintableLines applies Printable between the line
 * breaks.
 */
#include "platform/printable.h"

namespace platform {

namespace {

void Escape(std::string& out, unsigned char byte) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

} // namespace

size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned int code = 0;
    // C0 and C1 could only begin overlong forms and F5 upwards only values past U+10FFFF; 80 to BF
    // never begin a sequence. The caller must pass i < text.size().
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F)
                Escape(out, byte);
            else
                out += char(byte);
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            // Only one byte is skipped, so a valid character right after a broken start is still
            // recognised.
            Escape(out, byte);
            ++i;
        } else if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            Escape(out, static_cast<unsigned char>(text[i + 1])); // a C1 control, shown by its code
            i += 2;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out;
}

// Only "\n" is kept; the "\r" of a "\r\n" is escaped as \x0D. Text after the last break, possibly
// none, is added without a new break.
std::string PrintableLines(std::string_view text) {
    std::string out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
        out += Printable(text.substr(start, end - start));
        out += '\n';
    }
    out += Printable(text.substr(start));
    return out;
}

} // namespace platform
