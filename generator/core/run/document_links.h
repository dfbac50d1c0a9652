#pragma once
// The links of a run with DocumentOptions::Links: pages are targets by what they draw (a node's
// page, a module's page, the first bus element page of a module), and spots of printed pages link
// to them. A link may point forward (the network overview to node pages printed after it), so the
// annotations are written once every page is printed.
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

class Verweise {
public:
    // Without `an` every call does nothing.
    Verweise(pdf::TPReport& report, bool an);

    bool An() const { return an; }
    // The page of that index (0-based, in print order; -1: the page printed last) draws `ziel`;
    // the first page named for a target is its page.
    void Ziel(const std::string& ziel, int seite = -1);
    // On the page printed last, the rectangle `bereich` (template pixels, y downwards, as the
    // template placed what it covers) links to `ziel`.
    void Verweis(const pdf::TRect& bereich, const std::string& ziel);
    // Writes a link annotation for every link whose target was printed; before the document is
    // saved. Links to a target no page drew are left out.
    void Schreiben();

private:
    struct Quelle {
        int Seite;
        pdf::TRect Bereich;
        std::string Ziel;
    };
    pdf::TPReport& report;
    bool an;
    std::map<std::string, int> ziele;
    std::vector<Quelle> quellen;
};

} // namespace core
