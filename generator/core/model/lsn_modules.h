#pragma once
// The LSN modules of a node, the one walk every pass over the buses takes: the run's bus pages,
// the Melderliste, the bus pictures drawn ahead and the snapshot of an export.
#include "generator/core/model/model.h"

#include <vector>

namespace core {

struct LsnSteckplatz {
    int Slot = 0;                  // 1..kMaxSlot; slot 0, the panel's own part, holds no LSN module
    const TModul* Modul = nullptr; // in the installation, which outlives the walk
};

// The used slots of node `knoten` whose module is an LSN module, in slot order.
std::vector<LsnSteckplatz> LsnModule(const Installation& installation, int knoten);

} // namespace core
