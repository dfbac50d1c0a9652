#pragma once
// The export reader: scans the export's lines once with prefix tests on trimmed lines (no XML
// parser) and fills the installation model. Its value extraction and tag scan serve the other
// readers too.
#include "generator/core/model.h"

#include <array>
#include <string>
#include <string_view>

namespace core {

// Fills KnotenAnzahl, KnotenTyp and Module from ExportZeilen; writes Debug.SlotLog and
// Debug.ModelDump. Throws platform::PlatformError (naming line and value) for what the tables
// cannot hold: more than 32 nodes, a slot outside 0..50, a "<slot>" value that is not a number.
void ExportLesen(Installation& installation);

// The value of a one-line element, passed through TextKorrektur.
std::string WertAusZeile(std::string_view line);

// Label rule ("MP_SI_") and the repair of UTF-8 labels into Windows-1252.
std::string TextKorrektur(std::string_view text);

// Fills ParamWert[1..5] from lines from..to (inclusive); an empty tag is not searched.
void TagScan(Installation& installation, int from, int to, std::string_view endName,
             const std::array<std::string_view, 5>& tags);

} // namespace core
