#include "generator/core/cover_page.h"

#include "generator/core/page_columns.h"
#include "generator/core/page_templates.h"
#include "platform/line_list.h"

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>

namespace core {

std::string HeutigesDatum() {
    QDate date = QDate::currentDate();
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        bool ok = false;
        const qint64 seconds = QByteArray(epoch).trimmed().toLongLong(&ok);
        if (ok) date = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date();
    }
    return date.toString("dd.MM.yyyy").toStdString();
}

std::string DateiNameOhneOrdner(const std::string& exportFileName) {
    const size_t cut = exportFileName.find_last_of("/\\");
    return cut == std::string::npos ? exportFileName : exportFileName.substr(cut + 1);
}

void DeckblattFuellen(PageTemplates& templates, CoverData& cover, const std::string& dateiName) {
    auto& logo = templates.Image("PRImage5");
    if (cover.Logo.isNull())
        logo.ClearPicture();
    else
        logo.SetPicture(cover.Logo);
    templates.Label("PRLabel24").SetCaption(cover.Ueberschrift1);
    templates.Label("PRLabel25").SetCaption(cover.Ueberschrift2);
    templates.Text("PRText11").SetText(cover.Kundenname);
    templates.Text("PRText12").SetText(cover.Anlagenname);
    if (platform::Trim(cover.Datum).empty()) cover.Datum = HeutigesDatum();
    templates.Text("PRText10").SetText(SpaltenText({cover.Datum, " ", cover.Erstellt, " ", cover.Geprueft}));
    templates.Label("PRLabel40").SetCaption(dateiName);
}

} // namespace core
