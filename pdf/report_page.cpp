/*
 * Lays out and prints one page template: the margins shrink the area in which the inherited
 * Realign places the panels, and Print hands each panel its rectangle on the canvas.
 */
#include "pdf/report_page.h"

#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/panels.h"
#include "pdf/pdf_errors.h"
#include "pdf/report.h"

namespace pdf {

TPRPage::TPRPage(std::string name)
    : TPRControl(std::move(name), 596, 842), measureDoc(std::make_unique<TPdfDoc>()) {
    measureDoc->NewDocumentWithPage();
}

// Defined here because deleting measureDoc needs the complete TPdfDoc, which the header only
// declares.
TPRPage::~TPRPage() = default;

void TPRPage::CheckParent(const TPRControl& target) const {
    throw Exception("TPRPage can not set on " + target.ClassName());
}

TRect TPRPage::ClientRect() const {
    return {marginLeft, marginTop, Width() - marginRight, Height() - marginBottom};
}

void TPRPage::SetMargin(int& margin, int value) {
    // Top and bottom margins are held against the width too: at width 596, 297 is taken and 298
    // ignored.
    if (value == margin || value < 0 || value >= Width() / 2.0) return;
    margin = value;
    Realign();
}

void TPRPage::SetMarginTop(int value) {
    SetMargin(marginTop, value);
}
void TPRPage::SetMarginLeft(int value) {
    SetMargin(marginLeft, value);
}
void TPRPage::SetMarginRight(int value) {
    SetMargin(marginRight, value);
}
void TPRPage::SetMarginBottom(int value) {
    SetMargin(marginBottom, value);
}

void TPRPage::Print(TPRCanvas& canvas) {
    TPdfCanvas& pdfCanvas = canvas.PdfCanvas();
    pdfCanvas.SetPageHeight(Height());
    pdfCanvas.SetPageWidth(Width());
    // The handler runs after the page size is set and before the panels, which therefore paint
    // over what it draws.
    if (OnPrintPage) OnPrintPage(*this, canvas);
    for (TPRControl* child : Children())
        if (auto* panel = dynamic_cast<TPRPanel*>(child)) panel->Print(canvas, panel->BoundsRect());
}

} // namespace pdf
