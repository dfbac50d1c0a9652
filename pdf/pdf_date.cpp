#include "pdf/pdf_date.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace pdf {

namespace {

bool SourceDateEpoch(std::time_t& instant) {
    const char* value = std::getenv("SOURCE_DATE_EPOCH");
    if (value == nullptr || *value == '\0') return false;
    long long seconds = 0;
    const char* end = value + std::strlen(value);
    auto [ptr, ec] = std::from_chars(value, end, seconds);
    if (ec != std::errc() || ptr != end || seconds < 0) return false;
    instant = static_cast<std::time_t>(seconds);
    return true;
}

} // namespace

std::string PdfDateNow() {
    std::tm parts{};
    std::time_t instant = 0;
    if (SourceDateEpoch(instant)) {
#ifdef _WIN32
        gmtime_s(&parts, &instant);
#else
        gmtime_r(&instant, &parts);
#endif
    } else {
        instant = std::time(nullptr);
#ifdef _WIN32
        localtime_s(&parts, &instant);
#else
        localtime_r(&instant, &parts);
#endif
    }
    char text[64];
    std::snprintf(text, sizeof(text), "D:%04d%02d%02d%02d%02d%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

} // namespace pdf
