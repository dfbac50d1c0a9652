#pragma once
// One page template: its size in template pixels (one pixel becomes one point), its margins,
// the panels on it, and a measure-only document for text widths at design time.
#include "pdf/report_item.h"

#include <functional>
#include <memory>

namespace pdf {

class TPdfDoc;
class TPRPage;
using TPRPrintPageEvent = std::function<void(TPRPage& sender, TPRCanvas& canvas)>;

class TPRPage : public TPRControl {
public:
    explicit TPRPage(std::string name);
    ~TPRPage() override;
    std::string ClassName() const override { return "TPRPage"; }
    bool IsWindowed() const final { return true; }

    int MarginTop() const { return marginTop; }
    int MarginLeft() const { return marginLeft; }
    int MarginRight() const { return marginRight; }
    int MarginBottom() const { return marginBottom; }
    // Taken only when the value differs, is at least 0 and less than half the page width;
    // otherwise ignored. Aligned children are placed anew; others do not move.
    void SetMarginTop(int value);
    void SetMarginLeft(int value);
    void SetMarginRight(int value);
    void SetMarginBottom(int value);

    TPRPrintPageEvent OnPrintPage;

    // Measures only: its canvas writes nothing.
    TPdfDoc& MeasureDoc() const { return *measureDoc; }

    // Prints onto the canvas's current page: sets the page size, calls OnPrintPage, then
    // prints every child panel in child order in its bounds rectangle.
    void Print(TPRCanvas& canvas);

protected:
    void CheckParent(const TPRControl& target) const override;
    TRect ClientRect() const override;

private:
    void SetMargin(int& margin, int value);

    int marginTop = 32;
    int marginLeft = 32;
    int marginRight = 32;
    int marginBottom = 32;
    std::unique_ptr<TPdfDoc> measureDoc;
};

} // namespace pdf
