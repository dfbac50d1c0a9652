#pragma once
// The content stream of the current page: path, colour and text operators, text placement and
// measuring with the metrics of the current font. Every coordinate is a page coordinate (origin
// bottom left, y upwards, 1/72 inch). Each operator writes one line ending in LF, and only when
// the canvas is not measure-only and has a content stream.
#include "pdf/objects.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pdf {

class TPdfDoc;
class TPdfFont;

// Colours are 0x00BBGGRR; 0 and below (system colours) are black. "r g b" with FormatCoordinate.
std::string ColorToRgb(std::int32_t color);
void AppendColorToRgb(std::string& out, std::int32_t color);

// Content drawn apart from any page and put onto one later (TPdfCanvas::AppendContent): its
// operators, and the resource names of the fonts and images they use, each once, in the order
// of first use.
struct PdfContent {
    std::string Operators;
    std::vector<std::string> Fonts;
    std::vector<std::string> Images;
};

// A font and size chosen once for many texts of moved content (TPdfCanvas::ChooseFont): what
// SelectFont would look up and spell out for each of them.
struct PdfFontChoice {
    TPdfFont* Font = nullptr;
    float Size = 0;
    std::string ResourceName; // "F0"
    std::string Opening;      // "BT\n/F0 12 Tf\n"
};

// An image of the document chosen once for many placements (TPdfCanvas::ChooseImage).
struct PdfImageChoice {
    TPdfXObject* Image = nullptr;
    std::string Name;  // as registered, for the resources
    std::string Shown; // "/Name Do\nQ\n": the image's own name, then the restore
};

// The text state. Setters refuse values outside their ranges with EPdfInvalidValue; they write
// nothing.
class TPdfCanvasAttribute {
public:
    float WordSpace() const { return wordSpace; }
    float CharSpace() const { return charSpace; }
    float FontSize() const { return fontSize; }
    TPdfFont* Font() const { return font; }
    float Leading() const { return leading; }
    std::uint16_t HorizontalScaling() const { return horizontalScaling; }

    void SetWordSpace(float value); // at least 0
    void SetCharSpace(float value); // -30 to 300
    void SetFontSize(float value);  // 0 to 300
    void SetFont(TPdfFont* value) { font = value; }
    void SetLeading(float value);                   // 0 to 300
    void SetHorizontalScaling(std::uint16_t value); // 10 to 300 percent

    // The advance of the text in page units, and how many leading characters fit a width.
    float TextWidth(std::string_view text) const;
    std::int32_t FitCharCount(std::string_view text, float width) const;

private:
    float wordSpace = 0;
    float charSpace = 0;
    float fontSize = 0;
    TPdfFont* font = nullptr;
    float leading = 0;
    std::uint16_t horizontalScaling = 100;
};

class TPdfCanvas {
public:
    explicit TPdfCanvas(TPdfDoc* doc);
    // A canvas that writes into `content` instead of a page: what it uses of the document's
    // fonts and images is noted there rather than put into a page's resources. It has no page.
    TPdfCanvas(TPdfDoc* doc, PdfContent& content);

    TPdfDictionary& GetPage() const; // EPdfInvalidOperation "GetPage --the Page is nil"
    TPdfDoc& GetDoc() const;         // EPdfInvalidOperation "ERROR: GetDoc documant is nil."
    TPdfStream* ContentStream() const { return contentStream; }
    bool HasPage() const { return page != nullptr; }
    TPdfCanvasAttribute& Attribute() { return attribute; }
    const TPdfCanvasAttribute& Attribute() const { return attribute; }
    bool IsMeasureOnly() const { return isMeasureOnly; }
    void SetIsMeasureOnly(bool value) { isMeasureOnly = value; }

    std::int32_t PageHeight() const;
    void SetPageWidth(std::int32_t value);
    void SetPageHeight(std::int32_t value);
    // Called by the document: records the text state on the page left, takes the new page
    // (nullptr detaches) and restores or resets the text state.
    void SetPage(TPdfDictionary* page);
    void SetFont(const std::string& name, float size);
    // As SetFont, but the operator is written even when font and size are those in use: for
    // content that is moved elsewhere and cannot rely on the state before it.
    void SelectFont(const std::string& name, float size);
    // The font and size SelectFont(name, size) selects, for ShowTextAt; the same refusals.
    PdfFontChoice ChooseFont(const std::string& name, float size);
    // BeginText, SelectFont, MoveTextPos(x, y), ShowText, EndText in one: the operators those
    // write, for the many single texts of moved content.
    void ShowTextAt(const PdfFontChoice& font, float x, float y, std::string_view text);

    float TextWidth(std::string_view text) const { return attribute.TextWidth(text); }
    std::int32_t FitCharCount(std::string_view text, float width) const {
        return attribute.FitCharCount(text, width);
    }

