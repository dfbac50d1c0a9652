#include "generator/core/bus_picture/bus_text_metric.h"

#include "platform/cp1252.h"

namespace core {

QFont BusFont(BusSchrift schrift) {
    // The sizes are pixel heights.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(schrift == BusSchrift::Fett14 ? 14 : 12);
    font.setBold(schrift != BusSchrift::Normal12);
    return font;
}

BusTextMetrik::BusTextMetrik()
    : metrics{QFontMetrics(BusFont(BusSchrift::Fett12)), QFontMetrics(BusFont(BusSchrift::Normal12)),
              QFontMetrics(BusFont(BusSchrift::Fett14))} {}

int BusTextMetrik::Breite(BusSchrift schrift, const std::string& text) const {
    return Metrics(schrift).horizontalAdvance(platform::FromCp1252(text));
}

int BusTextMetrik::Oberlaenge(BusSchrift schrift) const {
    return Metrics(schrift).ascent();
}

} // namespace core
