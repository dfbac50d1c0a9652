/*
 * Turns drawing calls into PDF content operators. The text state is kept in the attribute as well
 * as written out, because measuring, wrapping and the skipping of unchanged settings read it
 * there. Fonts and images go into the page's resources when they are used or, on a canvas built
 * over a PdfContent, are noted by name until AppendContent puts them and the operators on a page.
 * SetPage has to come before whatever needs a page; it also saves the text state of the page it
 * leaves and takes up that of the page it enters. Most operator lines are built on the stack, with
 * a slower general way for those that do not fit.
 */
#include "pdf/canvas.h"

#include "pdf/document.h"
#include "pdf/font.h"
#include "pdf/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace pdf {

// --- colours ---

void AppendColorToRgb(std::string& out, std::int32_t color) {
    // Zero and negative values come out as black. Otherwise the lowest byte is red, the next
    // green, the third blue: 0x0000FF is full red, 0xFF8000 is no red, 128/255 green and full
    // blue.
    if (color <= 0) {
        out += "0 0 0";
        return;
    }
    const auto value = static_cast<std::uint32_t>(color);
    AppendCoordinate(out, static_cast<double>(value & 0xFF) / 255);
    out += ' ';
    AppendCoordinate(out, static_cast<double>((value >> 8) & 0xFF) / 255);
    out += ' ';
    AppendCoordinate(out, static_cast<double>((value >> 16) & 0xFF) / 255);
}

std::string ColorToRgb(std::int32_t color) {
    std::string out;
    AppendColorToRgb(out, color);
    return out;
}

// --- text state ---

namespace {
// Written so that not-a-number, which compares false with everything, is outside every range.
bool InRange(float value, float low, float high) {
    return value >= low && value <= high;
}

// The font size setter names another one in its message (see pdf_errors.h).
const char* const InvalidFontSize = "SetCharSpace --invalid font size";
} // namespace

void TPdfCanvasAttribute::SetWordSpace(float value) {
    // With the largest float as the upper limit, this refuses negative values, infinity and
    // not-a-number. As in the other setters, the check comes first, so that a refused value leaves
    // the state as it was.
    if (!InRange(value, 0, std::numeric_limits<float>::max()))
        throw EPdfInvalidValue("SetWordSpace --invalid word space");
    if (value != wordSpace) wordSpace = value;
}

void TPdfCanvasAttribute::SetCharSpace(float value) {
    // Negative values down to -30 are allowed here, which draws the characters closer together.
    if (!InRange(value, -30, 300)) throw EPdfInvalidValue("SetCharSpace --invalid char space");
    if (value != charSpace) charSpace = value;
}

void TPdfCanvasAttribute::SetFontSize(float value) {
    if (!InRange(value, 0, 300)) throw EPdfInvalidValue(InvalidFontSize);
    if (value != fontSize) fontSize = value;
}

void TPdfCanvasAttribute::SetLeading(float value) {
    if (!InRange(value, 0, 300)) throw EPdfInvalidValue("SetLeading --invalid font size");
    if (value != leading) leading = value;
}

void TPdfCanvasAttribute::SetHorizontalScaling(std::uint16_t value) {
    // A percentage: 100 leaves the widths as the font has them.
    if (value < 10 || value > 300) throw EPdfInvalidValue("SetHorizontalScaling --invalid font size");
    if (value != horizontalScaling) horizontalScaling = value;
}

namespace {

// One character's advance in page units. Called for every character a text is measured by, so
// that it is inlined into the sums: codeWidths is the font's CodeWidths(), asked once per text.
inline float CharAdvance(const TPdfCanvasAttribute& state, std::string_view text, std::size_t index,
                         const std::uint16_t* codeWidths) {
    // Widths are in thousandths of the font size. A width of 500 at size 10 gives 5; a scaling of
    // 50 makes it 2.5, and a character space of 1, which is not scaled, brings it to 3.5.
    float w = 0;
    if (TPdfFont* font = state.Font()) {
        // The cast keeps codes above 127 from becoming a negative index. Without a table the font
        // gets the whole text and a position counted from 1, hence the index + 1.
        const std::int32_t units = codeWidths != nullptr
                                       ? codeWidths[static_cast<unsigned char>(text[index])]
                                       : font->CharWidth(text, static_cast<std::int32_t>(index + 1));
        w = static_cast<float>(units) * state.FontSize() / 1000;
    }
    if (state.HorizontalScaling() != 100) w = w * static_cast<float>(state.HorizontalScaling()) / 100;
    // A character without a width gets no character space either, so it adds nothing to a sum.
    if (w > 0)
        w += state.CharSpace();
    else
        w = 0;
    // A space at the very end gets no word space. Code that goes on after such a text has to add
    // it, as WrapText does.
    if (text[index] == ' ' && state.WordSpace() > 0 && index + 1 != text.size()) w += state.WordSpace();
    return w;
}

} // namespace

