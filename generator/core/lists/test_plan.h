#pragma once
// The Prüfplan for the quarterly inspections: every automatic detector and manual call point is
// tested once a year, each group whole in one quarter, so a technician walks one area at a time;
// controls, sounders and inputs are checked at every inspection; parts without a reporting
// function are not in the plan.
//
// Which quarter: the groups (per node) sorted by their number of automatic and manual points,
// most first, ties by node and then by group number, each go into the quarter that has the
// fewest such points so far, ties to the earlier quarter. A point of these kinds without a group
// is planned alone, as a group of one.
#include "generator/core/lists/element_list.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace core {

inline constexpr int kQuartale = 4;

enum class Pruefumfang {
    MitGruppe,      // automatic detectors and manual call points: once a year, with their group
    JedeInspektion, // controls, sounders, inputs, and kinds the kinds file does not know
    Keiner,         // no reporting function
};

Pruefumfang PruefumfangVon(const std::string& art);

// Group numbers in the plan's order: numbers by value ("01" is group 1), then texts.
bool GruppeVor(const std::string& a, const std::string& b);

struct PlanGruppe {
    int Knoten = 0;
    std::string Gruppe; // as its first point names it; empty for a point without a group
    int Punkte = 0;     // automatic detectors and manual call points
    int Quartal = 0;    // 1..4
};

class Pruefplan {
public:
    // The plan of a list; the list must outlive it.
    explicit Pruefplan(const Melderliste& liste);

    const std::vector<PlanGruppe>& Gruppen() const { return gruppen; } // in the order planned
    // Automatic and manual points of a quarter (1..4); the points checked at every inspection.
    int Punkte(int quartal) const { return punkte[size_t(quartal - 1)]; }
    int JedeInspektion() const { return jedeInspektion; }
    // The quarter of a point of the list: 1..4; 0 for every quarter; -1 when it is not planned.
    int Quartal(const Meldepunkt& punkt) const;

private:
    size_t Stelle(const Meldepunkt& punkt) const; // in quartale; its size for a point not of the list
    std::vector<PlanGruppe> gruppen;
    std::array<int, kQuartale> punkte{};
    int jedeInspektion = 0;
    // The quarter of each point of the list, a byte a point in list order (-1 not planned), and
    // where each module's points begin in it, by their place in memory for Quartal to find them.
    struct Bereich {
        const Meldepunkt* Anfang;
        size_t Anzahl;
        size_t Ab;
    };
    std::vector<Bereich> bereiche;
    std::vector<signed char> quartale;
};

} // namespace core
