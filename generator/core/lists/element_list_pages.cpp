#include "generator/core/lists/element_list_pages.h"

#include "pdf/canvas.h"
#include "pdf/font_widths.h"
#include "pdf/labels.h"
#include "pdf/panels.h"
#include "pdf/report.h"
#include "pdf/report_page.h"
#include "pdf/shapes.h"
#include "platform/cp1252.h"

#include <algorithm>

namespace core {

using namespace platform::literals;

namespace {

constexpr int kSeitenBreite = 937;
constexpr int kSeitenHoehe = 609;
constexpr int kLinks = 24; // the table inside the frame of the bus pages (16..921)
constexpr int kOben = 32;
constexpr int kUnten = 552; // above the footer band at 560
constexpr int kBlockHoehe = 20;
constexpr int kKopfHoehe = 16;
constexpr float kGroesse = 9;
constexpr int kZeilenAbstand = 11;
constexpr int kRand = 3;       // text inside a cell
constexpr int kZeilenRand = 4; // a row is its lines plus this
constexpr pdf::TColor kKopfFarbe = 0xE0E0E0;

// Rows that hold more lines than a page with its heads never fit whole; they are split.
constexpr int kZeilenJeSeite = (kUnten - kOben - kBlockHoehe - kKopfHoehe - kZeilenRand) / kZeilenAbstand;

float Breite(std::string_view text, float groesse, bool fett) {
    const auto& breiten = fett ? pdf::HelveticaBoldWidths : pdf::HelveticaWidths;
    int summe = 0;
    for (unsigned char c : text)
        if (c >= 32) summe += breiten[c - 32];
    return float(summe) * groesse / 1000.0f;
}

ListenObjekt Rahmen(int x, int y, int w, int h, float linie, pdf::TColor fuellung = pdf::clNone) {
    ListenObjekt o;
    o.Typ = ListenObjekt::Art::Rahmen;
    o.Rect = {x, y, x + w, y + h};
    o.Linienbreite = linie;
    o.Fuellung = fuellung;
    return o;
}

ListenObjekt Text(int x, int y, int w, int h, std::vector<std::string> zeilen, float groesse, bool fett) {
    ListenObjekt o;
    o.Typ = ListenObjekt::Art::Text;
    o.Rect = {x, y, x + w, y + h};
    o.Zeilen = std::move(zeilen);
    o.Groesse = groesse;
    o.Fett = fett;
    return o;
}

struct Tabellenblock {
    std::string Ueberschrift;
    std::vector<std::vector<std::string>> Zeilen; // one text per column
};

// Lays out blocks of rows over as many pages as they need.
class Setzer {
public:
    Setzer(std::string titel, std::string dateiName, int ersteSeite, const std::vector<ListenSpalte>& spalten,
           int kastenSpalte)
        : titel(std::move(titel)), dateiName(std::move(dateiName)), ersteSeite(ersteSeite), spalten(spalten),
          kastenSpalte(kastenSpalte) {}

    std::vector<ListenSeite> Setzen(const std::vector<Tabellenblock>& bloecke, const std::string& leer) {
        NeueSeite();
        if (bloecke.empty()) Seite().Objekte.push_back(Text(kLinks, y, 600, 16, {leer}, 11, false));
        for (const Tabellenblock& block : bloecke) {
            const int ersteZeile = block.Zeilen.empty() ? 1 : ZeilenAnzahl(Umbrochen(block.Zeilen.front()));
            const int brauchtMindestens = kBlockHoehe + kKopfHoehe +
                                          std::min(ersteZeile, kZeilenJeSeite) * kZeilenAbstand + kZeilenRand;
            if (y > kOben && y + brauchtMindestens > kUnten) NeueSeite();
            ueberschrift = block.Ueberschrift;
            Koepfe(false);
            for (const auto& zeile : block.Zeilen)
                ZeileSetzen(Umbrochen(zeile));
            AbschnittSchliessen();
            y += 6; // air between blocks
        }
        AbschnittSchliessen();
        return std::move(seiten);
    }

private:
    using Zellen = std::vector<std::vector<std::string>>;

