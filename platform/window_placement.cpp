/*
 * Centres a window over another and clamps it into the screen; bounding the size first keeps each
 * clamp's upper limit from falling below its lower one.
 */
#include "platform/window_placement.h"

#include <algorithm>

namespace platform {

QRect PlacedOver(const QRect& over, QSize size, const QRect& screen) {
    size = size.boundedTo(screen.size());
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(over.center());
    placed.moveLeft(std::clamp(placed.left(), screen.left(), screen.right() + 1 - size.width()));
    placed.moveTop(std::clamp(placed.top(), screen.top(), screen.bottom() + 1 - size.height()));
    return placed;
}

} // namespace platform
