#pragma once
// The data half of the fire brigade's route cards (Feuerwehr-Laufkarten): one card per node and
// group that holds an automatic detector or a manual call point, with what the configuration
// knows of it. The floor plan half is the installer's. Texts are Windows-1252.
#include "formats/area_names.h"
#include "generator/core/lists/element_list.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace core {

// A point of a card: the list's own point, which must outlive the card, and what the card adds.
struct LaufkartenPunkt {
    const Meldepunkt* Punkt = nullptr;
    // An automatic detector or call point whose label names a concealed area.
    bool Verdeckt = false;
    bool AnzeigeLautBezeichnung = false; // concealed, and its own label names a remote indicator

    std::string Nummer() const; // the number within the group; "–" for an address without one
    const std::string& Elementtyp() const { return Punkt->Elementtyp; }
    const std::string& Art() const { return Punkt->Art; }
    std::string_view Bezeichnung() const { return Punkt->Bezeichnung; }
    ElementStelle Element() const { return Punkt->Stelle(); } // where its element stands
};

struct Melderart {
    std::string Elementtyp;
    std::string Art;
    int Anzahl = 0;
};

struct Laufkarte {
    int Knoten = 0;
    bool MehrereKnoten = false; // the network has several nodes: the card's number names its node
    std::string Gruppe;
    std::string Meldebereich;           // the group's designation, as the Meldergruppenübersicht's
    std::vector<Melderart> Melderarten; // its automatic detectors and call points by element type
    int Anzahl = 0;                     // of those
    std::string NummerVon, NummerBis;   // of all its points; empty without numbers
    // Slot and module type ("3: LSN 0300 A") with the bus connections its points are on.
    std::vector<std::pair<std::string, std::vector<int>>> Module;
    std::vector<std::string> Geschosse; // the floors its labels name
    std::string Stand;
    std::vector<LaufkartenPunkt> Punkte; // every point of the group, by address
    std::string Parallelanzeigen;        // the addresses of the group's remote indicators, ", " between
    std::vector<std::string> Erneuern;   // the kinds of the findings against an earlier export

    std::string Nummer() const;                 // "24", "24 (Knoten 1)" in a network
    std::string Titel() const;                  // "MG 24"
    std::string MelderartZeile(size_t i) const; // "15 × Rauchmelder (A)"
    std::string ModulText() const;              // "3: LSN 0300 A" for each module, joined by ", "
    std::string AnschlussText() const;          // "1", "1, 2"; modules apart by "; "
    std::string KnotenModulAnschluss() const;   // "1 / 3: LSN 0300 A / 1"
    std::string GeschossText() const;           // "EG, OG"
    // For a concealed point: the group's remote indicators ("13/6", several joined by ", "), or
    // "laut Bezeichnung" where its own label names one; empty for every other point.
    std::string Parallelanzeige(const LaufkartenPunkt& punkt) const;
};

// The findings of a comparison by node and group (spelt as GruppenText spells it): the kinds of findings in
// the order first met
// ("Element hinzugefügt"), each once.
using GruppenAenderungen = std::map<std::pair<int, std::string>, std::vector<std::string>>;

// The cards of the list in node and group order; the list must outlive them. `stand` is the date the cards
// print; `mehrereKnoten` tells that the network has several nodes; `aenderungen` marks the cards to renew.
std::vector<Laufkarte> Laufkarten(const Melderliste& liste, const formats::Bereichsnamen& bereiche,
                                  const std::string& stand, bool mehrereKnoten,
                                  const GruppenAenderungen& aenderungen = {});

// The same cards handed to `karte` one at a time as each is made, for a large list, whose cards
// would hold megabytes together.
void LaufkartenJe(const Melderliste& liste, const formats::Bereichsnamen& bereiche, const std::string& stand,
                  bool mehrereKnoten, const GruppenAenderungen& aenderungen,
                  const std::function<void(const Laufkarte&)>& karte);

} // namespace core
