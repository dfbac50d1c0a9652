#pragma once
// Rectangles and ellipses: frames, table grids and lines. The path runs through the outermost
// pixel rows and columns of the control. No graphics state is saved around a shape: every shape
// sets its dash pattern, and its stroke colour and width whenever it has an outline.
#include "pdf/report_item.h"

namespace pdf {

class TPdfCanvas;

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Writes the dash pattern of the pen style ([] 0 d for solid lines); nothing for psClear.
void ApplyDash(TPdfCanvas& canvas, TPenStyle style);

class TPRShape : public TPRItem {
public:
    using TPRItem::TPRItem;

    float LineWidth() const { return lineWidth; }
    void SetLineWidth(float value); // taken only when it differs and is at least 0
    TColor LineColor() const { return lineColor; }
    void SetLineColor(TColor value) { lineColor = value; }
    TPenStyle LineStyle() const { return lineStyle; }
    void SetLineStyle(TPenStyle value) { lineStyle = value; }
    TColor FillColor() const { return fillColor; }
    void SetFillColor(TColor value) { fillColor = value; }

protected:
    struct PathBox {
        float Left, Top, Right, Bottom;
    };
    bool HasOutline() const { return lineColor != clNone && lineStyle != TPenStyle::psClear; }
    bool HasFill() const { return fillColor != clNone && Width() > 1 && Height() > 1; }
    // True when the shape writes nothing at all: a single pixel, or neither outline nor fill.
    bool Skipped() const;
    PathBox Box(const TRect& rect) const;
    // Dash, fill and stroke colours and the line width, in that order.
    void ApplyPaintState(TPdfCanvas& canvas) const;
    // The painting operator for the path just built.
    void PaintPath(TPdfCanvas& canvas) const;

private:
    float lineWidth = 0;
    TColor lineColor = clBlack;
    TPenStyle lineStyle = TPenStyle::psSolid;
    TColor fillColor = clNone;
};

class TPRRect : public TPRShape {
public:
    using TPRShape::TPRShape;
    std::string ClassName() const override { return "TPRRect"; }
    void Print(TPRCanvas& canvas, const TRect& rect) override;
};

class TPREllipse : public TPRShape {
public:
    using TPRShape::TPRShape;
    std::string ClassName() const override { return "TPREllipse"; }
    void Print(TPRCanvas& canvas, const TRect& rect) override;
};

} // namespace pdf
