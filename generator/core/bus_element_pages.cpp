/*
 * Turns each finished bus picture into one page of the running PDF report. BusElementSeitenDrucken
 * creates the canvas and the printer and hands both to BusBild, which calls SeiteDrucken back
 * whenever a picture is complete. Every page reuses the same template fields, so they must be
 * filled before PrintPage runs.
 */
#include "generator/core/bus_element_pages.h"

#include "generator/core/bus_picture_palette.h"
#include "generator/core/cover_page.h"
#include "generator/core/page_templates.h"
#include "generator/core/qpainter_bus_canvas.h"
#include "pdf/labels.h"
#include "pdf/report.h"
#include "pdf/report_image.h"

namespace core {

BusSeitenDruckerPdf::BusSeitenDruckerPdf(Installation& installation, PageTemplates& templates,
                                         pdf::TPReport& report, std::string exportFileName)
    : installation(installation), templates(templates), report(report),
      dateiName(DateiNameOhneOrdner(exportFileName)) {}

void BusSeitenDruckerPdf::SeiteDrucken(const QImage& bild) {
    // Drawn in RGB, written as palette indices: a third of the bytes to compress and to store.
    templates.Image("PRImage2").SetPicture(BusBildPalette(bild));
    templates.Label("PRLabel31").SetCaption(std::to_string(installation.SeitenNr));
    templates.Label("PRLabel39").SetCaption(templates.Label("PRLabel19").Caption());
    templates.Label("PRLabel36").SetCaption(dateiName);
    report.PrintPage(templates.Page("PRPage2"));
    // Advanced only after printing, because PRLabel31 shows the number of the page being printed:
    // with SeitenNr 12 this page reads 12 and the next one 13.
    installation.SeitenNr += 1;
    ++gedruckt;
}

void BusElementSeitenDrucken(Installation& installation, BusElementBibliothek& bibliothek,
                             PageTemplates& templates, pdf::TPReport& report, const std::string& topologie,
                             const std::string& exportFileName) {
    QPainterBusCanvas canvas(kBusBildBreite, kBusBildHoehe);
    BusSeitenDruckerPdf drucker(installation, templates, report, exportFileName);
    BusBild(installation, bibliothek, canvas, drucker, topologie);
}

} // namespace core