float TPdfCanvasAttribute::TextWidth(std::string_view text) const {
    const std::uint16_t* codeWidths = font != nullptr ? font->CodeWidths() : nullptr;
    float sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        sum += CharAdvance(*this, text, i, codeWidths);
    // Each character with a width brought its character space along, but the space belongs between
    // characters, so one is taken off: three advances of 5 + 1 sum to 18 and give 17. An empty
    // text gives the negated character space.
    return sum - charSpace;
}

std::int32_t TPdfCanvasAttribute::FitCharCount(std::string_view text, float width) const {
    const std::uint16_t* codeWidths = font != nullptr ? font->CodeWidths() : nullptr;
    float sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        sum += CharAdvance(*this, text, i, codeWidths);
        // The index of the first character beyond the width is also the count of those before it.
        // The sum still holds the character space after the last character, unlike TextWidth: with
        // three advances of 5 + 1 and a width of 17, the sums are 6, 12 and 18, and two characters
        // fit.
        if (sum > width) return static_cast<std::int32_t>(i);
    }
    return static_cast<std::int32_t>(text.size());
}

namespace {

// Operator lines are mostly numbers and short words: they are written on the stack and
// appended at once, as one piece of content.
class StackLine {
public:
    // Put, Number and Text do not check the room left. The caller asks Fits once, with the longest
    // form the whole line can take, before the first byte is written.
    static constexpr std::size_t kRoom = 256;

    // Whether `n` more bytes fit; a number needs kShortCoordinateChars.
    bool Fits(std::size_t n) const { return static_cast<std::size_t>(end - line) + n <= kRoom; }
    void Put(std::string_view text) {
        // Mostly an operator of a few letters: copied without a call.
        if (text.size() <= 8) {
            for (const char c : text)
                *end++ = c;
            return;
        }
        std::memcpy(end, text.data(), text.size());
        end += text.size();
    }
    // The number and a space; false for one of the general form, which writes nothing.
    bool Number(float x) {
        char* numberEnd = ShortCoordinate(end, x);
        if (numberEnd == nullptr) return false;
        end = numberEnd;
        *end++ = ' ';
        return true;
    }
    void Text(std::string_view text) { end = EscapedTextAt(end, text); }
    void AppendTo(std::string& out) const { out.append(line, static_cast<std::size_t>(end - line)); }

private:
    char line[kRoom];
    char* end = line;
};

// The numbers, each followed by a space, then op.
void AppendNumbers(std::string& out, std::initializer_list<float> numbers, std::string_view op) {
    StackLine line;
    // The 1 added for each number is the space after it.
    if (line.Fits(numbers.size() * (kShortCoordinateChars + 1) + op.size())) {
        bool shortForm = true;
        for (const float n : numbers)
            if (!(shortForm = line.Number(n))) break;
        // If a number has no short form, the stack line is dropped and the whole line is written
        // again below. Nothing has reached out by then, so no part appears twice.
        if (shortForm) {
            line.Put(op);
            line.AppendTo(out);
            return;
        }
    }
    const std::size_t lineStart = out.size();
    try {
        for (const float n : numbers) {
            AppendCoordinate(out, n);
            out += ' ';
        }
    } catch (...) {
        out.resize(lineStart); // a refused number leaves no half line behind
        throw;
    }
    out.append(op);
}

} // namespace

// --- page handling ---

TPdfCanvas::TPdfCanvas(TPdfDoc* doc) : doc(doc) {}

TPdfCanvas::TPdfCanvas(TPdfDoc* doc, PdfContent& content) : doc(doc), content(&content) {}

TPdfDictionary& TPdfCanvas::GetPage() const {
    if (page == nullptr) throw EPdfInvalidOperation("GetPage --the Page is nil");
    return *page;
}

TPdfDoc& TPdfCanvas::GetDoc() const {
    if (doc == nullptr) throw EPdfInvalidOperation("ERROR: GetDoc documant is nil.");
    return *doc;
}

namespace {

// A MediaBox holds left, bottom, right and top, so entries 2 and 3 are the width and height of a
// box that starts at 0 0. A missing box or an entry that is no TPdfNumber gives null: PageHeight
// then takes the document's default, while the setters throw.
TPdfNumber* MediaBoxNumber(const TPdfDictionary& page, std::size_t index) {
    TPdfArray* box = page.FindArray("MediaBox");
    return box != nullptr ? dynamic_cast<TPdfNumber*>(box->Items(index)) : nullptr;
}

} // namespace

