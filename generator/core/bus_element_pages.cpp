#include "generator/core/bus_element_pages.h"

#include "generator/core/page_templates.h"
#include "generator/core/qpainter_bus_canvas.h"
#include "pdf/labels.h"
#include "pdf/report.h"
#include "pdf/report_image.h"

namespace core {

namespace {
// The file name after the last folder separator of either kind: the run may hand a Windows
// path or a path of this system.
std::string OhneOrdner(const std::string& name) {
    const auto p = name.find_last_of("\\/");
    return p == std::string::npos ? name : name.substr(p + 1);
}
} // namespace

BusSeitenDruckerPdf::BusSeitenDruckerPdf(Installation& installation, PageTemplates& templates,
                                         pdf::TPReport& report, std::string exportFileName)
    : installation(installation), templates(templates), report(report),
      dateiName(OhneOrdner(exportFileName)) {}

void BusSeitenDruckerPdf::SeiteDrucken(const QImage& bild) {
    templates.Image("PRImage2").SetPicture(bild);
    templates.Label("PRLabel31").SetCaption(std::to_string(installation.SeitenNr));
    templates.Label("PRLabel39").SetCaption(templates.Label("PRLabel19").Caption());
    templates.Label("PRLabel36").SetCaption(dateiName);
    report.PrintPage(templates.Page("PRPage2"));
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
