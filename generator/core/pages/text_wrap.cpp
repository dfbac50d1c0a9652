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

    const auto breiteVon = [&](size_t von, size_t bis) {
        std::int64_t summe = 0;
        for (size_t k = von; k < bis; ++k)
            summe += zeichen(text[k]);
        return summe;
    };
    const std::int64_t blank = zeichen(' ');
    const size_t vorher = zeilen.size();
    // The line being set is mostly a piece of the text itself (its words one blank apart): it is
    // then copied once, at its length, when done. Only where blanks ran together is it built.
    size_t anfang = 0, schluss = 0; // the piece, while `gebaut` is not used
    bool leer = true, bauen = false;
    std::string gebaut;
    const auto neu = [&](size_t von, size_t ende) {
        anfang = von;
        schluss = ende;
        leer = von == ende;
        bauen = false;
    };
    const auto anhaengen = [&](size_t von, size_t ende) {
        if (leer) return neu(von, ende);
        if (!bauen && von == schluss + 1) {
            schluss = ende;
            return;
        }
        if (!bauen) {
            gebaut.assign(text.substr(anfang, schluss - anfang));
            bauen = true;
        }
        gebaut += ' ';
        gebaut.append(text.substr(von, ende - von));
    };
    const auto abgeben = [&] {
        if (bauen) {
            zeilen.push_back(std::move(gebaut));
            gebaut.clear();
        } else {
            zeilen.emplace_back(text.substr(anfang, schluss - anfang));
        }
        neu(0, 0);
    };
    std::int64_t zeilenBreite = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t ende = text.find(' ', i);
        if (ende == std::string_view::npos) ende = text.size();
        size_t von = i;
        i = ende + 1;
        if (von == ende) continue;
        const std::int64_t wortBreite = breiteVon(von, ende);
        const std::int64_t mit = leer ? wortBreite : zeilenBreite + blank + wortBreite;
        if (passt(mit)) {
            anhaengen(von, ende);
            zeilenBreite = mit;
            continue;
        }
        if (!leer) abgeben();
        // A word wider than the column: as many characters a line as fit, at least one.
        std::int64_t rest = wortBreite;
        while (!passt(rest)) {
            std::int64_t summe = zeichen(text[von]);
            size_t n = 1;
            while (von + n < ende && passt(summe + zeichen(text[von + n])))
                summe += zeichen(text[von + n++]);
            zeilen.emplace_back(text.substr(von, n));
            von += n;
            rest -= summe;
        }
        neu(von, ende);
        zeilenBreite = rest;
    }
    if (!leer || zeilen.size() == vorher) abgeben();
}

std::vector<std::string> TextUmbrechen(const std::string& text, int breite, float groesse, bool fett) {
    return TextUmbrechen(std::string_view(text), float(breite), Schriftmass::Helvetica(groesse, fett));
}

} // namespace core
