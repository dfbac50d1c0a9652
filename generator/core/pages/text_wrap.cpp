#include "generator/core/pages/text_wrap.h"

#include "pdf/font_widths.h"

namespace core {

Schriftmass Schriftmass::Helvetica(float groesse, bool fett) {
    return {fett ? pdf::HelveticaBoldWidths : pdf::HelveticaWidths, groesse};
}

std::vector<std::string> TextUmbrechen(std::string_view text, float breite, const Schriftmass& mass) {
    std::vector<std::string> zeilen;
    TextUmbrechen(text, breite, mass, zeilen);
    return zeilen;
}

void TextUmbrechen(std::string_view text, float breite, const Schriftmass& mass,
                   std::vector<std::string>& zeilen) {
    // Widths in whole thousandths, summed exactly; only the comparison with the column is in points.
    const auto zeichen = [&](char c) -> std::int64_t {
        const auto code = static_cast<unsigned char>(c);
        return code >= 32 ? mass.Breiten[code - 32] : 0;
    };
    const auto passt = [&](std::int64_t summe) { return float(summe) * mass.Groesse / 1000.0f <= breite; };

    // Most cells hold one short line: it stays as it is, measured without keeping the sums.
    {
        bool einfach = !text.starts_with(' ') && !text.ends_with(' ');
        std::int64_t summe = 0;
        for (size_t i = 0; i < text.size() && einfach; ++i) {
            summe += zeichen(text[i]);
            if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] == ' ') einfach = false;
        }
        if (einfach && passt(summe)) {
            zeilen.emplace_back(text);
            return;
        }
    }

    std::vector<std::int64_t> bis(text.size() + 1, 0); // bis[i]: the width of text[0, i)
    for (size_t i = 0; i < text.size(); ++i)
        bis[i + 1] = bis[i] + zeichen(text[i]);

    const std::int64_t blank = zeichen(' ');
    const size_t vorher = zeilen.size();
    std::string zeile;
    std::int64_t zeilenBreite = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t ende = text.find(' ', i);
        if (ende == std::string_view::npos) ende = text.size();
        size_t von = i;
        i = ende + 1;
        if (von == ende) continue;
        const std::int64_t wortBreite = bis[ende] - bis[von];
        const std::int64_t mit = zeile.empty() ? wortBreite : zeilenBreite + blank + wortBreite;
        if (passt(mit)) {
            if (!zeile.empty()) zeile += ' ';
            zeile.append(text.substr(von, ende - von));
            zeilenBreite = mit;
            continue;
        }
        if (!zeile.empty()) zeilen.push_back(std::move(zeile));
        zeile.clear();
        // A word wider than the column: as many characters a line as fit, at least one.
        while (!passt(bis[ende] - bis[von])) {
            size_t n = 1;
            while (von + n < ende && passt(bis[von + n + 1] - bis[von]))
                ++n;
            zeilen.emplace_back(text.substr(von, n));
            von += n;
        }
        zeile.assign(text.substr(von, ende - von));
        zeilenBreite = bis[ende] - bis[von];
    }
    if (!zeile.empty() || zeilen.size() == vorher) zeilen.push_back(std::move(zeile));
}

std::vector<std::string> TextUmbrechen(const std::string& text, int breite, float groesse, bool fett) {
    return TextUmbrechen(std::string_view(text), float(breite), Schriftmass::Helvetica(groesse, fett));
}

} // namespace core
