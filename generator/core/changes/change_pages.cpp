#include "generator/core/changes/change_pages.h"

#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/labels.h"
#include "pdf/panels.h"
#include "pdf/report.h"
#include "pdf/report_page.h"
#include "pdf/shapes.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <memory>

namespace core {

using namespace platform::literals;

namespace {

// Template pixels, as on the other pages: 937 x 609, the frame and footer where theirs are.
constexpr int kSeitenBreite = 937;
constexpr int kSeitenHoehe = 609;
constexpr int kTabelleLinks = 32;
constexpr std::array<int, kAenderungsSpalten> kSpaltenBreite = {52, 76, 64, 171, 255, 255};
constexpr std::array<const char*, kAenderungsSpalten> kSpaltenKopf = {
    "Knoten", "Steckplatz", "Adresse", "Änderung"_cp1252, "vorher", "nachher"};
constexpr int kAenderungsSpalte = 3;
constexpr int kInnenAbstand = 4;   // text from the cell's left and right border
constexpr int kZeilenAbstand = 12; // leading of the table text
constexpr int kZellenRand = 5;     // above and below the lines of a row, together
constexpr int kKopfHoehe = 18;     // the row of column heads
constexpr int kTabelleUnten = 552; // the footer frame starts at 560
constexpr int kTabelleObenErste = 118;
constexpr int kTabelleObenErsteMitHinweis = 134; // below the warning line of unrelated exports
constexpr int kTabelleObenFolge = 62;
constexpr float kTabellenSchrift = 10;
constexpr const char* kTitel = "Änderungsnachweis"_cp1252;

int TabelleOben(bool erste, bool hinweis) {
    if (!erste) return kTabelleObenFolge;
    return hinweis ? kTabelleObenErsteMitHinweis : kTabelleObenErste;
}

int ZeilenHoehe(size_t zeilen) {
    return int(zeilen) * kZeilenAbstand + kZellenRand;
}

// Greedy word wrap; a word wider than the column is broken where it reaches the border.
std::vector<std::string> Umbrechen(const std::string& text, float breite,
                                   const std::function<float(std::string_view)>& messen) {
    std::vector<std::string> zeilen;
    std::string zeile;
    size_t p = 0;
    while (p < text.size()) {
        size_t ende = text.find(' ', p);
        if (ende == std::string::npos) ende = text.size();
        std::string wort = text.substr(p, ende - p);
        p = ende + 1;
        if (wort.empty()) continue;
        std::string versuch = zeile.empty() ? wort : zeile + " " + wort;
        if (messen(versuch) <= breite) {
            zeile = std::move(versuch);
            continue;
        }
        if (!zeile.empty()) zeilen.push_back(std::move(zeile));
        zeile.clear();
        while (messen(wort) > breite && wort.size() > 1) {
            size_t n = 1;
            while (n < wort.size() && messen(std::string_view(wort).substr(0, n + 1)) <= breite)
                ++n;
            zeilen.push_back(wort.substr(0, n));
            wort.erase(0, n);
        }
        zeile = std::move(wort);
    }
    if (!zeile.empty() || zeilen.empty()) zeilen.push_back(std::move(zeile));
    return zeilen;
}

// The element a finding is about, in brackets after the change; empty when the row names it.
std::string ElementInKlammern(const Aenderung& aenderung) {
    return aenderung.Element.empty() ? std::string() : "(" + aenderung.Element + ")";
}

AenderungsZeile ZeileAus(const Aenderung& aenderung, const std::function<float(std::string_view)>& messen) {
    AenderungsZeile zeile;
    const auto zellen = AenderungsZellen(aenderung);
    const auto innen = [](int s) { return float(kSpaltenBreite[size_t(s)] - 2 * kInnenAbstand); };
    for (int s = 0; s < kAenderungsSpalten; ++s)
        zeile.Zellen[size_t(s)] = Umbrechen(zellen[size_t(s)], innen(s), messen);
    // The element starts a line of its own, so the change reads at a glance and a bracket is not
    // split from the name it opens.
    if (const std::string element = ElementInKlammern(aenderung); !element.empty()) {
        auto& zelle = zeile.Zellen[kAenderungsSpalte];
        zelle = Umbrechen(AenderungsText(aenderung.Art), innen(kAenderungsSpalte), messen);
        for (std::string& z : Umbrechen(element, innen(kAenderungsSpalte), messen))
            zelle.push_back(std::move(z));
    }
    return zeile;
}

// The first `n` lines of the row, taken off it.
AenderungsZeile Abschneiden(AenderungsZeile& zeile, size_t n) {
    AenderungsZeile oben;
    for (size_t s = 0; s < zeile.Zellen.size(); ++s) {
        auto& zelle = zeile.Zellen[s];
        const size_t k = std::min(n, zelle.size());
        oben.Zellen[s].assign(zelle.begin(), zelle.begin() + std::ptrdiff_t(k));
        zelle.erase(zelle.begin(), zelle.begin() + std::ptrdiff_t(k));
    }
    return oben;
}

// --- printing ---

pdf::TPRLabel& Beschriftung(pdf::TPRPanel& panel, const std::string& name, int l, int t, int w, int h,
                            float size, bool fett, const std::string& text) {
    auto& label = panel.Add<pdf::TPRLabel>(name);
    label.SetBounds(l, t, w, h);
    label.SetFontName(pdf::TPRFontName::fnArial);
    label.SetFontSize(size);
    label.SetFontBold(fett);
    label.SetCaption(text);
    return label;
}

pdf::TPRRect& Rahmen(pdf::TPRPanel& panel, const std::string& name, int l, int t, int w, int h, float linie) {
    auto& rect = panel.Add<pdf::TPRRect>(name);
    rect.SetBounds(l, t, w, h);
    rect.SetLineWidth(linie);
    return rect;
}

std::string ExportZeile(const char* was, const ExportDatei& datei) {
    std::string text = std::string(was) + datei.Name;
    if (!datei.Datum.empty()) text += "  (Datei vom " + datei.Datum + ")";
    return text;
}

class SeitenDrucker {
public:
    SeitenDrucker(pdf::TPReport& report, const Aenderungsnachweis& nachweis, const std::string& dateiName)
        : report(report), nachweis(nachweis), dateiName(dateiName) {}

