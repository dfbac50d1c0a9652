#pragma once
// What a checker preparing an inspection asks of a detector group beyond the limits of the
// Meldergruppenübersicht: where its detectors are (floors, concealed areas and their remote
// indicator, from the words of LSN\bereichsnamen.kon), whether its labels fit the fire brigade's
// display, and whether its numbers have gaps. Texts are Windows-1252.
#include "formats/area_names.h"
#include "generator/core/lists/element_list.h"

#include <string>
#include <vector>

namespace core {

// The hints for the points of one group (sorted by number), in this order: more than one floor
// (unless a detector names a stairwell or shaft), concealed and room detectors together,
// concealed detectors without a remote indicator, empty labels, labels longer than the display,
// numbers missing between the lowest and the highest.
std::vector<std::string> Pruefhinweise(const std::vector<const Meldepunkt*>& punkte,
                                       const formats::Bereichsnamen& bereiche);

} // namespace core
