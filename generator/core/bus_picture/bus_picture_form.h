#pragma once
// The forms of the bus picture on its page, and the canvas that draws each: the printer only asks
// the canvas onto its page (BusCanvas::AufSeite), so a form is this enum and its canvas.
#include "generator/core/bus_picture/bus_canvas.h"

#include <memory>

namespace pdf {
class TPdfDoc;
}

namespace core {

class BusElementBibliothek;

// A bitmap at one pixel a point as designed, or PDF content (vector lines, searchable text,
// pictures written once per document).
enum class BusBildForm { Bitmap, Vektor };

// The canvas of `form` for the pictures of one bus, whose top left corner lies at (links, oben)
// on their pages of `doc` (page coordinates); the library and the document must outlive it.
std::unique_ptr<BusCanvas> BusCanvasFuer(BusBildForm form, pdf::TPdfDoc& doc,
                                         BusElementBibliothek& bibliothek, float links, float oben);

} // namespace core
