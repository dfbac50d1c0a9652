#pragma once
// The one measure of the bus picture's texts. Both forms of the picture take their text widths
// and ascents from it, so shortening, a label placed beside its text and every other layout
// decision give the same elements at the same places whichever form draws the page.
#include "generator/core/bus_picture/bus_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <array>
#include <string>

namespace core {

// "Arial" at the picture's pixel sizes; Liberation Sans on a Linux desktop (same metrics).
QFont BusFont(BusSchrift schrift);

class BusTextMetrik {
public:
    // Needs a QGuiApplication for the fonts.
    BusTextMetrik();

    // Width in pixels of a Windows-1252 text.
    int Breite(BusSchrift schrift, const std::string& text) const;
    // Pixels from a text's top to its baseline.
    int Oberlaenge(BusSchrift schrift) const;

private:
    const QFontMetrics& Metrics(BusSchrift schrift) const { return metrics[static_cast<size_t>(schrift)]; }

    std::array<QFontMetrics, 3> metrics;
};

} // namespace core
