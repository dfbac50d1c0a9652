#pragma once
// The one table typesetter of the pages after the designed ones (Melderliste,
// Meldergruppenübersicht, Prüfplan, Änderungsnachweis): landscape in the house frame and footer
// (title, export file name, page number going on from the run's), blocks of rows with their
// heading and the column heads repeated on every page as "(Fortsetzung)", texts wrapped within
// their column and never cut, a row taller than a page split between pages.
// Setting (pure data, so the page breaks can be looked at) is apart from printing. Each page is
// handed on as soon as it is set, so a list of thousands of pages holds one page at a time.
#include "generator/core/model/element_place.h"
#include "pdf/font_widths.h"
#include "pdf/report_item.h"

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

struct ListenObjekt {
    // Beschriftung: a single line as a label prints it; Text: a block of lines.
    enum class Art { Rahmen, Linie, Text, Beschriftung, Kasten };
    Art Typ = Art::Text;
    pdf::TRect Rect;                 // template pixels on the page
    std::vector<std::string> Zeilen; // Text: the lines as printed; Beschriftung: its one line
    float Groesse = 9;
    bool Fett = false;
    float Zeilenabstand = 11; // Text
    pdf::TColor Farbe = pdf::clBlack;
    float Linienbreite = 1;
    pdf::TColor Fuellung = pdf::clNone;
    bool Zelle = false; // a cell of the table, not a head or a text beside it
};

// A row, or the part of one, as it stands on a page: each cell's lines, and where the row and
// each of its cells stand, so that a link can lie on what a reader clicks.
struct ListenZeile {
    std::vector<std::vector<std::string>> Zellen; // empty unless set with Zeilenangaben::MitZellen
    size_t Block = 0;                             // the index of its block among those set
    size_t Nr = 0;                                // of the row within its block
    bool Fortsetzung = false;                     // the rest of a row begun on an earlier page
    std::vector<pdf::TRect> Bereiche;             // each cell's place on the page, template pixels
    size_t Hoehe() const;                         // lines of its tallest cell, at least 1
};

// A cell set on a page that names an element (ListenZelle::Element), where it lies.
struct ElementZelle {
    pdf::TRect Bereich; // the whole cell, template pixels on the page
    ElementStelle Element;
};

struct ListenSeite {
    std::vector<ListenObjekt> Objekte; // frame, footer and page head first, then the table
    std::vector<ListenZeile> Zeilen;   // the rows (or parts of rows) begun on the page
    // Row by row, the cells naming an element that the page holds; of a row split between pages
    // the part where the row begins.
    std::vector<ElementZelle> Elementzellen;
};

struct ListenSpalte {
    const char* Kopf;
    int Breite;
};

// A cell's text; several paragraphs each begin a line of their own. A cell with a box shows an
// empty box to tick, centred at its top.
struct ListenZelle {
    bool Kasten = false;
    ElementStelle Element{}; // the element the cell names, if any; reported where it is set
    ListenZelle(std::string text) : erster(std::move(text)) {}
    ListenZelle(const char* text) : erster(text) {}
    explicit ListenZelle(std::vector<std::string> absaetze);
    size_t AbsatzAnzahl() const { return ohneText ? 0 : 1 + weitere.size(); }
    const std::string& Absatz(size_t i) const { return i == 0 ? (fremd ? *fremd : erster) : weitere[i - 1]; }
    // A text that outlives the block (a list's own), read where it is instead of copied.
    static ListenZelle Geliehen(const std::string& text) {
        ListenZelle zelle("");
        zelle.fremd = &text;
        return zelle;
    }
    static ListenZelle MitKasten() {
        ListenZelle zelle("");
        zelle.Kasten = true;
        return zelle;
    }
    static ListenZelle FuerElement(std::string text, const ElementStelle& element) {
        ListenZelle zelle(std::move(text));
        zelle.Element = element;
        return zelle;
    }

private:
    // Most cells hold one paragraph: kept apart, a cell needs no list of its own for it.
    std::string erster;
    const std::string* fremd = nullptr; // in place of `erster`
    std::vector<std::string> weitere;
    bool ohneText = false; // not even an empty paragraph
};

