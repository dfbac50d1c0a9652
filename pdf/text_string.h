#pragma once
// Text strings of the document outside the page contents (outline titles): readers decode them as
// PDFDocEncoding or, after a byte order mark, as UTF-16BE. PDFDocEncoding is not Windows-1252
// (0x80..0x9F hold other characters: "–", "„", "“" and "€" would show wrong), so a text beyond
// printable ASCII is written as UTF-16BE.
#include <string>
#include <string_view>

namespace pdf {

// Windows-1252 in, the string's bytes out: printable ASCII as it stands, anything else as
// UTF-16BE after the byte order mark FE FF.
std::string TextString(std::string_view cp1252);

} // namespace pdf
