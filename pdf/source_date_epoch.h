#pragma once
// SOURCE_DATE_EPOCH, the reproducible-builds convention: when set, the instant every date stamp of
// a document takes, and the sign that every pseudo-random choice starts from a fixed seed.
#include <optional>
#include <stdexcept>
#include <string>

namespace pdf {

// The variable holds something other than a whole number of seconds since 1970 ("abc",
// "2024-01-01", "1.5"). The convention asks to refuse it: ignoring it would quietly give two runs
// different bytes.
class MalformedSourceDateEpoch : public std::runtime_error {
public:
    explicit MalformedSourceDateEpoch(const std::string& value);
    const std::string& Value() const { return value; }

private:
    std::string value;
};

// Seconds since 1970 (UTC); std::nullopt when the variable is not set or empty.
// Throws MalformedSourceDateEpoch.
std::optional<long long> SourceDateEpoch();

} // namespace pdf
