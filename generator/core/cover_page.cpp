/*
 * Puts the cover data into the template objects of the cover page. The logo is first padded to the
 * shape of its frame, and a blank date is replaced by today's, which is also written back into the
 * caller's CoverData.
 */
#include "generator/core/cover_page.h"

#include "generator/core/page_columns.h"
#include "generator/core/page_templates.h"
#include "generator/core/template_objects.h"
#include "platform/line_list.h"

#include <QDateTime>
#include <QPainter>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>

namespace core {

std::string HeutigesDatum() {
    QDate date = QDate::currentDate();
    // An unset, empty or non-numeric variable leaves the local date of today. A number is read as
    // seconds in UTC: 86400 gives 02.01.1970.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        bool ok = false;
        const qint64 seconds = QByteArray(epoch).trimmed().toLongLong(&ok);
        if (ok) date = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date();
    }
    return date.toString("dd.MM.yyyy").toStdString();
}

QImage LogoImRahmen(const QImage& logo, int rahmenBreite, int rahmenHoehe) {
    if (logo.isNull() || rahmenBreite <= 0 || rahmenHoehe <= 0) return logo;
    // Compared in integers: the logo already has the frame's shape when w * H == h * W (to a pixel).
    const qint64 w = logo.width(), h = logo.height();
    // For a 200 x 100 frame a 401 x 200 logo still fits: the products differ by 100, and 200 is
    // allowed.
    const bool passend =
        std::abs(w * rahmenHoehe - h * rahmenBreite) <= std::max<qint64>(rahmenBreite, rahmenHoehe);
    // Transparent parts become white, as the page under them is; the PDF image has no alpha.
    if (passend && !logo.hasAlphaChannel()) return logo;
    int breite = int(w), hoehe = int(h);
    // Only one side grows and the logo is never scaled. A 100 x 100 logo for a 200 x 100 frame
    // gets a canvas 200 wide and is drawn at x = 50. The division rounds up, so the canvas is not
    // narrower than the logo.
    if (!passend && w * rahmenHoehe < h * rahmenBreite)
        breite = int((h * rahmenBreite + rahmenHoehe - 1) / rahmenHoehe); // too tall: wider canvas
    else if (!passend)
        hoehe = int((w * rahmenHoehe + rahmenBreite - 1) / rahmenBreite); // too wide: taller canvas
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.drawImage((breite - int(w)) / 2, (hoehe - int(h)) / 2, logo);
    painter.end();
    return bild;
}

std::string DateiNameOhneOrdner(const std::string& exportFileName) {
    // Both separators count on every platform. A path that ends in one gives an empty name.
    const size_t cut = exportFileName.find_last_of("/\\");
    return cut == std::string::npos ? exportFileName : exportFileName.substr(cut + 1);
}

void DeckblattFuellen(PageTemplates& templates, CoverData& cover, const std::string& dateiName) {
    auto& logo = templates.Image(DeckblattObjekte::Logo);
    if (cover.Logo.isNull())
        logo.ClearPicture();
    else
        logo.SetPicture(LogoImRahmen(cover.Logo, logo.Width(), logo.Height()));
    templates.Label(DeckblattObjekte::Ueberschrift1).SetCaption(cover.Ueberschrift1);
    templates.Label(DeckblattObjekte::Ueberschrift2).SetCaption(cover.Ueberschrift2);
    templates.Text(DeckblattObjekte::Kunde).SetText(cover.Kundenname);
    templates.Text(DeckblattObjekte::Anlage).SetText(cover.Anlagenname);
    if (platform::Trim(cover.Datum).empty()) cover.Datum = HeutigesDatum();
    templates.Text(DeckblattObjekte::DatumErstelltGeprueft)
        .SetText(SpaltenText({cover.Datum, " ", cover.Erstellt, " ", cover.Geprueft}));
    templates.Label(DeckblattObjekte::DateiName).SetCaption(dateiName);
}

} // namespace core
