#pragma once
// The date stamp of the information dictionary.
#include <string>

namespace pdf {

// "D:yyyymmddhhnnss" of the current local time. When SOURCE_DATE_EPOCH holds a number of
// seconds, that instant in UTC instead, so two runs over the same input give the same bytes.
// Throws MalformedSourceDateEpoch when it holds anything else.
std::string PdfDateNow();

} // namespace pdf
