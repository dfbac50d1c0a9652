#pragma once
// A layout file is Windows-1252. One saved by a text editor in UTF-8 (each umlaut two bytes, maybe
// a byte-order mark before the picture name) would draw "GrÃ¶ÃŸe" and miss its picture; both
// programs recognise it by its bytes and read it converted.
#include "platform/line_list.h"

namespace formats {

// True when the lines hold a UTF-8 byte-order mark, or bytes above 127 that are all well-formed
// UTF-8 sequences: in Windows-1252 text such pairs ("Ã¶") do not occur, so a file that is both
// is taken for UTF-8. Plain ASCII is neither and stays as it is.
bool LayoutInUtf8(const platform::LineList& lines);

// The lines in Windows-1252 ("?" for what it cannot hold), the byte-order mark dropped.
platform::LineList LayoutAusUtf8(const platform::LineList& lines);

} // namespace formats
