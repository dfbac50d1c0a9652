#pragma once
// Panels group the items of a page template. Printing a panel prints its children in child
// order, each in its own rectangle shifted into page pixels, whatever the nesting depth.
#include "pdf/report_item.h"

#include <functional>
#include <memory>

namespace pdf {

class TPRPanel;
using TPRPrintPanelEvent = std::function<void(TPRPanel& sender, TPRCanvas& canvas, const TRect& rect)>;
using TPRPrintChildPanelEvent =
    std::function<void(TPRPanel& sender, TPRCanvas& canvas, int col, int row, const TRect& rect)>;

class TPRPanel : public TPRControl {
public:
    explicit TPRPanel(std::string name) : TPRControl(std::move(name), 185, 100) {}
    std::string ClassName() const override { return "TPRPanel"; }
    bool IsWindowed() const final { return true; }

    // Every child panel gets Print; an item only while it is Printable.
    virtual void Print(TPRCanvas& canvas, const TRect& rect);
    void PrintOnPanel(TPRCanvas& canvas, const TRect& rect) final { Print(canvas, rect); }

protected:
    // A panel sits on a panel or a page.
    void CheckParent(const TPRControl& target) const override;
};

class TPRLayoutPanel : public TPRPanel {
public:
    using TPRPanel::TPRPanel;
    std::string ClassName() const override { return "TPRLayoutPanel"; }
    void Print(TPRCanvas& canvas, const TRect& rect) override;

    TPRPrintPanelEvent BeforePrint;
    TPRPrintPanelEvent AfterPrint;
};

// Holds what a grid panel prints in each of its cells; made by the grid panel only.
class TPRChildPanel : public TPRPanel {
public:
    using TPRPanel::TPRPanel;
    std::string ClassName() const override { return "TPRChildPanel"; }

protected:
    void CheckParent(const TPRControl& target) const override;
};

enum class TPrintDirection { pdHorz, pdVert };

// Prints the content of its one child panel once in every cell. Children put on the grid go
// to that child panel; the per-cell events are where a caller changes it from cell to cell.
class TPRGridPanel : public TPRPanel {
public:
    explicit TPRGridPanel(std::string name);
    std::string ClassName() const override { return "TPRGridPanel"; }
    void Print(TPRCanvas& canvas, const TRect& rect) override;

    int ColCount() const { return colCount; }
    int RowCount() const { return rowCount; }
    // Throws "invalid colcount" / "invalid rowcount" for a count of 0 or less, or one that
    // would make a cell narrower (shorter) than 10 pixels.
    void SetColCount(int value);
    void SetRowCount(int value);
    TPrintDirection PrintDirection() const { return printDirection; }
    void SetPrintDirection(TPrintDirection value) { printDirection = value; }
    TPRChildPanel& ChildPanel() const { return *childPanel; }

    TPRPrintPanelEvent BeforePrint;
    TPRPrintPanelEvent AfterPrint;
    TPRPrintChildPanelEvent BeforePrintChild;
    TPRPrintChildPanelEvent AfterPrintChild;

protected:
    TPRControl& InsertTarget() override {
        if (childPanel) return *childPanel;
        return *this;
    }
    // The child panel fills the client area, one cell large.
    void Realign() override;

private:
    void PrintCell(TPRCanvas& canvas, const TRect& rect, int col, int row);

    int colCount = 1;
    int rowCount = 1;
    TPrintDirection printDirection = TPrintDirection::pdHorz;
    TPRChildPanel* childPanel = nullptr; // owned as a child
};

} // namespace pdf
