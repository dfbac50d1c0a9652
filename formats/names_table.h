#pragma once
// The names table ("LSN\namen.kon"): one "element type:layout file" a line. Velmora looks the
// element types up in it; the editor loads and saves it as free text and never parses it.
#include "platform/line_list.h"

#include <string>
#include <string_view>

namespace formats {

inline constexpr std::string_view NamenTabelleName = "namen.kon"; // in the "LSN\" folder
inline constexpr std::string_view UnbekanntLayout = "unbekannt.dat";

// The layout file named for an element type (compared without regard to case, first match wins,
// value kept exactly as written after the first ":"); UnbekanntLayout when there is none.
// The result is relative to the "LSN\" folder.
std::string LayoutDateiName(const platform::LineList& namenKon, std::string_view elementTyp);

} // namespace formats
