#pragma once
// Where a window of a program goes when it first shows: over the window it belongs to (a help
// window over its main window), or in the middle of the screen, and never larger than the
// screen's free area. A desktop without a window manager would otherwise leave every window in
// the screen's corner.
#include <QRect>

namespace platform {

// `size` shrunk to fit `screen`, centred on `over`, then moved inside `screen`.
QRect PlacedOver(const QRect& over, QSize size, const QRect& screen);

} // namespace platform
