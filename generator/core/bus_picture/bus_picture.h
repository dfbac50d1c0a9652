#pragma once
// The bus picture: the elements of one LSN module drawn in order along a meandering bus line,
// down the columns at multiples of 100 and up the others, with a side line for the elements
// that hang on an element with a side connection, a page per picture and a page per bus
// connection. Pictures of 889 x 521 pixels, origin top left.
#include "generator/core/bus_picture/bus_canvas.h"
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/model.h"

#include <QImage>
#include <string>
#include <vector>

namespace core {

constexpr int kBusBildBreite = 889;
constexpr int kBusBildHoehe = 521;

// Receives every finished picture page on the canvas that drew it, and asks it onto a page.
class BusSeitenDrucker {
public:
    virtual ~BusSeitenDrucker() = default;
    virtual void SeiteDrucken(BusCanvas& canvas) = 0;
};

// Where the picture drew an element: the page of the picture it is on (0 for the first) and the
// box its picture and texts cover, in picture pixels (right and bottom exclusive).
struct BusElementOrt {
    int Seite = -1; // -1: not drawn
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    friend bool operator==(const BusElementOrt&, const BusElementOrt&) = default;
};
// Indexed as the element table, entry 0 unused.
using BusElementOrte = std::vector<BusElementOrt>;

struct BusZeichenZustand {
    int PosiZeile = -1; // current row of the position list
    int PosX = 0;       // place of the current element
    int PosY = 0;
    int SpaltenGrenze = 0; // bottom of the last element in a downward column, top in an upward one
    int VorX = 100;        // end of the bus line so far; the line runs at x = VorX + 5
    int VorY = 30;
    bool NakAktiv = false;       // side line active
    int NakEnde = 0;             // line where the element that opened it ends
    bool NakGestrichelt = false; // side line dotted
};

// A column is downward when its x is a multiple of 100.
inline bool SpalteAbwaerts(int x) {
    return x % 100 == 0;
}

class BusBildZeichner {
public:
    // Draws `elemente`, which the export lines of `installation` describe; the installation is
    // only read, so pictures of several modules may be drawn at once on threads of their own.
    BusBildZeichner(const Installation& installation, const BusElementTabelle& elemente,
                    BusElementBibliothek& bibliothek, BusCanvas& canvas, BusSeitenDrucker& drucker);

    // From now on each element drawn notes in `orte` where it lands; the table grows as needed.
    // Costs a measure of every text, so it is asked for only where the places are wanted.
    void OrteMerken(BusElementOrte& orte) { this->orte = &orte; }

    // Draws all elements and hands every page to the printer;
    // nothing at all when the first entry has no name. A topology containing "LOOP" closes
    // the ring back to a second terminal. Throws what the library throws for missing data
    // files, and platform::PlatformError naming the position list when a walk runs past its end.
    void BusBild(const std::string& topologie);

    // A fresh page: terminal, its line to the first place, state of a page's start.
    void SeiteBeginnen();
    void ElementZeichnen(int k);
    // Picture, heading, number and label of element k at (x, y), then the info lines of its
    // ports.
    void ElementTexte(int k, int x, int y, const formats::ElementLayout& layout, const QImage& bild);
    // A line from the end of the bus so far to the element of height h, `off` pixels to the
    // right of the main line. `vorbei`: the line passes the element (the main line beside a
    // side-line element) instead of ending at it.
    void Verbinder(int off, BusStift stift, bool vorbei, int h);
    // Places an element of height h: true when placed on this page, false at a page break
    // (the element then takes the first row of the next page).
    bool NaechstePosition(int h);
    // "Adresse Bezeichnung" of the last port whose "Name;Port" is the key; empty when none is.
    static std::string InfoText(const ElementPorts& ports, const std::string& key);
    // The text shortened until w + its width in regular 12 is at most 100 pixels.
    std::string Kuerzen(int w, std::string s);

    BusZeichenZustand Zustand;

private:
    const formats::Position& Zeile(int zeile);
    // Throws the DataError of a walk past the position list's end at `zeile`.
    [[noreturn]] [[gnu::noinline]] void ListenEnde(int zeile) const;
    int Px(int zeile) { return Zeile(zeile).X; }
    int Py(int zeile) { return Zeile(zeile).Y; }
    // The first row of the next page for an element of height h.
    void Seitenumbruch(int h);
    // The place found lies in the column after the bus's end so far.
    bool NeueSpalte() const;
    BusStift NakStift() const;
    // Hands the page to the printer and counts it.
    void Drucken();
    // Widens element k's place by the box (x, y, w, h).
    void Umfassen(int k, int x, int y, int w, int h);

    const Installation& installation;
    const BusElementTabelle& elemente;
    BusElementBibliothek& bibliothek;
    BusCanvas& canvas;
    BusSeitenDrucker& drucker;
    BusElementOrte* orte = nullptr;
    int gedruckt = 0; // pages handed to the printer
    // The library's list, asked for once: the walk reads a row of it many times per element.
    const std::vector<formats::Position>* positionen = nullptr;
};

// Convenience: one drawing run with fresh state; with `orte`, where each element lands.
void BusBild(const Installation& installation, const BusElementTabelle& elemente,
             BusElementBibliothek& bibliothek, BusCanvas& canvas, BusSeitenDrucker& drucker,
             const std::string& topologie, BusElementOrte* orte = nullptr);

} // namespace core