std::int32_t TPdfCanvas::PageHeight() const {
    const TPdfNumber* height = MediaBoxNumber(GetPage(), 3);
    return height != nullptr ? height->Value() : GetDoc().DefaultPageHeight();
}

void TPdfCanvas::SetPageWidth(std::int32_t value) {
    TPdfNumber* width = MediaBoxNumber(GetPage(), 2);
    if (width == nullptr) throw EPdfInvalidOperation("Can not chenge width of this page..");
    width->SetValue(value);
}

void TPdfCanvas::SetPageHeight(std::int32_t value) {
    TPdfNumber* height = MediaBoxNumber(GetPage(), 3);
    if (height == nullptr) throw EPdfInvalidOperation("Can not chenge width of this page..");
    height->SetValue(value);
}

// Records the text state in the page being left, then takes up the one recorded in the new page,
// or the defaults for a page without a record. A recorded state goes straight into the attribute
// and writes no operators, since the page's content set it when it was first drawn.
void TPdfCanvas::SetPage(TPdfDictionary* newPage) {
    if (page != nullptr && newPage != nullptr) {
        // Recorded so that returning to the page restores its state.
        page->PutInternal("_Font",
                          std::make_unique<TPdfName>(attribute.Font() ? attribute.Font()->Name() : ""));
        page->PutInternal("_Font_Size", std::make_unique<TPdfReal>(attribute.FontSize()));
        page->PutInternal("_Word_Space", std::make_unique<TPdfReal>(attribute.WordSpace()));
        page->PutInternal("_Char_Space", std::make_unique<TPdfReal>(attribute.CharSpace()));
        page->PutInternal("_Leading", std::make_unique<TPdfReal>(attribute.Leading()));
        page->PutInternal("_HScalling", std::make_unique<TPdfNumber>(attribute.HorizontalScaling()));
    }
    // A finished page's content will not grow again: give back the spare capacity.
    if (contentStream != nullptr && newPage != nullptr) contentStream->Data().shrink_to_fit();

    page = newPage;
    contentStream = page != nullptr ? page->FindStream("Contents") : nullptr;
    if (page == nullptr) {
        attribute.SetFont(nullptr); // the fonts go with the document
        return;
    }
    // An empty name was recorded if the page was left without a font. Such a page is treated like
    // one without a record and gets the defaults.
    if (const TPdfName* recorded = page->FindName("_Font");
        recorded != nullptr && !recorded->Value().empty()) {
        attribute.SetFont(&GetDoc().GetFont(recorded->Value()));
        const auto real = [&](const char* key) {
            const TPdfReal* value = page->FindReal(key);
            return value != nullptr ? static_cast<float>(value->Value()) : 0.0f;
        };
        attribute.SetFontSize(real("_Font_Size"));
        attribute.SetWordSpace(real("_Word_Space"));
        attribute.SetCharSpace(real("_Char_Space"));
        const TPdfNumber* scaling = page->FindNumber("_HScalling");
        attribute.SetHorizontalScaling(
            static_cast<std::uint16_t>(scaling != nullptr ? scaling->Value() : 100));
        attribute.SetLeading(real("_Leading"));
        return;
    }
    // Clearing the font first keeps SetFont from returning early. If the page before ended on
    // Arial 10, the new page would otherwise get neither the font resource nor the Tf operator.
    attribute.SetFont(nullptr);
    SetFont("Arial", 10);
    attribute.SetCharSpace(0);
    attribute.SetWordSpace(0);
    attribute.SetHorizontalScaling(100);
    attribute.SetLeading(0);
}

namespace {

// The name a font's resource is known by in the page's content; empty for a font without one.
const std::string& FontResourceName(const TPdfFont& font) {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string noName;
    const TPdfName* key = font.Data()->FindName("Name");
    return key != nullptr ? key->Value() : noName;
}

// "/F1 10 Tf", the font's selection.
void AppendFontOperator(std::string& out, const std::string& resourceName, float size) {
    out += '/';
    out.append(resourceName);
    out += ' ';
    AppendCoordinate(out, size);
    out += " Tf\n";
}

} // namespace

