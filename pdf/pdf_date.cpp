#include "pdf/pdf_date.h"

#include "pdf/source_date_epoch.h"

#include <cstdio>
#include <ctime>

namespace pdf {

std::string PdfDateNow() {
    std::tm parts{};
    std::time_t instant = 0;
    if (const auto epoch = SourceDateEpoch()) {
        instant = static_cast<std::time_t>(*epoch);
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
