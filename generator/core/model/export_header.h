#pragma once
// What an export says about itself before its network begins: "<exportName>", "<exportDate>".
#include "platform/trimmed_lines.h"

#include <string>
#include <string_view>

namespace core {

// The value (as WertAusZeile gives it) of the first "<tag>" line before the network; empty when
// the export has none there.
std::string ExportKopfWert(const platform::TrimmedLines& exportZeilen, std::string_view tag);

// "<exportDate>" as the pages write dates, "12.11.2026 09:30" from "2026-11-12T09:30:00"; a date
// in another form as it stands, empty when there is none.
std::string ExportDatum(const platform::TrimmedLines& exportZeilen);

} // namespace core