void TPdfCanvas::SetFont(const std::string& name, float size) {
    TPdfFont& font = GetDoc().GetFont(name);
    // The font objects are compared, not the names, so two names that GetFont resolves to one font
    // count as no change. Nothing is written then, and the resources stay as they are.
    if (&font == attribute.Font() && size == attribute.FontSize()) return;
    const std::string& resourceName = FontResourceName(font);
    UseFont(font, resourceName);
    if (!InRange(size, 0, 300)) { // refused after the font was selected, before anything is written
        attribute.SetFont(&font);
        throw EPdfInvalidValue(InvalidFontSize);
    }
    if (contentStream != nullptr && Writes()) AppendFontOperator(Out(), resourceName, size);
    attribute.SetFont(&font);
    attribute.SetFontSize(size);
}

// Writes the operator even if the font and size are already the current ones, which SetFont would
// skip. The size is checked before the resources and the state are touched, so a refused one
// changes neither.
void TPdfCanvas::SelectFont(const std::string& name, float size) {
    TPdfFont& font = GetDoc().GetFont(name);
    if (!InRange(size, 0, 300)) throw EPdfInvalidValue(InvalidFontSize);
    // Every text of a moved content selects its font: no copies of the name on the way.
    const std::string& resourceName = FontResourceName(font);
    UseFont(font, resourceName);
    if (Writes()) AppendFontOperator(Out(), resourceName, size);
    attribute.SetFont(&font);
    attribute.SetFontSize(size);
}

// Does the lookup, the size check and the formatting once, so that ShowTextAt can repeat the
// result for many texts. For a resource F1 at size 10, Opening is "BT\n/F1 10 Tf\n". Nothing is
// written and no resource is entered yet; ShowTextAt does both. The choice holds a plain pointer
// to a font that goes with the document, so it must not be used after it.
PdfFontChoice TPdfCanvas::ChooseFont(const std::string& name, float size) {
    PdfFontChoice choice;
    choice.Font = &GetDoc().GetFont(name);
    if (!InRange(size, 0, 300)) throw EPdfInvalidValue(InvalidFontSize);
    choice.Size = size;
    choice.ResourceName = FontResourceName(*choice.Font);
    choice.Opening = "BT\n";
    AppendFontOperator(choice.Opening, choice.ResourceName, size);
    return choice;
}

void TPdfCanvas::ShowTextAt(const PdfFontChoice& font, float x, float y, std::string_view text) {
    UseFont(*font.Font, font.ResourceName);
    attribute.SetFont(font.Font);
    attribute.SetFontSize(font.Size);
    // The state is already set at this point, so measuring goes by the chosen font even if nothing
    // is written.
    if (!Writes()) return;
    // Gives Shown a place for a converted text, which text may then point into; it has to live
    // until the text is written.
    std::string kept;
    text = font.Font->Shown(text, kept); // an embedded font notes its glyphs
    WriteTextAt(font.Opening, x, y, text);
}

void TPdfCanvas::WriteTextAt(std::string_view opening, float x, float y, std::string_view shown) {
    std::string& out = Out();
    constexpr std::string_view kTd = "Td\n", kEnd = " Tj\nET\n";
    StackLine line;
    // The sum allows for the longest case: two numbers with a space each, a text in which every
    // character needs a backslash, and its two parentheses.
    if (line.Fits(opening.size() + 2 * (kShortCoordinateChars + 1) + kTd.size() + 2 * shown.size() + 2 +
                  kEnd.size())) {
        line.Put(opening);
        if (line.Number(x) && line.Number(y)) {
            line.Put(kTd);
            line.Text(shown);
            line.Put(kEnd);
            line.AppendTo(out);
            return;
        }
    }
    // Reached with nothing appended so far, either because the text is too long or because a
    // coordinate has no short form.
    out.append(opening);
    AppendNumbers(out, {x, y}, kTd);
    AppendEscapedText(out, shown);
    out += kEnd;
}

