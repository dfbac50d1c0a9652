/*
 * Prints nested panels by handing each child its rectangle in page coordinates, so position is
 * passed down rather than stored. A grid redirects its content to one child panel, sized as a
 * single cell, and prints that panel again for every row and column. Event handlers run around a
 * panel or a cell, and since the same child panel serves all cells, a change made to it in one
 * cell stays for the next unless it is set again.
 */
#include "pdf/panels.h"

#include "pdf/pdf_errors.h"
#include "pdf/report_page.h"

namespace pdf {

void TPRPanel::CheckParent(const TPRControl& target) const {
    if (!dynamic_cast<const TPRPanel*>(&target) && !dynamic_cast<const TPRPage*>(&target))
        throw Exception("TPRPage can not set on " + target.ClassName());
}

// Bounds are relative to the panel: a child at (5, 5) in a panel printed at (10, 20) lands at (15,
// 25).
void TPRPanel::Print(TPRCanvas& canvas, const TRect& rect) {
    ForEachChild([&](TPRControl& child) {
        child.PrintOnPanel(canvas, child.BoundsRect().Offset(rect.Left, rect.Top));
    });
}

void TPRLayoutPanel::Print(TPRCanvas& canvas, const TRect& rect) {
    if (BeforePrint) BeforePrint(*this, canvas, rect);
    TPRPanel::Print(canvas, rect);
    if (AfterPrint) AfterPrint(*this, canvas, rect);
}

void TPRChildPanel::CheckParent(const TPRControl& target) const {
    if (!dynamic_cast<const TPRGridPanel*>(&target))
        throw Exception("TPRChildPanel can not set on " + target.ClassName());
}

TPRGridPanel::TPRGridPanel(std::string name) : TPRPanel(std::move(name)) {
    // While childPanel is unset, InsertTarget is the grid itself.
    childPanel = &Insert(std::make_unique<TPRChildPanel>(Name() + "Child"));
    // A Realign that ran before childPanel was set returned early, so the cell size is set here.
    Realign();
}

void TPRGridPanel::SetColCount(int value) {
    if (value == colCount) return;
    // The zero test comes first and guards the division. A width of 185 allows 18 columns (185 /
    // 18 = 10) but not 19 (9).
    if (value <= 0 || Width() / value < 10) throw Exception("invalid colcount");
    colCount = value;
    Realign();
}

void TPRGridPanel::SetRowCount(int value) {
    if (value == rowCount) return;
    if (value <= 0 || Height() / value < 10) throw Exception("invalid rowcount");
    rowCount = value;
    Realign();
}

void TPRGridPanel::Realign() {
    TPRPanel::Realign();
    if (!childPanel) return;
    // The child panel fills the client area, one cell of it when there are several.
    const TRect client = ClientRect();
    const int cellWidth = colCount > 1 ? client.Width() / colCount : client.Width();
    const int cellHeight = rowCount > 1 ? client.Height() / rowCount : client.Height();
    childPanel->SetBounds(client.Left, client.Top, cellWidth, cellHeight);
}

void TPRGridPanel::PrintCell(TPRCanvas& canvas, const TRect& rect, int col, int row) {
    TRect cell = rect;
    cell.Right = cell.Left + childPanel->Width();
    cell.Bottom = cell.Top + childPanel->Height();
    // Multiplying before dividing keeps rounding from adding up: at width 185 with 3 columns the
    // cells start at 0, 61 and 123, where steps of 61 would put the last at 122.
    cell = cell.Offset(col * Width() / colCount, row * Height() / rowCount);
    if (BeforePrintChild) BeforePrintChild(*this, canvas, col, row, cell);
    childPanel->Print(canvas, cell);
    if (AfterPrintChild) AfterPrintChild(*this, canvas, col, row, cell);
}

void TPRGridPanel::Print(TPRCanvas& canvas, const TRect& rect) {
    if (BeforePrint) BeforePrint(*this, canvas, rect);
    if (printDirection == TPrintDirection::pdHorz) {
        for (int row = 0; row < rowCount; ++row)
            for (int col = 0; col < colCount; ++col)
                PrintCell(canvas, rect, col, row);
    } else {
        for (int col = 0; col < colCount; ++col)
            for (int row = 0; row < rowCount; ++row)
                PrintCell(canvas, rect, col, row);
    }
    if (AfterPrint) AfterPrint(*this, canvas, rect);
}

} // namespace pdf
