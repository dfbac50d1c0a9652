#include "generator/core/pages/bus_element_pages.h"

#include "generator/core/bus_picture/bus_picture_palette.h"
#include "generator/core/pages/cover_page.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/pages/template_objects.h"
#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/labels.h"
#include "pdf/report.h"
#include "pdf/report_image.h"
#include "pdf/report_page.h"

namespace core {

BusSeitenDruckerPdf::BusSeitenDruckerPdf(PageTemplates& templates, pdf::TPReport& report,
                                         std::string exportFileName, std::string modulNummer,
                                         int ersteSeitenNr)
    : templates(templates), report(report), dateiName(DateiNameOhneOrdner(exportFileName)),
      modulNummer(std::move(modulNummer)), ersteSeitenNr(ersteSeitenNr) {}

void BusSeitenDruckerPdf::Beschriften() {
    templates.Label(BuselementeObjekte::SeitenNr).SetCaption(std::to_string(ersteSeitenNr + gedruckt));
    templates.Label(BuselementeObjekte::ModulNummer).SetCaption(modulNummer);
    templates.Label(BuselementeObjekte::DateiName).SetCaption(dateiName);
}

void BusSeitenDruckerPdf::BildDrucken(const QImage& bild) {
    pdf::TPRImage& bildFeld = templates.Image(BuselementeObjekte::BusBild);
    // Drawn in RGB, written as palette indices: a third of the bytes to compress and to store.
    // The palette copy is made where the pixels are compressed, off the drawing thread,
    // unless the picture was drawn ahead and comes as its copy.
    if (bild.format() == QImage::Format_Indexed8)
        bildFeld.SetPicture(bild);
    else
        bildFeld.SetPicture(bild, BusBildPalette);
    Beschriften();
    report.PrintPage(templates.Buselemente());
    ++gedruckt;
}

void BusSeitenDruckerPdf::InhaltDrucken(const pdf::PdfContent& inhalt) {
    pdf::TPRImage& bildFeld = templates.Image(BuselementeObjekte::BusBild);
    Beschriften();
    // The field stays empty; the drawing goes where it would put the bitmap. Nothing else of
    // the page lies under that place, so the order of the two on the page does not show.
    const bool druckbar = bildFeld.Printable();
    bildFeld.SetPrintable(false);
    try {
        report.PrintPage(templates.Buselemente());
    } catch (...) {
        bildFeld.SetPrintable(druckbar);
        throw;
    }
    bildFeld.SetPrintable(druckbar);
    pdf::TPdfCanvas& seite = report.Doc().GetCanvas();
    seite.AppendContent(inhalt);
    // This form of the page is new: its content is compressed, unlike the report pages as designed.
    seite.CompressContent();
    ++gedruckt;
}

int BusElementSeitenDrucken(const Installation& installation, const BusElementTabelle& elemente,
                            BusElementBibliothek& bibliothek, PageTemplates& templates, pdf::TPReport& report,
                            const std::string& topologie, const std::string& exportFileName,
                            const std::string& modulNummer, int seitenNr, BusBildForm form,
                            BusElementOrte* orte) {
    float links = 0, oben = 0;
    BusBildOrt(templates, links, oben);
    const std::unique_ptr<BusCanvas> canvas = BusCanvasFuer(form, report.Doc(), bibliothek, links, oben);
    BusSeitenDruckerPdf drucker(templates, report, exportFileName, modulNummer, seitenNr);
    BusBild(installation, elemente, bibliothek, *canvas, drucker, topologie, orte);
    return drucker.GedruckteSeiten();
}

int BusElementSeitenDrucken(PageTemplates& templates, pdf::TPReport& report,
                            const std::vector<QImage>& seiten, const std::string& exportFileName,
                            const std::string& modulNummer, int seitenNr) {
    BusSeitenDruckerPdf drucker(templates, report, exportFileName, modulNummer, seitenNr);
    for (const QImage& seite : seiten)
        drucker.BildDrucken(seite);
    return drucker.GedruckteSeiten();
}

void BusBildOrt(PageTemplates& templates, float& links, float& oben) {
    // The item's place on its page: its own offset plus those of the panels it sits on.
    const pdf::TPRControl* control = &templates.Image(BuselementeObjekte::BusBild);
    int x = 0, y = 0;
    for (; control != nullptr && dynamic_cast<const pdf::TPRPage*>(control) == nullptr;
         control = control->Parent()) {
        x += control->Left();
        y += control->Top();
    }
    const int seitenHoehe = templates.Buselemente().Height();
    links = static_cast<float>(x);
    oben = static_cast<float>(seitenHoehe - y);
}

} // namespace core
