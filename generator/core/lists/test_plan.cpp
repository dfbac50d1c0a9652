#include "generator/core/lists/test_plan.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace core {

namespace {

// Groups as numbers where they are numbers ("01" is group 1), before those that are not.
struct GruppenSchluessel {
    bool KeineZahl = false;
    long long Zahl = 0;
    std::string Text;
    auto operator<=>(const GruppenSchluessel&) const = default;
};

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
    std::map<std::pair<int, GruppenSchluessel>, size_t> nachGruppe;
    std::vector<Einheit> einheiten;
    for (const MelderlisteModul& modul : liste) {
        for (const Meldepunkt& p : modul.Punkte) {
            switch (PruefumfangVon(p.Art)) {
            case Pruefumfang::Keiner:
                continue;
            case Pruefumfang::JedeInspektion:
                quartal[&p] = 0;
                ++jedeInspektion;
                continue;
            case Pruefumfang::MitGruppe:
                break;
            }
            if (p.Gruppe.empty()) {
                einheiten.push_back({p.Knoten, {true, 0, {}}, true, {}, {&p}});
                continue;
            }
            const auto schluessel = std::pair{p.Knoten, SchluesselVon(p.Gruppe)};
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
        const int q = int(std::min_element(punkte.begin(), punkte.end()) - punkte.begin()) + 1;
        punkte[size_t(q - 1)] += int(e.Punkte.size());
        gruppen.push_back({e.Knoten, e.Gruppe, int(e.Punkte.size()), q});
        for (const Meldepunkt* p : e.Punkte)
            quartal[p] = q;
    }
}

int Pruefplan::Quartal(const Meldepunkt& punkt) const {
    const auto it = quartal.find(&punkt);
    return it == quartal.end() ? -1 : it->second;
}

} // namespace core
