/*
 * Picks the canvas class for a requested form and hands the caller sole ownership of a new one.
 */
#include "generator/core/bus_picture/bus_picture_form.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/bus_picture/bus_picture.h"
#include "generator/core/bus_picture/pdf_bus_canvas.h"
#include "generator/core/bus_picture/qpainter_bus_canvas.h"

namespace core {

std::unique_ptr<BusCanvas> BusCanvasFuer(BusBildForm form, pdf::TPdfDoc& doc,
                                         BusElementBibliothek& bibliothek, float links, float oben) {
    switch (form) {
    case BusBildForm::Vektor:
        return std::make_unique<PdfBusCanvas>(doc, &bibliothek, links, oben);
    case BusBildForm::Bitmap:
        break;
    }
    // Reached by Bitmap's break and by a value outside the enum, so each path returns a canvas;
    // links, oben and doc have no effect here.
    return std::make_unique<QPainterBusCanvas>(kBusBildBreite, kBusBildHoehe, &bibliothek.Breiten());
}

} // namespace core
