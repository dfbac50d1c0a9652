#pragma once
// Links from a spot of one page to a destination in the same document: link annotations without
// a border, so the printed page looks the same with them.
#include "pdf/objects.h"
#include "pdf/outlines.h"

namespace pdf {

class TPdfDoc;

// Appends to `page`'s Annots a link over the rectangle (PDF user space, y upwards) to `ziel`.
// `page` and ziel.Page are page dictionaries of `doc`; the annotation is an indirect object of it.
void AddLink(TPdfDoc& doc, TPdfDictionary& page, float left, float bottom, float right, float top,
             const TPdfDestination& ziel);

} // namespace pdf
