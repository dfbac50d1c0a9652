/*
 * Turns the cover data into what the cover template prints, and tells beforehand which texts will
 * not fit. The measuring side, DeckblattUeberlaeufe, reads the template objects without changing
 * them, and UeberlaufMeldung puts one of its results into words. The filling side,
 * DeckblattFuellen, sends the logo through LogoImRahmen, sets the captions and texts, and writes
 * today's date back into the cover data when none was given. Both sides address the same template
 * objects, so a field moved to another object has to be changed in both.
 */
#include "generator/core/pages/cover_page.h"

#include "generator/core/pages/page_columns.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/pages/template_objects.h"
#include "pdf/source_date_epoch.h"
#include "platform/errors.h"
#include "platform/line_list.h"

#include <QDateTime>
#include <QPainter>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

namespace core {

std::string HeutigesDatum() {
    QDate date = QDate::currentDate();
    try {
        // An epoch that is set replaces the local date. It is read in UTC, so the machine's time
        // zone cannot shift the day.
        if (const auto epoch = pdf::SourceDateEpoch())
            date = QDateTime::fromSecsSinceEpoch(*epoch, QTimeZone::utc()).date();
    } catch (const pdf::MalformedSourceDateEpoch&) {
        // The window's "Heute" shows today's date; the run itself refuses such a value.
    }
    return date.toString("dd.MM.yyyy").toStdString();
}

namespace {

// The white canvas a logo of w x h gets to take the frame's shape.
QSize Leinwand(qint64 w, qint64 h, int rahmenBreite, int rahmenHoehe, bool& passend) {
    // Compared in integers: the logo already has the frame's shape when w * H == h * W (to a pixel).
    passend = std::abs(w * rahmenHoehe - h * rahmenBreite) <= std::max<qint64>(rahmenBreite, rahmenHoehe);
    // The shorter side grows until the shape fits, rounded up so that the canvas is not smaller
    // than the logo. A logo of 100 x 300 in a frame of 340 x 150 has 100 * 150 < 300 * 340, so the
    // width becomes (300 * 340 + 149) / 150 = 680 and the canvas 680 x 300.
    qint64 breite = w, hoehe = h;
    if (!passend && w * rahmenHoehe < h * rahmenBreite)
        breite = (h * rahmenBreite + rahmenHoehe - 1) / rahmenHoehe; // too tall: wider canvas
    else if (!passend)
        hoehe = (w * rahmenHoehe + rahmenBreite - 1) / rahmenBreite; // too wide: taller canvas
    // Clamped only so that the size can be held; a canvas this large is scaled before it is made.
    const qint64 grenze = std::numeric_limits<int>::max();
    return QSize(int(std::min(breite, grenze)), int(std::min(hoehe, grenze)));
}

} // namespace

// A null logo or a frame without area returns the logo unchanged. The function try block also
// covers the copies and the scaling, so running out of memory anywhere here ends in a null
// picture.
QImage LogoImRahmen(const QImage& logo, int rahmenBreite, int rahmenHoehe) try {
    if (logo.isNull() || rahmenBreite <= 0 || rahmenHoehe <= 0) return logo;
    bool passend = false;
    QSize leinwand = Leinwand(logo.width(), logo.height(), rahmenBreite, rahmenHoehe, passend);
    const qint64 maxBreite = qint64(rahmenBreite) * kLogoPixelJePunkt;
    const qint64 maxHoehe = qint64(rahmenHoehe) * kLogoPixelJePunkt;
    QImage bild = logo;
    // The canvas is tested, not the logo, because a thin logo gets a huge border. In a frame of
    // 340 x 150 the limits are 2720 x 1200; a logo of 30000 x 1 needs a canvas of 30000 x 13236,
    // which gives a factor of about 0.0907. The logo becomes 2720 wide, and its height, rounded to
    // 0, is raised to 1.
    if (leinwand.width() > maxBreite || leinwand.height() > maxHoehe) {
        const double faktor =
            std::min(double(maxBreite) / leinwand.width(), double(maxHoehe) / leinwand.height());
        const int breite = std::max(1, int(std::lround(logo.width() * faktor)));
        const int hoehe = std::max(1, int(std::lround(logo.height() * faktor)));
        bild = logo.scaled(breite, hoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (bild.isNull()) return {};
        // Rounding may have changed the proportions, so both the canvas and `passend` are worked
        // out anew from the scaled size.
        leinwand = Leinwand(breite, hoehe, rahmenBreite, rahmenHoehe, passend);
    }
    // Transparent parts become white, as the page under them is; the PDF image has no alpha.
    if (passend && !bild.hasAlphaChannel()) return bild;
    QImage gerahmt(leinwand, QImage::Format_RGB888);
    if (gerahmt.isNull()) return {};
    gerahmt.fill(Qt::white);
    QPainter painter(&gerahmt);
    if (!painter.isActive()) return {};
    // Integer halves: with an odd difference the spare pixel goes to the right or the bottom.
    painter.drawImage((leinwand.width() - bild.width()) / 2, (leinwand.height() - bild.height()) / 2, bild);
    painter.end();
    return gerahmt;
} catch (const std::bad_alloc&) {
    return {}; // Qt's scaling takes its tables with new
}

// Cuts after the last slash or backslash, whichever comes later. A name without either is returned
// whole, one ending in a separator gives an empty string.
std::string DateiNameOhneOrdner(const std::string& exportFileName) {
    const size_t cut = exportFileName.find_last_of("/\\");
    return cut == std::string::npos ? exportFileName : exportFileName.substr(cut + 1);
}

std::vector<DeckblattUeberlauf> DeckblattUeberlaeufe(const PageTemplates& templates, const CoverData& cover) {
    std::vector<DeckblattUeberlauf> ueberlaeufe;
    // Lengths are bytes, which in Windows-1252 are characters. An empty text counts as 0 of 0 and
    // is not reported, and its template object is not even looked up.
    const auto pruefe = [&](DeckblattFeld feld, const std::string& text, auto passt) {
        const std::string getrimmt = platform::TrimmedCopy(text);
        const int laenge = int(getrimmt.size());
        const int gezeigt = laenge == 0 ? 0 : passt(getrimmt);
        if (gezeigt < laenge) ueberlaeufe.push_back({feld, gezeigt, laenge});
    };
    const auto label = [&](const char* name) {
        return
            [&templates, name](const std::string& text) { return templates.Label(name).FittingChars(text); };
    };
    const auto text = [&](const char* name) {
        return [&templates, name](const std::string& t) { return templates.Text(name).ShownChars(t); };
    };
    // Reports come in this order. An empty date is measured as empty here, since today's date is
    // put in only by DeckblattFuellen.
    pruefe(DeckblattFeld::Ueberschrift1, cover.Ueberschrift1, label(DeckblattObjekte::Ueberschrift1));
    pruefe(DeckblattFeld::Ueberschrift2, cover.Ueberschrift2, label(DeckblattObjekte::Ueberschrift2));
    pruefe(DeckblattFeld::Kunde, cover.Kundenname, text(DeckblattObjekte::Kunde));
    pruefe(DeckblattFeld::Anlage, cover.Anlagenname, text(DeckblattObjekte::Anlage));
    // The date block prints one value a row; each row is cut to the block's width on its own.
    pruefe(DeckblattFeld::Datum, cover.Datum, text(DeckblattObjekte::DatumErstelltGeprueft));
    pruefe(DeckblattFeld::Erstellt, cover.Erstellt, text(DeckblattObjekte::DatumErstelltGeprueft));
    pruefe(DeckblattFeld::Geprueft, cover.Geprueft, text(DeckblattObjekte::DatumErstelltGeprueft));
    return ueberlaeufe;
}

std::string UeberlaufMeldung(const DeckblattUeberlauf& ueberlauf) {
    // Indexed by the value of DeckblattFeld, so the names must stay in the order of its
    // enumerators.
    static const char* const namen[] = {"Überschrift 1", "Überschrift 2", "Kundenname", "Anlagenname",
                                        "Datum",         "Erstellt",      "Geprüft"};
    return std::string(namen[static_cast<int>(ueberlauf.Feld)]) + ": zu lang für das Deckblatt, es passen " +
           std::to_string(ueberlauf.Passt) + " von " + std::to_string(ueberlauf.Laenge) + " Zeichen";
}

// The logo comes first: if it cannot be drawn, the exception leaves the texts and the date in
// `cover` untouched.
void DeckblattFuellen(PageTemplates& templates, CoverData& cover, const std::string& dateiName) {
    auto& logo = templates.Image(DeckblattObjekte::Logo);
    if (cover.Logo.isNull())
        logo.ClearPicture();
    else {
        QImage gerahmt = LogoImRahmen(cover.Logo, logo.Width(), logo.Height());
        if (gerahmt.isNull())
            throw platform::PictureError(
                "Logo kann nicht gezeichnet werden (" + std::to_string(cover.Logo.width()) + " x " +
                    std::to_string(cover.Logo.height()) + " Pixel)",
                cover.LogoDatei.empty() ? std::filesystem::path("Logo") : cover.LogoDatei);
        logo.SetPicture(gerahmt);
    }
    templates.Label(DeckblattObjekte::Ueberschrift1).SetCaption(cover.Ueberschrift1);
    templates.Label(DeckblattObjekte::Ueberschrift2).SetCaption(cover.Ueberschrift2);
    templates.Text(DeckblattObjekte::Kunde).SetText(cover.Kundenname);
    templates.Text(DeckblattObjekte::Anlage).SetText(cover.Anlagenname);
    if (platform::Trim(cover.Datum).empty()) cover.Datum = HeutigesDatum();
    // The blank cells are spacer rows. At a leading of 14 the three values start 0, 28 and 56
    // below the top of the block, beside their fixed labels at 487, 516 and 544.
    templates.Text(DeckblattObjekte::DatumErstelltGeprueft)
        .SetText(SpaltenText({cover.Datum, " ", cover.Erstellt, " ", cover.Geprueft}));
    templates.Label(DeckblattObjekte::DateiName).SetCaption(dateiName);
}

} // namespace core
