#pragma once
// Labels print one line of text in their rectangle, texts a block of lines.
#include "pdf/report_item.h"

#include <string>
#include <vector>

namespace pdf {

class TPdfCanvas;

enum class TPRFontName { fnFixedWidth, fnArial, fnTimesRoman };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// The registered standard-font name for a family and style ("Arial-Bold", "Times-Italic", ...).
std::string PdfFontName(TPRFontName family, bool bold, bool italic);

class TPRCustomLabel : public TPRItem {
public:
    using TPRItem::TPRItem;

    TPRFontName FontName() const { return fontName; }
    void SetFontName(TPRFontName value) { fontName = value; }
    float FontSize() const { return fontSize; }
    void SetFontSize(float value); // taken only when it differs and is greater than 0
    bool FontBold() const { return fontBold; }
    void SetFontBold(bool value) { fontBold = value; }
    bool FontItalic() const { return fontItalic; }
    void SetFontItalic(bool value) { fontItalic = value; }
    TColor FontColor() const { return fontColor; }
    // Above 0x0FFFFFFF: EPdfInvalidValue "the color you selected is not allowed.", colour kept.
    void SetFontColor(TColor value);
    float CharSpace() const { return charSpace; }
    void SetCharSpace(float value) { charSpace = value; }
    float WordSpace() const { return wordSpace; }
    void SetWordSpace(float value); // taken only when it differs and is at least 0

    std::string PdfFontName() const { return pdf::PdfFontName(fontName, fontBold, fontItalic); }

private:
    TPRFontName fontName = TPRFontName::fnArial;
    float fontSize = 12;
    bool fontBold = false;
    bool fontItalic = false;
    TColor fontColor = clBlack;
    float charSpace = 0;
    float wordSpace = 0;
};

class TPRLabel : public TPRCustomLabel {
public:
    using TPRCustomLabel::TPRCustomLabel;
    std::string ClassName() const override { return "TPRLabel"; }

    const std::string& Caption() const { return caption; }
    void SetCaption(const std::string& value) { caption = value; }
    TAlignment Alignment() const { return alignment; }
    void SetAlignment(TAlignment value) { alignment = value; }
    bool Clipping() const { return clipping; }
    void SetClipping(bool value) { clipping = value; }
    // Spreads the characters over the label width.
    bool AlignJustified() const { return alignJustified; }
    void SetAlignJustified(bool value) { alignJustified = value; }

    // The caption's width in points with the label's font and spacing, measured on the page's
    // measure-only document. Throws when the label sits on no page.
    float GetTextWidth() const;
    // How many characters of `text` fit the label's width with its font, measured as GetTextWidth.
    int FittingChars(const std::string& text) const;

    void Print(TPRCanvas& canvas, const TRect& rect) override;

private:
    void ApplyTextState(TPdfCanvas& canvas) const;
    void ApplyTextState(TPdfCanvas& canvas, const std::string& text) const;

    std::string caption;
    TAlignment alignment = TAlignment::taLeftJustify;
    bool clipping = false;
    bool alignJustified = false;
};

class TPRText : public TPRCustomLabel {
public:
    using TPRCustomLabel::TPRCustomLabel;
    std::string ClassName() const override { return "TPRText"; }

    const std::vector<std::string>& Lines() const { return lines; }
    std::vector<std::string>& Lines() { return lines; }
    // Replaces Lines by the text split at its line breaks (CR LF, LF or CR).
    void SetText(const std::string& text);
    // Lines each followed by CR LF, trimmed of leading and trailing spaces and control characters.
    std::string GetText() const;

    float Leading() const { return leading; }
    void SetLeading(float value); // taken only when it differs and is at least 0
    bool WordWrap() const { return wordWrap; }
    void SetWordWrap(bool value) { wordWrap = value; }

    // How many characters of `text` (set as by SetText) the text's box shows, lines wrapped and
    // cut as Print does; measured on the page's measure-only document.
    int ShownChars(const std::string& text) const;

    void Print(TPRCanvas& canvas, const TRect& rect) override;

private:
    void ApplyTextState(TPdfCanvas& canvas) const;

    std::vector<std::string> lines;
    float leading = 14;
    bool wordWrap = false;
};

} // namespace pdf
