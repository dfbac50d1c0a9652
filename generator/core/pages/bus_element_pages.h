#pragma once
// The bus element pages: every finished bus picture becomes one "PDF Busseite" page of the
// running document, with the module number, the export's file name and the page number.
#include "generator/core/bus_picture/bus_picture.h"
#include "generator/core/bus_picture/bus_picture_form.h"

#include <QImage>
#include <string>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

class PageTemplates;

// Prints each picture onto PRPage2 of the templates through the running report, the first with
// page number `ersteSeitenNr`, each further one with the next: the canvas that drew a picture
// puts it onto the page, a bitmap into PRImage2, content over the page where PRImage2 would put it.
class BusSeitenDruckerPdf : public BusSeitenDrucker, public BusBildSeite {
public:
    BusSeitenDruckerPdf(PageTemplates& templates, pdf::TPReport& report, std::string exportFileName,
                        std::string modulNummer, int ersteSeitenNr);
    void SeiteDrucken(BusCanvas& canvas) override { canvas.AufSeite(*this); }
    // An 8-bit picture is printed as it is, any other as its BusBildPalette copy.
    void BildDrucken(const QImage& bild) override;
    void InhaltDrucken(const pdf::PdfContent& inhalt) override;
    int GedruckteSeiten() const { return gedruckt; }

private:
    void Beschriften();

    PageTemplates& templates;
    pdf::TPReport& report;
    std::string dateiName;   // export file name without folder (Windows-1252)
    std::string modulNummer; // after "Buselemente, Modul:": the bus module's slot
    int ersteSeitenNr;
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