    ListenSeite& Seite() { return seiten.back(); }
    int TabellenBreite() const {
        int b = 0;
        for (const auto& s : spalten)
            b += s.Breite;
        return b;
    }

    Zellen Umbrochen(const std::vector<std::string>& zeile) const {
        Zellen zellen;
        for (size_t s = 0; s < spalten.size(); ++s)
            zellen.push_back(TextUmbrechen(s < zeile.size() ? zeile[s] : std::string(),
                                           spalten[s].Breite - 2 * kRand, kGroesse, false));
        return zellen;
    }
    static int ZeilenAnzahl(const Zellen& zellen) {
        size_t n = 1;
        for (const auto& z : zellen)
            n = std::max(n, z.size());
        return int(n);
    }

    void NeueSeite() {
        AbschnittSchliessen();
        seiten.emplace_back();
        y = kOben;
        const int nummer = ersteSeite + int(seiten.size()) - 1;
        auto& o = Seite().Objekte;
        o.push_back(Rahmen(16, 24, 905, 569, 2));
        o.push_back(Rahmen(16, 560, 905, 33, 1));
        o.push_back(Text(33, 568, 370, 21, {titel}, 12, true));
        o.push_back(Text(416, 568, 400, 21, {dateiName}, 10, false));
        o.push_back(Text(832, 568, 50, 21, {"Seite:"}, 12, false));
        o.push_back(Text(873, 568, 45, 21, {std::to_string(nummer)}, 12, false));
    }

    void Koepfe(bool fortsetzung) {
        auto& o = Seite().Objekte;
        const std::string text = fortsetzung ? ueberschrift + " (Fortsetzung)" : ueberschrift;
        o.push_back(Text(kLinks, y + 4, kSeitenBreite - 2 * kLinks, kBlockHoehe - 4, {text}, 11, true));
        y += kBlockHoehe;
        abschnittOben = y;
        int x = kLinks;
        for (const ListenSpalte& spalte : spalten) {
            // One pixel more, so neighbouring cells share their edge instead of drawing two lines.
            o.push_back(Rahmen(x, y, spalte.Breite + 1, kKopfHoehe + 1, 0.5f, kKopfFarbe));
            o.push_back(Text(x + kRand - 1, y + 3, spalte.Breite - 2 * kRand + 2, kKopfHoehe - 3,
                             {spalte.Kopf}, kGroesse, true));
            x += spalte.Breite;
        }
        y += kKopfHoehe;
        abschnittOffen = true;
    }

    // The column lines of the table part on this page, from its heads to its last row.
    void AbschnittSchliessen() {
        if (!abschnittOffen) return;
        abschnittOffen = false;
        auto& o = Seite().Objekte;
        o.push_back(Rahmen(kLinks, abschnittOben, TabellenBreite() + 1, y - abschnittOben + 1, 0.5f));
        int x = kLinks;
        for (size_t s = 0; s + 1 < spalten.size(); ++s) {
            x += spalten[s].Breite;
            ListenObjekt linie = Rahmen(x, abschnittOben, 1, y - abschnittOben, 0.5f);
            linie.Typ = ListenObjekt::Art::Linie;
            o.push_back(linie);
        }
    }

    void ZeileSetzen(Zellen zellen) {
        bool erster = true;
        while (true) {
            const int n = ZeilenAnzahl(zellen);
            const int frei = (kUnten - y - kZeilenRand) / kZeilenAbstand;
            if (n <= frei) {
                Platzieren(zellen, n, erster);
                return;
            }
            if (n <= kZeilenJeSeite || frei < 1) {
                NeueSeite();
                Koepfe(true);
                continue;
            }
            // Taller than a page: as many lines as fit here, the rest on the next page.
            Zellen rest(zellen.size());
            for (size_t s = 0; s < zellen.size(); ++s)
                if (int(zellen[s].size()) > frei) {
                    rest[s].assign(zellen[s].begin() + frei, zellen[s].end());
                    zellen[s].resize(size_t(frei));
                }
            Platzieren(zellen, frei, erster);
            erster = false;
            zellen = std::move(rest);
            NeueSeite();
            Koepfe(true);
        }
    }

