/*
 * Converts text between Windows-1252 bytes, QString and UTF-8, and tests bytes for well-formed
 * UTF-8. Both directions rest on the kHigh table, which ToUnicode indexes by byte and FromUnicode
 * searches by code point. The conversions between two byte strings go through QString, except that
 * pure ASCII is copied as it is.
 */
#include "platform/cp1252.h"

#include <QList>
#include <array>

namespace platform {

namespace {
using cp1252_table::FromUnicode;
using cp1252_table::kHigh;

char16_t ToUnicode(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) {
        char16_t u = kHigh[c - 0x80];
        return u ? u : char16_t(c);
    }
    return char16_t(c);
}
} // namespace

QString FromCp1252(std::string_view text) {
    QString result;
    result.reserve(qsizetype(text.size()));
    for (unsigned char c : text)
        result.append(QChar(ToUnicode(c)));
    return result;
}

std::string ToCp1252(const QString& text, char replacement) {
    std::string result;
    result.reserve(size_t(text.size()));
    // Going by code point instead of UTF-16 unit gives a character beyond U+FFFF one replacement,
    // not one for each surrogate.
    for (char32_t u : text.toUcs4()) {
        int b = FromUnicode(u);
        result.push_back(b < 0 ? replacement : char(b));
    }
    return result;
}

std::string Cp1252ToUtf8(std::string_view text) {
    bool ascii = true;
    for (unsigned char c : text)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return std::string(text);
    return FromCp1252(text).toStdString();
}

std::string Utf8ToCp1252(std::string_view text, char replacement) {
    // Malformed UTF-8 decodes to U+FFFD, which has no Windows-1252 byte and so ends up as the
    // replacement too.
    return ToCp1252(QString::fromUtf8(text.data(), qsizetype(text.size())), replacement);
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t len;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else
            return false;
        // A sequence cut off by the end of the text fails here, before the loop reads past it.
        if (i + len > n) return false;
        // Each continuation byte adds six bits: E2 82 AC takes cp from 0x2 to 0x82 to 0x20AC.
        for (size_t k = 1; k < len; ++k) {
            unsigned char d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += len;
    }
    return true;
}

} // namespace platform
