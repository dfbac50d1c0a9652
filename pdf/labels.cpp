/*
 * Gives labels and text boxes their font, colour and spacing on a PDF canvas, prints them there,
 * and measures how much text they hold. Printing goes to the canvas passed in, measuring to the
 * canvas of the page's MeasureDoc. Both set the text state through the same ApplyTextState first,
 * so that measured and printed text agree and nothing depends on what an earlier item left on the
 * canvas. Measuring needs a page and throws without one.
 */
#include "pdf/labels.h"

#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/objects.h"
#include "pdf/report.h"
#include "pdf/report_page.h"
#include "platform/line_list.h"

namespace pdf {

std::string PdfFontName(TPRFontName family, bool bold, bool italic) {
    // Rows follow the order of TPRFontName and columns count 1 for bold plus 2 for italic, so bold
    // italic Arial is names[1][3]. A change to the enum's order must be made here too.
    static const char* const names[3][4] = {
        {"FixedWidth", "FixedWidth-Bold", "FixedWidth-Italic", "FixedWidth-BoldItalic"},
        {"Arial", "Arial-Bold", "Arial-Italic", "Arial-BoldItalic"},
        {"Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
    };
    return names[static_cast<int>(family)][(bold ? 1 : 0) + (italic ? 2 : 0)];
}

void TPRCustomLabel::SetFontSize(float value) {
    if (value != fontSize && value > 0) fontSize = value;
}

void TPRCustomLabel::SetFontColor(TColor value) {
    if (value > 0x0FFFFFFF) throw EPdfInvalidValue("the color you selected is not allowed.");
    fontColor = value;
}

void TPRCustomLabel::SetWordSpace(float value) {
    if (value != wordSpace && value >= 0) wordSpace = value;
}

void TPRLabel::ApplyTextState(TPdfCanvas& canvas) const {
    ApplyTextState(canvas, caption);
}

// Takes the text apart from the caption because justified spacing depends on the very string
// shown, and FittingChars measures strings other than the caption.
void TPRLabel::ApplyTextState(TPdfCanvas& canvas, const std::string& text) const {
    canvas.SetFont(PdfFontName(), FontSize());
    canvas.SetFillColor(FontColor());
    canvas.SetWordSpace(WordSpace());
    if (alignJustified) {
        // Cleared before measuring, or spacing left by an earlier item would count into the width.
        canvas.SetCharSpace(0);
        const float w = canvas.TextWidth(text);
        const int n = CharCount(text);
        // n characters have n - 1 gaps: 10 characters 82 wide in a label of 100 get 18 / 9 = 2
        // each. Fewer than two characters have no gap to divide by, and text wider than the label
        // gives a negative result, which leaves the spacing at 0.
        const float s = n >= 2 ? (static_cast<float>(Width()) - w) / static_cast<float>(n - 1) : 0;
        if (s > 0) canvas.SetCharSpace(s);
    } else {
        canvas.SetCharSpace(CharSpace());
    }
}

float TPRLabel::GetTextWidth() const {
    TPRPage* page = Page();
    if (!page) throw Exception(Name() + " sits on no TPRPage");
    TPdfCanvas& canvas = page->MeasureDoc().GetCanvas();
    ApplyTextState(canvas);
    return canvas.TextWidth(caption);
}

int TPRLabel::FittingChars(const std::string& text) const {
    TPRPage* page = Page();
    if (!page) throw Exception(Name() + " sits on no TPRPage");
    TPdfCanvas& canvas = page->MeasureDoc().GetCanvas();
    ApplyTextState(canvas, text);
    return canvas.FitCharCount(text, static_cast<float>(Width()));
}

void TPRLabel::Print(TPRCanvas& canvas, const TRect& rect) {
    if (caption.empty()) return;
    ApplyTextState(canvas.PdfCanvas());
    canvas.TextRect(rect, caption, static_cast<int>(alignment), clipping);
}

void TPRText::SetText(const std::string& text) {
    lines = platform::LineList::FromText(text).Lines();
}

std::string TPRText::GetText() const {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    // Drops the last line's break, but also blank lines and spaces at the very start: the lines
    // "", " a" and "b" give "a", a break and "b".
    return platform::TrimmedCopy(text);
}

void TPRText::SetLeading(float value) {
    if (value != leading && value >= 0) leading = value;
}

void TPRText::ApplyTextState(TPdfCanvas& canvas) const {
    canvas.SetFont(PdfFontName(), FontSize());
    canvas.SetFillColor(FontColor());
    canvas.SetCharSpace(CharSpace());
    canvas.SetWordSpace(WordSpace());
    canvas.SetLeading(leading);
}

int TPRText::ShownChars(const std::string& text) const {
    TPRPage* page = Page();
    if (!page) throw Exception(Name() + " sits on no TPRPage");
    TPdfCanvas& canvas = page->MeasureDoc().GetCanvas();
    ApplyTextState(canvas);
    // A throwaway text puts the string through the same splitting and trimming as printed text,
    // leaving this object's own lines alone.
    TPRText probe(Name());
    probe.SetText(text);
    // Any page height: only the box's own height decides where the text stops.
    const float bottom = 10000.0F;
    const auto wrapped = canvas.WrapText(
        PdfRectangle(0, bottom + static_cast<float>(Height()), static_cast<float>(Width()), bottom),
        probe.GetText(), wordWrap);
    int shown = 0;
    for (const std::string& line : wrapped.Lines)
        shown += CharCount(line);
    return shown;
}

void TPRText::Print(TPRCanvas& canvas, const TRect& rect) {
    TPdfCanvas& pdfCanvas = canvas.PdfCanvas();
    ApplyTextState(pdfCanvas);
    // Item rectangles count down from the page's top, PDF coordinates up from its bottom: on a
    // page 842 high, a Top of 100 becomes 742.
    const float h = static_cast<float>(PageHeight());
    const PdfRectangle box(static_cast<float>(rect.Left), h - static_cast<float>(rect.Top),
                           static_cast<float>(rect.Right), h - static_cast<float>(rect.Bottom));
    // One line without a break, as heads and footers are: shown as its wrapping shows it (cut to
    // the box's width), without joining the lines and splitting them again, which cost a list
    // page's dozen heads and footers more than its hundreds of cells.
    if (lines.size() == 1 && !wordWrap) {
        // Trimmed as GetText would, so both ways of printing show the same characters.
        const std::string_view line = platform::Trim(lines.front());
        // A caller can put a string with a break inside it into Lines() directly; that one needs
        // the wrapping below.
        if (line.find_first_of("\r\n") == std::string_view::npos) {
            pdfCanvas.BeginText();
            pdfCanvas.MoveTextPos(box.Left,
                                  static_cast<float>(box.Top - 0.85 * pdfCanvas.Attribute().FontSize()));
            const auto shown = static_cast<std::size_t>(pdfCanvas.FitCharCount(line, box.Right - box.Left));
            if (shown > 0) pdfCanvas.ShowText(line.substr(0, shown));
            pdfCanvas.EndText();
            return;
        }
    }
    pdfCanvas.WrappedTextInRect(box, GetText(), wordWrap);
}

} // namespace pdf