    void SaveState();
    void RestoreState();
    void ConcatMatrix(float a, float b, float c, float d, float e, float f);
    void SetDashPattern(std::span<const std::uint8_t> dashes, std::uint8_t phase);
    void SetDashPattern(std::initializer_list<std::uint8_t> dashes, std::uint8_t phase) {
        SetDashPattern(std::span<const std::uint8_t>(dashes.begin(), dashes.size()), phase);
    }
    // "[3 3] 0 d": the entries separated by one space. SetDashPattern writes the report
    // shapes' own spelling, a space after every entry ("[3 3 ] 0 d").
    void SetDashArray(std::span<const std::uint8_t> dashes, std::uint8_t phase);
    void SetDashArray(std::initializer_list<std::uint8_t> dashes, std::uint8_t phase) {
        SetDashArray(std::span<const std::uint8_t>(dashes.begin(), dashes.size()), phase);
    }
    void SetLineWidth(float width);
    void SetLineCap(int cap);   // 0 butt, 1 round, 2 projecting square
    void SetLineJoin(int join); // 0 miter, 1 round, 2 bevel
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3);
    void AppendRect(float x, float y, float width, float height);
    void ClosePath();
    void EndPath();
    void Stroke();
    void CloseAndStroke();
    void Fill();
    void CloseFillAndStroke();
    void ClipPath();
    void SetCharSpace(float value);
    void SetWordSpace(float value);
    void SetLeading(float value);
    void SetFontAndSize(std::string_view resourceName, float size); // name with its slash
    void BeginText();
    void EndText();
    void MoveTextPos(float x, float y);
    void NextLine();
    void ShowText(std::string_view text);
    void PaintXObject(std::string_view name); // without slash
    void SetFillColor(std::int32_t color);
    void SetStrokeColor(std::int32_t color);

    // alignment: 0 left, 1 right, 2 centre. Baseline 0.85 x font size below Top.
    void TextInRect(const PdfRectangle& rect, std::string_view text, int alignment, bool clip);
    // Lines break after CR LF and, with wordWrap, before a word that would pass Right; each line
    // is cut to the width; stops at the first line whose top lies less than the font size above
    // Bottom. The caller sets the leading first.
    void WrappedTextInRect(PdfRectangle rect, std::string_view text, bool wordWrap);
    // What WrappedTextInRect shows, without showing it: the lines as cut to the width, and whether
    // the text went on below the last of them.
    struct WrappedText {
        std::vector<std::string> Lines;
        bool Cut = false;
    };
    WrappedText WrapText(PdfRectangle rect, std::string_view text, bool wordWrap) const;
    void ShowTextFitted(std::string_view text, float width);
    // The ellipse inscribed in the box with lower left corner (x, y); neither closed nor painted.
    void EllipsePath(float x, float y, float width, float height);
    void DrawXObject(float x, float y, float width, float height, const std::string& name);
    // The image DrawXObject(..., name) draws, looked up once; the same refusal.
    PdfImageChoice ChooseImage(const std::string& name) const;
    void DrawXObject(float x, float y, float width, float height, const PdfImageChoice& image);
    void DrawXObjectEx(float x, float y, float width, float height, float clipX, float clipY, float clipWidth,
                       float clipHeight, const std::string& name);

    // Puts content drawn apart onto the page: its operators after the page's own, its fonts and
    // images into the page's resources.
    void AppendContent(const PdfContent& content);
    // Compresses the page's content stream (CompressPageContent at its usual level); nothing
    // more can be added to it then.
    void CompressContent();

private:
    bool Writes() const { return (contentStream != nullptr || content != nullptr) && !isMeasureOnly; }
    std::string& Out() { return content != nullptr ? content->Operators : contentStream->Data(); }
    void WriteDash(std::span<const std::uint8_t> dashes, std::uint8_t phase, bool spaceAfterEach);
    void WriteInteger(int value, std::string_view op);
    void WriteColor(std::int32_t color, std::string_view op);
    // The page's resources, or the names the content notes.
    void UseFont(TPdfFont& font, const std::string& resourceName);
    void UseXObject(TPdfXObject& xObject, const std::string& name);
    void WriteNumbers(std::initializer_list<float> numbers, std::string_view op);
    // `opening`, "x y Td", the shown bytes as a string and "Tj", "ET".
    void WriteTextAt(std::string_view opening, float x, float y, std::string_view shown);
    void WriteOp(std::string_view op);
    void PaintImage(float x, float y, float width, float height, const std::string& name, const float* clip,
                    const char* notFoundMessage);

    TPdfDoc* doc;
    TPdfDictionary* page = nullptr;
    TPdfStream* contentStream = nullptr;
    PdfContent* content = nullptr;
    TPdfCanvasAttribute attribute;
    bool isMeasureOnly = false;
    // A page sets a few colours, each many times (and the bus pictures take turns with two):
    // the operands of the last two are kept, `colorsKept` of them so far.
    struct ColorText {
        std::int32_t Color = 0;
        std::string Text;
    };
    std::array<ColorText, 2> colorTexts;
    std::size_t colorsKept = 0;
    std::size_t colorNext = 0; // the entry a new colour replaces
};

// From position, up to and including the first space, the first LF after a CR, or the end;
// position moves past it. An empty word at the end.
std::string_view NextWord(std::string_view text, std::size_t& position);

} // namespace pdf
