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
#include "platform/record_spill.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

// A target by what it draws, packed into one number (kind, node, slot, connection and place, or
// group), so that a run with hundreds of thousands of links keeps no text for each of them. A
// group that is no number also carries its text.
struct VerweisZiel {
    std::uint64_t Schluessel = 0;
    std::string Gruppe; // only for a group that is no number (GruppenText)
    bool GruppeAlsText() const;
    friend bool operator==(const VerweisZiel&, const VerweisZiel&) = default;
};

VerweisZiel KnotenZiel(int knoten);
VerweisZiel ModulZiel(int knoten, int slot);     // the central-module page
VerweisZiel BusmodulZiel(int knoten, int slot);  // the LSN bus module page
VerweisZiel BusseitenZiel(int knoten, int slot); // the first bus element page
// A group of a node, its number taken as GruppenText takes it ("01" is group 1).
VerweisZiel MelderlistenZiel(int knoten, const std::string& gruppe); // its first Melderliste row
VerweisZiel LaufkartenZiel(int knoten, const std::string& gruppe);   // its route card
// The bus element page that draws an element, zoomed to it; for an element of a T-tap bus, which
// has no picture, its bus module page. `platz` is its place along connection `anschluss` as
// ElementStelle counts it (BusElementStand::Platz is the same); a port is named by its element.
VerweisZiel ElementZiel(int knoten, int slot, int anschluss, int platz);
VerweisZiel ElementZiel(const ElementStelle& stelle);

class Verweise {
public:
    // Without `an` every call does nothing.
    Verweise(pdf::TPReport& report, bool an);

    bool An() const { return an; }
    // The page of that index (0-based, in print order; -1: the page printed last) draws `ziel`;
    // the first page named for a target is its page. A link to it shows the whole page.
    void Ziel(const VerweisZiel& ziel, int seite = -1);
    // As above, at a spot of that page (template pixels, y downwards; -1: the page printed last):
    // a link to it scrolls there and keeps the reader's zoom, for a row in a long table.
    void Ziel(const VerweisZiel& ziel, int seite, const pdf::TRect& stelle);
    // As above, `ziel` drawn within `bereich` of that page (template pixels, y downwards): a link
    // to it zooms to that box with a little room around it.
    void ZielGezoomt(const VerweisZiel& ziel, int seite, const pdf::TRect& bereich);
    // On the page printed last, the rectangle `bereich` (template pixels, y downwards, as the
    // template placed what it covers) links to `ziel`.
    void Verweis(const pdf::TRect& bereich, const VerweisZiel& ziel);
    // On the page of that index (-1: the page printed last), `bereich` links to the first of
    // `ziele` that a page drew: the run does not know yet, when it prints the spot, whether a
    // later page will draw the best one.
    void Verweis(int seite, const pdf::TRect& bereich, const std::vector<VerweisZiel>& ziele);
    // Writes a link annotation for every link whose target was printed; before the document is
    // saved. Links to a target no page drew are left out. Forgets every link and target after.
    void Schreiben();

private:
    enum class Zeigt : std::uint8_t {
        Seite,
        Stelle,
        Bereich
    }; // the whole page, scrolled to Stelle, zoomed to it
    // A spot of a page and what it leads to: a target's number, or where its choices stand in
    // `auswahl`. Kept in a scratch file as they come, and read back once, by Schreiben.
    struct Quelle {
        std::uint64_t Ziel;
        std::int32_t Seite;
        pdf::TRect Bereich;
    };
    // A target where a page drew it. Kept in a scratch file in the order named, as the spots,
    // and sorted by number once, when the links are written: the first named for a number is its
    // place.
    struct Ort {
        std::uint64_t Schluessel;
        std::int32_t Seite;
        std::uint32_t Folge; // the order named, below what it shows (Zeigt) in the top two bits
        pdf::TRect Stelle;
        Zeigt Art() const { return Zeigt(Folge >> 30); }
    };

    int Seite(int seite) const;
    // Beside the file the links go into, as the document keeps its finished pages; in memory
    // where the document is.
    template <class T> std::unique_ptr<platform::RecordSpill<T>> Ablage() const;
    // The target's number; a group's text gets one when first met.
    std::uint64_t Schluessel(const VerweisZiel& ziel);
    void Merken(const VerweisZiel& ziel, int seite, Zeigt art, const pdf::TRect& stelle);
    void VerweisMerken(int seite, const pdf::TRect& bereich, std::uint64_t ziel);
    const Ort* Finden(std::uint64_t ziel) const;

    pdf::TPReport& report;
    bool an;
    std::unique_ptr<platform::RecordSpill<Ort>> genannt; // as named
    std::uint64_t zuletzt = 0;                           // the number of the target named last
    // Sorted, once the links are written: in blocks, as the points of the lists have left the
    // heap in pieces by then, which a block fits and one array of them all would not.
    std::deque<Ort> ziele;
    std::unordered_map<std::string, std::uint64_t> gruppenTexte;
    std::vector<std::uint64_t> auswahl; // the choices of the links that name more than one target
    std::unique_ptr<platform::RecordSpill<Quelle>> quellen;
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