namespace {

// Keeps the order of first use and takes a name just once.
void Note(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

} // namespace

void TPdfCanvas::UseFont(TPdfFont& font, const std::string& resourceName) {
    // A PdfContent has no page and so no resource dictionary; AppendContent turns the noted names
    // into entries later.
    if (content != nullptr) {
        Note(content->Fonts, resourceName);
        return;
    }
    TPdfDictionary* fonts = PageResource(GetPage(), "Font");
    // The font's dictionary is put in at its first use on the page; later uses find the entry and
    // leave it.
    if (fonts != nullptr && fonts->Find(resourceName) == nullptr) fonts->Put(resourceName, *font.Data());
}

void TPdfCanvas::UseXObject(TPdfXObject& xObject, const std::string& name) {
    if (content != nullptr) {
        Note(content->Images, name);
        return;
    }
    TPdfDictionary* xObjects = PageResource(GetPage(), "XObject");
    if (xObjects != nullptr && xObjects->Find(name) == nullptr) xObjects->Put(name, xObject);
}

void TPdfCanvas::AppendContent(const PdfContent& drawn) {
    TPdfDictionary& target = GetPage();
    if (contentStream == nullptr) throw EPdfInvalidOperation("GetPage --the Page is nil");
    if (TPdfDictionary* fonts = PageResource(target, "Font")) {
        // In the document's order of fonts, as the page's own text puts them.
        for (const auto& font : GetDoc().FontList()) {
            const TPdfName* key = font->Data()->FindName("Name");
            // A font the page already has under this name is kept as it is.
            if (key == nullptr || fonts->Find(key->Value()) != nullptr) continue;
            if (std::find(drawn.Fonts.begin(), drawn.Fonts.end(), key->Value()) != drawn.Fonts.end())
                fonts->Put(key->Value(), *font->Data());
        }
    }
    if (TPdfDictionary* images = PageResource(target, "XObject")) {
        // The document has to hold an XObject under each noted name that the page lacks, since the
        // object found is used directly.
        for (const std::string& name : drawn.Images)
            if (images->Find(name) == nullptr) images->Put(name, *GetDoc().FindXObject(name));
    }
    // The operators are added as they stand, and the text state of this canvas is left alone.
    contentStream->Data() += drawn.Operators;
}

void TPdfCanvas::CompressContent() {
    CompressPageContent(GetPage());
}

// --- operators ---

void TPdfCanvas::WriteOp(std::string_view op) {
    if (Writes()) Out().append(op);
}

void TPdfCanvas::WriteNumbers(std::initializer_list<float> numbers, std::string_view op) {
    if (Writes()) AppendNumbers(Out(), numbers, op);
}

void TPdfCanvas::SaveState() {
    WriteOp("q\n");
}
void TPdfCanvas::RestoreState() {
    WriteOp("Q\n");
}
void TPdfCanvas::ConcatMatrix(float a, float b, float c, float d, float e, float f) {
    WriteNumbers({a, b, c, d, e, f}, "cm\n");
}

void TPdfCanvas::WriteDash(std::span<const std::uint8_t> dashes, std::uint8_t phase, bool spaceAfterEach) {
    if (!Writes()) return;
    std::string& out = Out();
    out += '[';
    // A first dash of 0 counts as no pattern at all: the array stays empty, which means a solid
    // line. Dashes 3 and 2 with phase 0 give "[3 2 ] 0 d" with spaceAfterEach and "[3 2] 0 d"
    // without it.
    if (!dashes.empty() && dashes.front() != 0) {
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            if (i > 0 && !spaceAfterEach) out += ' ';
            AppendInteger(out, dashes[i]);
            if (spaceAfterEach) out += ' ';
        }
    }
    out += "] ";
    AppendInteger(out, phase);
    out += " d\n";
}

void TPdfCanvas::SetDashPattern(std::span<const std::uint8_t> dashes, std::uint8_t phase) {
    WriteDash(dashes, phase, true);
}

void TPdfCanvas::SetDashArray(std::span<const std::uint8_t> dashes, std::uint8_t phase) {
    WriteDash(dashes, phase, false);
}

void TPdfCanvas::WriteInteger(int value, std::string_view op) {
    if (!Writes()) return;
    std::string& out = Out();
    AppendInteger(out, value);
    out += ' ';
    out.append(op);
}

void TPdfCanvas::SetLineWidth(float width) {
    WriteNumbers({width}, "w\n");
}
void TPdfCanvas::SetLineCap(int cap) {
    WriteInteger(cap, "J\n");
}
void TPdfCanvas::SetLineJoin(int join) {
    WriteInteger(join, "j\n");
}
void TPdfCanvas::MoveTo(float x, float y) {
    WriteNumbers({x, y}, "m\n");
}
void TPdfCanvas::LineTo(float x, float y) {
    WriteNumbers({x, y}, "l\n");
}
void TPdfCanvas::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
    WriteNumbers({x1, y1, x2, y2, x3, y3}, "c\n");
}
void TPdfCanvas::AppendRect(float x, float y, float width, float height) {
    WriteNumbers({x, y, width, height}, "re\n");
}
void TPdfCanvas::ClosePath() {
    WriteOp("h\n");
}
void TPdfCanvas::EndPath() {
    WriteOp("n\n");
}
void TPdfCanvas::Stroke() {
    WriteOp("S\n");
}
void TPdfCanvas::CloseAndStroke() {
    WriteOp("s\n");
}
void TPdfCanvas::Fill() {
    WriteOp("f\n");
}
void TPdfCanvas::CloseFillAndStroke() {
    WriteOp("b\n");
}
// W only marks the path for clipping; the clip takes effect with the path-painting operator after
// it. Where nothing is to be drawn, EndPath has to follow.
void TPdfCanvas::ClipPath() {
    WriteOp("W\n");
}

