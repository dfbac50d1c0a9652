/*
 * Reads the buses of the LSN modules into address points and condenses these into groups with
 * hints. MelderlisteLesen walks nodes and modules and has MelderlisteModulLesen turn each bus into
 * a sorted block, with one Textvorrat shared by the whole run. JedeGruppe then joins the blocks of
 * a node, sorts their points again and cuts them into groups, which MeldergruppeAus summarises.
 * Groups are passed around as pointers into the list, so the list must stay alive and unchanged
 * while they are in use. The number ranges and the search for double addresses rely on the points
 * of a group arriving sorted by address.
 */
#include "generator/core/lists/element_list.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/lists/group_hints.h"
#include "generator/core/model/address_key.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/lsn_module_kind.h"
#include "generator/core/model/lsn_modules.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace core {

using namespace platform::literals;

namespace {

// An index outside the export gives an empty text, so the scans below need no bounds check of
// their own. The view points into ExportZeilen.
std::string_view T(const Installation& inst, int i) {
    if (i < 0 || i >= inst.ExportZeilen.Count()) return {};
    return platform::Trim(inst.ExportZeilen[size_t(i)]);
}

// Worked out once per point: a list of tens of thousands of points is compared a million times.
AdressSchluessel SchluesselVon(const Meldepunkt& p) {
    return AdressSchluesselVon(p.Gruppe, p.Nummer);
}

// The order of the points by address, equal addresses in their order before.
template <class Zugriff> std::vector<size_t> Reihenfolge(size_t n, Zugriff punkt) {
    // Keys are sorted together with their indices, so the points themselves are not moved: entry 0
    // of the result is the index of the point with the lowest address.
    std::vector<std::pair<AdressSchluessel, size_t>> schluessel;
    schluessel.reserve(n);
    for (size_t i = 0; i < n; ++i)
        schluessel.emplace_back(SchluesselVon(punkt(i)), i);
    // Only the key is compared; stability is what leaves points with equal addresses in bus order.
    std::stable_sort(schluessel.begin(), schluessel.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> reihenfolge;
    reihenfolge.reserve(n);
    for (const auto& [k, i] : schluessel)
        reihenfolge.push_back(i);
    return reihenfolge;
}

struct Werte {
    std::string SiNummer, SubNummer, Bezeichnung;
    std::string BezeichnungUtf8; // as the export holds it
};

// The element's own values: its lines up to its first multi-line child, the last one winning,
// as the bus page reads them.
Werte ElementWerte(const Installation& inst, int von, int bis) {
    // Both ends of the range are read. A value that occurs twice is overwritten by the later line,
    // and one that does not occur stays empty.
    Werte w;
    for (int l = von; l <= bis; ++l) {
        const std::string_view t = T(inst, l);
        if (t.starts_with("<siNumber>"))
            w.SiNummer = WertAusZeile(t);
        else if (t.starts_with("<subNumber>"))
            w.SubNummer = WertAusZeile(t);
        else if (t.starts_with("<label>")) {
            w.Bezeichnung = WertAusZeile(t);
            w.BezeichnungUtf8 = Utf8WertAusZeile(t);
        }
    }
    return w;
}

struct Anschlusspunkt {
    std::string Tag, Port;
    Werte W;
};

// The sub-elements of an element, as the bus page collects them for its info lines: from its
// first multi-line child to its end, stopping at a nested bus.
std::vector<Anschlusspunkt> Anschlusspunkte(const Installation& inst, int von, int bis) {
    // The scan keeps one point open, the last in the vector, and value lines go to it. Values that
    // come before the first sub-element have no owner here and are dropped.
    std::vector<Anschlusspunkt> punkte;
    for (int l = von; l <= bis; ++l) {
        const std::string_view t = T(inst, l);
        // Lines from a nested bus onward describe other elements, whose numbers would otherwise
        // overwrite those of the last sub-element.
        if (t.starts_with("<LSN_BUS")) break;
        if (t.starts_with("<siNumber")) {
            if (!punkte.empty()) punkte.back().W.SiNummer = WertAusZeile(t);
        } else if (t.starts_with("<subNumber")) {
            if (!punkte.empty()) punkte.back().W.SubNummer = WertAusZeile(t);
        } else if (t.starts_with("<label")) {
            if (!punkte.empty()) {
                punkte.back().W.Bezeichnung = WertAusZeile(t);
                punkte.back().W.BezeichnungUtf8 = Utf8WertAusZeile(t);
            }
        } else if (t.starts_with("<port")) {
            // A line with "</" is either a one-line value or a closing tag. What is left, an
            // opening tag alone on its line, starts the next sub-element.
            if (!punkte.empty()) punkte.back().Port = WertAusZeile(t);
        } else if (t.find("</") == std::string_view::npos && !t.empty()) {
            punkte.push_back({TagName(t), {}, {}});
        }
    }
    return punkte;
}

// "Eingang 1" for the port INPUT;1 of a layout whose info line reads "Eingang 1:#INPUT;1"; the
// tag and port where the layout has no such line.
std::string PortText(const formats::ElementLayout& layout, const Anschlusspunkt& p) {
    // The key has the form of InfoZeile::Schluessel, tag and port joined by ";", and is compared
    // exactly, including case.
    const std::string schluessel = platform::TrimmedCopy(p.Tag + ";" + p.Port);
    for (const formats::InfoZeile& zeile : layout.Infos) {
        if (zeile.Schluessel != schluessel) continue;
        std::string text = platform::TrimmedCopy(zeile.Text);
        while (!text.empty() && text.back() == ':')
            text.pop_back();
        text = platform::TrimmedCopy(text);
        // A matching line whose text is empty or only colons is passed over, so a later line with
        // the same key can still supply the text.
        if (!text.empty()) return text;
    }
    return p.Port.empty() ? p.Tag : p.Tag + " " + p.Port;
}

// Fixes the order in which a group's kinds are listed, whatever the order of its points. A kind
// missing from this table would not show up in Meldergruppe::Arten.
const char* const kArtReihenfolge[] = {formats::art::Automatisch,       formats::art::Handmelder,
                                       formats::art::Steuerung,         formats::art::Eingang,
                                       formats::art::OhneMeldefunktion, formats::art::Unbekannt};

bool Zeichen(char c) {
    // std::isalnum is undefined for negative values, which a plain char above 0x7F can have; hence
    // the cast.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || u >= 0xC0; // the letters of Windows-1252 above ASCII
}

// Names one point inside a hint: heading, label in quotes if it has one, then slot, connection and
// position, so that points with the same address can be told apart.
std::string Stelle(const Meldepunkt& p) {
    std::string text = p.Elementtyp;
    if (!p.Bezeichnung.empty()) text += " „"_cp1252 + p.Bezeichnung + "“"_cp1252;
    return text + " (Steckplatz " + std::to_string(p.Steckplatz) + ", Anschl. " +
           std::to_string(p.Anschluss) + ", Pos. " + std::to_string(p.Position) + ")";
}

// Whether the points sharing one address collide. Each point holds its address alone, except a
// conventional zone's port and the detectors on its line: they are numbered within the zone and
// hold its address together, so there only a second port or a second detector collides.
bool Doppelt(std::vector<const Meldepunkt*>::const_iterator von,
             std::vector<const Meldepunkt*>::const_iterator bis) {
    // One holder of the address: either a single ordinary point or a whole zone, identified by
    // slot, connection and the interface's position, with its ports and detectors counted apart.
    struct Halter {
        int Steckplatz, Anschluss, Zone, Ports, Melder;
    };
    std::vector<Halter> halter;
    for (auto it = von; it != bis; ++it) {
        const Meldepunkt& p = **it;
        // Zone 0 never matches, so an ordinary point gets a holder of its own. A zone's port and
        // one detector share a holder with Ports 1 and Melder 1, which is no collision; a second
        // detector makes Melder 2, which is.
        auto h = std::find_if(halter.begin(), halter.end(), [&](const Halter& h) {
            return p.Zone != 0 && h.Zone == p.Zone && h.Steckplatz == p.Steckplatz &&
                   h.Anschluss == p.Anschluss;
        });
        if (h == halter.end()) h = halter.insert(halter.end(), {p.Steckplatz, p.Anschluss, p.Zone, 0, 0});
        ++(p.AufZone ? h->Melder : h->Ports);
    }
    // The range must not be empty, because front() is read; Hinweise calls this for two points or
    // more. With a single holder left, its two counts decide.
    return halter.size() > 1 || halter.front().Ports > 1 || halter.front().Melder > 1;
}

// The hints of one group: what a checker of the installation would reject.
std::vector<std::string> Hinweise(const std::vector<const Meldepunkt*>& punkte) {
    std::vector<std::string> hinweise;
    int automatisch = 0, hand = 0;
    for (const Meldepunkt* p : punkte) {
        if (p->Art == formats::art::Automatisch) ++automatisch;
        if (p->Art == formats::art::Handmelder) ++hand;
    }
    // The limit itself is still allowed: 32 automatic detectors give no hint, 33 do.
    if (automatisch > kMaxAutomatischeMelder)
        hinweise.push_back("mehr als " + std::to_string(kMaxAutomatischeMelder) + " automatische Melder (" +
                           std::to_string(automatisch) + ")");
    if (hand > 0 && automatisch > 0) hinweise.push_back("Handmelder und automatische Melder in einer Gruppe");
    if (hand > kMaxHandmelder)
        hinweise.push_back("mehr als " + std::to_string(kMaxHandmelder) + " Handmelder (" +
                           std::to_string(hand) + ")");
    // Sorted by address, so the points sharing one stand together.
    for (size_t i = 0; i < punkte.size();) {
        // `j` ends one past the run of points with the same number. The group need not be
        // compared, since the points passed in belong to one group.
        size_t j = i + 1;
        while (j < punkte.size() &&
               AdressTeilVon(punkte[j]->Nummer, true) == AdressTeilVon(punkte[i]->Nummer, true))
            ++j;
        if (j - i > 1 && Doppelt(punkte.begin() + long(i), punkte.begin() + long(j))) {
            std::string text = "Adresse " + punkte[i]->Adresse() + " mehrfach vergeben: ";
            // Joins the places as "A, B und C": nothing before the first, " und " before the last,
            // a comma otherwise.
            for (size_t k = i; k < j; ++k)
                text += (k > i ? (k + 1 == j ? " und " : ", ") : "") + Stelle(*punkte[k]);
            hinweise.push_back(text);
        }
        i = j;
    }
    return hinweise;
}

} // namespace

// `punkte` must hold at least one point, since node, group and label are taken from the first. The
// entry copies its texts and keeps no pointer into the list.
Meldergruppe MeldergruppeAus(const std::vector<const Meldepunkt*>& punkte,
                             const formats::Bereichsnamen* pruefung) {
    Meldergruppe g;
    g.Knoten = punkte.front()->Knoten;
    g.Gruppe = punkte.front()->Gruppe;
    // The overview as designed names a group by its first label; with the Prüfplan, as the
    // route cards do.
    g.Bezeichnung = pruefung ? GruppenBezeichnung(punkte) : punkte.front()->Bezeichnung.str();
    g.Anzahl = int(punkte.size());
    for (const char* art : kArtReihenfolge) {
        const bool da =
            std::any_of(punkte.begin(), punkte.end(), [&](const Meldepunkt* p) { return p->Art == art; });
        if (da) g.Arten += (g.Arten.empty() ? "" : ", ") + std::string(art);
    }
    // The points come sorted, so the first and last numbers that are not empty bound the range:
    // "1", "2", "6" give 1–6. Gaps are not shown, and a single number stands alone.
    std::string von, bis;
    std::vector<std::pair<int, int>> anschluesse;
    for (const Meldepunkt* p : punkte) {
        if (!p->Nummer.empty()) {
            if (von.empty()) von = p->Nummer;
            bis = p->Nummer;
        }
        // A group can spread over several modules, so slot and connection are collected as pairs,
        // each once, and sorted numerically afterwards: 2/1, 2/2, 10/1.
        const std::pair<int, int> a{p->Steckplatz, p->Anschluss};
        if (std::find(anschluesse.begin(), anschluesse.end(), a) == anschluesse.end())
            anschluesse.push_back(a);
    }
    g.NummernVonBis = von == bis ? von : von + "–"_cp1252 + bis;
    std::sort(anschluesse.begin(), anschluesse.end());
    for (const auto& [steckplatz, anschluss] : anschluesse)
        g.ModulAnschluss += (g.ModulAnschluss.empty() ? "" : ", ") + std::to_string(steckplatz) + "/" +
                            std::to_string(anschluss);
    g.Hinweise = Hinweise(punkte);
    // The hints of the inspection are appended after the general ones and exist only when area
    // names are given.
    if (pruefung) {
        for (std::string& h : Pruefhinweise(punkte, *pruefung))
            g.Hinweise.push_back(std::move(h));
    }
    return g;
}

void NachAdresseSortieren(std::vector<Meldepunkt>& punkte) {
    std::vector<Meldepunkt> sortiert;
    sortiert.reserve(punkte.size());
    // Reihenfolge finishes before the loop body first runs. That order matters, because the body
    // moves points out of `punkte` and their keys could not be read afterwards.
    for (size_t i : Reihenfolge(punkte.size(), [&](size_t i) -> const Meldepunkt& { return punkte[i]; }))
        sortiert.push_back(std::move(punkte[i]));
    punkte = std::move(sortiert);
}

// The stored copy is used only where converting the label back would lose something; otherwise the
// UTF-8 text is made anew on each call.
std::string Meldepunkt::BezeichnungUtf8() const {
    return EigenesUtf8 ? Utf8.str() : platform::Cp1252ToUtf8(Bezeichnung);
}

void Meldepunkt::BezeichnungSetzen(Textvorrat& vorrat, std::string_view bezeichnung,
                                   const std::string& utf8) {
    Bezeichnung = vorrat.EigenerText(bezeichnung);
    // The two differ when the export's label has a character Windows-1252 lacks, or when the label
    // text was altered on reading. Otherwise Utf8 is reset, so no text of an earlier label
    // remains.
    EigenesUtf8 = utf8 != platform::Cp1252ToUtf8(bezeichnung);
    Utf8 = EigenesUtf8 ? vorrat.EigenerText(utf8) : Vorratstext();
}

// `knoten` and `steckplatz` index the module table unchecked and must be valid. `bus` must have
// been read from the same installation, as its elements refer to export lines by index.
MelderlisteModul MelderlisteModulLesen(const Installation& installation, int knoten, int steckplatz,
                                       const GelesenerBus& bus, BusElementBibliothek& bibliothek,
                                       const formats::ElementArten& arten, Textvorrat& vorrat) {
    const Installation& inst = installation;
    const TModul& modul = inst.Module[size_t(knoten)][size_t(steckplatz)];
    const auto geteilt = [&vorrat](std::string text) { return vorrat.Text(std::move(text)); };
    MelderlisteModul block;
    block.Knoten = knoten;
    block.Steckplatz = steckplatz;
    block.ModulTyp = geteilt(LsnTypText(modul.Typ));
    // The block holds on to the store of the labels, so they outlive `vorrat`, which in
    // MelderlisteLesen is a local variable.
    block.Bezeichnungen = vorrat.EigeneTexte();
    block.Kurzinfo = modul.Kurzinfo;
    // Indexed by connection 1 or 2; entry 0 is unused.
    int position[3] = {0, 0, 0};
    PlatzZaehler platz;
    // The open conventional zone: an element whose layout opens a side line without LSN, and the
    // last line of its range. The elements inside that range hang on the side line, as the bus
    // picture draws them: the zone's detectors.
    int zone = 0, zoneEnde = -1;
    // Elements count from 1, and the first one without a name ends the bus.
    for (int k = 1; k <= kMaxElemente && !bus.Elemente[size_t(k)].Name.empty(); ++k) {
        const TElement& e = bus.Elemente[size_t(k)];
        const int anschluss = e.Anschluss;
        // A zone ends with the line range of its interface. This has to be settled before
        // `aufZone` is taken, or the element after the zone would still count as one of its
        // detectors.
        if (e.Start > zoneEnde) zone = 0;
        const bool aufZone = zone != 0;
        // A detector on a zone takes the interface's position and does not advance the counter:
        // with the interface at 3, its detectors also get 3 and the next element gets 4. An
        // element on neither connection 1 nor 2 falls back to its index on the bus.
        const int pos = aufZone ? zone : anschluss >= 1 && anschluss <= 2 ? ++position[anschluss] : k;
        // Called for every element, zone detectors included, because Platz counts them
        // individually where Position does not.
        const int elementPlatz = platz.Naechster(anschluss);
        const formats::ElementLayout& layout = bibliothek.Layout(e.Name);
        // Both layout flags are needed. A further opener inside an open zone starts none of its
        // own, so zones do not nest.
        const bool oeffnetZone = !aufZone && layout.OeffnetNak && layout.NakGestrichelt;
        if (oeffnetZone) {
            // `aufZone` was fixed before this, so the interface itself is not marked as a detector
            // on its own zone; only the elements after it are.
            zone = pos;
            zoneEnde = e.Ende;
        }
        // Divides the element's lines: up to `d` they are its own values, from `d` on its
        // sub-elements, so a port's number is not taken for the element's.
        const int d = ErsteElementZeile(inst, e.Start, e.Ende);
        Werte w = ElementWerte(inst, e.Start, d);

        Meldepunkt punkt;
        punkt.Knoten = knoten;
        punkt.Steckplatz = steckplatz;
        punkt.ModulTyp = block.ModulTyp;
        punkt.Anschluss = anschluss;
        punkt.Position = pos;
        punkt.Gruppe = geteilt(std::move(w.SiNummer));
        punkt.Nummer = geteilt(std::move(w.SubNummer));
        punkt.Elementtyp = geteilt(layout.Ueberschrift);
        punkt.Art = geteilt(arten.Art(e.Name));
        punkt.BezeichnungSetzen(vorrat, w.Bezeichnung, w.BezeichnungUtf8);
        punkt.Zone = aufZone ? zone : 0;
        punkt.AufZone = aufZone;
        punkt.Platz = elementPlatz;
        // Kept for the ports below, which take over the element's kind when the table has none for
        // their tag.
        const GeteilterText elementArt = punkt.Art;
        block.Punkte.push_back(punkt);

        // The end is limited to the last line of the export.
        for (Anschlusspunkt& p : Anschlusspunkte(inst, d, std::min(e.Ende, inst.ExportZeilen.Count() - 1))) {
            // A sub-element without a group of its own has no address and makes no point.
            if (p.W.SiNummer.empty()) continue;
            // The copy brings along node, slot, connection, position and Platz; what differs for a
            // port is overwritten below.
            Meldepunkt port = punkt;
            port.IstPort = true;
            // Only the port of the interface that opens the zone belongs to it. With AufZone false
            // from the copy it counts as a port in Doppelt, not as a detector.
            port.Zone = oeffnetZone ? zone : 0;
            port.Gruppe = geteilt(std::move(p.W.SiNummer));
            port.Nummer = geteilt(std::move(p.W.SubNummer));
            port.Elementtyp = geteilt(layout.Ueberschrift + ", " + PortText(layout, p));
            // A port may be of another kind than its element, so its own tag is asked first.
            port.Art = arten.Kennt(p.Tag) ? geteilt(arten.Art(p.Tag)) : elementArt;
            port.BezeichnungSetzen(vorrat, p.W.Bezeichnung, p.W.BezeichnungUtf8);
            block.Punkte.push_back(port);
        }
    }
    // Sorting comes last because a port's address can lie far from its element's; until here the
    // points stand in bus order, which equal addresses keep.
    NachAdresseSortieren(block.Punkte);
    return block;
}

Melderliste MelderlisteLesen(const Installation& installation, BusElementBibliothek& bibliothek,
                             const formats::ElementArten& arten) {
    Melderliste liste;
    // One store for all modules, so texts that recur across nodes and slots are shared. It is gone
    // when the function returns, while the labels live on through each block.
    Textvorrat vorrat;
    for (int knoten = 0; knoten <= kMaxKnoten; ++knoten)
        for (const LsnSteckplatz& platz : LsnModule(installation, knoten)) {
            const TModul& modul = *platz.Modul;
            // The bus is needed for one module only and is dropped after its block is built.
            const GelesenerBus bus = BusLesen(installation, modul.Start, modul.HeaderEnde, modul.Ende);
            liste.push_back(
                MelderlisteModulLesen(installation, knoten, platz.Slot, bus, bibliothek, arten, vorrat));
        }
    return liste;
}

void JedeGruppe(const Melderliste& liste,
                const std::function<void(const std::vector<const Meldepunkt*>&)>& gruppe) {
    std::vector<const Meldepunkt*> punkte, sortiert, eine;
    for (size_t i = 0; i < liste.size();) {
        // The inner loop moves `i` past the blocks of this node, so a node's blocks must stand
        // next to each other; otherwise its groups would be handed out in pieces.
        const int knoten = liste[i].Knoten;
        punkte.clear();
        for (; i < liste.size() && liste[i].Knoten == knoten; ++i)
            for (const Meldepunkt& p : liste[i].Punkte)
                if (!p.Gruppe.empty()) punkte.push_back(&p);
        sortiert.clear();
        // The blocks are sorted singly, but a group can have points in several modules, so the
        // points of the node are ordered once more as a whole.
        for (size_t k : Reihenfolge(punkte.size(), [&](size_t k) -> const Meldepunkt& { return *punkte[k]; }))
            sortiert.push_back(punkte[k]);
        for (size_t a = 0; a < sortiert.size();) {
            size_t b = a;
            // Group texts are compared by their address part, the same measure the sorting uses,
            // so the points of a group form one unbroken run.
            while (b < sortiert.size() &&
                   AdressTeilVon(sortiert[b]->Gruppe, false) == AdressTeilVon(sortiert[a]->Gruppe, false))
                ++b;
            eine.assign(sortiert.begin() + long(a), sortiert.begin() + long(b));
            // `eine` is reused for the next group: the callback must copy the vector if it wants
            // to keep it, as GruppenPunkte does. The pointers in it stay valid with the list.
            gruppe(eine);
            a = b;
        }
    }
}

std::vector<std::vector<const Meldepunkt*>> GruppenPunkte(const Melderliste& liste) {
    std::vector<std::vector<const Meldepunkt*>> gruppen;
    JedeGruppe(liste,
               [&gruppen](const std::vector<const Meldepunkt*>& punkte) { gruppen.push_back(punkte); });
    return gruppen;
}

std::string GruppenBezeichnung(const std::vector<const Meldepunkt*>& punkte) {
    if (punkte.empty()) return {};
    const std::string_view erste = punkte.front()->Bezeichnung;
    // The first label that is not blank serves as the pattern. `gemeinsam` is the length of the
    // beginning shared so far and can only shrink; blank labels are skipped, or one of them would
    // reduce it to nothing.
    std::optional<std::string_view> vorlage;
    size_t gemeinsam = 0;
    for (const Meldepunkt* p : punkte) {
        const std::string_view b = p->Bezeichnung;
        if (platform::Trim(b).empty()) continue;
        if (!vorlage) {
            vorlage = b;
            gemeinsam = b.size();
            continue;
        }
        // The comparison stops at the shorter of the shared length and `b`, so neither text is
        // read past its end.
        gemeinsam = size_t(
            std::mismatch(vorlage->begin(), vorlage->begin() + long(std::min(gemeinsam, b.size())), b.begin())
                .first -
            vorlage->begin());
    }
    if (!vorlage) return std::string(erste);
    // For "Zimmer B.01" and "Zimmer B.02" the shared part is "Zimmer B.0", 10 characters. The
    // pattern goes on with a digit, so the 0 is taken off and "Zimmer B." remains. A beginning
    // that already ends at a word stays whole.
    std::string anfang(vorlage->substr(0, gemeinsam));
    // Ended inside a word ("Zimmer B.0" of "Zimmer B.01" and "Zimmer B.02"): back to its start.
    if (gemeinsam < vorlage->size() && !anfang.empty() && Zeichen(anfang.back()) &&
        Zeichen((*vorlage)[gemeinsam]))
        while (!anfang.empty() && Zeichen(anfang.back()))
            anfang.pop_back();
    // Separators left dangling at the end are removed; \x96 is the en dash in Windows-1252. The
    // full stop is not among them, which is why "Zimmer B." keeps its own.
    while (!anfang.empty() && std::string_view(" ,;:-/(\x96").find(anfang.back()) != std::string_view::npos)
        anfang.pop_back();
    // The length counts after trimming: "EG 1" and "EG 2" share "EG ", which shrinks to 2
    // characters, so the first point's label "EG 1" is used.
    return anfang.size() >= 4 ? anfang : std::string(erste);
}

std::vector<Meldergruppe> Meldergruppen(const Melderliste& liste, const formats::Bereichsnamen* pruefung) {
    std::vector<Meldergruppe> gruppen;
    // The pointer groups exist only during this loop; the finished entries own their texts and do
    // not depend on `liste` afterwards.
    for (const auto& punkte : GruppenPunkte(liste))
        gruppen.push_back(MeldergruppeAus(punkte, pruefung));
    return gruppen;
}

} // namespace core
