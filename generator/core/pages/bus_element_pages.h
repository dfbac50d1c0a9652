#pragma once
// The bus element pages: every finished bus picture becomes one "PDF Busseite" page of the
// running document, with the module number, the export's file name and the page number.
#include "generator/core/bus_picture/bus_picture.h"

#include <QImage>
#include <string>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

class PageTemplates;
class PdfBusCanvas;

// The two forms of the bus picture on its page: a bitmap at one pixel a point as designed, or
// PDF content (vector lines, searchable text, pictures written once per document).
enum class BusBildForm { Bitmap, Vektor };

// Prints each picture onto PRPage2 of the templates through the running report, the first with
// page number `ersteSeitenNr`, each further one with the next. With a vector canvas the page
// takes that canvas's drawing where PRImage2 puts the bitmap, and the image passed in is not used.
class BusSeitenDruckerPdf : public BusSeitenDrucker {
public:
    BusSeitenDruckerPdf(PageTemplates& templates, pdf::TPReport& report, std::string exportFileName,
                        std::string modulNummer, int ersteSeitenNr, PdfBusCanvas* vektor = nullptr);
    // An 8-bit picture is printed as it is, any other as its BusBildPalette copy.
    void SeiteDrucken(const QImage& bild) override;
    int GedruckteSeiten() const { return gedruckt; }

private:
    PageTemplates& templates;
    pdf::TPReport& report;
    std::string dateiName;   // export file name without folder (Windows-1252)
    std::string modulNummer; // after "Buselemente, Modul:": the bus module's slot
    int ersteSeitenNr;
    PdfBusCanvas* vektor;
    int gedruckt = 0;
};

// Draws the bus picture of one LSN module's elements and prints its pages, numbered from
// `seitenNr`; returns how many it printed. The document run calls it after the bus module page,
// only when the module has elements and its mode does not contain "TTAP". `exportFileName` may
// carry a folder; the footer shows the name only, beside the module number. With `orte`, where
// each element lands (BusBildZeichner::OrteMerken). Throws what the library throws for missing
// data files.
int BusElementSeitenDrucken(const Installation& installation, const BusElementTabelle& elemente,
                            BusElementBibliothek& bibliothek, PageTemplates& templates, pdf::TPReport& report,
                            const std::string& topologie, const std::string& exportFileName,
                            const std::string& modulNummer, int seitenNr,
                            BusBildForm form = BusBildForm::Bitmap, BusElementOrte* orte = nullptr);

// Prints pages of a bus picture drawn before (BusBilderVoraus), as the drawing above prints them.
int BusElementSeitenDrucken(PageTemplates& templates, pdf::TPReport& report,
                            const std::vector<QImage>& seiten, const std::string& exportFileName,
                            const std::string& modulNummer, int seitenNr);

// Where PRImage2 puts the picture's top left corner, in page coordinates (y upwards).
void BusBildOrt(PageTemplates& templates, float& links, float& oben);

} // namespace core
