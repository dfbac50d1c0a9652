#pragma once
// The XMP metadata packet of an archive-form document: its PDF/A identification and the
// information dictionary's entries in the properties that mirror them.
#include <string>

namespace pdf {

// UTF-8 texts without control characters; an empty one leaves its property out. Dates in XMP
// form (XmpDateOfPdfDate).
struct XmpFields {
    std::string Title;    // dc:title
    std::string Author;   // dc:creator
    std::string Subject;  // dc:description
    std::string Keywords; // pdf:Keywords
    std::string Creator;  // xmp:CreatorTool
    std::string Producer; // pdf:Producer
    std::string CreateDate, ModifyDate;
};

// The packet for PDF/A-1b ("pdfaid:part" 1, "pdfaid:conformance" B), UTF-8, with the packet
// wrapper and no "bytes" or "encoding" attribute (both forbidden there).
std::string XmpPacket(const XmpFields& fields);

} // namespace pdf
