/*
 * Reads the environment variable anew on each call and yields its seconds, yields nothing, or
 * throws with the rejected text kept in the exception.
 */
#include "pdf/source_date_epoch.h"

#include "platform/printable.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace pdf {

MalformedSourceDateEpoch::MalformedSourceDateEpoch(const std::string& value)
    : std::runtime_error("SOURCE_DATE_EPOCH=\"" + platform::Printable(value) +
                         "\" ist keine Anzahl Sekunden seit 1970"),
      value(value) {}

std::optional<long long> SourceDateEpoch() {
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (value == nullptr || *value == '\0') return std::nullopt;
    long long seconds = 0;
    const char* end = value + std::strlen(value);
    auto [ptr, ec] = std::from_chars(value, end, seconds);
    // from_chars skips no blanks, and ptr must reach the end: "1.5" stops at the point and is
    // refused.
    if (ec != std::errc() || ptr != end || seconds < 0) throw MalformedSourceDateEpoch(value);
    return seconds;
}

} // namespace pdf
