#pragma once
// What changed between an earlier and the current export of one installation, found from the
// two models alone. Nodes are matched by their place in the network, modules by node and slot,
// bus elements by node, slot and address; an element renumbered with its type and label kept is
// one finding "Adresse geändert", not a removal and an addition. The names of the element types
// only word the texts; they are given, never looked up here.
#include "generator/core/model/element_place.h"
#include "generator/core/model/installation_snapshot.h"

#include <map>
#include <string>
#include <vector>

namespace core {

enum class AenderungsArt {
    KnotenHinzugefuegt,
    KnotenEntfernt,
    KnotenArtGeaendert,
    ModulHinzugefuegt,
    ModulEntfernt,
    ModulTypGeaendert,
    KurzinfoGeaendert,
    BetriebsartGeaendert,
    TopologieGeaendert,
    RedundanzGeaendert,
    ElementHinzugefuegt,
    ElementEntfernt,
    ElementTypGeaendert,
    BezeichnungGeaendert,
    AnschlussGeaendert,
    PlatzGeaendert,
    AdresseGeaendert,
};

// The finding as the pages and the CSV name it ("Adresse geändert"), Windows-1252.
std::string AenderungsText(AenderungsArt art);

enum class AenderungsGruppe { Hinzugefuegt, Entfernt, Geaendert };
AenderungsGruppe Gruppe(AenderungsArt art);

struct Aenderung {
    AenderungsArt Art = AenderungsArt::KnotenHinzugefuegt;
    int Knoten = 0;
    int Steckplatz = -1; // -1: a finding about the node itself
    std::string Adresse; // bus elements only: the current address, the earlier one when removed
    std::string Vorher;  // Windows-1252; empty for what was added
    std::string Nachher; // empty for what was removed
    // Which element a finding about a renumbered, moved, retyped or relabelled bus element is
    // about, as it is now ("Rauchmelder: OG Flur West"); its address alone would not tell.
    std::string Element{};
    // Where an element of the current export stands, so that a row about it can lead to its
    // picture; not set for a node, a module and what was removed.
    ElementStelle Stelle{};
    // Vorher, Nachher and Element as the export spells them, for the UTF-8 CSV, where a label in
    // them holds characters that Windows-1252 lacks (the pages show those as "?"); empty where
    // the text above converts to it.
    struct Utf8Texte {
        std::string Vorher, Nachher, Element;
        friend bool operator==(const Utf8Texte&, const Utf8Texte&) = default;
    } Utf8{};
    friend bool operator==(const Aenderung&, const Aenderung&) = default;
};

struct Vergleich {
    // In the order of the document: by node, then slot; a slot's module findings, its bus
    // parameters, then its elements along the current bus (a removed element where it stood).
    std::vector<Aenderung> Aenderungen;
    // Some node stands at the same place in both with the same kind and, where it has modules,
    // at least one module of the same type and label in the same slot. Without one the two
    // exports hardly describe the same installation.
    bool GemeinsamerKnoten = false;

    int Anzahl(AenderungsGruppe gruppe) const;
};

// How the texts name element types: by the heading their bus pages show (see
// BusElementBibliothek::Elementtyp), so the record reads like the rest of the document. A type
// not in here is named by its tag.
using Elementtypen = std::map<std::string, std::string>;

// An element as the texts name it: "Kanalmelder: Abluft RLT 1", the type alone without a label.
std::string ElementName(const BusElementStand& element, const Elementtypen& namen);
// The same in UTF-8 with the label as the export spells it, where that differs from
// ElementName's conversion; else empty.
std::string ElementNameUtf8(const BusElementStand& element, const Elementtypen& namen);

Vergleich Vergleichen(const AnlagenStand& frueher, const AnlagenStand& jetzt, const Elementtypen& namen = {});

// Both models as ExportLesen left them; see StandLesen for what is read and thrown.
Vergleich Vergleichen(const Installation& frueher, const Installation& jetzt);

} // namespace core
