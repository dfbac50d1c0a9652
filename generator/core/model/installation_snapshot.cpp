#include "generator/core/model/installation_snapshot.h"

#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/lsn_module_kind.h"

#include <utility>

namespace core {

namespace {

// The bus tables a document run fills for each LSN module, kept aside while the snapshot reads
// every bus and restored afterwards, also when a bus cannot be read.
class BusTabellenGesichert {
public:
    explicit BusTabellenGesichert(Installation& installation)
        : inst(installation), lsn(installation.LSNModul), elemente(installation.Elemente),
          anzahl(installation.ElementAnzahl) {
        std::swap(trace, installation.Debug.LsnTrace);
    }
    ~BusTabellenGesichert() {
        inst.LSNModul = std::move(lsn);
        inst.Elemente = std::move(elemente);
        inst.ElementAnzahl = anzahl;
        std::swap(trace, inst.Debug.LsnTrace);
    }
    BusTabellenGesichert(const BusTabellenGesichert&) = delete;
    BusTabellenGesichert& operator=(const BusTabellenGesichert&) = delete;

private:
    Installation& inst;
    TLSNModul lsn;
    std::array<TElement, kMaxElemente + 1> elemente;
    int anzahl;
    platform::LineList trace;
};

BusStand BusDesModuls(Installation& inst, const TModul& modul) {
    inst.ResetElemente();
    inst.Debug.LsnTrace.clear();
    BusLesen(inst, modul.Start, modul.HeaderEnde, modul.Ende);
    BusStand bus;
    bus.Modus = inst.LSNModul.Modus;
    bus.Topologie = inst.LSNModul.Topologie;
    bus.Redundanz = inst.LSNModul.Redundanz;
    int platz[3] = {0, 0, 0};
    for (int k = 1; k <= inst.ElementAnzahl && !inst.Elemente[k].Name.empty(); ++k) {
        const TElement& e = inst.Elemente[k];
        // The element's own numbers, as its bus picture reads them.
        const ElementAngaben angaben = LeseElementAngaben(inst, e);
        BusElementStand stand;
        stand.Typ = e.Name;
        stand.Adresse = angaben.Adresse();
        stand.Bezeichnung = angaben.Bezeichnung;
        stand.Anschluss = e.Anschluss == 2 ? 2 : 1;
        stand.Platz = ++platz[stand.Anschluss];
        bus.Elemente.push_back(std::move(stand));
    }
    return bus;
}

bool HatInhalt(const Installation& inst, int knoten) {
    if (inst.KnotenTyp[size_t(knoten)] != 0) return true;
    for (const TModul& modul : inst.Module[size_t(knoten)])
        if (modul.Start != 0) return true;
    return false;
}

} // namespace

AnlagenStand StandLesen(Installation& installation) {
    BusTabellenGesichert gesichert(installation);
    AnlagenStand stand;
    for (int n = 0; n <= kMaxKnoten; ++n) {
        KnotenStand& knoten = stand.Knoten[size_t(n)];
        // Node 0 holds only what stands before the first node; it is a node of the export when
        // anything stood there.
        knoten.Vorhanden = n == 0 ? HatInhalt(installation, 0) : n <= installation.KnotenAnzahl;
        knoten.Art = installation.KnotenTyp[size_t(n)];
        for (int s = 0; s <= kMaxSlot; ++s) {
            const TModul& modul = installation.Module[size_t(n)][size_t(s)];
            if (modul.Start == 0) continue;
            ModulStand& m = knoten.Module[s];
            m.Typ = modul.Typ;
            m.Kurzinfo = platform::TrimmedCopy(modul.Kurzinfo);
            if (s > 0 && IstLsnModul(modul.Typ)) m.Bus = BusDesModuls(installation, modul);
        }
    }
    return stand;
}

} // namespace core
