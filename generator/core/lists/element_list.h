#pragma once
// The Melderliste: every addressed point of every LSN module, one block per node and module,
// sorted by group and number; and the Meldergruppenübersicht drawn from it, one row per group
// and node with the hints a checker would raise. Both come from the same reading of the export
// as the bus pages, T-tap buses included (their elements are read although no picture is drawn).
// Texts are Windows-1252 (but for the label's UTF-8 copy).
#include "formats/area_names.h"
#include "formats/element_kinds.h"
#include "generator/core/lists/shared_text.h"
#include "generator/core/model/element_place.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/model.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {

class BusElementBibliothek;

// A point as compact as the list of a large installation needs: its numbers in 16 bits (nodes,
// slots and places along a bus are counted in hundreds at most), the texts that recur shared (see
// shared_text.h), the label in UTF-8 held only where it is not the label's own conversion.
struct Meldepunkt {
    std::int16_t Knoten = 0;
    std::int16_t Steckplatz = 0;
    std::int16_t Anschluss = 0; // bus connection 1 or 2
    std::int16_t Position = 0;  // place along the bus on its connection, from 1; a port has its element's,
                                // so has a detector on a conventional zone's line its interface's
    // A conventional zone: the detectors on its interface's side line have no LSN address of their
    // own, they are numbered within the zone, and so is its port. These points hold the interface's
    // place here; 0 for every other point.
    std::int16_t Zone = 0;
    // The place of its element along its connection as ElementStelle counts it: every element has
    // one of its own, a zone's detectors too; a port has its element's.
    std::int16_t Platz = 0;
    bool IstPort = false;
    bool AufZone = false;     // a detector on a zone's line
    bool EigenesUtf8 = false; // see BezeichnungUtf8
    GeteilterText ModulTyp;   // "LSN 0300 A"
    GeteilterText Gruppe;     // siNumber
    GeteilterText Nummer;     // subNumber; empty for an address without a number
    GeteilterText Elementtyp; // the heading of the bus page; a port adds its line's text
    GeteilterText Art;        // see element_kinds.h
    Vorratstext Bezeichnung;  // the label
    Vorratstext Utf8;         // the label in UTF-8 where EigenesUtf8

    std::string Adresse() const { return Nummer.empty() ? Gruppe.str() : Gruppe + "/" + Nummer; }
    std::string Modul() const { return std::to_string(Steckplatz) + ": " + ModulTyp; }
    ElementStelle Stelle() const { return {Knoten, Steckplatz, PlatzZaehler::Anschluss(Anschluss), Platz}; }
    // The label in UTF-8 as the export holds it, for the CSV: what Windows-1252 cannot hold stays.
    std::string BezeichnungUtf8() const;
    // Sets the label and, where the export's UTF-8 is not its conversion, that as well, both kept
    // in `vorrat`.
    void BezeichnungSetzen(Textvorrat& vorrat, std::string_view bezeichnung, const std::string& utf8);
};

struct MelderlisteModul {
    int Knoten = 0;
    int Steckplatz = 0;
    GeteilterText ModulTyp;         // "LSN 0300 A"
    std::string Kurzinfo;           // the module's label
    std::vector<Meldepunkt> Punkte; // sorted by address
    // Where their labels are kept: as long as the module, whoever read it.
    std::shared_ptr<const Zeichenvorrat> Bezeichnungen;
};

using Melderliste = std::vector<MelderlisteModul>; // nodes in order, slots in order within a node

// Group before number, groups numerically ("2" before "10"); an address without a number first
// in its group; groups and numbers that are not numbers after those that are, by their text; a
// point without any address last. Points with the same address keep their bus order.
void NachAdresseSortieren(std::vector<Meldepunkt>& punkte);

// The points of the module in that slot whose bus BusLesen read: each element with a group, and
// each port of an element that carries its own group. Throws what the library throws for a
// missing layout file. The texts its points share with those read before come from `vorrat`.
MelderlisteModul MelderlisteModulLesen(const Installation& installation, int knoten, int steckplatz,
                                       const GelesenerBus& bus, BusElementBibliothek& bibliothek,
                                       const formats::ElementArten& arten, Textvorrat& vorrat);

// Every LSN module of the model, each bus read anew; the model is only read.
Melderliste MelderlisteLesen(const Installation& installation, BusElementBibliothek& bibliothek,
                             const formats::ElementArten& arten);

struct Meldergruppe {
    int Knoten = 0;
    std::string Gruppe;
    std::string Bezeichnung; // the label of its first point (see Meldergruppen)
    std::string Arten;       // the kinds it holds, "A, M"
    int Anzahl = 0;
    std::string NummernVonBis;  // "1-6" (with an en dash), "3", or empty without numbers
    std::string ModulAnschluss; // "2/1" slot and connection, several joined by ", "
    std::vector<std::string> Hinweise;
};

inline constexpr int kMaxAutomatischeMelder = 32;
inline constexpr int kMaxHandmelder = 10;

// The points of each group and node, in the order of Meldergruppen: nodes in order, groups
// sorted as the points are, each group's points by address. Points without a group belong to no
// group. The pointers are into `liste`.
std::vector<std::vector<const Meldepunkt*>> GruppenPunkte(const Melderliste& liste);
// The same groups handed to `gruppe` one at a time, holding the pointers of one node at a time.
void JedeGruppe(const Melderliste& liste,
                const std::function<void(const std::vector<const Meldepunkt*>&)>& gruppe);

// What a group is called wherever it is named (route cards, Prüfplan, the Meldergruppenübersicht
// beside a Prüfplan): the labels' common beginning, ended at a word, when it has at least 4
// characters ("Zimmer B." for "Zimmer B.01" to "Zimmer B.15"); else the label of its first point.
std::string GruppenBezeichnung(const std::vector<const Meldepunkt*>& punkte);

// The entry of one group of GruppenPunkte, its hints with it (see Meldergruppen).
Meldergruppe MeldergruppeAus(const std::vector<const Meldepunkt*>& punkte,
                             const formats::Bereichsnamen* pruefung = nullptr);

// One entry per group and node, nodes in order, groups sorted as the points are. Points without
// a group belong to no group. With the area names of an inspection (the Prüfplan's), a group is
// named by its labels' common beginning and gets the hints of group_hints.h as well.
std::vector<Meldergruppe> Meldergruppen(const Melderliste& liste,
                                        const formats::Bereichsnamen* pruefung = nullptr);

} // namespace core
