#pragma once
// The bus element pages: every finished bus picture becomes one "PDF Busseite" page of the
// running document, with the module number, the export's file name and the page number.
#include "generator/core/bus_picture.h"

#include <QImage>
#include <string>

namespace pdf {
class TPReport;
}

namespace core {

class PageTemplates;

// Prints each picture onto PRPage2 of the templates through the running report. Every printed
// page advances SeitenNr by exactly one.
class BusSeitenDruckerPdf : public BusSeitenDrucker {
public:
    BusSeitenDruckerPdf(Installation& installation, PageTemplates& templates, pdf::TPReport& report,
                        std::string exportFileName);
    void SeiteDrucken(const QImage& bild) override;
    int GedruckteSeiten() const { return gedruckt; }

private:
    Installation& installation;
    PageTemplates& templates;
    pdf::TPReport& report;
    std::string dateiName; // export file name without folder (Windows-1252)
    int gedruckt = 0;
};

// Draws the bus picture of the elements read for the current LSN module (installation.Elemente)
// and prints its pages. The document run calls it after the bus module page, only when the
// module has elements and its mode does not contain "TTAP". `exportFileName` may carry a folder;
// the footer shows the name only. Throws what the library throws for missing data files.
void BusElementSeitenDrucken(Installation& installation, BusElementBibliothek& bibliothek,
                             PageTemplates& templates, pdf::TPReport& report, const std::string& topologie,
                             const std::string& exportFileName);

} // namespace core