void TPdfCanvas::SetCharSpace(float value) {
    // An unchanged value needs no operator. Not-a-number equals nothing, so it passes this line
    // and is refused by the attribute.
    if (value == attribute.CharSpace()) return;
    // Comes before the writing because it throws for a value out of range; the content then holds
    // no operator for it. SetWordSpace and SetLeading keep the same order.
    attribute.SetCharSpace(value);
    WriteNumbers({value}, "Tc\n");
}

void TPdfCanvas::SetWordSpace(float value) {
    if (value == attribute.WordSpace()) return;
    attribute.SetWordSpace(value);
    WriteNumbers({value}, "Tw\n");
}

void TPdfCanvas::SetLeading(float value) {
    if (value == attribute.Leading()) return;
    attribute.SetLeading(value);
    WriteNumbers({value}, "TL\n");
}

void TPdfCanvas::SetFontAndSize(std::string_view resourceName, float size) {
    if (!Writes()) return;
    std::string& out = Out();
    // The name goes out as it stands, so it has to bring its own slash. Neither the text state nor
    // the page's resources take note of this font.
    out.append(resourceName);
    out += ' ';
    AppendCoordinate(out, size);
    out += " Tf\n";
}

void TPdfCanvas::BeginText() {
    WriteOp("BT\n");
}
void TPdfCanvas::EndText() {
    WriteOp("ET\n");
}
void TPdfCanvas::MoveTextPos(float x, float y) {
    WriteNumbers({x, y}, "Td\n");
}
void TPdfCanvas::NextLine() {
    WriteOp("T*\n");
}

void TPdfCanvas::ShowText(std::string_view text) {
    if (!Writes()) return;
    std::string kept;
    if (TPdfFont* font = attribute.Font()) text = font->Shown(text, kept);
    std::string& out = Out();
    constexpr std::string_view kTj = " Tj\n";
    // A list cell's text, mostly: written on the stack and appended at once.
    StackLine line;
    // Two bytes for each character, in case all are escaped, and two for the parentheses. With the
    // 4 bytes of the operator, texts of up to 125 bytes fit into the 256.
    if (line.Fits(2 * text.size() + 2 + kTj.size())) {
        line.Text(text);
        line.Put(kTj);
        line.AppendTo(out);
        return;
    }
    AppendEscapedText(out, text);
    out += kTj;
}

void TPdfCanvas::PaintXObject(std::string_view name) {
    if (!Writes()) return;
    std::string& out = Out();
    out += '/';
    out.append(name);
    out += " Do\n";
}

void TPdfCanvas::WriteColor(std::int32_t color, std::string_view op) {
    if (!Writes()) return;
    ColorText* kept = nullptr;
    // The texts of recently used colours are kept, so that a drawing that switches among a few of
    // them does not format the same numbers again.
    for (std::size_t i = 0; i < colorsKept; ++i)
        if (colorTexts[i].Color == color) kept = &colorTexts[i];
    if (kept == nullptr) {
        // The slots are filled in turn, so a new colour replaces the one formatted longest ago.
        // Finding a colour again does not make it newer.
        kept = &colorTexts[colorNext];
        colorNext = (colorNext + 1) % colorTexts.size();
        // Grows until the array has been filled once and then stays at its size. With four slots,
        // say, colorNext goes 1, 2, 3, 0 and colorsKept 1, 2, 3, 4, so the search above does not
        // look at unused slots.
        colorsKept = std::max(colorsKept, colorNext == 0 ? colorTexts.size() : colorNext);
        kept->Color = color;
        kept->Text.clear();
        AppendColorToRgb(kept->Text, color);
    }
    std::string& out = Out();
    out += kept->Text;
    out.append(op);
}

void TPdfCanvas::SetFillColor(std::int32_t color) {
    WriteColor(color, " rg\n");
}

void TPdfCanvas::SetStrokeColor(std::int32_t color) {
    WriteColor(color, " RG\n");
}

// --- composite operations ---

