#pragma once
// Reads an LSN module's bus parameters and its element list from the stored export lines.
#include "generator/core/model.h"

#include <string>
#include <string_view>

namespace core {

std::string TagName(std::string_view line);
int ErsteElementZeile(const Installation& installation, int a, int b);

// Fills LSNModul and Elemente / ElementAnzahl for one module slot (the caller resets the elements
// first, see Installation::ResetElemente); appends its trace to Debug.LsnTrace. Throws
// platform::PlatformError naming the module when it has more elements than the table holds,
// and platform::ConversionError naming line and value for a bad number.
void BusLesen(Installation& installation, int start, int headerEnde, int ende);

// Appends the element list to Debug.LsnTrace.
void ElementeAuflisten(Installation& installation);

} // namespace core
