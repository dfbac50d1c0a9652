#include "generator/core/bus_picture_palette.h"

#include <cstdint>
#include <new>
#include <unordered_map>
#include <vector>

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

    // How often each colour occurs; the pixels are read twice rather than kept as numbers, which
    // would take as much memory again as the picture.
    FarbNummern nummern;
    std::vector<long> anzahl;
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        QRgb letzte = 0;
        int n = -1;
        for (int x = 0; x < breite; ++x) {
            const QRgb farbe = zeile[x] | 0xFF000000u;
            // Long runs of one colour are the rule in line art.
            if (n < 0 || farbe != letzte) {
                letzte = farbe;
                n = nummern.Nummer(farbe);
                if (size_t(n) == anzahl.size()) anzahl.push_back(0);
            }
            anzahl[size_t(n)] += 1;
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

    QImage kopie(bild.size(), QImage::Format_Indexed8);
    // A picture whose memory cannot be had comes back empty; writing through it would crash.
    if (kopie.isNull() && !bild.isNull()) throw std::bad_alloc();
    kopie.setColorTable(palette);
    for (int y = 0; y < hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        uchar* ziel = kopie.scanLine(y);
        QRgb letzte = 0;
        uchar wert = 0;
        for (int x = 0; x < breite; ++x) {
            const QRgb farbe = zeile[x] | 0xFF000000u;
            if (x == 0 || farbe != letzte) {
                letzte = farbe;
                wert = eintrag[size_t(nummern.Nummer(farbe))];
            }
            ziel[x] = wert;
        }
    }
    return kopie;
}

} // namespace core