void TPdfCanvas::TextInRect(const PdfRectangle& rect, std::string_view text, int alignment, bool clip) {
    // Alignment 1 moves the text to the right edge, 2 centres it, and other values leave it at the
    // left. In a rectangle 100 wide, a text of 40 is moved by 60 or 30. The offset is rounded to
    // whole units and is negative for a text wider than the rectangle.
    float dx = 0;
    if (alignment == 1)
        dx = std::nearbyint((rect.Right - rect.Left) - TextWidth(text));
    else if (alignment == 2)
        dx = std::nearbyint(((rect.Right - rect.Left) - TextWidth(text)) / 2);
    if (clip) {
        // A clip can only be made smaller, not taken back, so it is set between q and Q;
        // RestoreState at the end lifts it.
        SaveState();
        MoveTo(rect.Left, rect.Top);
        LineTo(rect.Left, rect.Bottom);
        LineTo(rect.Right, rect.Bottom);
        LineTo(rect.Right, rect.Top);
        ClosePath();
        ClipPath();
        EndPath();
    }
    // BeginText, MoveTextPos, ShowText, EndText, written at once.
    if (Writes()) {
        std::string kept;
        if (TPdfFont* font = attribute.Font()) text = font->Shown(text, kept);
        // The baseline lies 0.85 of the font size below the top edge: for a top of 700 and size
        // 10, at 691.5.
        WriteTextAt("BT\n", rect.Left + dx, static_cast<float>(rect.Top - 0.85 * attribute.FontSize()), text);
    }
    if (clip) RestoreState();
}

// Returns the text from position up to and including the space or CR LF that ends the word, and
// moves position behind it: "ab cd" gives "ab " and then "cd". The pieces put together are the
// text again. A line feed without a carriage return before it does not end a word.
std::string_view NextWord(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    std::size_t i = start;
    while (i < text.size()) {
        const char c = text[i++];
        // i is already one past c, so the character before c is at i - 2.
        if (c == ' ' || (c == '\n' && i >= 2 && text[i - 2] == '\r')) break;
    }
    position = i;
    return text.substr(start, i - start);
}

void TPdfCanvas::ShowTextFitted(std::string_view text, float width) {
    ShowText(text.substr(0, static_cast<std::size_t>(FitCharCount(text, width))));
}

TPdfCanvas::WrappedText TPdfCanvas::WrapText(PdfRectangle rect, std::string_view text, bool wordWrap) const {
    WrappedText wrapped;
    const float fontSize = attribute.FontSize();
    const float width = rect.Right - rect.Left;
    // Cuts what wrapping cannot shorten: a single word wider than the rectangle, or a long line
    // when wordWrap is off.
    const auto fitted = [&](const std::string& line) {
        return line.substr(0, static_cast<std::size_t>(FitCharCount(line, width)));
    };
    float x = rect.Left;
    std::size_t position = 0;
    std::string line(NextWord(text, position));
    x += TextWidth(line);
    // TextWidth leaves out the word space of a space at the end, but here another word may follow
    // on the same line.
    if (!line.empty() && line.back() == ' ') x += attribute.WordSpace();
    while (position < text.size()) {
        bool forcedBreak = false;
        // The line's CR LF came in with its last word. It is taken off here, once a further word
        // is known to follow, and forces the break.
        if (line.size() >= 2 && line.ends_with("\r\n")) {
            line.resize(line.size() - 2);
            forcedBreak = true;
        }
        const std::string_view word = NextWord(text, position);
        const float w = TextWidth(word);
        // The word just read is not part of the line that ends here; it becomes the start of the
        // next one.
        if ((wordWrap && x + w > rect.Right) || forcedBreak) {
            wrapped.Lines.push_back(fitted(line));
            line.clear();
            rect.Top -= attribute.Leading();
            // Asks whether another line of the font's height fits. With bottom 0, top 30, size 10
            // and leading 12, the top goes to 18, which is enough, and then to 6, which is not:
            // two lines are returned and the rest is dropped. The first line is taken without this
            // test.
            if (rect.Bottom + fontSize > rect.Top) {
                wrapped.Cut = true;
                return wrapped;
            }
            x = rect.Left;
        }
        x += w;
        if (!word.empty() && word.back() == ' ') x += attribute.WordSpace();
        line.append(word);
    }
    wrapped.Lines.push_back(fitted(line));
    return wrapped;
}

void TPdfCanvas::WrappedTextInRect(PdfRectangle rect, std::string_view text, bool wordWrap) {
    const WrappedText wrapped = WrapText(rect, text, wordWrap);
    BeginText();
    MoveTextPos(rect.Left, static_cast<float>(rect.Top - 0.85 * attribute.FontSize()));
    for (std::size_t i = 0; i < wrapped.Lines.size(); ++i) {
        // T* moves down by the leading last set with TL. It is written for empty lines too, so
        // that a blank line keeps its height.
        if (i > 0) NextLine();
        if (!wrapped.Lines[i].empty()) ShowText(wrapped.Lines[i]);
    }
    // The line that no longer fits was begun before the text stopped.
    if (wrapped.Cut) NextLine();
    EndText();
}

