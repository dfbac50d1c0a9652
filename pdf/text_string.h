#pragma once
// Texts of the information dictionary and the outline as PDF text strings. Windows-1252 and
// PDFDocEncoding agree on ASCII only (from 128 on they differ: 128 is the euro sign in one and
// the bullet in the other), so anything beyond ASCII is written as UTF-16BE with its byte order
// mark, which every reader takes for what it says.
#include <string>
#include <string_view>

namespace pdf {

// The bytes of the string (without the parentheses of its written form).
std::string PdfTextString(std::string_view cp1252);

// UTF-8 of a string PdfTextString made (a string without the mark read as Windows-1252).
std::string PdfTextStringToUtf8(std::string_view text);

} // namespace pdf