    void Drucken(const AenderungsSeite& seite, bool erste, int seitenNr) {
        pdf::TPRPage page("PRPageAenderungen");
        page.SetBounds(0, 0, kSeitenBreite, kSeitenHoehe);
        auto& panel = page.Add<pdf::TPRLayoutPanel>("PRLayoutPanelAenderungen");
        panel.SetBounds(0, 0, kSeitenBreite, kSeitenHoehe);

        Rahmen(panel, "Rahmen", 16, 24, 905, 569, 2);
        Rahmen(panel, "Fusszeile", 16, 560, 905, 33, 1);
        Beschriftung(panel, "FussTitel", 33, 568, 300, 25, 12, true, kTitel);
        Beschriftung(panel, "FussDatei", 416, 568, 300, 30, 10, false, dateiName);
        Beschriftung(panel, "FussSeite", 832, 568, 49, 25, 12, false, "Seite:");
        Beschriftung(panel, "FussNummer", 873, 568, 48, 30, 12, false, std::to_string(seitenNr));

        const Vergleich& ergebnis = nachweis.Ergebnis;
        const bool hinweis = !ergebnis.GemeinsamerKnoten;
        if (erste) {
            Beschriftung(panel, "Titel", 32, 34, 600, 24, 16, true, kTitel);
            Beschriftung(panel, "Frueher", 32, 62, 860, 16, 10, false,
                         ExportZeile("Früherer Export: "_cp1252, nachweis.Frueher));
            Beschriftung(panel, "Jetzt", 32, 77, 860, 16, 10, false,
                         ExportZeile("Aktueller Export: ", nachweis.Jetzt));
            const bool keine = ergebnis.Aenderungen.empty();
            Beschriftung(panel, "Zusammenfassung", 32, 96, 860, 18, 11, true,
                         keine ? "Keine Änderungen: beide Exporte beschreiben die Anlage gleich."_cp1252
                               : Zusammenfassung(ergebnis));
            if (hinweis)
                Beschriftung(panel, "Hinweis", 32, 113, 860, 18, 11, true,
                             "Die beiden Exporte scheinen nicht dieselbe Anlage zu beschreiben: kein Knoten "
                             "stimmt überein."_cp1252)
                    .SetFontColor(pdf::clMaroon);
            if (keine) {
                report.PrintPage(page);
                return;
            }
        } else {
            Beschriftung(panel, "Titel", 32, 34, 600, 22, 14, true, std::string(kTitel) + " (Fortsetzung)");
        }

        int y = TabelleOben(erste, hinweis);
        const int tabellenBreite = TabellenBreite();
        auto& kopf = Rahmen(panel, "Kopf", kTabelleLinks, y, tabellenBreite, kKopfHoehe, 1);
        kopf.SetFillColor(0xE6E6E6);
        int x = kTabelleLinks;
        for (int s = 0; s < kAenderungsSpalten; ++s) {
            Beschriftung(panel, "Kopf" + std::to_string(s), x + kInnenAbstand, y + 2,
                         kSpaltenBreite[size_t(s)] - kInnenAbstand, kKopfHoehe - 2, kTabellenSchrift, true,
                         kSpaltenKopf[size_t(s)]);
            x += kSpaltenBreite[size_t(s)];
        }
        const int tabelleOben = y;
        y += kKopfHoehe;
        int nr = 0;
        for (const AenderungsZeile& zeile : seite.Zeilen) {
            const int h = ZeilenHoehe(zeile.Hoehe());
            const std::string n = std::to_string(nr++);
            Rahmen(panel, "Zeile" + n, kTabelleLinks, y, tabellenBreite, h, 0.5f);
            x = kTabelleLinks;
            for (int s = 0; s < kAenderungsSpalten; ++s) {
                const auto& zelle = zeile.Zellen[size_t(s)];
                if (!zelle.empty()) {
                    auto& text = panel.Add<pdf::TPRText>("Zeile" + n + "Zelle" + std::to_string(s));
                    text.SetBounds(x + kInnenAbstand, y + 3, kSpaltenBreite[size_t(s)] - 2 * kInnenAbstand,
                                   int(zelle.size()) * kZeilenAbstand + 2);
                    text.SetFontName(pdf::TPRFontName::fnArial);
                    text.SetFontSize(kTabellenSchrift);
                    text.SetLeading(kZeilenAbstand);
                    text.Lines() = zelle;
                }
                x += kSpaltenBreite[size_t(s)];
            }
            y += h;
        }
        // The column borders, from the heads to the last row.
        x = kTabelleLinks;
        for (int s = 0; s + 1 < kAenderungsSpalten; ++s) {
            x += kSpaltenBreite[size_t(s)];
            Rahmen(panel, "Spalte" + std::to_string(s), x, tabelleOben, 1, y - tabelleOben, 0.5f);
        }
        report.PrintPage(page);
    }