// A row's cells made in place: a braced list would copy each of them once more. Filled anew, a
// row of an earlier block keeps its room for the cells.
template <class... Texte> void ZeileFuellen(std::vector<ListenZelle>& zeile, Texte&&... texte) {
    zeile.clear();
    zeile.reserve(sizeof...(texte));
    (zeile.emplace_back(std::forward<Texte>(texte)), ...);
}
template <class... Texte> std::vector<ListenZelle> ZeileAus(Texte&&... texte) {
    std::vector<ListenZelle> zeile;
    ZeileFuellen(zeile, std::forward<Texte>(texte)...);
    return zeile;
}

struct Tabellenblock {
    std::string Ueberschrift; // unused where the form's blocks have no heading
    std::vector<std::vector<ListenZelle>> Zeilen;
    std::vector<ListenSpalte> Spalten; // the form's when empty
    bool AufNeueSeite = false;         // begins a page of its own
};

enum class Druckweise {
    Gebuendelt, // frames and lines of a page as one path per width, its cells as one text object
    JeObjekt,   // each object as its component prints it
};

// How a table looks and where it stands on its pages.
struct Tabellenform {
    enum class Linien {
        UnterJederZeile, // a line below each row, a frame around each block's part, a shaded head each
        UmJedeZeile,     // each row framed, the heads on one shaded band
    };
    std::string Titel; // of the footer
    std::vector<ListenSpalte> Spalten;
    Linien Gitter = Linien::UnterJederZeile;
    int Links = 24;
    int ObenErste = 32; // where the table starts, below the page head
    int ObenFolge = 32;
    int Unten = 552;    // above the footer band at 560
    int Blockkopf = 20; // the height of a block's heading; 0: blocks have none
    int Kopfhoehe = 16; // the row of column heads
    float Schrift = 9;
    const std::uint16_t* Breiten = pdf::HelveticaWidths; // of the codes 32..255 at the table's font
    int Zeilenabstand = 11;
    int Zeilenrand = 4; // a row is its lines plus this
    int Innenrand = 3;  // text from the cell's left and right border
    pdf::TColor Kopffarbe = 0xE0E0E0;
    std::string Leer; // said on the page of a table without blocks
    ListenObjekt::Art Fusstexte = ListenObjekt::Art::Text;
    std::vector<ListenObjekt> KopfErste; // above the table on its first page
    std::vector<ListenObjekt> KopfFolge; // and on every further one
    Druckweise Druck = Druckweise::Gebuendelt;
};

// Objects for page heads and other texts beside the table.
ListenObjekt Rahmen(int x, int y, int w, int h, float linie, pdf::TColor fuellung = pdf::clNone);
ListenObjekt Text(int x, int y, int w, int h, std::vector<std::string> zeilen, float groesse, bool fett);
ListenObjekt Beschriftung(int x, int y, int w, int h, std::string text, float groesse, bool fett,
                          pdf::TColor farbe = pdf::clBlack);

// The house frame and footer of a page (title, file name, "Seite:" and its number), its texts
// of the kind given.
void HausRahmen(std::vector<ListenObjekt>& objekte, const std::string& titel, const std::string& dateiName,
                int seitenNr, ListenObjekt::Art texte);

// Called with each page as soon as it is set; the page is gone after the call.
using FertigeSeite = std::function<void(const ListenSeite&)>;

// What a set page holds beside its objects.
enum class Zeilenangaben {
    MitZellen, // every row with its cells' lines and places, and the cells naming an element
    // The same but for the rows' lines, held once, in the page's texts: what prints a page and
    // links its rows reads no more.
    OhneZellen,
    Keine, // neither rows nor cells naming an element: for a page that is only printed
};

// Sets blocks, one after the other, into pages numbered from ersteSeite on, their footers reading
// the form's title and dateiName. The form and the name must outlive it.
class Tabellensatz {
public:
    Tabellensatz(const Tabellenform& form, const std::string& dateiName, int ersteSeite, FertigeSeite fertig,
                 Zeilenangaben angaben = Zeilenangaben::MitZellen);
    Tabellensatz(const Tabellensatz&) = delete;
    Tabellensatz& operator=(const Tabellensatz&) = delete;

