/*
 * Makes date stamps for the document and converts them to the XMP form. Both stamp functions take
 * their time from Now, which uses the SOURCE_DATE_EPOCH instant in UTC if there is one and the
 * local clock otherwise. The conversion works on the text alone and reads no clock.
 */
#include "pdf/pdf_date.h"

#include "pdf/source_date_epoch.h"

#include <QDateTime>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>

namespace pdf {

namespace {

struct Stamp {
    std::tm parts{};
    // Stays 0 for an instant taken from SOURCE_DATE_EPOCH, whose parts are in UTC.
    int offsetMinutes = 0;
};

Stamp Now() {
    Stamp stamp;
    std::time_t instant = 0;
    if (const auto epoch = SourceDateEpoch()) {
        instant = static_cast<std::time_t>(*epoch);
#ifdef _WIN32
        gmtime_s(&stamp.parts, &instant);
#else
        gmtime_r(&instant, &stamp.parts);
#endif
    } else {
        instant = std::time(nullptr);
#ifdef _WIN32
        localtime_s(&stamp.parts, &instant);
#else
        localtime_r(&instant, &stamp.parts);
#endif
        // Asked for this very instant, so daylight saving time is included.
        stamp.offsetMinutes = QDateTime::fromSecsSinceEpoch(instant).offsetFromUtc() / 60;
    }
    return stamp;
}

std::string Digits(const std::tm& parts) {
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0.
    std::snprintf(text, sizeof(text), "D:%04d%02d%02d%02d%02d%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

} // namespace

std::string PdfDateNow() {
    return Digits(Now().parts);
}

std::string PdfDateNowWithZone() {
    const Stamp stamp = Now();
    // The sign is written separately, so hours and minutes are split from the absolute value: -210
    // gives "-03'30'".
    const int offset = stamp.offsetMinutes < 0 ? -stamp.offsetMinutes : stamp.offsetMinutes;
    char zone[16];
    std::snprintf(zone, sizeof(zone), "%c%02d'%02d'", stamp.offsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return Digits(stamp.parts) + zone;
}

std::string XmpDateOfPdfDate(std::string_view pdfDate) {
    if (pdfDate.starts_with("D:")) pdfDate.remove_prefix(2);
    if (pdfDate.size() < 14) return {};
    for (std::size_t i = 0; i < 14; ++i)
        if (!std::isdigit(static_cast<unsigned char>(pdfDate[i]))) return {};
    std::string date;
    date.append(pdfDate.substr(0, 4)) += '-';
    date.append(pdfDate.substr(4, 2)) += '-';
    date.append(pdfDate.substr(6, 2)) += 'T';
    date.append(pdfDate.substr(8, 2)) += ':';
    date.append(pdfDate.substr(10, 2)) += ':';
    date.append(pdfDate.substr(12, 2));
    const std::string_view zone = pdfDate.substr(14);
    // "+05'30'" becomes "+05:30"; the closing apostrophe may be missing. A zone of another shape,
    // or none, falls to "+00:00".
    if (zone.size() >= 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == '\'') {
        date += zone.substr(0, 3);
        date += ':';
        date += zone.substr(4, 2);
    } else {
        date += "+00:00";
    }
    return date;
}

} // namespace pdf
