#pragma once
// Reads an LSN module's bus parameters and its element list from the stored export lines.
#include "generator/core/model.h"

#include <string>
#include <string_view>

namespace core {

// The tag name of an opening line: "<NAME attr>" and "<NAME>" both give NAME. The line is
// trimmed first, so an indented export line gives the same name.
std::string TagName(std::string_view line);
// The first line after a, up to b, that holds neither "</" nor "/>" (an element's opening line);
// b when there is none. Lines past the export's end are not looked at.
int ErsteElementZeile(const Installation& installation, int a, int b);

// Fills LSNModul and Elemente / ElementAnzahl for one module slot (the caller resets the elements
// first, see Installation::ResetElemente); appends its trace to Debug.LsnTrace. Throws
// platform::PlatformError naming the module when it has more elements than the table holds,
// and platform::ConversionError naming line and value for a bad "<nrOfElements>" or
// "<redundantModule>" (the module's opening line when the value is missing).
void BusLesen(Installation& installation, int start, int headerEnde, int ende);

// Appends the element list to Debug.LsnTrace.
void ElementeAuflisten(Installation& installation);

} // namespace core
