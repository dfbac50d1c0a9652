/*
 * Folds the findings of a comparison into a map from node and detector group to the distinct kinds
 * of change, in one pass that skips findings about nodes, modules and whole buses.
 */
#include "generator/core/changes/changed_groups.h"

#include "generator/core/model/address_key.h"

#include <algorithm>

namespace core {

namespace {

bool UeberBuselement(AenderungsArt art) {
    switch (art) {
    case AenderungsArt::ElementHinzugefuegt:
    case AenderungsArt::ElementEntfernt:
    case AenderungsArt::ElementTypGeaendert:
    case AenderungsArt::BezeichnungGeaendert:
    case AenderungsArt::AnschlussGeaendert:
    case AenderungsArt::PlatzGeaendert:
    case AenderungsArt::AdresseGeaendert:
        return true;
    default:
        return false;
    }
}

} // namespace

std::map<std::pair<int, std::string>, std::vector<std::string>>
GeaenderteGruppen(const Vergleich& vergleich) {
    std::map<std::pair<int, std::string>, std::vector<std::string>> gruppen;
    for (const Aenderung& a : vergleich.Aenderungen) {
        if (!UeberBuselement(a.Art) || a.Adresse.empty()) continue;
        // The group is what stands before the slash: "3/12" gives "3". An address without a slash
        // is taken whole, since substr accepts npos as a length.
        const std::string gruppe = GruppenText(a.Adresse.substr(0, a.Adresse.find('/')));
        auto& arten = gruppen[{a.Knoten, gruppe}];
        const std::string text = AenderungsText(a.Art);
        if (std::find(arten.begin(), arten.end(), text) == arten.end()) arten.push_back(text);
    }
    return gruppen;
}

} // namespace core
