/*
 * Builds a card for every group of a point list that has an automatic detector or call point.
 * LaufkartenJe walks the groups, lets Karte gather a group's points into a card, then adds the
 * node flag, the date and the findings before handing it on; Laufkarten collects the same cards in
 * a vector. The text methods format what is already stored in the card and change nothing. Modules
 * are kept in slot order, points in the order of the list.
 */
#include "generator/core/lists/route_cards.h"

#include "generator/core/model/address_key.h"
#include "platform/cp1252.h"
#include "platform/line_list.h"

#include <algorithm>

namespace core {

using namespace platform::literals;

namespace {

// "1, 3": a module's connections.
std::string AnschluesseText(const std::vector<int>& anschluesse) {
    std::vector<std::string> nummern;
    for (int a : anschluesse)
        nummern.push_back(std::to_string(a));
    return platform::Joined(nummern, ", ");
}

// Decides both which groups get a card and which points count towards Anzahl and Melderarten.
bool IstMelder(const Meldepunkt& p) {
    return p.Art == formats::art::Automatisch || p.Art == formats::art::Handmelder;
}

// A remote indicator of the group: its type says so (the layout's heading "Parallelanzeige"),
// or, for a part that detects nothing, its label.
bool IstParallelanzeige(const Meldepunkt& p, const formats::Bereichsnamen& bereiche) {
    // A detector's label does not count here: it may name the indicator that belongs to the
    // detector, which Karte records as AnzeigeLautBezeichnung when the area is concealed.
    return bereiche.NenntParallelanzeige(p.Elementtyp) ||
           (!IstMelder(p) && bereiche.NenntParallelanzeige(p.Bezeichnung));
}

// Needs at least one point, since node and group are read from the first; LaufkartenJe never
// passes an empty group.
Laufkarte Karte(const std::vector<const Meldepunkt*>& punkte, const formats::Bereichsnamen& bereiche) {
    Laufkarte karte;
    karte.Knoten = punkte.front()->Knoten;
    karte.Gruppe = punkte.front()->Gruppe;
    karte.Meldebereich = GruppenBezeichnung(punkte);
    std::vector<std::string> anzeigen;
    for (const Meldepunkt* p : punkte)
        if (IstParallelanzeige(*p, bereiche)) anzeigen.push_back(p->Adresse());
    karte.Parallelanzeigen = platform::Joined(anzeigen, ", ");
    // Sorted as a copy, because the number range and Punkte below need the order of the list.
    std::vector<const Meldepunkt*> nachModul = punkte;
    std::stable_sort(nachModul.begin(), nachModul.end(),
                     [](const Meldepunkt* a, const Meldepunkt* b) { return a->Steckplatz < b->Steckplatz; });
    for (const Meldepunkt* p : nachModul) {
        const std::string modul = p->Modul();
        auto m = std::find_if(karte.Module.begin(), karte.Module.end(),
                              [&](const auto& e) { return e.first == modul; });
        // insert returns the place of the new entry, so m stays valid even if the vector has moved
        // its contents.
        if (m == karte.Module.end()) m = karte.Module.insert(karte.Module.end(), {modul, {}});
        // Many points share a connection; it is noted once.
        if (std::find(m->second.begin(), m->second.end(), p->Anschluss) == m->second.end())
            m->second.push_back(p->Anschluss);
    }
    karte.Punkte.reserve(punkte.size());
    for (const Meldepunkt* p : punkte) {
        // First and last number in list order, not compared by value. Numbers 1, none, 3 give 1 to
        // 3; a single number fills both ends.
        if (!p->Nummer.empty()) {
            if (karte.NummerVon.empty()) karte.NummerVon = p->Nummer;
            karte.NummerBis = p->Nummer;
        }
        for (std::string& geschoss : bereiche.Geschosse(p->Bezeichnung))
            if (std::find(karte.Geschosse.begin(), karte.Geschosse.end(), geschoss) == karte.Geschosse.end())
                karte.Geschosse.push_back(std::move(geschoss));

        LaufkartenPunkt punkt;
        punkt.Punkt = p;
        // Other points, such as remote indicators, still go into Punkte, but uncounted and with
        // both flags false.
        if (IstMelder(*p)) {
            ++karte.Anzahl;
            auto art =
                std::find_if(karte.Melderarten.begin(), karte.Melderarten.end(), [&](const Melderart& a) {
                    // Type and kind must both match, so one element type used with two kinds gets
                    // two lines.
                    return a.Elementtyp == p->Elementtyp && a.Art == p->Art;
                });
            if (art == karte.Melderarten.end())
                art = karte.Melderarten.insert(karte.Melderarten.end(), {p->Elementtyp, p->Art, 0});
            ++art->Anzahl;
            punkt.Verdeckt = bereiche.NenntVerdecktenBereich(p->Bezeichnung);
            punkt.AnzeigeLautBezeichnung = punkt.Verdeckt && bereiche.NenntParallelanzeige(p->Bezeichnung);
        }
        karte.Punkte.push_back(punkt);
    }
    // Connections were noted in the order met; sorting makes 2, 1 print as "1, 2".
    for (auto& modul : karte.Module)
        std::sort(modul.second.begin(), modul.second.end());
    return karte;
}

} // namespace

std::string LaufkartenPunkt::Nummer() const {
    if (Punkt->Nummer.empty()) return "–"_cp1252;
    return Punkt->Nummer;
}

std::string Laufkarte::Parallelanzeige(const LaufkartenPunkt& punkt) const {
    if (!punkt.Verdeckt) return {};
    // Also empty if the group has no remote indicator.
    return punkt.AnzeigeLautBezeichnung ? "laut Bezeichnung" : Parallelanzeigen;
}

std::string Laufkarte::Nummer() const {
    return MehrereKnoten ? Gruppe + " (Knoten " + std::to_string(Knoten) + ")" : Gruppe;
}

std::string Laufkarte::Titel() const {
    return "MG " + Gruppe;
}

// i must be below Melderarten.size(); it is not checked.
std::string Laufkarte::MelderartZeile(size_t i) const {
    const Melderart& art = Melderarten[i];
    return std::to_string(art.Anzahl) + " × "_cp1252 + art.Elementtyp + " (" + art.Art + ")";
}

std::string Laufkarte::ModulText() const {
    std::vector<std::string> module;
    for (const auto& [modul, anschluesse] : Module)
        module.push_back(modul);
    return platform::Joined(module, ", ");
}

std::string Laufkarte::AnschlussText() const {
    std::vector<std::string> teile;
    // Same module order as ModulText, so the parts correspond: connections 1 and 2 on the first
    // module and 1 on the second give "1, 2; 1".
    for (const auto& [modul, anschluesse] : Module)
        teile.push_back(AnschluesseText(anschluesse));
    return platform::Joined(teile, "; ");
}

std::string Laufkarte::KnotenModulAnschluss() const {
    std::vector<std::string> teile;
    for (const auto& [modul, anschluesse] : Module)
        teile.push_back(std::to_string(Knoten) + " / " + modul + " / " + AnschluesseText(anschluesse));
    return platform::Joined(teile, "; ");
}

std::string Laufkarte::GeschossText() const {
    return platform::Joined(Geschosse, ", ");
}

void LaufkartenJe(const Melderliste& liste, const formats::Bereichsnamen& bereiche, const std::string& stand,
                  bool mehrereKnoten, const GruppenAenderungen& aenderungen,
                  const std::function<void(const Laufkarte&)>& karte) {
    JedeGruppe(liste, [&](const std::vector<const Meldepunkt*>& punkte) {
        // True for an empty group as well, which is what protects Karte.
        if (std::none_of(punkte.begin(), punkte.end(), [](const Meldepunkt* p) { return IstMelder(*p); }))
            return;
        Laufkarte k = Karte(punkte, bereiche);
        k.MehrereKnoten = mehrereKnoten;
        k.Stand = stand;
        // The group has to be spelt by GruppenText to match the map's keys. Without an entry
        // Erneuern stays empty, which means nothing to renew.
        if (auto it = aenderungen.find({k.Knoten, GruppenText(k.Gruppe)}); it != aenderungen.end())
            k.Erneuern = it->second;
        // The card ends with this call; a receiver that wants it later has to copy it, as
        // Laufkarten does.
        karte(k);
    });
}

std::vector<Laufkarte> Laufkarten(const Melderliste& liste, const formats::Bereichsnamen& bereiche,
                                  const std::string& stand, bool mehrereKnoten,
                                  const GruppenAenderungen& aenderungen) {
    std::vector<Laufkarte> karten;
    LaufkartenJe(liste, bereiche, stand, mehrereKnoten, aenderungen,
                 [&karten](const Laufkarte& k) { karten.push_back(k); });
    return karten;
}

} // namespace core
