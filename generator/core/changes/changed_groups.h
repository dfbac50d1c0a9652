#pragma once
// The detector groups a comparison found changed: where a bus element was added, removed,
// renumbered, retyped, relabelled or moved, its group's route card no longer shows the
// installation. Findings about nodes and modules name no group.
#include "generator/core/changes/export_comparison.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace core {

// By node and group (an element's current address, the earlier one where it was removed; the
// group as GruppenText spells it, so that "01" finds group 1), the
// kinds of the group's findings as the pages name them ("Element hinzugefügt"), in the order
// first found, each once.
std::map<std::pair<int, std::string>, std::vector<std::string>> GeaenderteGruppen(const Vergleich& vergleich);

} // namespace core
