#include "generator/core/bus_picture/bus_text_metric.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// Qt's layout width of a text in 1/64 pixel (its fixed point unit, exact in a double).
int32_t Vierundsechzigstel(const QFontMetricsF& metrics, std::string_view text) {
    return static_cast<int32_t>(std::lround(metrics.horizontalAdvance(platform::FromCp1252(text)) * 64.0));
}

// A tab's width depends on where it stands, and a soft hyphen shows only at the end of a line:
// texts with such characters are left to Qt.
bool IstSonderzeichen(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0xAD;
}

} // namespace

QFont BusFont(BusSchrift schrift) {
    // The sizes are pixel heights. Liberation Sans first: where a real Arial is installed
    // (Windows), its hinted widths would give other pictures than Linux draws. Hinted upright
    // only, as Linux's standard font setting hints, whatever the desktop says.
    QFont font(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(schrift == BusSchrift::Fett14 ? 14 : 12);
    font.setBold(schrift != BusSchrift::Normal12);
    return font;
}

BusBreitenTabelle::BusBreitenTabelle() : zeichen(3 * 256), paare(3 * 256 * 256) {
    for (size_t i = 0; i < zeichen.size(); ++i)
        zeichen[i].store(IstSonderzeichen(static_cast<unsigned char>(i % 256)) ? kSonderzeichen : kUngemessen,
                         std::memory_order_relaxed);
    for (auto& eintrag : paare)
        eintrag.store(kUngemessen, std::memory_order_relaxed);
    for (auto& eintrag : oberlaengen)
        eintrag.store(kUngemessen, std::memory_order_relaxed);
}

BusTextMetrik::BusTextMetrik(BusBreitenTabelle* geteilt)
    : eigene(geteilt == nullptr ? std::make_unique<BusBreitenTabelle>() : nullptr),
      tabelle(geteilt == nullptr ? eigene.get() : geteilt), genau{QFontMetricsF(BusFont(BusSchrift::Fett12)),
                                                                  QFontMetricsF(
                                                                      BusFont(BusSchrift::Normal12)),
                                                                  QFontMetricsF(BusFont(BusSchrift::Fett14))},
      ganz{QFontMetrics(BusFont(BusSchrift::Fett12)), QFontMetrics(BusFont(BusSchrift::Normal12)),
           QFontMetrics(BusFont(BusSchrift::Fett14))} {}

int32_t BusTextMetrik::Zeichen(BusSchrift schrift, unsigned char c) const {
    std::atomic<int32_t>& eintrag = tabelle->Zeichen(schrift, c);
    int32_t breite = eintrag.load(std::memory_order_relaxed);
    if (breite == BusBreitenTabelle::kUngemessen) {
        const char text = static_cast<char>(c);
        breite = Vierundsechzigstel(genau[size_t(schrift)], std::string_view(&text, 1));
        eintrag.store(breite, std::memory_order_relaxed);
    }
    return breite;
}

int32_t BusTextMetrik::Paar(BusSchrift schrift, unsigned char a, unsigned char b) const {
    std::atomic<int32_t>& eintrag = tabelle->Paar(schrift, a, b);
    int32_t korrektur = eintrag.load(std::memory_order_relaxed);
    if (korrektur == BusBreitenTabelle::kUngemessen) {
        const char paar[2] = {static_cast<char>(a), static_cast<char>(b)};
        korrektur = Vierundsechzigstel(genau[size_t(schrift)], std::string_view(paar, 2)) -
                    Zeichen(schrift, a) - Zeichen(schrift, b);
        eintrag.store(korrektur, std::memory_order_relaxed);
    }
    return korrektur;
}

int BusTextMetrik::Breite(BusSchrift schrift, const std::string& text) const {
    // The font's rows of the table, read in place: a label is measured many times, and what
    // was measured once is a load. A character still to measure, or one left to Qt, has a
    // width below 0.
    const std::atomic<int32_t>* zeichen = &tabelle->Zeichen(schrift, 0);
    const std::atomic<int32_t>* paare = &tabelle->Paar(schrift, 0, 0);
    int64_t summe = 0;
    const std::atomic<int32_t>* paareNachVorigem = nullptr; // the row of the character before
    for (const char zeichenWert : text) {
        const auto c = static_cast<unsigned char>(zeichenWert);
        int32_t breite = zeichen[c].load(std::memory_order_relaxed);
        if (breite < 0) {
            if (breite == BusBreitenTabelle::kSonderzeichen)
                return ganz[size_t(schrift)].horizontalAdvance(platform::FromCp1252(text));
            breite = Zeichen(schrift, c);
        }
        summe += breite;
        if (paareNachVorigem != nullptr) {
            int32_t korrektur = paareNachVorigem[c].load(std::memory_order_relaxed);
            if (korrektur == BusBreitenTabelle::kUngemessen)
                korrektur = Paar(schrift, static_cast<unsigned char>((paareNachVorigem - paare) / 256), c);
            summe += korrektur;
        }
        paareNachVorigem = paare + size_t(c) * 256;
    }
    // Rounded once, half up, as Qt rounds its fixed point width to whole pixels.
    return static_cast<int>((summe + 32) >> 6);
}

int BusTextMetrik::Oberlaenge(BusSchrift schrift) const {
    std::atomic<int32_t>& eintrag = tabelle->Oberlaenge(schrift);
    int32_t oberlaenge = eintrag.load(std::memory_order_relaxed);
    if (oberlaenge == BusBreitenTabelle::kUngemessen) {
        oberlaenge = ganz[size_t(schrift)].ascent();
        eintrag.store(oberlaenge, std::memory_order_relaxed);
    }
    return oberlaenge;
}

} // namespace core
