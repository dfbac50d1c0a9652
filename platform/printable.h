#pragma once
// Text from outside (an export's label, a file name) shown in a message: control characters would
// be obeyed by the terminal that shows it (an ESC sequence can recolour, move or retitle it), and
// bytes that are no UTF-8 would garble it. Both are shown as escapes ("\x1B"), so the message says
// exactly which bytes the input holds.
#include <string>
#include <string_view>

namespace platform {

// UTF-8 in, UTF-8 out: C0 controls, DEL and the C1 controls (U+0080..U+009F) become "\xNN", as do
// the bytes of a sequence that is not valid UTF-8; everything else stays as it is.
std::string Printable(std::string_view text);

// The length of the valid UTF-8 sequence of two to four bytes that starts at text[i], 0 when none
// does (an ASCII byte, a stray
// byte, a sequence cut short, an overlong form, a surrogate, a value past U+10FFFF).
size_t Utf8SequenceLength(std::string_view text, size_t i);

// The same for a message of several lines: its line breaks stay line breaks.
std::string PrintableLines(std::string_view text);

} // namespace platform
