#pragma once
// Windows-1252 is the 8-bit code page of every data file and of the PDF texts (WinAnsi).
// The core works on such 8-bit strings; QString appears only at the window's edge and for paths.
// The rule for text in std::string: Windows-1252 for data and page texts, UTF-8 only for
// messages (exceptions, what the command line prints). Source files are UTF-8, and a message is
// written there as plain UTF-8 text; an 8-bit text is converted where it enters the 8-bit world,
// by the functions below, the one pair each way.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString FromCp1252(std::string_view text);
// Characters that Windows-1252 cannot hold become the replacement.
std::string ToCp1252(const QString& text, char replacement = '?');

std::string Cp1252ToUtf8(std::string_view text);
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');

// True when the bytes are well-formed UTF-8 (ASCII included).
bool IsValidUtf8(std::string_view text);

} // namespace platform
