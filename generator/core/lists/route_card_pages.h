#pragma once
// The Laufkarten-Datenblätter: one page per card, landscape in the house frame. On the left the
// card's head (the group number large, Meldebereich, Melderart, Knoten / Modul / Anschluss,
// Geschoss, Stand, Laufkarte Nr.), the fields the installer fills in by hand and the table of the
// group's points; on the right the framed area for the floor plan and the route. A group with
// more points than the page holds goes on on a further page of the same card. After a comparison
// a page "Zu erneuernde Laufkarten" comes first.
#include "generator/core/lists/route_cards.h"
#include "generator/core/pages/table_typesetter.h"

#include <functional>
#include <string>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

const std::vector<ListenSpalte>& LaufkartenSpalten();

struct Laufkartenseiten {
    int Seiten = 0;
    std::vector<int> Anfang; // each card's first page, counted from the first card's
};

// The cards set with page numbers from ersteSeite on, each page handed on as soon as it is set;
// the footer reads dateiName.
Laufkartenseiten LaufkartenSetzen(const std::vector<Laufkarte>& karten, const std::string& dateiName,
                                  int ersteSeite, const FertigeSeite& fertig);
// The same pages printed into the running document. The points' number cells name their
// elements, told to `gedruckt` with each page printed.
Laufkartenseiten LaufkartenDrucken(pdf::TPReport& report, const std::vector<Laufkarte>& karten,
                                   const std::string& dateiName, int ersteSeite,
                                   const FertigeSeite& gedruckt = {});
// The cards of `liste` (LaufkartenJe, with the same arguments) printed so, each as soon as it is
// made and then handed to `karteGedruckt` with its first page, counted from the first card's; a
// large list holds one card at a time. Returns how many pages.
int LaufkartenDrucken(pdf::TPReport& report, const Melderliste& liste, const formats::Bereichsnamen& bereiche,
                      const std::string& stand, bool mehrereKnoten, const std::string& dateiName,
                      int ersteSeite, const FertigeSeite& gedruckt,
                      const std::function<void(const Laufkarte&, int anfang)>& karteGedruckt);

// The page(s) listing the cards to renew with the kinds of their findings.
std::vector<ListenSeite> ErneuerungsSeitenSetzen(const std::vector<Laufkarte>& karten,
                                                 const std::string& dateiName, int ersteSeite);
// The same pages printed into the running document; returns how many.
int ErneuerungsSeitenDrucken(pdf::TPReport& report, const std::vector<Laufkarte>& karten,
                             const std::string& dateiName, int ersteSeite);

} // namespace core
