#pragma once
// The links of a run with DocumentOptions::Links: pages, spots of pages and boxes of pages are
// targets by what they draw (a node's page, a module's page, the first bus element page of a
// module, a group's first Melderliste row or its route card, an element where its bus picture
// draws it), and spots of printed pages (overview entries, table cells) link to them. A link may
// point forward (a list row to a bus page printed after it), so the annotations are written once
// every page is printed.
#include "generator/core/bus_picture/bus_picture.h"
#include "generator/core/model/element_place.h"
#include "generator/core/pages/table_typesetter.h"
#include "pdf/report_item.h"

#include <map>
#include <string>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

std::string KnotenZiel(int knoten);
std::string ModulZiel(int knoten, int slot);     // the central-module page
std::string BusmodulZiel(int knoten, int slot);  // the LSN bus module page
std::string BusseitenZiel(int knoten, int slot); // the first bus element page
// A group of a node, its number spelt as GruppenText spells it ("01" is group 1).
std::string MelderlistenZiel(int knoten, const std::string& gruppe); // its first Melderliste row
std::string LaufkartenZiel(int knoten, const std::string& gruppe);   // its route card
// The bus element page that draws an element, zoomed to it; for an element of a T-tap bus, which
// has no picture, its bus module page. `platz` is its place along connection `anschluss` as
// ElementStelle counts it (BusElementStand::Platz is the same); a port is named by its element.
std::string ElementZiel(int knoten, int slot, int anschluss, int platz);
std::string ElementZiel(const ElementStelle& stelle);

class Verweise {
public:
    // Without `an` every call does nothing.
    Verweise(pdf::TPReport& report, bool an);

    bool An() const { return an; }
    // The page of that index (0-based, in print order; -1: the page printed last) draws `ziel`;
    // the first page named for a target is its page. A link to it shows the whole page.
    void Ziel(const std::string& ziel, int seite = -1);
    // As above, at a spot of that page (template pixels, y downwards; -1: the page printed last):
    // a link to it scrolls there and keeps the reader's zoom, for a row in a long table.
    void Ziel(const std::string& ziel, int seite, const pdf::TRect& stelle);
    // As above, `ziel` drawn within `bereich` of that page (template pixels, y downwards): a link
    // to it zooms to that box with a little room around it.
    void ZielGezoomt(const std::string& ziel, int seite, const pdf::TRect& bereich);
    // On the page printed last, the rectangle `bereich` (template pixels, y downwards, as the
    // template placed what it covers) links to `ziel`.
    void Verweis(const pdf::TRect& bereich, const std::string& ziel);
    // On the page of that index (-1: the page printed last), `bereich` links to the first of
    // `ziele` that a page drew: the run does not know yet, when it prints the spot, whether a
    // later page will draw the best one.
    void Verweis(int seite, const pdf::TRect& bereich, std::vector<std::string> ziele);
    // Writes a link annotation for every link whose target was printed; before the document is
    // saved. Links to a target no page drew are left out.
    void Schreiben();

private:
    int Seite(int seite) const;
    struct Quelle {
        int Seite;
        pdf::TRect Bereich;
        std::vector<std::string> Ziele;
    };
    enum class Zeigt { Seite, Stelle, Bereich }; // the whole page, scrolled to Stelle, zoomed to it
    struct Ort {
        int Seite;
        Zeigt Art;
        pdf::TRect Stelle;
    };
    pdf::TPReport& report;
    bool an;
    std::map<std::string, Ort> ziele;
    std::vector<Quelle> quellen;
};

// For the list pages handed to it, each then the page printed last: each cell naming an element
// (ListenSeite::Elementzellen) links to that element, and `auch` is told the page as well. Empty
// without links.
FertigeSeite ElementZellenVerweise(Verweise& verweise, FertigeSeite auch = {});

// The elements of one LSN module's bus as targets (ElementZiel). With the places its picture drew
// them at, each element's target is its bus element page, counted from the index `ersteSeite` of
// the picture's first, zoomed to its place; `bild` is where the picture lies on those pages.
// Without places (a T-tap bus, of which no picture is drawn) each element's target is the page
// `ersteSeite`, its bus module page.
void ElementZiele(Verweise& verweise, int knoten, int slot, const BusElementTabelle& elemente,
                  const BusElementOrte* orte, int ersteSeite, const pdf::TRect& bild = {});

} // namespace core
