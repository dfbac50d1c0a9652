#pragma once
// The pages print Windows-1252: a label of the export holding a character it cannot hold
// ("Żółw", "東京") is printed with "?" in its place. The installer is told once per run which
// labels those are, rather than finding them on paper; the CSV files, which are UTF-8, keep them.
#include "generator/core/model/model.h"

#include <string>
#include <vector>

namespace core {

inline constexpr size_t kMaxGenannteBezeichnungen = 20;

// One line (UTF-8) for each "<label>" of the export that is UTF-8 and holds a character outside
// Windows-1252, naming its element by tag, address and export line; past the first
// kMaxGenannteBezeichnungen one line more counts the rest.
std::vector<std::string> BezeichnungenAusserhalbCp1252(const Installation& installation);

} // namespace core
