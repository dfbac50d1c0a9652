#pragma once
// The cover page ("Deckblatt"): logo, the two heading lines, customer, installation, the date
// block and the export's file name.
#include "generator/core/document_run.h"

#include <QImage>
#include <string>

namespace core {

class PageTemplates;

// Today's date as the cover shows it ("30.12.2026"); under SOURCE_DATE_EPOCH that instant's
// date (UTC), so reproducible runs stamp the same cover.
std::string HeutigesDatum();

// The logo centred on white in the shape of its frame, at the logo's own resolution, so that the
// cover's stretched picture keeps the logo's proportions. A logo of that shape stays as it is.
QImage LogoImRahmen(const QImage& logo, int rahmenBreite, int rahmenHoehe);

// The export's file name without folder, Windows-1252, as the footers show it.
std::string DateiNameOhneOrdner(const std::string& exportFileName);

// Fills PRPage4. An empty date (after trimming) becomes today's date in `cover` first.
void DeckblattFuellen(PageTemplates& templates, CoverData& cover, const std::string& dateiName);

} // namespace core
