#pragma once
// The export reader: scans the export's lines once with prefix tests on trimmed lines (no XML
// parser) and fills the installation model. Its value extraction and tag scan serve the other
// readers too.
#include "generator/core/model/model.h"

#include <array>
#include <string>
#include <string_view>

namespace core {

// Fills KnotenAnzahl, KnotenTyp and Module from ExportZeilen (the caller resets the model first,
// Installation::ResetModel); appends to Debug.SlotLog and replaces Debug.ModelDump. Throws
// platform::PlatformError (naming line and value) for what the tables cannot hold: more than 32
// nodes, a slot outside 0..50; platform::ConversionError for a "<slot>" value that is not a
// number. Messages count lines from 1; what was read before the failure stays in the model.
// Lines of a module before its "<slot>" line have no slot to go to and write nothing.
void ExportLesen(Installation& installation);

// The value of a one-line element, passed through TextKorrektur.
std::string WertAusZeile(std::string_view line);

// The same value in UTF-8 as the export holds it: a well-formed UTF-8 text keeps the characters
// Windows-1252 cannot hold (for the CSV files, which are UTF-8); any other is TextKorrektur's.
std::string Utf8WertAusZeile(std::string_view line);

// Label rule: a text beginning "MP_SI_" gives the (at most 25) characters after the prefix as
// they stand. Otherwise the trimmed text, decoded from UTF-8 into Windows-1252 ("?" for what
// Windows-1252 cannot hold) when it is well-formed UTF-8, else kept as its bytes.
std::string TextKorrektur(std::string_view text);

// The values of up to five tags, one for each of the tags asked for, in their order.
using TagWerte = std::array<std::string, 5>;

// The value of each tag in lines from..to (inclusive); a later line replaces an earlier one, an
// empty tag is not searched, and the scan ends after a line beginning "</" + endName.
TagWerte TagScan(const Installation& installation, int from, int to, std::string_view endName,
                 const std::array<std::string_view, 5>& tags);

} // namespace core