    void Platzieren(const Zellen& zellen, int n, bool mitKasten) {
        auto& o = Seite().Objekte;
        const int h = n * kZeilenAbstand + kZeilenRand;
        // The line below the row; the section's frame and column lines close it at the sides.
        ListenObjekt unten = Rahmen(kLinks, y + h, TabellenBreite() + 1, 1, 0.5f);
        unten.Typ = ListenObjekt::Art::Linie;
        o.push_back(unten);
        int x = kLinks;
        for (size_t s = 0; s < spalten.size(); ++s) {
            const auto& zeilen = zellen[s];
            const bool leer =
                std::all_of(zeilen.begin(), zeilen.end(), [](const auto& z) { return z.empty(); });
            if (!leer)
                o.push_back(Text(x + kRand - 1, y + 2, spalten[s].Breite - 2 * kRand + 2, h - 2, zeilen,
                                 kGroesse, false));
            if (int(s) == kastenSpalte && mitKasten) {
                ListenObjekt kasten = Rahmen(x + (spalten[s].Breite - 9) / 2, y + 3, 9, 9, 0.75f);
                kasten.Typ = ListenObjekt::Art::Kasten;
                o.push_back(kasten);
            }
            x += spalten[s].Breite;
        }
        y += h;
        Seite().Zeilen += 1;
    }

