#pragma once
// The one measure of the bus picture's texts. Both forms of the picture take their text widths
// and ascents from it, so shortening, a label placed beside its text and every other layout
// decision give the same elements at the same places whichever form draws the page.
#include "generator/core/bus_picture/bus_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {

// Liberation Sans (the metrics of "Arial") at the picture's pixel sizes.
QFont BusFont(BusSchrift schrift);

// The widths Qt gives the picture's fonts, in Qt's own fixed point unit (1/64 pixel): each
// character's advance and each pair's kerning correction, measured when first met and then
// known to every canvas of the run, the drawing threads' too. An entry is measured by whoever
// meets it first; two threads meeting it at once measure the same figure.
class BusBreitenTabelle {
public:
    BusBreitenTabelle();

    static constexpr int32_t kUngemessen = INT32_MIN;
    // The width of a character that Qt measures only within its text (see BusTextMetrik).
    static constexpr int32_t kSonderzeichen = INT32_MIN + 1;

    std::atomic<int32_t>& Zeichen(BusSchrift schrift, unsigned char c) {
        return zeichen[size_t(schrift) * 256 + c];
    }
    std::atomic<int32_t>& Paar(BusSchrift schrift, unsigned char a, unsigned char b) {
        return paare[(size_t(schrift) * 256 + a) * 256 + b];
    }
    std::atomic<int32_t>& Oberlaenge(BusSchrift schrift) { return oberlaengen[size_t(schrift)]; }

private:
    // Each font's ascent: Qt loads a font when first asked anything of it, and a canvas is made
    // for every bus.
    std::array<std::atomic<int32_t>, 3> oberlaengen;
    std::vector<std::atomic<int32_t>> zeichen;
    std::vector<std::atomic<int32_t>> paare;
};

// Widths as Qt's layout gives them, without a layout per text: the shortening rule measures
// every label many times, and asking Qt each time was most of the vector form's run. Qt sums
// the advances of the shaped glyphs in 1/64 pixel and rounds once; the picture's fonts shape one
// character to one glyph, kerned by its neighbour, so the advances and pair corrections of the
// table sum to Qt's figure. A metric is used by one thread at a time (each canvas owns one).
class BusTextMetrik {
public:
    // Needs a QGuiApplication for the fonts. Without a table of the run's, the metric keeps one
    // of its own.
    explicit BusTextMetrik(BusBreitenTabelle* tabelle = nullptr);

    // Width in pixels of a Windows-1252 text.
    int Breite(BusSchrift schrift, const std::string& text) const;
    // Pixels from a text's top to its baseline.
    int Oberlaenge(BusSchrift schrift) const;

private:
    int32_t Zeichen(BusSchrift schrift, unsigned char c) const;
    int32_t Paar(BusSchrift schrift, unsigned char a, unsigned char b) const;

    std::unique_ptr<BusBreitenTabelle> eigene;
    BusBreitenTabelle* tabelle;
    // Qt's measures, this thread's own: Qt's font objects are not shared between threads.
    std::array<QFontMetricsF, 3> genau;
    std::array<QFontMetrics, 3> ganz; // whole pixels, for what the table leaves to Qt
};

} // namespace core
