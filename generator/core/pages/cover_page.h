#pragma once
// The cover page ("Deckblatt"): logo, the two heading lines, customer, installation, the date
// block and the export's file name.
#include "generator/core/pages/cover_data.h"

#include <QImage>
#include <string>
#include <vector>

namespace core {

class PageTemplates;

// Today's date as the cover shows it ("30.12.2026"); under SOURCE_DATE_EPOCH that instant's
// date (UTC), so reproducible runs stamp the same cover.
std::string HeutigesDatum();

// The logo centred on white in the shape of its frame, at the logo's own resolution, so that the
// cover's stretched picture keeps the logo's proportions. A logo of that shape stays as it is.
// The picture is at most kLogoPixelJePunkt pixels a point of the frame each way: a larger logo,
// or one whose white border would be larger, is scaled down first, so that a logo of 30000 x 1
// pixels does not become a picture of gigabytes. Null when the picture cannot be made (memory).
QImage LogoImRahmen(const QImage& logo, int rahmenBreite, int rahmenHoehe);
inline constexpr int kLogoPixelJePunkt = 8; // 576 dpi, finer than any printer draws a cover

// The export's file name without folder, Windows-1252, as the footers show it.
std::string DateiNameOhneOrdner(const std::string& exportFileName);

// A cover field whose text the cover cannot show whole (a heading runs off the page, a wrapped
// text loses its end, a date block row is cut), measured with the very fonts and boxes the cover
// prints it in.
enum class DeckblattFeld { Ueberschrift1, Ueberschrift2, Kunde, Anlage, Datum, Erstellt, Geprueft };
struct DeckblattUeberlauf {
    DeckblattFeld Feld;
    int Passt = 0;  // characters the cover shows
    int Laenge = 0; // characters of the text, trimmed
};
std::vector<DeckblattUeberlauf> DeckblattUeberlaeufe(const PageTemplates& templates, const CoverData& cover);
// "Kundenname: zu lang für das Deckblatt, es passen 40 von 52 Zeichen" (UTF-8), as both programs
// say it.
std::string UeberlaufMeldung(const DeckblattUeberlauf& ueberlauf);

// Fills PRPage4. An empty date (after trimming) becomes today's date in `cover` first. A logo
// that cannot be drawn throws platform::PictureError naming cover.LogoDatei.
void DeckblattFuellen(PageTemplates& templates, CoverData& cover, const std::string& dateiName);

} // namespace core
