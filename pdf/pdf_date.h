#pragma once
// The date stamp of the information dictionary.
#include <string>
#include <string_view>

namespace pdf {

// "D:yyyymmddhhnnss" of the current local time. When SOURCE_DATE_EPOCH holds a number of
// seconds, that instant in UTC instead, so two runs over the same input give the same bytes.
// Throws MalformedSourceDateEpoch when it holds anything else.
std::string PdfDateNow();
// The same instant followed by its offset from UTC, "+01'00'" ("+00'00'" under
// SOURCE_DATE_EPOCH): a reader that compares dates needs to know the zone.
std::string PdfDateNowWithZone();

// The XMP form "yyyy-mm-ddThh:nn:ss+01:00" of a date as PdfDateNowWithZone writes it; without
// a zone the date is taken as UTC. Empty for a text that is no such date.
std::string XmpDateOfPdfDate(std::string_view pdfDate);

} // namespace pdf
