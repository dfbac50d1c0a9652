#pragma once
// The one measure of the bus picture's texts. Both forms of the picture take their text widths
// and ascents from it, so shortening, a label placed beside its text and every other layout
// decision give the same elements at the same places whichever form draws the page.
#include "generator/core/bus_picture/bus_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

// "Arial" at the picture's pixel sizes; Liberation Sans on a Linux desktop (same metrics).
QFont BusFont(BusSchrift schrift);

// Widths as Qt's layout gives them, without a layout per text: the shortening rule measures
// every label many times, and asking Qt each time was most of the vector form's run. Qt sums
// the advances of the shaped glyphs in 1/64 pixel and rounds once; the picture's fonts shape
// one character to one glyph, kerned by its neighbour, so a character's advance and each pair's
// correction, measured once by Qt itself, sum to the same figure.
// A metric is used by one thread at a time (each canvas owns one).
class BusTextMetrik {
public:
    // Needs a QGuiApplication for the fonts.
    BusTextMetrik();

    // Width in pixels of a Windows-1252 text.
    int Breite(BusSchrift schrift, const std::string& text) const;
    // Pixels from a text's top to its baseline.
    int Oberlaenge(BusSchrift schrift) const;

private:
    struct Schriftmass {
        explicit Schriftmass(const QFont& font);
        int32_t Paar(unsigned char a, unsigned char b);

        QFontMetricsF metrics;
        QFontMetrics ganz; // Qt's whole-pixel measure, for what the table leaves to Qt
        std::array<int32_t, 256> zeichen{}; // advance of each character, 1/64 pixel
        std::vector<int32_t> paare;         // correction of each pair, measured when first met
    };

    Schriftmass& Mass(BusSchrift schrift) const { return masse[static_cast<size_t>(schrift)]; }

    mutable std::array<Schriftmass, 3> masse;
};

} // namespace core
