/*
 * Scans slots 1 to kMaxSlot of one node and keeps those with a nonzero opening line and an LSN
 * code, pointing into the installation rather than copying.
 */
#include "generator/core/model/lsn_modules.h"

#include "generator/core/model/lsn_module_kind.h"

namespace core {

std::vector<LsnSteckplatz> LsnModule(const Installation& installation, int knoten) {
    std::vector<LsnSteckplatz> module;
    for (int slot = 1; slot <= kMaxSlot; ++slot) {
        const TModul& modul = installation.Module[size_t(knoten)][size_t(slot)];
        if (modul.Start != 0 && IstLsnModul(modul.Typ)) module.push_back({slot, &modul});
    }
    return module;
}

} // namespace core
