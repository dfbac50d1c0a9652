/*
 * Turns a model already filled by ExportLesen into plain values that can be compared without it.
 * Each node's used slots are copied first; then the bus of each LSN module is read anew from the
 * export lines, and its elements get their address, label and place. The line ranges in the
 * modules and elements index ExportZeilen, so the model must still hold the lines it was filled
 * from.
 */
#include "generator/core/model/installation_snapshot.h"

#include "generator/core/model/element_place.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/lsn_modules.h"

#include <algorithm>

namespace core {

namespace {

// The line ElementAngabenLesen takes the label from (the last "<label>" before the first child),
// read as UTF-8.
std::string BezeichnungUtf8Lesen(const Installation& inst, const TElement& e) {
    std::string bezeichnung;
    // Stops at the first child so that its label is not taken for the parent's: with the element
    // at 10, its label at 12, a child opening at 13 and that child's label at 14, bis is 13.
    // Without a child ErsteElementZeile returns e.Ende unclamped, hence the min.
    const int bis = std::min(ErsteElementZeile(inst, e.Start, e.Ende), inst.ExportZeilen.Count() - 1);
    for (int l = std::max(e.Start, 0); l <= bis; ++l)
        if (const std::string_view t = platform::Trim(inst.ExportZeilen[l]); t.starts_with("<label>"))
            bezeichnung = Utf8WertAusZeile(t);
    return bezeichnung;
}

BusStand BusDesModuls(const Installation& inst, const TModul& modul) {
    const GelesenerBus gelesen = BusLesen(inst, modul.Start, modul.HeaderEnde, modul.Ende);
    BusStand bus;
    bus.Modus = gelesen.Modul.Modus;
    bus.Topologie = gelesen.Modul.Topologie;
    bus.Redundanz = gelesen.Modul.Redundanz;
    // The counter carries state from element to element, so each bus gets its own and asks it once
    // per element, in reading order.
    PlatzZaehler platz;
    // Entries start at 1, and the first nameless one ends the list, as in ElementeAuflisten.
    for (int k = 1; k <= gelesen.ElementAnzahl && !gelesen.Elemente[k].Name.empty(); ++k) {
        const TElement& e = gelesen.Elemente[k];
        // The element's own numbers, as its bus picture reads them.
        const ElementAngaben angaben = ElementAngabenLesen(inst, e);
        BusElementStand stand;
        stand.Typ = e.Name;
        stand.Adresse = angaben.Adresse();
        stand.Bezeichnung = angaben.Bezeichnung;
        stand.BezeichnungUtf8 = BezeichnungUtf8Lesen(inst, e);
        stand.Anschluss = PlatzZaehler::Anschluss(e.Anschluss);
        stand.Platz = platz.Naechster(e.Anschluss);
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

AnlagenStand StandLesen(const Installation& installation) {
    AnlagenStand stand;
    for (int n = 0; n <= kMaxKnoten; ++n) {
        KnotenStand& knoten = stand.Knoten[size_t(n)];
        // Node 0 holds only what stands before the first node; it is a node of the export when
        // anything stood there.
        knoten.Vorhanden = n == 0 ? HatInhalt(installation, 0) : n <= installation.KnotenAnzahl;
        knoten.Art = installation.KnotenTyp[size_t(n)];
        for (int s = 0; s <= kMaxSlot; ++s) {
            const TModul& modul = installation.Module[size_t(n)][size_t(s)];
            // Start 0 marks an unused slot.
            if (modul.Start == 0) continue;
            ModulStand& m = knoten.Module[s];
            m.Typ = modul.Typ;
            m.Kurzinfo = platform::TrimmedCopy(modul.Kurzinfo);
        }
        // Runs after the slot loop so that Bus joins the entry already holding Typ and Kurzinfo.
        for (const LsnSteckplatz& platz : LsnModule(installation, n))
            knoten.Module[platz.Slot].Bus = BusDesModuls(installation, *platz.Modul);
    }
    return stand;
}

} // namespace core
