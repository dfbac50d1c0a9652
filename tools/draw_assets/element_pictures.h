#pragma once
// The LSN element pictures: the bus line runs through at x = 5 (where the bus picture joins
// it at the top and bottom), the symbol sits right of it, and the rest stays white for the texts.
#include "tools/draw_assets/element_types.h"

#include <QImage>

namespace tools {

// `faktor` > 1: the high-resolution companion, the same drawing at that many pixels a pixel.
QImage ElementBild(const ElementTyp& typ, int faktor = 1);
// The bus terminal, about 45 x 50; the bus line leaves it at its right edge 25 to 30 pixels
// below its top.
QImage KlemmeBild(int faktor = 1);

} // namespace tools