// Four Bézier curves, from the middle of the left side through the edge at y, the right side and
// the edge at y + height back to the start. The path is only built; painting it is left to the
// caller.
void TPdfCanvas::EllipsePath(float x, float y, float width, float height) {
    const double rx = width / 2.0, ry = height / 2.0;
    const double cx = x + rx, cy = y + ry;
    // 0.55 is close to the 0.5523 with which a Bézier curve follows a quarter circle. For x and y
    // 0 and a size of 100 by 100, the first curve runs from 0 50 with control points 0 22.5 and
    // 22.5 0 to 50 0.
    const double k = 11.0 / 20.0;
    const auto f = [](double v) { return static_cast<float>(v); };
    MoveTo(x, f(cy));
    CurveTo(x, f(cy - k * ry), f(cx - k * rx), y, f(cx), y);
    CurveTo(f(cx + k * rx), y, f(x + width), f(cy - k * ry), f(x + width), f(cy));
    CurveTo(f(x + width), f(cy + k * ry), f(cx + k * rx), f(y + height), f(cx), f(y + height));
    CurveTo(f(cx - k * rx), f(y + height), x, f(cy + k * ry), x, f(cy));
}

void TPdfCanvas::PaintImage(float x, float y, float width, float height, const std::string& name,
                            const float* clip, const char* notFoundMessage) {
    TPdfXObject* image = GetDoc().FindXObject(name);
    // Checked before SaveState, so that an unknown name leaves no q without its Q in the content.
    if (image == nullptr) throw EPdfInvalidValue(notFoundMessage + name);
    UseXObject(*image, name);
    SaveState();
    // The clip has to come before the matrix, because its numbers are in the units of the page;
    // after cm they would be multiplied by the image's size.
    if (clip != nullptr) {
        AppendRect(clip[0], clip[1], clip[2], clip[3]);
        ClipPath();
        EndPath();
    }
    // An image fills the unit square, so the matrix stretches it to width by height and moves its
    // corner to x, y.
    ConcatMatrix(width, 0, 0, height, x, y);
    const TPdfName* ownName = image->Attributes().FindName("Name");
    PaintXObject(ownName != nullptr ? ownName->Value() : name);
    RestoreState();
}

void TPdfCanvas::DrawXObject(float x, float y, float width, float height, const std::string& name) {
    PaintImage(x, y, width, height, name, nullptr, "DrawXObject --XObject not found: ");
}

// Prepares the part that is the same for each drawing of the image, "/Name Do" and the closing Q.
// The q and the matrix are written by the DrawXObject that takes the choice, so Shown is not
// complete without it.
PdfImageChoice TPdfCanvas::ChooseImage(const std::string& name) const {
    PdfImageChoice choice;
    choice.Image = GetDoc().FindXObject(name);
    if (choice.Image == nullptr) throw EPdfInvalidValue("DrawXObject --XObject not found: " + name);
    choice.Name = name;
    const TPdfName* ownName = choice.Image->Attributes().FindName("Name");
    choice.Shown = '/' + (ownName != nullptr ? ownName->Value() : name) + " Do\nQ\n";
    return choice;
}

void TPdfCanvas::DrawXObject(float x, float y, float width, float height, const PdfImageChoice& image) {
    // What PaintImage writes without a clip: q, the matrix, Do, Q.
    UseXObject(*image.Image, image.Name);
    if (!Writes()) return;
    std::string& out = Out();
    constexpr std::string_view kQ = "q\n", kCm = "cm\n";
    StackLine line;
    if (line.Fits(kQ.size() + 6 * (kShortCoordinateChars + 1) + kCm.size() + image.Shown.size())) {
        line.Put(kQ);
        // The operands of && run from left to right, which gives the six matrix entries their
        // order. At the first number without a short form the stack line is given up, and the
        // lines below write everything anew.
        if (line.Number(width) && line.Number(0) && line.Number(0) && line.Number(height) && line.Number(x) &&
            line.Number(y)) {
            line.Put(kCm);
            line.Put(image.Shown);
            line.AppendTo(out);
            return;
        }
    }
    out += kQ;
    AppendNumbers(out, {width, 0, 0, height, x, y}, kCm);
    out += image.Shown;
}

void TPdfCanvas::DrawXObjectEx(float x, float y, float width, float height, float clipX, float clipY,
                               float clipWidth, float clipHeight, const std::string& name) {
    // The order PaintImage passes on to AppendRect: x, y, width, height.
    const float clip[4] = {clipX, clipY, clipWidth, clipHeight};
    PaintImage(x, y, width, height, name, clip, "DrawXObjectEx --XObject not found: ");
}

} // namespace pdf