    static int TabellenBreite() {
        int breite = 0;
        for (int w : kSpaltenBreite)
            breite += w;
        return breite;
    }

private:
    pdf::TPReport& report;
    const Aenderungsnachweis& nachweis;
    const std::string& dateiName;
};

} // namespace

size_t AenderungsZeile::Hoehe() const {
    size_t hoehe = 1;
    for (const auto& zelle : Zellen)
        hoehe = std::max(hoehe, zelle.size());
    return hoehe;
}

std::array<std::string, kAenderungsSpalten> AenderungsZellen(const Aenderung& a) {
    return {std::to_string(a.Knoten),
            a.Steckplatz < 0 ? std::string() : std::to_string(a.Steckplatz),
            a.Adresse,
            a.Element.empty() ? AenderungsText(a.Art) : AenderungsText(a.Art) + " " + ElementInKlammern(a),
            a.Vorher,
            a.Nachher};
}

std::string Zusammenfassung(const Vergleich& vergleich) {
    return std::to_string(vergleich.Anzahl(AenderungsGruppe::Hinzugefuegt)) + " hinzugefügt, "_cp1252 +
           std::to_string(vergleich.Anzahl(AenderungsGruppe::Entfernt)) + " entfernt, " +
           std::to_string(vergleich.Anzahl(AenderungsGruppe::Geaendert)) + " geändert"_cp1252;
}

std::vector<AenderungsSeite> AenderungsSeitenAufteilen(const Vergleich& vergleich,
                                                       const std::function<float(std::string_view)>& breite) {
    const bool hinweis = !vergleich.GemeinsamerKnoten;
    std::vector<AenderungsSeite> seiten(1);
    int frei = kTabelleUnten - TabelleOben(true, hinweis) - kKopfHoehe;
    const int leereSeite = kTabelleUnten - TabelleOben(false, hinweis) - kKopfHoehe;
    auto neueSeite = [&] {
        seiten.emplace_back();
        frei = leereSeite;
    };
    for (const Aenderung& aenderung : vergleich.Aenderungen) {
        AenderungsZeile zeile = ZeileAus(aenderung, breite);
        while (true) {
            const int h = ZeilenHoehe(zeile.Hoehe());
            if (h <= frei) {
                frei -= h;
                seiten.back().Zeilen.push_back(std::move(zeile));
                break;
            }
            // Kept whole on the next page when it fits there; a taller row fills this page's rest.
            const int passen = (frei - kZellenRand) / kZeilenAbstand;
            if (h <= leereSeite || passen < 1) {
                neueSeite();
                continue;
            }
            seiten.back().Zeilen.push_back(Abschneiden(zeile, size_t(passen)));
            neueSeite();
        }
    }
    return seiten;
}

void AenderungsSeitenDrucken(pdf::TPReport& report, const Aenderungsnachweis& nachweis, int& seitenNr,
                             const std::string& dateiName) {
    // Widths as the table prints them: Arial at the table's size, on a document that only measures.
    pdf::TPdfDoc messDoc;
    pdf::TPdfCanvas& canvas = messDoc.NewDocumentWithPage();
    canvas.SetFont("Arial", kTabellenSchrift);
    const auto breite = [&](std::string_view text) { return canvas.TextWidth(text); };

    SeitenDrucker drucker(report, nachweis, dateiName);
    const auto seiten = AenderungsSeitenAufteilen(nachweis.Ergebnis, breite);
    for (size_t i = 0; i < seiten.size(); ++i) {
        drucker.Drucken(seiten[i], i == 0, seitenNr);
        seitenNr += 1;
    }
}

} // namespace core
