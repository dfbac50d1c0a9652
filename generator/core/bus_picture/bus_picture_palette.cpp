#include "generator/core/bus_picture/bus_picture_palette.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core {

namespace {

// Colour -> number of the colour (in order of first occurrence), open addressing: a bus picture
// has a few hundred colours, looked up wherever the colour changes along a row.
class FarbNummern {
public:
    FarbNummern() : schluessel(1024), nummer(1024, -1) {}

    // The colour's number, a new one for a colour not seen before.
    int Nummer(QRgb farbe) {
        size_t i = Platz(farbe);
        while (nummer[i] >= 0) {
            if (schluessel[i] == farbe) return nummer[i];
            i = (i + 1) & (schluessel.size() - 1);
        }
        schluessel[i] = farbe;
        nummer[i] = int(farben.size());
        farben.push_back(farbe);
        if (2 * farben.size() > schluessel.size()) Wachsen();
        return int(farben.size()) - 1;
    }
    const std::vector<QRgb>& Farben() const { return farben; }

private:
    size_t Platz(QRgb farbe) const { return (farbe * 2654435761u) & (schluessel.size() - 1); }
    void Wachsen() {
        schluessel.assign(schluessel.size() * 2, 0);
        nummer.assign(schluessel.size(), -1);
        for (size_t n = 0; n < farben.size(); ++n) {
            size_t i = Platz(farben[n]);
            while (nummer[i] >= 0)
                i = (i + 1) & (schluessel.size() - 1);
            schluessel[i] = farben[n];
            nummer[i] = int(n);
        }
    }

    std::vector<QRgb> schluessel;
    std::vector<int> nummer;
    std::vector<QRgb> farben;
};

// Where the run of zeile[x]'s value that starts at x ends. A run may stop at a pixel of the same
// colour with another alpha byte; the next run then takes the same colour, which changes nothing.
int LaufEnde(const QRgb* zeile, int x, int breite) {
    const QRgb wert = zeile[x++];
#if defined(__SSE2__)
    // Four pixels a step: the runs of the background and of the lines are long.
    const __m128i muster = _mm_set1_epi32(int(wert));
    for (; x + 4 <= breite; x += 4) {
        const __m128i vier = _mm_loadu_si128(reinterpret_cast<const __m128i*>(zeile + x));
        const unsigned gleich = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi32(vier, muster)));
        if (gleich != 0xFFFFu) return x + std::countr_one(gleich) / 4;
    }
#endif
    while (x < breite && zeile[x] == wert)
        ++x;
    return x;
}

int Gruppe(QRgb farbe, int shift) {
    return (qRed(farbe) >> shift) << 16 | (qGreen(farbe) >> shift) << 8 | (qBlue(farbe) >> shift);
}

} // namespace

QImage BusBildPalette(const QImage& vorlage) {
    const QImage bild = vorlage.format() == QImage::Format_RGB32 || vorlage.format() == QImage::Format_ARGB32
                            ? vorlage
                            : vorlage.convertToFormat(QImage::Format_RGB32);
    if (bild.isNull() && !vorlage.isNull()) throw std::bad_alloc();
    const int breite = bild.width(), hoehe = bild.height();

    QImage kopie(bild.size(), QImage::Format_Indexed8);
    // A picture whose memory cannot be had comes back empty; writing through it would crash.
    if (kopie.isNull() && !bild.isNull()) throw std::bad_alloc();

    // First the copy takes each pixel's colour number, and how often each colour occurs is
    // counted; then the numbers become palette entries. A number from kWeiter on does not fit a
    // byte: such pixels, of the colours a picture meets last and has least of, are looked up
    // again. Line art is short runs of one colour, so it goes by runs, and a row equal to the
    // one above is copied.
    const size_t zeilenBytes = size_t(breite) * sizeof(QRgb);
    constexpr int kWeiter = 255;
    FarbNummern nummern;
    std::vector<long> anzahl;
    std::vector<std::pair<int, int>> laeufe; // (colour's number, length) of the last row read
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        uchar* ziel = kopie.scanLine(y);
        if (y > 0 && std::memcmp(zeile, bild.constScanLine(y - 1), zeilenBytes) == 0) {
            std::memcpy(ziel, kopie.constScanLine(y - 1), size_t(breite));
            for (const auto& [n, laenge] : laeufe)
                anzahl[size_t(n)] += laenge;
            continue;
        }
        laeufe.clear();
        for (int x = 0; x < breite;) {
            const QRgb farbe = zeile[x] | 0xFF000000u;
            const int anfang = x;
            x = LaufEnde(zeile, x, breite);
            const int n = nummern.Nummer(farbe);
            if (size_t(n) == anzahl.size()) anzahl.push_back(0);
            anzahl[size_t(n)] += x - anfang;
            laeufe.emplace_back(n, x - anfang);
            std::memset(ziel + anfang, std::min(n, kWeiter), size_t(x - anfang));
        }
    }
    const std::vector<QRgb>& farben = nummern.Farben();

    // Palette entry of every colour, and the palette.
    std::vector<uchar> eintrag(farben.size());
    QList<QRgb> palette;
    if (farben.size() <= 256) {
        for (size_t i = 0; i < farben.size(); ++i) {
            eintrag[i] = uchar(i);
            palette.push_back(farben[i]);
        }
    } else {
        for (int shift = 4; shift <= 8; ++shift) {
            std::unordered_map<int, size_t> gruppen; // group -> palette entry
            std::vector<size_t> vertreter;           // palette entry -> its colour's number
            for (size_t i = 0; i < farben.size() && vertreter.size() <= 256; ++i) {
                auto [it, neu] = gruppen.try_emplace(Gruppe(farben[i], shift), vertreter.size());
                if (neu)
                    vertreter.push_back(i);
                else if (anzahl[i] > anzahl[vertreter[it->second]])
                    vertreter[it->second] = i;
                eintrag[i] = uchar(it->second);
            }
            if (vertreter.size() > 256) continue;
            for (size_t v : vertreter)
                palette.push_back(farben[v]);
            break;
        }
    }

    kopie.setColorTable(palette);
    uchar tabelle[256] = {}; // eintrag of the numbers below kWeiter
    for (size_t n = 0; n < std::min<size_t>(kWeiter, eintrag.size()); ++n)
        tabelle[n] = eintrag[n];
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        uchar* ziel = kopie.scanLine(y);
        for (int x = 0; x < breite; ++x)
            ziel[x] = ziel[x] != kWeiter ? tabelle[ziel[x]]
                                         : eintrag[size_t(nummern.Nummer(zeile[x] | 0xFF000000u))];
    }
    return kopie;
}

} // namespace core
