#include "generator/core/bus_picture/bus_text_metric.h"

#include "platform/cp1252.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

constexpr int32_t kUngemessen = std::numeric_limits<int32_t>::min();

// Qt's layout width of a text in its own fixed point unit, 1/64 pixel (exact in a double).
int32_t Vierundsechzigstel(const QFontMetricsF& metrics, std::string_view text) {
    return static_cast<int32_t>(std::lround(metrics.horizontalAdvance(platform::FromCp1252(text)) * 64.0));
}

} // namespace

QFont BusFont(BusSchrift schrift) {
    // The sizes are pixel heights.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(schrift == BusSchrift::Fett14 ? 14 : 12);
    font.setBold(schrift != BusSchrift::Normal12);
    return font;
}

BusTextMetrik::Schriftmass::Schriftmass(const QFont& font)
    : metrics(font), ganz(font), paare(256 * 256, kUngemessen) {
    for (int c = 0; c < 256; ++c) {
        const char zeichenText = static_cast<char>(c);
        zeichen[c] = Vierundsechzigstel(metrics, std::string_view(&zeichenText, 1));
    }
}

int32_t BusTextMetrik::Schriftmass::Paar(unsigned char a, unsigned char b) {
    int32_t& korrektur = paare[a * 256 + b];
    if (korrektur == kUngemessen) {
        const char paar[2] = {static_cast<char>(a), static_cast<char>(b)};
        korrektur = Vierundsechzigstel(metrics, std::string_view(paar, 2)) - zeichen[a] - zeichen[b];
    }
    return korrektur;
}

BusTextMetrik::BusTextMetrik()
    : masse{Schriftmass(BusFont(BusSchrift::Fett12)), Schriftmass(BusFont(BusSchrift::Normal12)),
            Schriftmass(BusFont(BusSchrift::Fett14))} {}

int BusTextMetrik::Breite(BusSchrift schrift, const std::string& text) const {
    Schriftmass& mass = Mass(schrift);
    // A tab's width depends on where it stands, and a soft hyphen shows only at the end of a
    // line: texts with such characters are left to Qt.
    const bool hatSonderzeichen = std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F || b == 0xAD;
    });
    if (hatSonderzeichen) return mass.ganz.horizontalAdvance(platform::FromCp1252(text));
    int64_t summe = 0;
    unsigned char vorher = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        summe += mass.zeichen[c];
        if (i > 0) summe += mass.Paar(vorher, c);
        vorher = c;
    }
    // Rounded once, half up, as Qt rounds its fixed point width to whole pixels.
    return static_cast<int>((summe + 32) >> 6);
}

int BusTextMetrik::Oberlaenge(BusSchrift schrift) const {
    return Mass(schrift).ganz.ascent();
}

} // namespace core
