/*
 * Spreads the groups of a point list over the quarters so that each carries a similar number of
 * points. The constructor gathers points into units by node and group, sorts them by size and
 * gives each to the quarter with the fewest points so far. The result lies in one flat array,
 * quartale, where Stelle finds a point by its address. The list's points must therefore stay where
 * they are while the plan is asked, and a copy of a point is not found.
 */
#include "generator/core/lists/test_plan.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <tuple>

namespace core {

namespace {

// Groups as numbers where they are numbers ("01" is group 1), before those that are not.
struct GruppenSchluessel {
    // The fields are compared in this order, and false sorts before true: "2", then "10", then
    // "A1".
    bool KeineZahl = false;
    long long Zahl = 0;
    std::string Text;
    auto operator<=>(const GruppenSchluessel&) const = default;
};

// The whole text must be a number: "1a" or a number too large for long long is kept as text.
GruppenSchluessel SchluesselVon(const std::string& gruppe) {
    long long zahl = 0;
    const auto [ende, fehler] = std::from_chars(gruppe.data(), gruppe.data() + gruppe.size(), zahl);
    if (!gruppe.empty() && fehler == std::errc() && ende == gruppe.data() + gruppe.size())
        return {false, zahl, {}};
    return {true, 0, gruppe};
}

struct Einheit {
    int Knoten = 0;
    GruppenSchluessel Schluessel;
    bool OhneGruppe = false;
    std::string Gruppe;
    std::vector<const Meldepunkt*> Punkte;
};

} // namespace

bool GruppeVor(const std::string& a, const std::string& b) {
    return SchluesselVon(a) < SchluesselVon(b);
}

Pruefumfang PruefumfangVon(const std::string& art) {
    if (art == formats::art::Automatisch || art == formats::art::Handmelder) return Pruefumfang::MitGruppe;
    if (art == formats::art::OhneMeldefunktion) return Pruefumfang::Keiner;
    // An unknown kind may well report: checked every time rather than left out.
    return Pruefumfang::JedeInspektion;
}

Pruefplan::Pruefplan(const Melderliste& liste) {
    for (const MelderlisteModul& modul : liste) {
        if (modul.Punkte.empty()) continue;
        // Ab is the size before growing: modules of 3 and 2 points start at 0 and 3. The -1 stands
        // until a quarter is assigned.
        bereiche.push_back({modul.Punkte.data(), modul.Punkte.size(), quartale.size()});
        quartale.resize(quartale.size() + modul.Punkte.size(), -1);
    }
    // Stelle searches by address, so this has to come before the first use of quartal. std::less
    // orders pointers into different arrays, which plain < does not guarantee.
    std::sort(bereiche.begin(), bereiche.end(), [](const Bereich& a, const Bereich& b) {
        return std::less<const Meldepunkt*>()(a.Anfang, b.Anfang);
    });
    const auto quartal = [this](const Meldepunkt& p) -> signed char& { return quartale[Stelle(p)]; };
    std::map<std::pair<int, GruppenSchluessel>, size_t> nachGruppe;
    std::vector<Einheit> einheiten;
    for (const MelderlisteModul& modul : liste) {
        for (const Meldepunkt& p : modul.Punkte) {
            switch (PruefumfangVon(p.Art)) {
            case Pruefumfang::Keiner:
                continue;
            case Pruefumfang::JedeInspektion:
                quartal(p) = 0;
                ++jedeInspektion;
                continue;
            case Pruefumfang::MitGruppe:
                break;
            }
            if (p.Gruppe.empty()) {
                // Each point without a group is a unit of its own and can go to any quarter.
                einheiten.push_back({p.Knoten, {true, 0, {}}, true, {}, {&p}});
                continue;
            }
            const auto schluessel = std::pair{p.Knoten, SchluesselVon(p.Gruppe)};
            // The index is the one the new unit is about to get. "01" and "1" on one node share a
            // unit, which keeps the spelling met first.
            auto [it, neu] = nachGruppe.try_emplace(schluessel, einheiten.size());
            if (neu) einheiten.push_back({p.Knoten, schluessel.second, false, p.Gruppe, {}});
            einheiten[it->second].Punkte.push_back(&p);
        }
    }
    // Most points first; ties by node, then group number; points without a group after the groups
    // of their size, in list order.
    std::stable_sort(einheiten.begin(), einheiten.end(), [](const Einheit& a, const Einheit& b) {
        return std::tuple(-int(a.Punkte.size()), a.Knoten, a.OhneGruppe, a.Schluessel) <
               std::tuple(-int(b.Punkte.size()), b.Knoten, b.OhneGruppe, b.Schluessel);
    });
    for (const Einheit& e : einheiten) {
        // Among equal loads the earliest quarter wins: 5, 3, 3 gives quarter 2. Quarters count
        // from 1, as 0 means every inspection.
        const int q = int(std::min_element(punkte.begin(), punkte.end()) - punkte.begin()) + 1;
        punkte[size_t(q - 1)] += int(e.Punkte.size());
        gruppen.push_back({e.Knoten, e.Gruppe, int(e.Punkte.size()), q});
        for (const Meldepunkt* p : e.Punkte)
            quartal(*p) = static_cast<signed char>(q);
    }
}

size_t Pruefplan::Stelle(const Meldepunkt& punkt) const {
    const std::less<const Meldepunkt*> vor;
    // Finds the first range starting after the point; only the one before it can hold the point.
    // quartale.size() is the answer for a point outside all ranges.
    auto it = std::upper_bound(bereiche.begin(), bereiche.end(), &punkt,
                               [&](const Meldepunkt* p, const Bereich& b) { return vor(p, b.Anfang); });
    if (it == bereiche.begin()) return quartale.size();
    --it;
    if (!vor(&punkt, it->Anfang + it->Anzahl)) return quartale.size();
    return it->Ab + size_t(&punkt - it->Anfang);
}

// Gives the quarter from 1, 0 for every inspection, or -1 for a point that is not tested or not in
// the list.
int Pruefplan::Quartal(const Meldepunkt& punkt) const {
    const size_t stelle = Stelle(punkt);
    return stelle < quartale.size() ? quartale[stelle] : -1;
}

} // namespace core
