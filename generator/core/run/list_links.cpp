#include "generator/core/run/list_links.h"

#include "generator/core/run/document_links.h"

namespace core {

namespace {

// Calls `zeile(seite, row, n)` for the first part of each row set, n counting the rows of all
// blocks in the order they were given.
template <class F> void JedeZeile(const std::vector<ListenSeite>& seiten, int erste, F zeile) {
    size_t n = 0;
    for (size_t s = 0; s < seiten.size(); ++s)
        for (const ListenZeile& z : seiten[s].Zeilen)
            if (!z.Fortsetzung) zeile(erste + int(s), z, n++);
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

void MelderlisteZiele(Verweise& verweise, const Melderliste& liste, const std::vector<ListenSeite>& seiten,
                      int erste) {
    if (!verweise.An()) return;
    JedeZeile(seiten, erste, [&](int seite, const ListenZeile& zeile, size_t) {
        if (zeile.Block >= liste.size() || zeile.Nr >= liste[zeile.Block].Punkte.size()) return;
        const Meldepunkt& p = liste[zeile.Block].Punkte[zeile.Nr];
        // The first row named for a group is its target: the rows are given in print order.
        if (!p.Gruppe.empty())
            verweise.Ziel(MelderlistenZiel(p.Knoten, p.Gruppe), seite, Zeilenbereich(zeile));
    });
}

void LaufkartenZiele(Verweise& verweise, const std::vector<Laufkarte>& karten,
                     const Laufkartenseiten& gesetzt, int erste) {
    for (size_t i = 0; i < karten.size() && i < gesetzt.Anfang.size(); ++i)
        verweise.Ziel(LaufkartenZiel(karten[i].Knoten, karten[i].Gruppe), erste + int(gesetzt.Anfang[i]));
}

void GruppenVerweise(Verweise& verweise, const std::vector<Meldergruppe>& gruppen,
                     const std::vector<ListenSeite>& seiten, int erste) {
    if (!verweise.An()) return;
    JedeZeile(seiten, erste, [&](int seite, const ListenZeile& zeile, size_t n) {
        if (n >= gruppen.size() || zeile.Bereiche.empty()) return;
        const Meldergruppe& g = gruppen[n];
        verweise.Verweis(seite, zeile.Bereiche.front(),
                         {LaufkartenZiel(g.Knoten, g.Gruppe), MelderlistenZiel(g.Knoten, g.Gruppe)});
    });
}

std::vector<std::string> AenderungsZiele(const Aenderung& a) {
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
    // An element on a T-tap bus has no bus element page: its bus module page shows its bus.
    return {BusseitenZiel(a.Knoten, a.Steckplatz), BusmodulZiel(a.Knoten, a.Steckplatz)};
}

void AenderungsVerweise(Verweise& verweise, const Vergleich& vergleich,
                        const std::vector<ListenSeite>& seiten, int erste) {
    if (!verweise.An()) return;
    JedeZeile(seiten, erste, [&](int seite, const ListenZeile& zeile, size_t n) {
        if (n >= vergleich.Aenderungen.size()) return;
        const Aenderung& a = vergleich.Aenderungen[n];
        const size_t spalte = size_t(Wovon(a.Art)); // Knoten, Steckplatz, Adresse
        std::vector<std::string> ziele = AenderungsZiele(a);
        if (ziele.empty() || spalte >= zeile.Bereiche.size()) return;
        verweise.Verweis(seite, zeile.Bereiche[spalte], std::move(ziele));
    });
}

} // namespace core
