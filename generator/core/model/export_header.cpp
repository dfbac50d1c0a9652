#include "generator/core/model/export_header.h"

#include "generator/core/model/export_reader.h"

#include <QDateTime>
#include <QString>

namespace core {

std::string ExportKopfWert(const platform::TrimmedLines& exportZeilen, std::string_view tag) {
    const std::string open = "<" + std::string(tag) + ">";
    for (const std::string_view line : exportZeilen) {
        const std::string trimmed = platform::TrimmedCopy(line);
        // The header ends where the network begins; a label below must not be taken for it.
        if (trimmed.rfind("<NETWORK", 0) == 0 || trimmed.rfind("<NODE", 0) == 0) break;
        if (trimmed.rfind(open, 0) == 0) return WertAusZeile(trimmed);
    }
    return {};
}

std::string ExportDatum(const platform::TrimmedLines& exportZeilen) {
    const std::string wert = ExportKopfWert(exportZeilen, "exportDate");
    if (wert.empty()) return {};
    // The time as written, wherever the export was made: no conversion to this machine's zone.
    const QString text = QString::fromLatin1(wert.data(), qsizetype(wert.size()));
    struct Form {
        const char* lesen;
        int laenge;
        const char* schreiben;
    };
    for (const Form& form :
         {Form{"yyyy-MM-dd'T'HH:mm:ss", 19, "dd.MM.yyyy HH:mm"},
          Form{"yyyy-MM-dd'T'HH:mm", 16, "dd.MM.yyyy HH:mm"}, Form{"yyyy-MM-dd", 10, "dd.MM.yyyy"}}) {
        const QDateTime datum =
            QDateTime::fromString(text.left(form.laenge), QString::fromLatin1(form.lesen));
        if (datum.isValid()) return datum.toString(QString::fromLatin1(form.schreiben)).toStdString();
    }
    return wert;
}

} // namespace core
