#pragma once
// What an export says about its installation, read out of the model into plain values: the
// nodes, the modules in their slots, and for every LSN module its bus with each element's type,
// address and label. Two exports are compared on these, so the comparison needs neither the
// export lines nor the readers' scratch tables.
#include "generator/core/model/model.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core {

struct BusElementStand {
    std::string Typ;         // tag name of the element, as the names table knows it
    std::string Adresse;     // siNumber, with "/" and the subNumber when there is one
    std::string Bezeichnung; // label, Windows-1252
    // The label as the export holds it: two labels that differ only in characters Windows-1252
    // lacks are both "?" above.
    std::string BezeichnungUtf8;
    int Anschluss = 1; // bus connection 1 or 2
    int Platz = 1;     // place along its connection, from 1, in the order the bus reader lists them
};

struct BusStand {
    std::string Modus;
    std::string Topologie;
    int Redundanz = 0;
    std::vector<BusElementStand> Elemente; // in the bus reader's order
};

struct ModulStand {
    std::string Typ; // "Panel" or the module code
    std::string Kurzinfo;
    std::optional<BusStand> Bus; // LSN modules only
};

struct KnotenStand {
    bool Vorhanden = false;
    int Art = 0; // KnotenTyp: 0 unknown, 1 central panel, 2 remote operating panel, 3 OPC server
    std::map<int, ModulStand> Module; // used slots only
};

struct AnlagenStand {
    std::array<KnotenStand, kMaxKnoten + 1> Knoten{};
};

// Reads the state of a model filled by ExportLesen. Every LSN module's bus is read with
// BusLesen, as the document run reads it; the model is only read. Throws what BusLesen throws
// (a bad "<nrOfElements>", too many elements).
AnlagenStand StandLesen(const Installation& installation);

} // namespace core