    void Block(const Tabellenblock& block);
    // Hands on the last page; returns how many pages were set. Nothing may be set after it.
    int Ende();

private:
    using Zellen = std::vector<std::vector<std::string>>;

    int Oben() const { return seitenAnzahl == 1 ? form.ObenErste : form.ObenFolge; }
    bool Gerahmt() const { return form.Gitter == Tabellenform::Linien::UmJedeZeile; }
    void Spalten(const std::vector<ListenSpalte>& neu);
    Zellen Umbrochen(const std::vector<ListenZelle>& zeile);
    // The line lists of a row no longer needed, for the rows after it.
    void Zurueckgeben(Zellen& zellen);
    void NeueSeite();
    // Keeps the line lists of the page just handed on for the cells of the next.
    void Aufheben();
    void Koepfe(bool fortsetzung);
    void AbschnittSchliessen();
    void ZeileSetzen(Zellen zellen, const std::vector<ListenZelle>& quelle);
    // The row's first part (`erster`) gets the boxes and reports the cells naming an element.
    void Platzieren(Zellen zellen, const std::vector<ListenZelle>& quelle, int n, bool erster);

    const Tabellenform& form;
    // A copy: the set outlives the call that names the file, and a caller's temporary with it.
    std::string dateiName;
    int ersteSeite;
    FertigeSeite fertig;
    Zeilenangaben angaben;
    int zeilenJeSeite; // rows that hold more lines than a page with its heads never fit whole
    const std::vector<ListenSpalte>* spalten = nullptr; // of the block being set
    int tabellenBreite = 0;
    ListenSeite seite;                                  // the page being set
    std::vector<std::vector<std::string>> zeilenVorrat; // emptied line lists, see Aufheben
    Zellen zellenVorrat; // the cells of a row placed, emptied, for the next row
    std::vector<std::vector<pdf::TRect>> bereicheVorrat; // the cells' places of a handed-on page
    int seitenAnzahl = 0;
    bool bloecke = false;
    std::string ueberschrift;
    size_t blockNr = 0, zeileNr = 0; // of the row being set
    int y = 0;
    int abschnittOben = 0;
    bool abschnittOffen = false;
};

// What a table holds: its blocks, set one at a time into the table given.
using Tabelleninhalt = std::function<void(Tabellensatz&)>;

// Every page of the table at once, for looking at its pages.
std::vector<ListenSeite> TabelleSetzen(const Tabellenform& form, const Tabelleninhalt& inhalt,
                                       const std::string& dateiName, int ersteSeite);
std::vector<ListenSeite> TabelleSetzen(const Tabellenform& form, const std::vector<Tabellenblock>& bloecke,
                                       const std::string& dateiName, int ersteSeite);

// Prints pages of a table into the running document, one call a page. The form and the report
// must outlive it.
class Tabellendruck {
public:
    // `gedruckt` is told each page once it is printed (the report's last page).
    Tabellendruck(pdf::TPReport& report, const Tabellenform& form, FertigeSeite gedruckt = {});
    ~Tabellendruck();
    Tabellendruck(const Tabellendruck&) = delete;
    Tabellendruck& operator=(const Tabellendruck&) = delete;

    void Drucken(const ListenSeite& seite);

private:
    struct Komponenten;
    pdf::TPReport& report;
    std::unique_ptr<Komponenten> komponenten;
    FertigeSeite gedruckt;
};

// Each page printed as soon as it is set, then handed to `gedruckt` (the report's last page is
// then the one printed from it); returns how many were printed.
int TabelleDrucken(pdf::TPReport& report, const Tabellenform& form, const Tabelleninhalt& inhalt,
                   const std::string& dateiName, int ersteSeite, const FertigeSeite& gedruckt = {});

// Prints each page into the running document.
void TabellenSeitenDrucken(pdf::TPReport& report, const std::vector<ListenSeite>& seiten,
                           const Tabellenform& form);

} // namespace core
