/*
 * Sets tables row by row into pages of plain drawing objects and prints such pages into a PDF
 * report. Tabellensatz builds one page at a time along a running y: Block wraps the rows,
 * ZeileSetzen finds room for them, Platzieren appends their objects. A page goes to the callback
 * when the next one begins, the last one from Ende, which therefore has to follow the final Block.
 * Line lists circulate between finished pages and stores, so their memory is reused. Tabellendruck
 * replays a page's objects through a few shared components or, when printing is bundled, draws
 * outlines and cell texts directly.
 */
#include "generator/core/pages/table_typesetter.h"

#include "generator/core/pages/page_frame.h"
#include "generator/core/pages/text_wrap.h"
#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/labels.h"
#include "pdf/panels.h"
#include "pdf/report.h"
#include "pdf/report_page.h"
#include "pdf/shapes.h"

#include <algorithm>
#include <iterator>

namespace core {

namespace {

// Texts of the page heads and footers are set one size larger in leading than their font.
float Abstand(float groesse) {
    return groesse + 2;
}

// One line moved into its list: a braced list would copy it once more.
std::vector<std::string> EineZeile(std::string zeile) {
    std::vector<std::string> zeilen;
    zeilen.push_back(std::move(zeile));
    return zeilen;
}

// The height of a row is that of its longest cell, and at least 1, so a row without any text still
// takes up a line.
int ZeilenAnzahl(const std::vector<std::vector<std::string>>& zellen) {
    size_t n = 1;
    for (const auto& z : zellen)
        n = std::max(n, z.size());
    return int(n);
}

// Only adds to the current path; the caller strokes it. Rect counts y downwards and excludes Right
// and Bottom, the canvas counts upwards: Left 10 and Right 15 give the edges 10 and 14, Top 20 and
// Bottom 30 lie 20 and 29 below the page's top.
void Umriss(pdf::TPdfCanvas& canvas, const ListenObjekt& o) {
    // Through the outermost pixel rows and columns, as the rectangle component draws.
    const float l = float(o.Rect.Left), t = float(kSeitenHoehe - o.Rect.Top);
    const float r = float(o.Rect.Right - 1), b = float(kSeitenHoehe - o.Rect.Bottom + 1);
    canvas.MoveTo(l, t);
    // At a width of 1 both sides fall on the same x, so one stroke from top to bottom replaces a
    // rectangle that would run back over itself. A height of 1 is treated likewise.
    if (o.Rect.Width() <= 1) {
        canvas.LineTo(l, b);
    } else if (o.Rect.Height() <= 1) {
        canvas.LineTo(r, t);
    } else {
        canvas.LineTo(r, t);
        canvas.LineTo(r, b);
        canvas.LineTo(l, b);
        canvas.ClosePath();
    }
}

} // namespace

// ohneText tells a cell without paragraphs from one whose single paragraph is empty. It is set
// before the list is moved from, and front() may only be used once the list is known not to be
// empty.
ListenZelle::ListenZelle(std::vector<std::string> absaetze) : ohneText(absaetze.empty()) {
    if (ohneText) return;
    erster = std::move(absaetze.front());
    weitere.assign(std::make_move_iterator(absaetze.begin() + 1), std::make_move_iterator(absaetze.end()));
}

// Opens the first page at once, so y and the page objects are valid before any Block.
// zeilenJeSeite is what a following page holds below its heads: with Unten 560, ObenFolge 60,
// Blockkopf 20, Kopfhoehe 18, Zeilenrand 4 and Zeilenabstand 12, it is 458 / 12 = 38 lines.
Tabellensatz::Tabellensatz(const Tabellenform& form, const std::string& dateiName, int ersteSeite,
                           FertigeSeite fertig, Zeilenangaben angaben)
    : form(form), dateiName(dateiName), ersteSeite(ersteSeite), fertig(std::move(fertig)), angaben(angaben),
      zeilenJeSeite((form.Unten - form.ObenFolge - form.Blockkopf - form.Kopfhoehe - form.Zeilenrand) /
                    form.Zeilenabstand) {
    Spalten(form.Spalten);
    NeueSeite();
}

void Tabellensatz::Block(const Tabellenblock& block) {
    bloecke = true;
    // The columns must be in force before the first row is wrapped, as their widths decide its
    // height.
    Spalten(block.Spalten.empty() ? form.Spalten : block.Spalten);
    // A block already at the top of a page stays there; breaking again would hand out a page
    // without content.
    if (block.AufNeueSeite && y > Oben()) NeueSeite();
    int ersteZeile = 1;
    if (!block.Zeilen.empty()) {
        // Wrapped on trial just for its height, so that the heads do not end up at the foot of a
        // page without a row below them. The lists go straight back to the store.
        Zellen erste = Umbrochen(block.Zeilen.front());
        ersteZeile = ZeilenAnzahl(erste);
        Zurueckgeben(erste);
    }
    // A first row taller than a page cannot fit anywhere whole, so at most one page's lines are
    // asked for. With 60 lines and 38 per page, 38 are demanded and the row is split later.
    const int brauchtMindestens = form.Blockkopf + form.Kopfhoehe +
                                  std::min(ersteZeile, zeilenJeSeite) * form.Zeilenabstand + form.Zeilenrand;
    if (y > Oben() && y + brauchtMindestens > form.Unten) NeueSeite();
    // Kept beyond this call of Koepfe, because ZeileSetzen repeats the heading on the pages it
    // starts within the block.
    ueberschrift = block.Ueberschrift;
    Koepfe(false);
    for (const auto& zeile : block.Zeilen) {
        zeileNr = size_t(&zeile - block.Zeilen.data());
        ZeileSetzen(Umbrochen(zeile), zeile);
    }
    // Raised after the rows, so all parts of a block carry the same number, also across page
    // breaks.
    ++blockNr;
    // Has to come before y moves on and before the columns change: the lines run down to y and use
    // the widths of this block.
    AbschnittSchliessen();
    y += 6; // air between blocks
    // The block's columns go with it; the next block names its own or the form's.
    Spalten(form.Spalten);
}

// Hands out the last page and returns the number of pages. The text for an empty table appears
// only if Block was never called; a block without rows still counts as content.
int Tabellensatz::Ende() {
    if (!bloecke && !form.Leer.empty())
        seite.Objekte.push_back(Text(form.Links, y, 600, 16, EineZeile(form.Leer), 11, false));
    AbschnittSchliessen();
    fertig(seite);
    seite = {};
    return seitenAnzahl;
}

// Keeps a pointer, not a copy, so the list must live as long as it is in force. Widths of 40, 100
// and 60 make a table 200 wide.
void Tabellensatz::Spalten(const std::vector<ListenSpalte>& neu) {
    spalten = &neu;
    tabellenBreite = 0;
    for (const auto& s : neu)
        tabellenBreite += s.Breite;
}

// Returns one list of lines per column, built in memory taken from the stores. The stored lists
// were cleared when they were put there, so wrapping starts from empty ones.
Tabellensatz::Zellen Tabellensatz::Umbrochen(const std::vector<ListenZelle>& zeile) {
    Zellen zellen = std::move(zellenVorrat);
    zellen.resize(spalten->size());
    for (auto& zelle : zellen) {
        // With the store used up, the remaining cells start as new lists and allocate for
        // themselves.
        if (zeilenVorrat.empty()) break;
        zelle = std::move(zeilenVorrat.back());
        zeilenVorrat.pop_back();
    }
    const Schriftmass mass{form.Breiten, form.Schrift};
    for (size_t s = 0; s < spalten->size(); ++s) {
        // The margin is taken off on both sides: a column of 100 with an Innenrand of 3 leaves 94
        // for the text.
        const float breite = float((*spalten)[s].Breite - 2 * form.Innenrand);
        // A row may name fewer cells than there are columns; the missing ones are wrapped as empty
        // text. Cells beyond the last column are ignored.
        if (s >= zeile.size()) {
            TextUmbrechen("", breite, mass, zellen[s]);
            continue;
        }
        for (size_t a = 0; a < zeile[s].AbsatzAnzahl(); ++a)
            TextUmbrechen(zeile[s].Absatz(a), breite, mass, zellen[s]);
    }
    return zellen;
}

void Tabellensatz::Zurueckgeben(Zellen& zellen) {
    // What no text took, and the row's list of cells, serve the next row.
    for (auto& zeilen : zellen)
        if (zeilen.capacity() > 0) {
            // Clearing keeps the allocated memory, which is what the store is for. Lists moved
            // into a drawing object have no capacity left and were skipped above.
            zeilen.clear();
            zeilenVorrat.push_back(std::move(zeilen));
        }
    zellen.clear();
    zellenVorrat = std::move(zellen);
}

// The order matters: the column lines still belong to the old page, the callback must see it
// complete, and only then may its lists be emptied. A receiver that needs the page longer has to
// copy it.
void Tabellensatz::NeueSeite() {
    AbschnittSchliessen();
    // The constructor's call finds no earlier page to hand out.
    if (seitenAnzahl > 0) {
        fertig(seite);
        Aufheben();
        // Emptied, not made anew: the next page holds about as much.
        seite.Objekte.clear();
        seite.Zeilen.clear();
        seite.Elementzellen.clear();
    }
    ++seitenAnzahl;
    y = Oben();
    auto& o = seite.Objekte;
    // The printed number continues from ersteSeite: starting at 5, the third page shows 7.
    HausRahmen(o, form.Titel, dateiName, ersteSeite + seitenAnzahl - 1, form.Fusstexte);
    const auto& kopf = seitenAnzahl == 1 ? form.KopfErste : form.KopfFolge;
    o.insert(o.end(), kopf.begin(), kopf.end());
}

void Tabellensatz::Aufheben() {
    // A page's worth is enough: the next page's cells need about as many. Made and freed again
    // for each of a page's hundreds of cells, the lists were much of the setting's work.
    const size_t hoechstens = seite.Objekte.size();
    for (ListenObjekt& o : seite.Objekte) {
        if (zeilenVorrat.size() >= hoechstens) break;
        // Frames and lines carry no text, so there is no memory to gain from them.
        if (o.Zeilen.capacity() == 0) continue;
        o.Zeilen.clear();
        zeilenVorrat.push_back(std::move(o.Zeilen));
    }
    // The cell areas of the rows are kept the same way for Platzieren, at most as many as this
    // page had rows.
    for (ListenZeile& zeile : seite.Zeilen) {
        if (bereicheVorrat.size() >= seite.Zeilen.size()) break;
        if (zeile.Bereiche.capacity() == 0) continue;
        zeile.Bereiche.clear();
        bereicheVorrat.push_back(std::move(zeile.Bereiche));
    }
}

// Sets the block heading and the column heads at y and opens a section, whose lines
// AbschnittSchliessen draws once its lower end is known.
void Tabellensatz::Koepfe(bool fortsetzung) {
    auto& o = seite.Objekte;
    // A form with a Blockkopf of 0 shows no headings, and so no continuation mark either.
    if (form.Blockkopf > 0) {
        std::string text = fortsetzung ? ueberschrift + " (Fortsetzung)" : ueberschrift;
        o.push_back(Text(form.Links, y + 4, kSeitenBreite - 2 * form.Links, form.Blockkopf - 4,
                         EineZeile(std::move(text)), 11, true));
        y += form.Blockkopf;
    }
    // Taken below the block heading, so the section's lines begin at the column heads.
    abschnittOben = y;
    int x = form.Links;
    // A framed table gets one filled bar behind all heads; otherwise each column below draws its
    // own filled cell.
    if (Gerahmt()) o.push_back(Rahmen(x, y, tabellenBreite, form.Kopfhoehe, 1, form.Kopffarbe));
    for (const ListenSpalte& spalte : (*spalten)) {
        const int rand = form.Innenrand;
        if (Gerahmt()) {
            o.push_back(Beschriftung(x + rand, y + 2, spalte.Breite - rand, form.Kopfhoehe - 2, spalte.Kopf,
                                     form.Schrift, true));
        } else {
            // One pixel more, so neighbouring cells share their edge instead of drawing two lines.
            o.push_back(Rahmen(x, y, spalte.Breite + 1, form.Kopfhoehe + 1, 0.5f, form.Kopffarbe));
            o.push_back(Text(x + rand - 1, y + 3, spalte.Breite - 2 * rand + 2, form.Kopfhoehe - 3,
                             EineZeile(spalte.Kopf), form.Schrift, true));
            // Replaces the leading Text derives from the font size, so that heads are spaced like
            // the rows.
            o.back().Zeilenabstand = float(form.Zeilenabstand);
        }
        x += spalte.Breite;
    }
    y += form.Kopfhoehe;
    abschnittOffen = true;
}

// The column lines of the table part on this page, from its heads to its last row.
void Tabellensatz::AbschnittSchliessen() {
    // Block, NeueSeite and Ende all call this; the flag keeps a section from being closed twice.
    if (!abschnittOffen) return;
    abschnittOffen = false;
    auto& o = seite.Objekte;
    // Framed rows bring their own borders. Here one frame encloses the section, a pixel taller
    // than y reaches, so that its lower edge meets the line under the last row.
    if (!Gerahmt())
        o.push_back(Rahmen(form.Links, abschnittOben, tabellenBreite + 1, y - abschnittOben + 1, 0.5f));
    int x = form.Links;
    // Only the inner borders are drawn: three columns give two lines. Writing s + 1 also keeps an
    // empty column list from wrapping the unsigned size around.
    for (size_t s = 0; s + 1 < spalten->size(); ++s) {
        x += (*spalten)[s].Breite;
        ListenObjekt linie = Rahmen(x, abschnittOben, 1, y - abschnittOben, 0.5f);
        linie.Typ = ListenObjekt::Art::Linie;
        o.push_back(std::move(linie));
    }
}

// Repeats until the whole row is placed, each round measuring the room left on the current page. A
// following page must have room for at least one line below its heads, as the loop relies on that
// to end.
void Tabellensatz::ZeileSetzen(Zellen zellen, const std::vector<ListenZelle>& quelle) {
    bool erster = true;
    while (true) {
        const int n = ZeilenAnzahl(zellen);
        // With Unten 560, y 500, Zeilenrand 4 and Zeilenabstand 12, 56 / 12 leaves 4 whole lines.
        const int frei = (form.Unten - y - form.Zeilenrand) / form.Zeilenabstand;
        if (n <= frei) {
            Platzieren(std::move(zellen), quelle, n, erster);
            return;
        }
        // A row that fits on one page is moved there whole rather than split. A taller one moves
        // too when not even a single line fits here.
        if (n <= zeilenJeSeite || frei < 1) {
            NeueSeite();
            Koepfe(true);
            continue;
        }
        // Taller than a page: as many lines as fit here, the rest on the next page.
        Zellen rest(zellen.size());
        // Each cell is cut at the same line. With 38 lines free, cells of 50 and 10 lines place 38
        // and 10 here and leave 12 and none for the next page.
        for (size_t s = 0; s < zellen.size(); ++s)
            if (int(zellen[s].size()) > frei) {
                rest[s].assign(zellen[s].begin() + frei, zellen[s].end());
                zellen[s].resize(size_t(frei));
            }
        Platzieren(std::move(zellen), quelle, frei, erster);
        // From here on the parts count as continuations, so the box and the element cell are not
        // repeated.
        erster = false;
        zellen = std::move(rest);
        NeueSeite();
        Koepfe(true);
    }
}

// Draws one row, or one part of it, n lines high at y and moves y below it. Three lines of 12 with
// a Zeilenrand of 4 make a height of 40.
void Tabellensatz::Platzieren(Zellen zellen, const std::vector<ListenZelle>& quelle, int n, bool erster) {
    auto& o = seite.Objekte;
    const int h = n * form.Zeilenabstand + form.Zeilenrand;
    const int rand = form.Innenrand;
    if (Gerahmt()) {
        o.push_back(Rahmen(form.Links, y, tabellenBreite, h, 0.5f));
    } else {
        // The line below the row; the section's frame and column lines close it at the sides.
        ListenObjekt unten = Rahmen(form.Links, y + h, tabellenBreite + 1, 1, 0.5f);
        unten.Typ = ListenObjekt::Art::Linie;
        o.push_back(std::move(unten));
    }
    const bool zellenBehalten = angaben == Zeilenangaben::MitZellen;
    const bool zeilenAngeben = angaben != Zeilenangaben::Keine;
    int x = form.Links;
    std::vector<pdf::TRect> bereiche;
    if (zeilenAngeben) {
        if (!bereicheVorrat.empty()) {
            bereiche = std::move(bereicheVorrat.back());
            bereicheVorrat.pop_back();
        }
        bereiche.reserve(spalten->size());
    }
    // The lines go to the cell's text, and are copied only where the row keeps them too.
    const auto zeilenFuerText = [zellenBehalten](std::vector<std::string>& zeilen) {
        return zellenBehalten ? zeilen : std::move(zeilen);
    };
    for (size_t s = 0; s < spalten->size(); ++s) {
        auto& zeilen = zellen[s];
        const int breite = (*spalten)[s].Breite;
        // Recorded for columns without text too, so the areas match the columns by index.
        if (zeilenAngeben) bereiche.push_back({x, y, x + breite, y + h});
        if (Gerahmt()) {
            if (!zeilen.empty()) {
                // Worked out beforehand, since the call below may move the lines away before its
                // other arguments are evaluated.
                const int hoehe = int(zeilen.size()) * form.Zeilenabstand + 2;
                o.push_back(Text(x + rand, y + 3, breite - 2 * rand, hoehe, zeilenFuerText(zeilen),
                                 form.Schrift, false));
                o.back().Zeilenabstand = float(form.Zeilenabstand);
                o.back().Zelle = true;
            }
        } else if (!std::all_of(zeilen.begin(), zeilen.end(), [](const auto& z) { return z.empty(); })) {
            o.push_back(Text(x + rand - 1, y + 2, breite - 2 * rand + 2, h - 2, zeilenFuerText(zeilen),
                             form.Schrift, false));
            o.back().Zeilenabstand = float(form.Zeilenabstand);
            o.back().Zelle = true;
        }
        // The source row can be shorter than the column list, and the missing cells have neither
        // box nor element.
        const ListenZelle* zelle = s < quelle.size() ? &quelle[s] : nullptr;
        if (zelle && zelle->Kasten && erster) {
            // Centred across the column: at a width of 30 the 9 pixel box starts 10 from the left
            // edge.
            ListenObjekt kasten = Rahmen(x + (breite - 9) / 2, y + 3, 9, 9, 0.75f);
            kasten.Typ = ListenObjekt::Art::Kasten;
            o.push_back(std::move(kasten));
        }
        if (zeilenAngeben && zelle && zelle->Element.Gesetzt() && erster)
            seite.Elementzellen.push_back({{x, y, x + breite, y + h}, zelle->Element});
        x += breite;
    }
    y += h;
    if (zellenBehalten) {
        // The row keeps its lines here, so nothing goes back to the store. A part after the first
        // is marked as a continuation.
        seite.Zeilen.push_back({std::move(zellen), blockNr, zeileNr, !erster, std::move(bereiche)});
        return;
    }
    Zurueckgeben(zellen);
    if (zeilenAngeben) seite.Zeilen.push_back({{}, blockNr, zeileNr, !erster, std::move(bereiche)});
}

// Rows recorded without their cells give 1, however many lines were printed.
size_t ListenZeile::Hoehe() const {
    size_t hoehe = 1;
    for (const auto& zelle : Zellen)
        hoehe = std::max(hoehe, zelle.size());
    return hoehe;
}

// Takes a size and stores edges, with Right and Bottom just outside: x 10 and w 5 cover the pixels
// 10 to 14.
ListenObjekt Rahmen(int x, int y, int w, int h, float linie, pdf::TColor fuellung) {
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
    // Size 11 gives a leading of 13. Table cells overwrite this with the line distance of the
    // form.
    o.Zeilenabstand = Abstand(groesse);
    return o;
}

ListenObjekt Beschriftung(int x, int y, int w, int h, std::string text, float groesse, bool fett,
                          pdf::TColor farbe) {
    ListenObjekt o = Text(x, y, w, h, EineZeile(std::move(text)), groesse, fett);
    o.Typ = ListenObjekt::Art::Beschriftung;
    o.Farbe = farbe;
    return o;
}

void HausRahmen(std::vector<ListenObjekt>& objekte, const std::string& titel, const std::string& dateiName,
                int seitenNr, ListenObjekt::Art texte) {
    const auto fuss = [&](int x, int w, std::string text, float groesse, bool fett) {
        ListenObjekt o = Text(x, kFussTextOben, w, kFussTextHoehe, EineZeile(std::move(text)), groesse, fett);
        // Both kinds of text keep their words in Zeilen, so changing the kind is enough; a label
        // prints only the first line, and there is just one.
        o.Typ = texte;
        objekte.push_back(std::move(o));
    };
    objekte.push_back(Rahmen(kSeitenRahmen.Left, kSeitenRahmen.Top, kSeitenRahmen.Width(),
                             kSeitenRahmen.Height(), kSeitenRahmenLinie));
    objekte.push_back(Rahmen(kFussRahmen.Left, kFussRahmen.Top, kFussRahmen.Width(), kFussRahmen.Height(),
                             kFussRahmenLinie));
    fuss(33, 370, titel, 12, true);
    fuss(416, 400, dateiName, 10, false);
    fuss(832, 50, "Seite:", 12, false);
    fuss(873, 45, std::to_string(seitenNr), 12, false);
}

std::vector<ListenSeite> TabelleSetzen(const Tabellenform& form, const Tabelleninhalt& inhalt,
                                       const std::string& dateiName, int ersteSeite) {
    std::vector<ListenSeite> seiten;
    // The page is copied in the callback because the typesetter empties and refills the same
    // object for the next one.
    Tabellensatz satz(form, dateiName, ersteSeite,
                      [&](const ListenSeite& seite) { seiten.push_back(seite); });
    inhalt(satz);
    satz.Ende();
    return seiten;
}

std::vector<ListenSeite> TabelleSetzen(const Tabellenform& form, const std::vector<Tabellenblock>& bloecke,
                                       const std::string& dateiName, int ersteSeite) {
    return TabelleSetzen(
        form,
        [&](Tabellensatz& satz) {
            for (const Tabellenblock& block : bloecke)
                satz.Block(block);
        },
        dateiName, ersteSeite);
}

// One page with one component of each kind, set anew for every object: a list of thousands of
// pages would otherwise build and free the same components for each of them.
struct Tabellendruck::Komponenten {
    explicit Komponenten(const Tabellenform& form);

