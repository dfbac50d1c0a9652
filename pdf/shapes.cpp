/*
 * Draws rectangles and ellipses, and the straight lines that a rectangle one pixel thick becomes.
 * Both Print methods leave early when Skipped says so, turn the item's rectangle into page
 * coordinates with Box, trace a path and let PaintPath choose how it is painted. Dash, colours and
 * line width stay in force on the canvas from one shape to the next.
 */
#include "pdf/shapes.h"

#include "pdf/canvas.h"
#include "pdf/report.h"

namespace pdf {

void ApplyDash(TPdfCanvas& canvas, TPenStyle style) {
    switch (style) {
    case TPenStyle::psSolid:
    case TPenStyle::psInsideFrame:
        // An empty pattern means an unbroken line; without it, the dashes of an earlier shape
        // would carry on.
        canvas.SetDashPattern({}, 0);
        break;
    case TPenStyle::psDash:
        canvas.SetDashPattern({16, 8}, 0);
        break;
    case TPenStyle::psDot:
        // A single length serves as both dash and gap, here 3 on and 3 off.
        canvas.SetDashPattern({3}, 0);
        break;
    case TPenStyle::psDashDot:
        canvas.SetDashPattern({8, 7, 2, 7}, 0);
        break;
    case TPenStyle::psDashDotDot:
        canvas.SetDashPattern({8, 4, 2, 4, 2, 4}, 0);
        break;
    case TPenStyle::psClear:
        break;
    }
}

void TPRShape::SetLineWidth(float value) {
    // Zero is accepted; a negative value or NaN leaves the old width.
    if (value != lineWidth && value >= 0) lineWidth = value;
}

bool TPRShape::Skipped() const {
    if (Width() <= 1 && Height() <= 1) return true;
    // Without an outline a shape shows only its fill, and lines have none. Stroking it anyway
    // would draw a frame in the colour and width the previous shape left in force.
    return !HasOutline() && !HasFill();
}

TPRShape::PathBox TPRShape::Box(const TRect& rect) const {
    const float h = static_cast<float>(PageHeight());
    PathBox box;
    box.Left = static_cast<float>(rect.Left);
    box.Top = h - static_cast<float>(rect.Top);
    // Bottom and Right lie just outside the rectangle, so each is pulled in by one. With page
    // height 842, a rectangle 10, 20, 110, 70 gives Top 822, Bottom 773, Left 10 and Right 109.
    box.Bottom = h - static_cast<float>(rect.Bottom) + (Height() > 1 ? 1.0f : 0.0f);
    box.Right = static_cast<float>(rect.Right) - (Width() > 1 ? 1.0f : 0.0f);
    return box;
}

void TPRShape::ApplyPaintState(TPdfCanvas& canvas) const {
    if (HasFill()) canvas.SetFillColor(fillColor);
    if (lineColor != clNone) {
        canvas.SetStrokeColor(lineColor);
        canvas.SetLineWidth(lineWidth);
    }
}

void TPRShape::PaintPath(TPdfCanvas& canvas) const {
    if (Width() > 1 && Height() > 1) {
        if (!HasFill()) {
            canvas.CloseAndStroke();
        } else if (HasOutline()) {
            canvas.CloseFillAndStroke();
        } else {
            canvas.ClosePath();
            canvas.Fill();
        }
    } else {
        canvas.Stroke();
        canvas.EndPath();
    }
}

void TPRRect::Print(TPRCanvas& canvas, const TRect& rect) {
    if (Skipped()) return;
    TPdfCanvas& pdfCanvas = canvas.PdfCanvas();
    const PathBox box = Box(rect);
    ApplyDash(pdfCanvas, LineStyle());
    pdfCanvas.MoveTo(box.Left, box.Top);
    // Width 1 leaves a vertical line and height 1 a horizontal one. Otherwise three sides are
    // traced here, and closing the path in PaintPath adds the left one.
    if (Width() > 1) {
        pdfCanvas.LineTo(box.Right, box.Top);
        if (Height() > 1) pdfCanvas.LineTo(box.Right, box.Bottom);
    }
    if (Height() > 1) pdfCanvas.LineTo(box.Left, box.Bottom);
    ApplyPaintState(pdfCanvas);
    PaintPath(pdfCanvas);
}

void TPREllipse::Print(TPRCanvas& canvas, const TRect& rect) {
    if (Skipped()) return;
    TPdfCanvas& pdfCanvas = canvas.PdfCanvas();
    const PathBox box = Box(rect);
    ApplyDash(pdfCanvas, LineStyle());
    // Page coordinates grow upwards, so the height passed is negative and the ellipse extends down
    // from Top: 773 − 822 = −49 for a shape 50 high.
    pdfCanvas.EllipsePath(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
    ApplyPaintState(pdfCanvas);
    PaintPath(pdfCanvas);
}

} // namespace pdf
