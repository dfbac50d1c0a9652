#pragma once
// Reads an LSN module's bus parameters and its element list from the stored export lines.
#include "generator/core/model/model.h"

#include <array>
#include <string>
#include <string_view>

namespace core {

// The tag name of an opening line: "<NAME attr>" and "<NAME>" both give NAME. The line is
// trimmed first, so an indented export line gives the same name.
std::string TagName(std::string_view line);
// The first line after a, up to b, that holds neither "</" nor "/>" (an element's opening line);
// b when there is none. Lines past the export's end are not looked at.
int ErsteElementZeile(const Installation& installation, int a, int b);

// One LSN module's bus as the export describes it: its parameters and its elements, 1..ElementAnzahl
// in bus order, the rest of the table empty.
struct GelesenerBus {
    TLSNModul Modul;
    BusElementTabelle Elemente{};
    int ElementAnzahl = 0;
};

// Reads the bus of the module at lines start..ende (its header up to headerEnde). The installation
// is only read, so a module further on can be read while another is documented. With `spur` the
// bus parameters are appended to it once they are read, before the elements. Throws
// platform::PlatformError naming the module when it has more elements than the table holds,
// and platform::ConversionError naming line and value for a bad "<nrOfElements>" or
// "<redundantModule>" (the module's opening line when the value is missing).
GelesenerBus BusLesen(const Installation& installation, int start, int headerEnde, int ende,
                      platform::LineList* spur = nullptr);
// The first half of BusLesen: the bus parameters and where the two connections' sections lie.
// Throws the conversion errors BusLesen throws.
TLSNModul BusParameterLesen(const Installation& installation, int start, int headerEnde, int ende);

// The numbers and label of a bus element or of one of its ports.
struct ElementAngaben {
    std::string SiNummer;
    std::string SubNummer;
    std::string Bezeichnung;
    // "12", or "12/3" with a sub-number.
    std::string Adresse() const { return SubNummer.empty() ? SiNummer : SiNummer + "/" + SubNummer; }
};

// Element e's own numbers and label: the lines from its opening line to its first child.
ElementAngaben ElementAngabenLesen(const Installation& installation, const TElement& e);

// A port of a bus element: a child element with the numbers, label and port value below it.
struct ElementPort : ElementAngaben {
    std::string Name; // the child's tag name
    std::string Port;
};
// Entry 0 takes what stands before the first child, entries 1.. the children in export order;
// the rest stay empty. Children past the table are not read.
using ElementPorts = std::array<ElementPort, kDetailAnzahl>;

// The ports of element e, from its first child to its end or the next "<LSN_BUS" line.
ElementPorts ElementPortsLesen(const Installation& installation, const TElement& e);

// Appends the element list of a bus to the trace.
void ElementeAuflisten(platform::LineList& spur, const BusElementTabelle& elemente);

} // namespace core
