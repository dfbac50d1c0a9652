#include "generator/core/run/list_links.h"

#include "generator/core/run/document_links.h"

namespace core {

namespace {

// Calls `zeile(row, n)` for the first part of each row of the pages handed on, n counting the
// rows of all blocks in the order they were set.
template <class F> FertigeSeite JedeZeile(const Verweise& verweise, F zeile) {
    if (!verweise.An()) return {};
    return [zeile, n = size_t(0)](const ListenSeite& seite) mutable {
        for (const ListenZeile& z : seite.Zeilen)
            if (!z.Fortsetzung) zeile(z, n++);
    };
}

// A row from its first cell's left to its last cell's right.
pdf::TRect Zeilenbereich(const ListenZeile& zeile) {
    if (zeile.Bereiche.empty()) return {};
    return {zeile.Bereiche.front().Left, zeile.Bereiche.front().Top, zeile.Bereiche.back().Right,
            zeile.Bereiche.front().Bottom};
}

enum class Genannt { Knoten, Modul, Element };

Genannt Wovon(AenderungsArt art) {
    switch (art) {
    case AenderungsArt::KnotenHinzugefuegt:
    case AenderungsArt::KnotenEntfernt:
    case AenderungsArt::KnotenArtGeaendert:
        return Genannt::Knoten;
    case AenderungsArt::ModulHinzugefuegt:
    case AenderungsArt::ModulEntfernt:
    case AenderungsArt::ModulTypGeaendert:
    case AenderungsArt::KurzinfoGeaendert:
    case AenderungsArt::BetriebsartGeaendert:
    case AenderungsArt::TopologieGeaendert:
    case AenderungsArt::RedundanzGeaendert:
        return Genannt::Modul;
    default:
        return Genannt::Element;
    }
}

} // namespace

FertigeSeite MelderlisteZiele(Verweise& verweise, const Melderliste& liste) {
    return JedeZeile(verweise, [&verweise, &liste](const ListenZeile& zeile, size_t) {
        if (zeile.Block >= liste.size() || zeile.Nr >= liste[zeile.Block].Punkte.size()) return;
        const Meldepunkt& p = liste[zeile.Block].Punkte[zeile.Nr];
        // The first row named for a group is its target: the rows come in print order.
        if (!p.Gruppe.empty()) verweise.Ziel(MelderlistenZiel(p.Knoten, p.Gruppe), -1, Zeilenbereich(zeile));
    });
}

FertigeSeite GruppenVerweise(Verweise& verweise, const std::vector<Meldergruppe>& gruppen) {
    return JedeZeile(verweise, [&verweise, &gruppen](const ListenZeile& zeile, size_t n) {
        if (n >= gruppen.size() || zeile.Bereiche.empty()) return;
        const Meldergruppe& g = gruppen[n];
        verweise.Verweis(-1, zeile.Bereiche.front(),
                         {LaufkartenZiel(g.Knoten, g.Gruppe), MelderlistenZiel(g.Knoten, g.Gruppe)});
    });
}

std::vector<VerweisZiel> AenderungsZiele(const Aenderung& a) {
    switch (a.Art) {
    case AenderungsArt::KnotenEntfernt:
    case AenderungsArt::ModulEntfernt:
    case AenderungsArt::ElementEntfernt:
        return {};
    case AenderungsArt::BetriebsartGeaendert:
    case AenderungsArt::TopologieGeaendert:
    case AenderungsArt::RedundanzGeaendert:
        // What the bus module page shows.
        return {BusmodulZiel(a.Knoten, a.Steckplatz), ModulZiel(a.Knoten, a.Steckplatz)};
    default:
        break;
    }
    switch (Wovon(a.Art)) {
    case Genannt::Knoten:
        return {KnotenZiel(a.Knoten)};
    case Genannt::Modul:
        return {ModulZiel(a.Knoten, a.Steckplatz), BusmodulZiel(a.Knoten, a.Steckplatz)};
    case Genannt::Element:
        break;
    }
    if (!a.Stelle.Gesetzt()) return {};
    // Its place on its bus element page (on a T-tap bus, which has no picture, its bus module page).
    return {ElementZiel(a.Stelle), BusseitenZiel(a.Knoten, a.Steckplatz),
            BusmodulZiel(a.Knoten, a.Steckplatz)};
}

FertigeSeite AenderungsVerweise(Verweise& verweise, const Vergleich& vergleich) {
    return JedeZeile(verweise, [&verweise, &vergleich](const ListenZeile& zeile, size_t n) {
        if (n >= vergleich.Aenderungen.size()) return;
        const Aenderung& a = vergleich.Aenderungen[n];
        const size_t spalte = size_t(Wovon(a.Art)); // Knoten, Steckplatz, Adresse
        const std::vector<VerweisZiel> ziele = AenderungsZiele(a);
        if (ziele.empty() || spalte >= zeile.Bereiche.size()) return;
        verweise.Verweis(-1, zeile.Bereiche[spalte], ziele);
    });
}

} // namespace core
