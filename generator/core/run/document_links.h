#pragma once
// The links of a run with DocumentOptions::Links: pages are targets by what they draw (a node's
// page, a module's page, the first bus element page of a module), and spots of printed pages link
// to them. A link may point forward (the network overview to node pages printed after it), so the
// annotations are written once every page is printed.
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
    // the first page named for a target is its page.
    void Ziel(const std::string& ziel, int seite = -1);
    // The same, `ziel` drawn within `bereich` of that page (template pixels, y downwards): a link
    // to it shows that box with a little room around it.
    void Ziel(const std::string& ziel, int seite, const pdf::TRect& bereich);
    // On the page of that index (-1: the page printed last), the rectangle `bereich` (template
    // pixels, y downwards, as the template placed what it covers) links to `ziel`.
    void Verweis(const pdf::TRect& bereich, const std::string& ziel, int seite = -1);
    // Writes a link annotation for every link whose target was printed; before the document is
    // saved. Links to a target no page drew are left out.
    void Schreiben();

private:
    struct Quelle {
        int Seite;
        pdf::TRect Bereich;
        std::string Ziel;
    };
    struct Stelle {
        int Seite;
        bool Gezoomt; // to Bereich, else the whole page
        pdf::TRect Bereich;
    };
    pdf::TPReport& report;
    bool an;
    std::map<std::string, Stelle> ziele;
    std::vector<Quelle> quellen;
};

// On a list page just printed (the page printed last), each cell naming an element links to it.
void ElementZellenVerweise(Verweise& verweise, const ListenSeite& seite);

// The elements of one LSN module's bus as targets (ElementZiel). With the places its picture drew
// them at, each element's target is its bus element page, counted from the index `ersteSeite` of
// the picture's first, zoomed to its place; `bild` is where the picture lies on those pages.
// Without places (a T-tap bus, of which no picture is drawn) each element's target is the page
// `ersteSeite`, its bus module page.
void ElementZiele(Verweise& verweise, int knoten, int slot, const BusElementTabelle& elemente,
                  const BusElementOrte* orte, int ersteSeite, const pdf::TRect& bild = {});

} // namespace core
