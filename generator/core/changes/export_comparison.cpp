/*
 * Compares two snapshots of an installation from the top down: node by node, slot by slot, then
 * element by element along the bus of a slot. A node or module that exists on one side only gives
 * a single finding and ends the descent there. Bus elements are first paired across the two
 * exports, and the findings are then read off the pairs and off what stayed unpaired. Inside one
 * bus the findings are sorted by place; between slots and nodes the order of the loops is the
 * order of the result.
 */
#include "generator/core/changes/export_comparison.h"

#include "generator/core/model/address_key.h"
#include "generator/core/pages/node_page.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace core {

using namespace platform::literals;

namespace {

std::string ArtText(int art) {
    switch (art) {
    case 1:
        return "Zentrale";
    case 2:
        return "Bedienfeld";
    case 3:
        return "OPC-Server";
    default:
        return "unbekannt";
    }
}

std::string KnotenText(const KnotenStand& knoten) {
    std::string text = ArtText(knoten.Art);
    // The module in slot 0 lends its Kurzinfo to the node: kind 1 with "EG" there reads "Zentrale,
    // EG". Without such a module or text the kind stands alone.
    if (auto panel = knoten.Module.find(0); panel != knoten.Module.end() && !panel->second.Kurzinfo.empty())
        text += ", " + panel->second.Kurzinfo;
    return text;
}

std::string ModulText(const ModulStand& modul) {
    std::string text = TypOhneMod(modul.Typ);
    if (!modul.Kurzinfo.empty()) text += " " + modul.Kurzinfo;
    return text;
}

std::string TypName(const std::string& typ, const Elementtypen& namen) {
    const auto name = namen.find(typ);
    return name == namen.end() ? typ : name->second;
}

// Two types that share a heading are told apart by their tags, or the change would read "A → A".
std::pair<std::string, std::string> TypWechsel(const std::string& vorher, const std::string& nachher,
                                               const Elementtypen& namen) {
    std::string a = TypName(vorher, namen), b = TypName(nachher, namen);
    if (a == b && vorher != nachher) {
        a += " (" + vorher + ")";
        b += " (" + nachher + ")";
    }
    return {std::move(a), std::move(b)};
}

// Where an element stands along its connection, as the installer finds it on the bus pictures.
std::string PlatzText(const std::vector<BusElementStand>& elemente, size_t i) {
    std::string text =
        "Anschluss " + std::to_string(elemente[i].Anschluss) + ", Platz " + std::to_string(elemente[i].Platz);
    // Walks back to the nearest element on the same connection, passing over those of the other
    // one. The first element of a connection has no such neighbour and gets no "hinter". The test
    // before the decrement keeps the unsigned index from wrapping at 0.
    for (size_t v = i; v-- > 0;)
        if (elemente[v].Anschluss == elemente[i].Anschluss) return text + " hinter " + elemente[v].Adresse;
    return text;
}

// One module alike in slot, type and Kurzinfo is enough. Two nodes without modules match on their
// kind alone; if only one of them has modules they do not match.
bool GleicherKnoten(const KnotenStand& a, const KnotenStand& b) {
    if (!a.Vorhanden || !b.Vorhanden || a.Art != b.Art) return false;
    if (a.Module.empty() && b.Module.empty()) return true;
    for (const auto& [slot, modul] : a.Module) {
        auto other = b.Module.find(slot);
        if (other != b.Module.end() && other->second.Typ == modul.Typ &&
            other->second.Kurzinfo == modul.Kurzinfo)
            return true;
    }
    return false;
}

// Indexes into `pairs` of a longest run whose second members ascend (the elements that kept
// their order); patience sorting, so a bus of thousands of elements stays fast.
std::vector<size_t> LaengsteAufsteigende(const std::vector<std::pair<int, int>>& pairs) {
    // tails[k] is the index of the pair with the smallest second member that ends an ascending run
    // of k + 1 pairs; previous links each pair to the one before it in its run, with size_t(-1) at
    // the start. For second members 2, 0, 1, 3 the result is the indexes 1, 2, 3, so index 0 is
    // the one that moved.
    std::vector<size_t> tails, previous(pairs.size(), size_t(-1));
    for (size_t i = 0; i < pairs.size(); ++i) {
        auto it = std::lower_bound(tails.begin(), tails.end(), pairs[i].second,
                                   [&](size_t t, int value) { return pairs[t].second < value; });
        // Read before the push_back below, which may invalidate the iterator.
        if (it != tails.begin()) previous[i] = *(it - 1);
        if (it == tails.end())
            tails.push_back(i);
        else
            *it = i;
    }
    std::vector<size_t> result;
    // The links lead from the end of the longest run to its start, hence the reversal afterwards.
    // Empty input leaves tails empty and gives an empty result.
    for (size_t i = tails.empty() ? size_t(-1) : tails.back(); i != size_t(-1); i = previous[i])
        result.push_back(i);
    std::reverse(result.begin(), result.end());
    return result;
}

// Compares the elements of one bus. The two partner tables carry the state: Paaren fills them, and
// the steps of Befunde after it, Verschobene and AlterPlatz only read them, so the pairing has to
// be complete before any finding is made. An object serves one call of Befunde, which moves the
// findings out of the list it collected.
class BusVergleich {
public:
    BusVergleich(const BusStand& frueher, const BusStand& jetzt, int knoten, int slot,
                 const Elementtypen& namen)
        : alt(frueher.Elemente), neu(jetzt.Elemente), namen(namen), knoten(knoten), slot(slot),
          partnerVonAlt(alt.size(), -1), partnerVonNeu(neu.size(), -1) {}