    std::string titel, dateiName;
    int ersteSeite;
    const std::vector<ListenSpalte>& spalten;
    int kastenSpalte;
    std::vector<ListenSeite> seiten;
    std::string ueberschrift;
    int y = kOben;
    int abschnittOben = kOben;
    bool abschnittOffen = false;
};

std::string BlockTitel(const MelderlisteModul& modul) {
    std::string titel = "Knoten " + std::to_string(modul.Knoten) + " – Steckplatz "_cp1252 +
                        std::to_string(modul.Steckplatz) + ": " + modul.ModulTyp;
    if (!modul.Kurzinfo.empty()) titel += " – "_cp1252 + modul.Kurzinfo;
    return titel;
}

std::string Verbunden(const std::vector<std::string>& texte, const char* zwischen) {
    std::string text;
    for (const std::string& t : texte)
        text += (text.empty() ? "" : zwischen) + t;
    return text;
}

} // namespace

std::vector<std::string> TextUmbrechen(const std::string& text, int breite, float groesse, bool fett) {
    // Most cells hold one short line: no words to take apart then.
    if (text.find("  ") == std::string::npos && !text.starts_with(' ') && !text.ends_with(' ') &&
        Breite(text, groesse, fett) <= float(breite))
        return {text};
    std::vector<std::string> zeilen;
    std::string zeile;
    auto passt = [&](const std::string& t) { return Breite(t, groesse, fett) <= float(breite); };
    size_t i = 0;
    while (i < text.size()) {
        const size_t blank = text.find(' ', i);
        std::string wort = text.substr(i, blank == std::string::npos ? std::string::npos : blank - i);
        i = blank == std::string::npos ? text.size() : blank + 1;
        if (wort.empty()) continue;
        const std::string mit = zeile.empty() ? wort : zeile + " " + wort;
        if (passt(mit)) {
            zeile = mit;
            continue;
        }
        if (!zeile.empty()) zeilen.push_back(std::move(zeile));
        zeile.clear();
        // A word wider than the column is broken where it reaches the edge.
        while (!passt(wort)) {
            size_t n = 1;
            while (n < wort.size() && passt(wort.substr(0, n + 1)))
                ++n;
            zeilen.push_back(wort.substr(0, n));
            wort.erase(0, n);
        }
        zeile = wort;
    }
    if (!zeile.empty() || zeilen.empty()) zeilen.push_back(zeile);
    return zeilen;
}

const std::vector<ListenSpalte>& MelderlisteSpalten() {
    static const std::vector<ListenSpalte> spalten = {
        {"Modul", 82}, {"Anschl.", 40},      {"Pos.", 32},           {"Adresse", 52},    {"Elementtyp", 150},
        {"Art", 30},   {"Bezeichnung", 250}, {"geprüft"_cp1252, 46}, {"Bemerkung", 207},
    };
    return spalten;
}

const std::vector<ListenSpalte>& MeldergruppenSpalten() {
    static const std::vector<ListenSpalte> spalten = {
        {"MG", 40},       {"Bezeichnung", 200},       {"Art", 70},
        {"Anzahl", 46},   {"Nr. von–bis"_cp1252, 70}, {"Modul/Anschluss", 100},
        {"Hinweis", 363},
    };
    return spalten;
}

std::vector<ListenSeite> MelderlisteSetzen(const Melderliste& liste, const std::string& dateiName,
                                           int ersteSeite) {
    std::vector<Tabellenblock> bloecke;
    for (const MelderlisteModul& modul : liste) {
        Tabellenblock block{BlockTitel(modul), {}};
        for (const Meldepunkt& p : modul.Punkte)
            block.Zeilen.push_back({p.Modul(), std::to_string(p.Anschluss), std::to_string(p.Position),
                                    p.Adresse(), p.Elementtyp, p.Art, p.Bezeichnung, "", ""});
        bloecke.push_back(std::move(block));
    }
    return Setzer("Melderliste", dateiName, ersteSeite, MelderlisteSpalten(), 7)
        .Setzen(bloecke, "Keine LSN-Module mit Buselementen im Export.");
}

std::vector<ListenSeite> MeldergruppenSetzen(const std::vector<Meldergruppe>& gruppen,
                                             const std::string& dateiName, int ersteSeite) {
    std::vector<Tabellenblock> bloecke;
    for (const Meldergruppe& g : gruppen) {
        if (bloecke.empty() || g.Knoten != gruppen[&g - gruppen.data() - 1].Knoten)
            bloecke.push_back({"Knoten " + std::to_string(g.Knoten), {}});
        bloecke.back().Zeilen.push_back({g.Gruppe, g.Bezeichnung, g.Arten, std::to_string(g.Anzahl),
                                         g.NummernVonBis, g.ModulAnschluss, Verbunden(g.Hinweise, "; ")});
    }
    return Setzer("Meldergruppenübersicht"_cp1252, dateiName, ersteSeite, MeldergruppenSpalten(), -1)
        .Setzen(bloecke, "Keine Meldergruppen im Export.");
}

void ListenSeitenDrucken(pdf::TPReport& report, const std::vector<ListenSeite>& seiten) {
    // One page with one text and one rectangle, set anew for every object: a list of thousands of
    // pages would otherwise build and free the same components for each of them.
    pdf::TPRPage page("PRListe");
    page.SetBounds(0, 0, kSeitenBreite, kSeitenHoehe);
    auto& panel = page.Add<pdf::TPRLayoutPanel>("PRListePanel");
    panel.SetBounds(0, 0, kSeitenBreite, kSeitenHoehe);
    auto& text = panel.Add<pdf::TPRText>("PRListeText");
    text.SetFontName(pdf::TPRFontName::fnArial);
    text.SetPrintable(false);
    auto& rahmen = panel.Add<pdf::TPRRect>("PRListeRahmen");
    rahmen.SetPrintable(false);
    const ListenSeite* seite = nullptr;
    auto zelle = [](const ListenObjekt& o) {
        return o.Typ == ListenObjekt::Art::Text && o.Groesse == kGroesse && !o.Fett;
    };
    auto umriss = [](const ListenObjekt& o) {
        return o.Typ != ListenObjekt::Art::Text && o.Fuellung == pdf::clNone;
    };
    page.OnPrintPage = [&](pdf::TPRPage&, pdf::TPRCanvas& canvas) {
        pdf::TPdfCanvas& pdfCanvas = canvas.PdfCanvas();
        for (const ListenObjekt& o : seite->Objekte) {
            if (zelle(o) || umriss(o)) continue;
            if (o.Typ == ListenObjekt::Art::Text) {
                text.SetBounds(o.Rect.Left, o.Rect.Top, o.Rect.Width(), o.Rect.Height());
                text.SetFontSize(o.Groesse);
                text.SetFontBold(o.Fett);
                text.SetLeading(o.Groesse > kGroesse ? o.Groesse + 2 : float(kZeilenAbstand));
                text.Lines() = o.Zeilen;
                text.Print(canvas, o.Rect);
            } else {
                rahmen.SetBounds(o.Rect.Left, o.Rect.Top, o.Rect.Width(), o.Rect.Height());
                rahmen.SetLineWidth(o.Linienbreite);
                rahmen.SetFillColor(o.Fuellung);
                rahmen.Print(canvas, o.Rect);
            }
        }
        // Frames, lines and boxes of one width as one path, stroked once: a rectangle component
        // each would set dash, colour and width again for every row.
        std::vector<float> breiten;
        for (const ListenObjekt& o : seite->Objekte)
            if (umriss(o) && std::find(breiten.begin(), breiten.end(), o.Linienbreite) == breiten.end())
                breiten.push_back(o.Linienbreite);
        pdfCanvas.SetDashPattern({}, 0);
        for (const float breite : breiten) {
            for (const ListenObjekt& o : seite->Objekte) {
                if (!umriss(o) || o.Linienbreite != breite) continue;
                // Through the outermost pixel rows and columns, as the rectangle component draws.
                const float l = float(o.Rect.Left), t = float(kSeitenHoehe - o.Rect.Top);
                const float r = float(o.Rect.Right - 1), b = float(kSeitenHoehe - o.Rect.Bottom + 1);
                pdfCanvas.MoveTo(l, t);
                if (o.Rect.Width() <= 1) {
                    pdfCanvas.LineTo(l, b);
                } else if (o.Rect.Height() <= 1) {
                    pdfCanvas.LineTo(r, t);
                } else {
                    pdfCanvas.LineTo(r, t);
                    pdfCanvas.LineTo(r, b);
                    pdfCanvas.LineTo(l, b);
                    pdfCanvas.ClosePath();
                }
            }
            pdfCanvas.SetStrokeColor(pdf::clBlack);
            pdfCanvas.SetLineWidth(breite);
            pdfCanvas.Stroke();
        }

        // The table's cells, all in one font, as one text object: each line moved to from the one
        // before, where a text component each would set the whole text state again for every cell.
        pdfCanvas.SetFont(pdf::PdfFontName(pdf::TPRFontName::fnArial, false, false), kGroesse);
        pdfCanvas.SetFillColor(pdf::clBlack);
        pdfCanvas.SetCharSpace(0);
        pdfCanvas.SetWordSpace(0);
        pdfCanvas.BeginText();
        float vorX = 0, vorY = 0;
        for (const ListenObjekt& o : seite->Objekte) {
            if (!zelle(o)) continue;
            for (size_t i = 0; i < o.Zeilen.size(); ++i) {
                if (o.Zeilen[i].empty()) continue;
                const float x = float(o.Rect.Left);
                const float y =
                    float(kSeitenHoehe - o.Rect.Top) - 0.85f * kGroesse - float(i) * kZeilenAbstand;
                pdfCanvas.MoveTextPos(x - vorX, y - vorY);
                pdfCanvas.ShowText(o.Zeilen[i]);
                vorX = x;
                vorY = y;
            }
        }
        pdfCanvas.EndText();
    };
    for (const ListenSeite& s : seiten) {
        seite = &s;
        report.PrintPage(page);
    }
}

} // namespace core