    pdf::TPRPage page{"PRListe"};
    pdf::TPRText* text = nullptr;
    pdf::TPRLabel* label = nullptr;
    pdf::TPRRect* rahmen = nullptr;
    const ListenSeite* seite = nullptr; // the page being printed
};

Tabellendruck::Komponenten::Komponenten(const Tabellenform& form) {
    page.SetBounds(0, 0, kSeitenBreite, kSeitenHoehe);
    auto& panel = page.Add<pdf::TPRLayoutPanel>("PRListePanel");
    panel.SetBounds(0, 0, kSeitenBreite, kSeitenHoehe);
    // These components serve as tools: not printable themselves, they are printed by the handler
    // below, once for each object it assigns to them.
    text = &panel.Add<pdf::TPRText>("PRListeText");
    text->SetFontName(pdf::TPRFontName::fnArial);
    text->SetPrintable(false);
    label = &panel.Add<pdf::TPRLabel>("PRListeBeschriftung");
    label->SetFontName(pdf::TPRFontName::fnArial);
    label->SetPrintable(false);
    rahmen = &panel.Add<pdf::TPRRect>("PRListeRahmen");
    rahmen->SetPrintable(false);

    const bool gebuendelt = form.Druck == Druckweise::Gebuendelt;
    const float zellenGroesse = form.Schrift;
    auto zelle = [gebuendelt](const ListenObjekt& o) { return gebuendelt && o.Zelle; };
    // Unfilled frames, lines and boxes can share a path. Filled ones stay in the first pass, in
    // object order, so that texts placed on them are drawn afterwards.
    auto umriss = [gebuendelt](const ListenObjekt& o) {
        return gebuendelt && o.Typ != ListenObjekt::Art::Text && o.Typ != ListenObjekt::Art::Beschriftung &&
               o.Fuellung == pdf::clNone;
    };
    // The handler holds this object's address, so the object must not move; Tabellendruck keeps it
    // behind a pointer. The form's values are copied in and need no form later.
    page.OnPrintPage = [this, gebuendelt, zellenGroesse, zelle, umriss](pdf::TPRPage&,
                                                                        pdf::TPRCanvas& canvas) {
        pdf::TPdfCanvas& pdfCanvas = canvas.PdfCanvas();
        for (const ListenObjekt& o : seite->Objekte) {
            if (zelle(o) || umriss(o)) continue;
            if (o.Typ == ListenObjekt::Art::Text) {
                text->SetBounds(o.Rect.Left, o.Rect.Top, o.Rect.Width(), o.Rect.Height());
                text->SetFontSize(o.Groesse);
                text->SetFontBold(o.Fett);
                text->SetLeading(o.Zeilenabstand);
                text->Lines() = o.Zeilen;
                text->Print(canvas, o.Rect);
            } else if (o.Typ == ListenObjekt::Art::Beschriftung) {
                label->SetBounds(o.Rect.Left, o.Rect.Top, o.Rect.Width(), o.Rect.Height());
                label->SetFontSize(o.Groesse);
                label->SetFontBold(o.Fett);
                label->SetFontColor(o.Farbe);
                label->SetCaption(o.Zeilen.empty() ? std::string() : o.Zeilen.front());
                label->Print(canvas, o.Rect);
            } else {
                rahmen->SetBounds(o.Rect.Left, o.Rect.Top, o.Rect.Width(), o.Rect.Height());
                rahmen->SetLineWidth(o.Linienbreite);
                rahmen->SetFillColor(o.Fuellung);
                rahmen->Print(canvas, o.Rect);
            }
        }
        if (!gebuendelt) return;

        // Frames, lines and boxes of one width as one path, stroked once: a rectangle component
        // each would set dash, colour and width again for every row.
        std::vector<float> breiten;
        // Collects the distinct widths in order of first use. Exact comparison is enough, since
        // equal lines carry the same stored value.
        for (const ListenObjekt& o : seite->Objekte)
            if (umriss(o) && std::find(breiten.begin(), breiten.end(), o.Linienbreite) == breiten.end())
                breiten.push_back(o.Linienbreite);
        pdfCanvas.SetDashPattern({}, 0);
        for (const float breite : breiten) {
            for (const ListenObjekt& o : seite->Objekte)
                if (umriss(o) && o.Linienbreite == breite) Umriss(pdfCanvas, o);
            pdfCanvas.SetStrokeColor(pdf::clBlack);
            pdfCanvas.SetLineWidth(breite);
            pdfCanvas.Stroke();
        }

        // The table's cells, all in one font, as one text object: each line moved to from the one
        // before, where a text component each would set the whole text state again for every cell.
        pdfCanvas.SetFont(pdf::PdfFontName(pdf::TPRFontName::fnArial, false, false), zellenGroesse);
        pdfCanvas.SetFillColor(pdf::clBlack);
        pdfCanvas.SetCharSpace(0);
        pdfCanvas.SetWordSpace(0);
        pdfCanvas.BeginText();
        float vorX = 0, vorY = 0;
        for (const ListenObjekt& o : seite->Objekte) {
            if (!zelle(o)) continue;
            for (size_t i = 0; i < o.Zeilen.size(); ++i) {
                // An empty line is not shown, but i still counts it, so the lines after it keep
                // their place.
                if (o.Zeilen[i].empty()) continue;
                const float x = float(o.Rect.Left);
                // The baseline lies 0.85 of the font size below the cell's top, 8.5 for size 10,
                // and each further line one leading lower.
                const float y =
                    float(kSeitenHoehe - o.Rect.Top) - 0.85f * zellenGroesse - float(i) * o.Zeilenabstand;
                // The move is relative to the start of the line last shown: from 40, 500 to 140,
                // 500 it is 100, 0. The previous position therefore changes only when a line is
                // shown.
                pdfCanvas.MoveTextPos(x - vorX, y - vorY);
                pdfCanvas.ShowText(o.Zeilen[i]);
                vorX = x;
                vorY = y;
            }
        }
        pdfCanvas.EndText();
    };
}

Tabellendruck::Tabellendruck(pdf::TPReport& report, const Tabellenform& form, FertigeSeite gedruckt)
    : report(report), komponenten(std::make_unique<Komponenten>(form)), gedruckt(std::move(gedruckt)) {}

// Defined here because destroying the owned Komponenten needs its complete type.
Tabellendruck::~Tabellendruck() = default;

void Tabellendruck::Drucken(const ListenSeite& seite) {
    // The print handler reads the page through this pointer, so it has to be set before PrintPage,
    // and the page must live until that returns.
    komponenten->seite = &seite;
    report.PrintPage(komponenten->page);
    komponenten->seite = nullptr;
    // Pages after the designed ones are compressed: a long list is most of the file otherwise.
    // Their many repeated cell texts make level 1 the best for time by size (32 panels'
    // lists: 0.06 s for 3.8 MB, where level 6 takes 0.13 s for 3.5 MB).
    pdf::CompressPageContent(report.Doc().GetCanvas().GetPage(), 1);
    // Told last, when the page is already in the document.
    if (gedruckt) gedruckt(seite);
}

// Prints each page as soon as it is set, so a long table is not held in memory as a whole. Returns
// the number of pages.
int TabelleDrucken(pdf::TPReport& report, const Tabellenform& form, const Tabelleninhalt& inhalt,
                   const std::string& dateiName, int ersteSeite, const FertigeSeite& gedruckt) {
    Tabellendruck druck(report, form, gedruckt);
    // Rows and cells are asked for only by whoever is told of each printed page.
    Tabellensatz satz(
        form, dateiName, ersteSeite, [&](const ListenSeite& seite) { druck.Drucken(seite); },
        gedruckt ? Zeilenangaben::OhneZellen : Zeilenangaben::Keine);
    inhalt(satz);
    return satz.Ende();
}

// Expects the form the pages were set with: bundled printing takes the cells' font size from the
// form, not from the objects.
void TabellenSeitenDrucken(pdf::TPReport& report, const std::vector<ListenSeite>& seiten,
                           const Tabellenform& form) {
    Tabellendruck druck(report, form);
    for (const ListenSeite& seite : seiten)
        druck.Drucken(seite);
}

} // namespace core