    std::vector<Aenderung> Befunde() {
        // Unchanged first, so that a renumbered stretch is not taken for relabelled elements at
        // the addresses it moved onto; then renumbered (type and label kept); then what stayed
        // at its address with another type or label.
        // Addresses as numbers: "1/01" written as "1/1" is the same element at the same address.
        Paaren([](const BusElementStand& e) {
            // The strings in the key are references into the two element lists, which outlive the
            // map in Paaren; the address key is held by value.
            return std::tuple<AdressSchluessel, const std::string&, const std::string&>(
                AdressSchluesselVon(e.Adresse), e.Typ, e.BezeichnungUtf8);
        });
        // Say 1/1 A and 1/2 B became 1/1 N, 1/2 A and 1/3 B. This pass pairs A and B with their
        // new addresses, leaving N as added. Matching by address first would report A relabelled
        // to N, B relabelled to A and a new B.
        Paaren([](const BusElementStand& e) { return std::tie(e.Typ, e.BezeichnungUtf8); });
        Paaren([](const BusElementStand& e) { return AdressSchluesselVon(e.Adresse); });

        for (size_t n = 0; n < neu.size(); ++n) {
            const int a = partnerVonNeu[n];
            if (a < 0) {
                Befund(NeuerPlatz(n), AenderungsArt::ElementHinzugefuegt, n, {}, ElementName(neu[n], namen))
                    .Utf8.Nachher = ElementNameUtf8(neu[n], namen);
                continue;
            }
            const BusElementStand& vorher = alt[size_t(a)];
            const BusElementStand& nachher = neu[n];
            // A pair never has both an address finding and a type or label finding: pairs of the
            // second pass agree in type and label, those of the third in address. A change of
            // connection can join either.
            if (AdressSchluesselVon(vorher.Adresse) != AdressSchluesselVon(nachher.Adresse))
                Befund(NeuerPlatz(n), AenderungsArt::AdresseGeaendert, n, vorher.Adresse, nachher.Adresse);
            if (vorher.Typ != nachher.Typ) {
                auto [typVorher, typNachher] = TypWechsel(vorher.Typ, nachher.Typ, namen);
                Befund(NeuerPlatz(n), AenderungsArt::ElementTypGeaendert, n, std::move(typVorher),
                       std::move(typNachher));
            }
            if (vorher.BezeichnungUtf8 != nachher.BezeichnungUtf8) {
                // The reference points into befunde and holds only until the next call of Befund,
                // so the UTF-8 texts are set at once.
                Aenderung& befund = Befund(NeuerPlatz(n), AenderungsArt::BezeichnungGeaendert, n,
                                           vorher.Bezeichnung, nachher.Bezeichnung);
                befund.Utf8.Vorher = EigenesUtf8(vorher);
                befund.Utf8.Nachher = EigenesUtf8(nachher);
            }
            // An element that changed its connection gets this finding and none about its place,
            // as Verschobene looks only at pairs that kept their connection.
            if (vorher.Anschluss != nachher.Anschluss)
                Befund(NeuerPlatz(n), AenderungsArt::AnschlussGeaendert, n,
                       "Anschluss " + std::to_string(vorher.Anschluss),
                       "Anschluss " + std::to_string(nachher.Anschluss));
        }
        // These findings reuse the sort keys of elements handled above, so the stable sort puts
        // them behind the other findings of the same element.
        Verschobene();
        for (size_t a = 0; a < alt.size(); ++a) {
            if (partnerVonAlt[a] >= 0) continue;
            // Filled by hand because Befund describes a current element, and this one has none.
            // Stelle stays unset for the same reason.
            Aenderung entfernt;
            entfernt.Art = AenderungsArt::ElementEntfernt;
            entfernt.Knoten = knoten;
            entfernt.Steckplatz = slot;
            entfernt.Adresse = alt[a].Adresse;
            entfernt.Vorher = ElementName(alt[a], namen);
            entfernt.Utf8.Vorher = ElementNameUtf8(alt[a], namen);
            befunde.emplace_back(AlterPlatz(a), std::move(entfernt));
        }

        // Has to be stable: several findings about one element share a key, as do neighbouring
        // removed elements, and both must keep the order in which they were added.
        std::stable_sort(befunde.begin(), befunde.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<Aenderung> result;
        result.reserve(befunde.size());
        for (auto& befund : befunde)
            result.push_back(std::move(befund.second));
        return result;
    }

private:
    // Pairs the elements left unpaired on both sides whose keys are equal, in bus order.
    template <class Key> void Paaren(Key key) {
        using K = decltype(key(std::declval<const BusElementStand&>()));
        std::map<K, std::vector<size_t>> offen; // unpaired current elements by key, in reverse order
        // Filling from the end puts the lowest index last, where back and pop_back take it. Equal
        // keys at 2 and 5 are stored as 5, 2, and the first earlier element gets 2.
        for (size_t n = neu.size(); n-- > 0;)
            if (partnerVonNeu[n] < 0) offen[key(neu[n])].push_back(n);
        for (size_t a = 0; a < alt.size(); ++a) {
            if (partnerVonAlt[a] >= 0) continue;
            auto it = offen.find(key(alt[a]));
            // A key whose elements are all taken keeps its empty list in the map, so finding the
            // key is not enough.
            if (it == offen.end() || it->second.empty()) continue;
            const size_t n = it->second.back();
            it->second.pop_back();
            // Both tables are set together and only for elements free on both sides, which keeps
            // the pairing one to one.
            partnerVonAlt[a] = int(n);
            partnerVonNeu[n] = int(a);
        }
    }

    // Of the elements that stayed on their connection, those out of the order the others kept.
    void Verschobene() {
        // Each connection is judged by itself and by paired elements only, so additions and
        // removals make no neighbour count as moved. If P, Q, R, S now stand as Q, R, P, S, the
        // current indexes in earlier order are 2, 0, 1, 3; the longest ascending run is Q, R, S,
        // and only P is reported.
        for (int anschluss = 1; anschluss <= 2; ++anschluss) {
            std::vector<std::pair<int, int>> paare; // (earlier index, current index), earlier order
            for (size_t a = 0; a < alt.size(); ++a) {
                const int n = partnerVonAlt[a];
                if (n >= 0 && alt[a].Anschluss == anschluss && neu[size_t(n)].Anschluss == anschluss)
                    paare.emplace_back(int(a), n);
            }
            std::vector<bool> geblieben(paare.size(), false);
            for (size_t i : LaengsteAufsteigende(paare))
                geblieben[i] = true;
            for (size_t i = 0; i < paare.size(); ++i) {
                if (geblieben[i]) continue;
                const auto [a, n] = paare[i];
                Befund(NeuerPlatz(size_t(n)), AenderungsArt::PlatzGeaendert, size_t(n),
                       PlatzText(alt, size_t(a)), PlatzText(neu, size_t(n)));
            }
        }
    }

    // Sort keys along the current bus: a current element at its index, a removed one just after
    // the current place of the nearest earlier element before it that is still there.
    double NeuerPlatz(size_t n) const { return double(n); }
    // If A, B, C, D became A, D, then B and C both get 0.5 and land between A at 0 and D at 1.
    // With no surviving element before it, a removed one gets -0.5 and comes first.
    double AlterPlatz(size_t a) const {
        for (size_t v = a; v-- > 0;)
            if (partnerVonAlt[v] >= 0) return partnerVonAlt[v] + 0.5;
        return -0.5;
    }

    // A finding about the current element `n`, named in the row unless the row names it already.
    Aenderung& Befund(double platz, AenderungsArt art, size_t n, std::string vorher, std::string nachher) {
        Aenderung befund{art, knoten, slot, neu[n].Adresse, std::move(vorher), std::move(nachher)};
        // An added element is already named in Nachher.
        if (art != AenderungsArt::ElementHinzugefuegt) {
            befund.Element = ElementName(neu[n], namen);
            befund.Utf8.Element = ElementNameUtf8(neu[n], namen);
        }
        befund.Stelle = {knoten, slot, neu[n].Anschluss, neu[n].Platz};
        return befunde.emplace_back(platz, std::move(befund)).second;
    }

    // A label in UTF-8 where the export spells it otherwise than its Windows-1252 form reads.
    static std::string EigenesUtf8(const BusElementStand& element) {
        return element.BezeichnungUtf8 == platform::Cp1252ToUtf8(element.Bezeichnung)
                   ? std::string()
                   : element.BezeichnungUtf8;
    }

    const std::vector<BusElementStand>& alt;
    const std::vector<BusElementStand>& neu;
    const Elementtypen& namen;
    const int knoten, slot;
    // Index of the partner in the other list, or -1 while unpaired. Members are initialised in the
    // order they are declared, so these must stay below alt and neu, whose sizes they take.
    std::vector<int> partnerVonAlt, partnerVonNeu;
    std::vector<std::pair<double, Aenderung>> befunde;
};

void ModuleVergleichen(const KnotenStand& alt, const KnotenStand& neu, int knoten, const Elementtypen& namen,
                       std::vector<Aenderung>& out) {
    // Slots are visited in ascending order, which gives the findings their order within the node.
    // A slot empty on both sides gives nothing.
    for (int s = 0; s <= kMaxSlot; ++s) {
        auto a = alt.Module.find(s);
        auto n = neu.Module.find(s);
        const bool hatteModul = a != alt.Module.end(), hatModul = n != neu.Module.end();
        if (!hatteModul && !hatModul) continue;
        if (!hatteModul) {
            out.push_back({AenderungsArt::ModulHinzugefuegt, knoten, s, {}, {}, ModulText(n->second)});
            continue;
        }
        if (!hatModul) {
            out.push_back({AenderungsArt::ModulEntfernt, knoten, s, {}, ModulText(a->second), {}});
            continue;
        }
        // A module that changed its type is still compared further, so one slot can give a type
        // finding together with findings about its Kurzinfo and its bus.
        const ModulStand& vorher = a->second;
        const ModulStand& nachher = n->second;
        if (vorher.Typ != nachher.Typ)
            out.push_back({AenderungsArt::ModulTypGeaendert,
                           knoten,
                           s,
                           {},
                           TypOhneMod(vorher.Typ),
                           TypOhneMod(nachher.Typ)});
        if (vorher.Kurzinfo != nachher.Kurzinfo)
            out.push_back(
                {AenderungsArt::KurzinfoGeaendert, knoten, s, {}, vorher.Kurzinfo, nachher.Kurzinfo});
        // Bus parameters and elements are compared only where both modules have a bus; the
        // dereferences below rely on this.
        if (!vorher.Bus || !nachher.Bus) continue;
        const BusStand& busVorher = *vorher.Bus;
        const BusStand& busNachher = *nachher.Bus;
        if (busVorher.Modus != busNachher.Modus)
            out.push_back(
                {AenderungsArt::BetriebsartGeaendert, knoten, s, {}, busVorher.Modus, busNachher.Modus});
        if (busVorher.Topologie != busNachher.Topologie)
            out.push_back({AenderungsArt::TopologieGeaendert,
                           knoten,
                           s,
                           {},
                           busVorher.Topologie,
                           busNachher.Topologie});
        if (busVorher.Redundanz != busNachher.Redundanz)
            out.push_back({AenderungsArt::RedundanzGeaendert,
                           knoten,
                           s,
                           {},
                           std::to_string(busVorher.Redundanz),
                           std::to_string(busNachher.Redundanz)});
        for (Aenderung& befund : BusVergleich(busVorher, busNachher, knoten, s, namen).Befunde())
            out.push_back(std::move(befund));
    }
}

} // namespace

// Texts with umlauts go through _cp1252 because the result is Windows-1252; the others are plain
// ASCII and read the same in both encodings. GeaenderteGruppen tells kinds apart by these texts,
// so two kinds must not share one.
std::string AenderungsText(AenderungsArt art) {
    switch (art) {
    case AenderungsArt::KnotenHinzugefuegt:
        return "Knoten hinzugefügt"_cp1252;
    case AenderungsArt::KnotenEntfernt:
        return "Knoten entfernt";
    case AenderungsArt::KnotenArtGeaendert:
        return "Knotenart geändert"_cp1252;
    case AenderungsArt::ModulHinzugefuegt:
        return "Modul hinzugefügt"_cp1252;
    case AenderungsArt::ModulEntfernt:
        return "Modul entfernt";
    case AenderungsArt::ModulTypGeaendert:
        return "Modultyp geändert"_cp1252;
    case AenderungsArt::KurzinfoGeaendert:
        return "Kurzinfo geändert"_cp1252;
    case AenderungsArt::BetriebsartGeaendert:
        return "LSN-Betriebsart geändert"_cp1252;
    case AenderungsArt::TopologieGeaendert:
        return "Bustopologie geändert"_cp1252;
    case AenderungsArt::RedundanzGeaendert:
        return "Redundanz geändert"_cp1252;
    case AenderungsArt::ElementHinzugefuegt:
        return "Element hinzugefügt"_cp1252;
    case AenderungsArt::ElementEntfernt:
        return "Element entfernt";
    case AenderungsArt::ElementTypGeaendert:
        return "Elementtyp geändert"_cp1252;
    case AenderungsArt::BezeichnungGeaendert:
        return "Bezeichnung geändert"_cp1252;
    case AenderungsArt::AnschlussGeaendert:
        return "Anschluss geändert"_cp1252;
    case AenderungsArt::PlatzGeaendert:
        return "Platz am Bus geändert"_cp1252;
    case AenderungsArt::AdresseGeaendert:
        return "Adresse geändert"_cp1252;
    }
    return {};
}

// Whatever is not listed counts as changed, so a new kind of addition or removal has to be entered
// here to be counted rightly by Anzahl.
AenderungsGruppe Gruppe(AenderungsArt art) {
    switch (art) {
    case AenderungsArt::KnotenHinzugefuegt:
    case AenderungsArt::ModulHinzugefuegt:
    case AenderungsArt::ElementHinzugefuegt:
        return AenderungsGruppe::Hinzugefuegt;
    case AenderungsArt::KnotenEntfernt:
    case AenderungsArt::ModulEntfernt:
    case AenderungsArt::ElementEntfernt:
        return AenderungsGruppe::Entfernt;
    default:
        return AenderungsGruppe::Geaendert;
    }
}

int Vergleich::Anzahl(AenderungsGruppe gruppe) const {
    return int(std::count_if(Aenderungen.begin(), Aenderungen.end(),
                             [&](const Aenderung& a) { return Gruppe(a.Art) == gruppe; }));
}

std::string ElementName(const BusElementStand& element, const Elementtypen& namen) {
    std::string name = TypName(element.Typ, namen);
    if (!element.Bezeichnung.empty()) name += ": " + element.Bezeichnung;
    return name;
}

std::string ElementNameUtf8(const BusElementStand& element, const Elementtypen& namen) {
    if (element.BezeichnungUtf8 == platform::Cp1252ToUtf8(element.Bezeichnung)) return {};
    // The type name comes in Windows-1252 and is converted, while the label is taken as the export
    // spells it, so that no character is lost.
    std::string name = platform::Cp1252ToUtf8(TypName(element.Typ, namen));
    if (!element.BezeichnungUtf8.empty()) name += ": " + element.BezeichnungUtf8;
    return name;
}

Vergleich Vergleichen(const AnlagenStand& frueher, const AnlagenStand& jetzt, const Elementtypen& namen) {
    Vergleich vergleich;
    for (int k = 0; k <= kMaxKnoten; ++k) {
        const KnotenStand& alt = frueher.Knoten[size_t(k)];
        const KnotenStand& neu = jetzt.Knoten[size_t(k)];
        // Tested before the checks for missing nodes, which is harmless as GleicherKnoten refuses
        // a node that is missing on either side. One match anywhere sets the flag for good.
        if (GleicherKnoten(alt, neu)) vergleich.GemeinsamerKnoten = true;
        auto& out = vergleich.Aenderungen;
        if (!alt.Vorhanden && !neu.Vorhanden) continue;
        // A node that came or went is one finding; its modules and elements come or go with it.
        if (!alt.Vorhanden) {
            out.push_back({AenderungsArt::KnotenHinzugefuegt, k, -1, {}, {}, KnotenText(neu)});
            continue;
        }
        if (!neu.Vorhanden) {
            out.push_back({AenderungsArt::KnotenEntfernt, k, -1, {}, KnotenText(alt), {}});
            continue;
        }
        // A changed kind does not end the comparison; the modules of both nodes are still matched
        // slot by slot.
        if (alt.Art != neu.Art)
            out.push_back({AenderungsArt::KnotenArtGeaendert, k, -1, {}, ArtText(alt.Art), ArtText(neu.Art)});
        ModuleVergleichen(alt, neu, k, namen, out);
    }
    return vergleich;
}

Vergleich Vergleichen(const Installation& frueher, const Installation& jetzt) {
    // No type names are given here, so the texts name element types by their tags.
    return Vergleichen(StandLesen(frueher), StandLesen(jetzt));
}

} // namespace core
