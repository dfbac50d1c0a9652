#pragma once
// The names table ("LSN\namen.kon"): one "element type:layout file" a line. Velmora looks the
// element types up in it; the editor loads and saves it as free text and never parses it.
#include "platform/line_list.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr std::string_view NamenTabelleName = "namen.kon"; // in the "LSN\" folder
inline constexpr std::string_view UnbekanntLayout = "unbekannt.dat";

// The layout file named for an element type (compared without regard to case, first match wins,
// value kept exactly as written after the first ":"); UnbekanntLayout when there is none.
// The result is relative to the "LSN\" folder.
std::string LayoutDateiName(const platform::LineList& namenKon, std::string_view elementTyp);

// What Velmora would pass over or miss in a names table typed by hand: a line without ":"
// (ignored), and an entry whose layout file is not in `lsnOrdner` (the element is drawn as
// unknown, or the run stops). `gespeichert` is a layout file about to be written there, which
// counts as present. Blank lines are no finding.
struct NamenTabellenBefund {
    int Zeile = 0; // from 1
    bool OhneDoppelpunkt = false;
    std::string Text;  // the line, trimmed
    std::string Datei; // the layout file named, when it is missing
};
std::vector<NamenTabellenBefund> NamenTabellePruefen(const platform::LineList& namenKon,
                                                     const std::filesystem::path& lsnOrdner,
                                                     const std::filesystem::path& gespeichert = {});

} // namespace formats
