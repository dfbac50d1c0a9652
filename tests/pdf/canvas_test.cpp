// The page canvas: the exact bytes of every operator, the text state and its refusals, text
// measuring, placement and wrapping, images, and the measure-only mode.
#include "pdf/canvas.h"
#include "pdf/deflate.h"
#include "pdf/document.h"
#include "platform/cp1252.h"
#include "writer_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace platform::literals;

namespace pdf {
namespace {

using test::Content;
using test::MessageOf;

// A document with one page whose content stream starts empty.
class CanvasTest : public ::testing::Test {
protected:
    // Adding a page writes its starting font operator into the stream, so the stream is emptied
    // afterwards and a test compares just the bytes it draws itself. The selected font, Arial 10,
    // stays in effect.
    void SetUp() override {
        doc.NewDocument();
        doc.AddPage();
        Clear();
    }
    TPdfCanvas& Canvas() { return doc.GetCanvas(); }
    // Drops the written bytes but not the canvas's text state: font, spacing and leading set
    // earlier in a test still hold afterwards.
    void Clear() { Canvas().ContentStream()->Data().clear(); }
    // Returns the bytes of this one drawing, because it clears before it draws and leaves the
    // result in the stream. Calls in one test share the canvas, so a state operator whose value an
    // earlier call already set writes nothing here.
    std::string Written(const std::function<void(TPdfCanvas&)>& draw) {
        Clear();
        draw(Canvas());
        return Content(Canvas());
    }
    // Registers an image under the name Logo and hands its ownership to the document. The
    // dictionary has no width, height or colour space: the tests look the image up by name and
    // compare operators, and do not decode it.
    void AddLogo() {
        auto image = std::make_unique<TPdfImage>();
        image->Attributes().PutName("Type", "XObject");
        image->Attributes().PutName("Subtype", "Image");
        image->SetEncodedData(DeflateZlib("abc"));
        doc.AddImage("Logo", std::move(image));
    }

    TPdfDoc doc;
};

// All rows run in order on one canvas. The spacing and leading rows therefore need values that
// differ from the state a page starts with, 0 for all three, or their operators would be left out.
TEST_F(CanvasTest, EveryOperatorWritesItsLine) {
    const struct {
        std::function<void(TPdfCanvas&)> draw;
        const char* written;
    } cases[] = {
        {[](TPdfCanvas& c) { c.SaveState(); }, "q\n"},
        {[](TPdfCanvas& c) { c.RestoreState(); }, "Q\n"},
        {[](TPdfCanvas& c) { c.ConcatMatrix(1, 0, 0, 1, 10.5f, 20); }, "1 0 0 1 10.5 20 cm\n"},
        {[](TPdfCanvas& c) {
             // The pattern form writes a space after each number, the last included; the array
             // form further down puts spaces between the numbers only. The expected bytes keep the
             // two apart.
             c.SetDashPattern({3, 2}, 0);
         },
         "[3 2 ] 0 d\n"},
        {[](TPdfCanvas& c) { c.SetDashPattern({}, 0); }, "[] 0 d\n"},
        {[](TPdfCanvas& c) {
             // A pattern that begins with 0 is written as a solid line, and the 3 after it is
             // dropped.
             c.SetDashPattern({0, 3}, 0);
         },
         "[] 0 d\n"},
        {[](TPdfCanvas& c) {
             c.SetDashPattern({16, 8}, 2);
         },
         "[16 8 ] 2 d\n"},
        {[](TPdfCanvas& c) {
             c.SetDashArray({3, 3}, 0);
         },
         "[3 3] 0 d\n"},
        {[](TPdfCanvas& c) { c.SetDashArray({}, 0); }, "[] 0 d\n"},
        {[](TPdfCanvas& c) {
             // The array form takes lists of other lengths than two, here three numbers, with the
             // phase following the bracket.
             c.SetDashArray({8, 4, 2}, 1);
         },
         "[8 4 2] 1 d\n"},
        {[](TPdfCanvas& c) { c.SetLineWidth(0.5f); }, "0.5 w\n"},
        {[](TPdfCanvas& c) { c.SetLineCap(2); }, "2 J\n"},
        {[](TPdfCanvas& c) { c.SetLineJoin(0); }, "0 j\n"},
        {[](TPdfCanvas& c) { c.MoveTo(16, 585); }, "16 585 m\n"},
        {[](TPdfCanvas& c) { c.LineTo(920, 17.25f); }, "920 17.25 l\n"},
        {[](TPdfCanvas& c) { c.CurveTo(1, 2, 3, 4, 5, 6); }, "1 2 3 4 5 6 c\n"},
        {[](TPdfCanvas& c) { c.AppendRect(10, 20, 30, 40); }, "10 20 30 40 re\n"},
        {[](TPdfCanvas& c) { c.ClosePath(); }, "h\n"},
        {[](TPdfCanvas& c) { c.EndPath(); }, "n\n"},
        {[](TPdfCanvas& c) { c.Stroke(); }, "S\n"},
        {[](TPdfCanvas& c) { c.CloseAndStroke(); }, "s\n"},
        {[](TPdfCanvas& c) { c.Fill(); }, "f\n"},
        {[](TPdfCanvas& c) { c.CloseFillAndStroke(); }, "b\n"},
        {[](TPdfCanvas& c) { c.ClipPath(); }, "W\n"},
        {[](TPdfCanvas& c) { c.SetCharSpace(1.5f); }, "1.5 Tc\n"},
        {[](TPdfCanvas& c) { c.SetWordSpace(2); }, "2 Tw\n"},
        {[](TPdfCanvas& c) { c.SetLeading(14); }, "14 TL\n"},
        {[](TPdfCanvas& c) { c.SetFontAndSize("/F0", 12); }, "/F0 12 Tf\n"},
        {[](TPdfCanvas& c) { c.BeginText(); }, "BT\n"},
        {[](TPdfCanvas& c) { c.EndText(); }, "ET\n"},
        {[](TPdfCanvas& c) { c.MoveTextPos(143, 691.5f); }, "143 691.5 Td\n"},
        // One number beyond the short form among short ones.
        {[](TPdfCanvas& c) { c.LineTo(1.5f, 1e14f); }, "1.5 100000000376832 l\n"},
        {[](TPdfCanvas& c) { c.NextLine(); }, "T*\n"},
        {[](TPdfCanvas& c) { c.ShowText("a(b)\\ \xe4\r\n"); }, "(a\\(b\\)\\\\ \xe4\\r\\n) Tj\n"},
        {[](TPdfCanvas& c) { c.PaintXObject("Logo"); }, "/Logo Do\n"},
        {[](TPdfCanvas& c) { c.SetFillColor(0x00C0C0C0); }, "0.75 0.75 0.75 rg\n"},
        {[](TPdfCanvas& c) { c.SetStrokeColor(0x0000FF); }, "1 0 0 RG\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(c.draw), c.written);
}

// An operator goes into the content whole or not at all. The bad number is the third of six in the
// curve and the second of two in the line, yet none of the good numbers before it may stay behind,
// since stray operands would spoil the next operator.
TEST_F(CanvasTest, ARefusedNumberLeavesTheContentAsItWas) {
    Canvas().MoveTo(1, 2);
    EXPECT_EQ(MessageOf([&] { Canvas().CurveTo(1, 2, std::nanf(""), 4, 5, 6); }),
              "FormatCoordinate --invalid number");
    EXPECT_EQ(MessageOf([&] { Canvas().LineTo(3, INFINITY); }), "FormatCoordinate --invalid number");
    EXPECT_EQ(Content(Canvas()), "1 2 m\n");
}

// The bytes from lowest to highest are red, green and blue, each divided by 255 and written with
// at most two decimals here: 0x663300 holds 0x00, 0x33 and 0x66, so 0, 51/255 = 0.2 and 102/255 =
// 0.4. A negative value is black whatever its bytes: -2147483643 has the low byte 5, which would
// otherwise give a red of 0.02.
TEST(ColorForms, RedIsTheLowestByte) {
    const struct {
        std::int32_t color;
        const char* written;
    } cases[] = {
        {0, "0 0 0"},          {-2147483643, "0 0 0"}, {0x0000FF, "1 0 0"},          {0x008000, "0 0.5 0"},
        {0x000080, "0.5 0 0"}, {0xFFFFFF, "1 1 1"},    {0xC0C0C0, "0.75 0.75 0.75"}, {0x663300, "0 0.2 0.4"}};
    for (const auto& c : cases)
        EXPECT_EQ(ColorToRgb(c.color), c.written) << c.color;
}

// Unlike the spacing operators, a colour is written again even when it repeats the one before.
// Filling and stroking share the spelling but must each end in their own operator, rg or RG.
TEST_F(CanvasTest, EachColourIsWrittenAsItsOwnWhateverCameBefore) {
    // The canvas keeps the last colour's text: a new one, black after green and the same one
    // again, for filling and stroking alike.
    EXPECT_EQ(Written([](TPdfCanvas& c) {
                  c.SetFillColor(0x008000);
                  c.SetFillColor(0x008000);
                  c.SetStrokeColor(0x008000);
                  c.SetFillColor(0);
                  c.SetStrokeColor(0x0000FF);
                  // A negative colour between two others must come out black, and must not disturb
                  // the green that follows it.
                  c.SetFillColor(-7);
                  c.SetFillColor(0x008000);
              }),
              "0 0.5 0 rg\n0 0.5 0 rg\n0 0.5 0 RG\n0 0 0 rg\n1 0 0 RG\n0 0 0 rg\n0 0.5 0 rg\n");
}

TEST_F(CanvasTest, TextStateOperatorsWriteOnlyChangesAndRefuseOutOfRange) {
    EXPECT_EQ(Written([](TPdfCanvas& c) { c.SetCharSpace(0); }), ""); // the value already set
    EXPECT_EQ(Written([](TPdfCanvas& c) {
                  // Just the first call changes anything: the second repeats the 2, and word space
                  // and leading are already 0 on a new page.
                  c.SetCharSpace(2);
                  c.SetCharSpace(2);
                  c.SetWordSpace(0);
                  c.SetLeading(0);
              }),
              "2 Tc\n");

    // The ranges belong to the attribute object, so these calls test it directly, without the
    // canvas operators. Both ends of a range are allowed: character space runs from -30 to 300,
    // horizontal scaling from 10 to 300.
    TPdfCanvasAttribute& a = Canvas().Attribute();
    const struct {
        std::function<void()> call;
        const char* message;
    } refusals[] = {
        {[&] { a.SetWordSpace(-0.1f); }, "SetWordSpace --invalid word space"},
        {[&] { a.SetCharSpace(-30.5f); }, "SetCharSpace --invalid char space"},
        {[&] { a.SetCharSpace(300.5f); }, "SetCharSpace --invalid char space"},
        {[&] { a.SetFontSize(-1); }, "SetCharSpace --invalid font size"},
        {[&] { a.SetFontSize(301); }, "SetCharSpace --invalid font size"},
        {[&] { a.SetLeading(301); }, "SetLeading --invalid font size"},
        {[&] { a.SetHorizontalScaling(9); }, "SetHorizontalScaling --invalid font size"},
        {[&] { a.SetHorizontalScaling(301); }, "SetHorizontalScaling --invalid font size"},
        // Not a number lies in no range.
        {[&] { a.SetWordSpace(std::nanf("")); }, "SetWordSpace --invalid word space"},
        {[&] { a.SetCharSpace(std::nanf("")); }, "SetCharSpace --invalid char space"},
        {[&] { a.SetFontSize(std::nanf("")); }, "SetCharSpace --invalid font size"},
        {[&] { a.SetLeading(std::nanf("")); }, "SetLeading --invalid font size"},
        {[&] { a.SetWordSpace(INFINITY); }, "SetWordSpace --invalid word space"},
        {[&] {
             // The limits themselves must pass; the rows above lie just outside them. These calls
             // also leave the attribute at its last accepted values, so later steps in this test
             // do not start from a fresh state.
             a.SetCharSpace(-30);
             a.SetCharSpace(300);
             a.SetFontSize(0);
             a.SetFontSize(300);
             a.SetLeading(300);
             a.SetHorizontalScaling(10);
             a.SetHorizontalScaling(300);
             a.SetWordSpace(0);
         },
         "no exception"},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(MessageOf(r.call), r.message);
    Clear();
    // The range is checked before the operator reaches the stream, so a refusal through the canvas
    // leaves no bytes.
    EXPECT_THROW(Canvas().SetCharSpace(400), EPdfInvalidValue);
    EXPECT_EQ(Content(Canvas()), "");
}

TEST_F(CanvasTest, SetFontSelectsOnceAndAddsThePageResource) {
    EXPECT_EQ(Written([](TPdfCanvas& c) { c.SetFont("Arial", 10); }), ""); // every page starts so
    // The third call selects what is already selected and writes nothing. F0 is Arial, which the
    // page took at its start, and F1 is the next font the document hands out.
    EXPECT_EQ(Written([](TPdfCanvas& c) {
                  c.SetFont("Arial", 12);
                  c.SetFont("Times-Roman", 12);
                  c.SetFont("Times-Roman", 12);
              }),
              "/F0 12 Tf\n/F1 12 Tf\n");
    TPdfDictionary* fonts = PageResource(Canvas().GetPage(), "Font");
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->ItemCount(), 2u);
    // The page resource refers to the document's own font dictionary, not to a copy of it.
    EXPECT_EQ(fonts->FindDictionary("F1"), doc.GetFont("Times-Roman").Data());

    Clear();
    // The font is taken over before the size is checked. After a refused size the attribute
    // already names the new font, while no font operator has been written for it.
    EXPECT_EQ(MessageOf([&] { Canvas().SetFont("Arial-Bold", 301); }), "SetCharSpace --invalid font size");
    EXPECT_EQ(Content(Canvas()), "");
    EXPECT_EQ(Canvas().Attribute().Font(), &doc.GetFont("Arial-Bold"));
    EXPECT_EQ(MessageOf([&] { Canvas().SetFont("Wingdings", 10); }),
              "CreateFont --InvalidFontName:Wingdings");
}

TEST_F(CanvasTest, TextWidthAndFitCharCountWithSpacing) {
    TPdfCanvas& c = Canvas(); // Arial 10
    // Both letters are 667 thousandths of the size wide: 2 * 667 * 10 / 1000 = 13.34.
    EXPECT_FLOAT_EQ(c.TextWidth("AB"), 13.34f);
    EXPECT_FLOAT_EQ(c.TextWidth(""), 0);
    c.SetCharSpace(1);
    c.SetWordSpace(2);
    EXPECT_FLOAT_EQ(c.TextWidth("a b"), 17.9f); // 6.56 + 5.78 (with word space) + 6.56 - 1
    EXPECT_FLOAT_EQ(c.TextWidth("a "), 9.34f);  // no word space after the last character
    EXPECT_FLOAT_EQ(c.TextWidth("a\u00A0b"_cp1252),
                    12.12f); // no-break space: width 0, no char space
    c.Attribute().SetHorizontalScaling(50);
    // Scaling applies to the glyph widths and not to the spacing. The glyphs measure 5.56 + 2.78 +
    // 5.56 = 13.9, halved 6.95; two character spaces of 1 and one word space of 2 are added in
    // full, which gives 10.95.
    EXPECT_FLOAT_EQ(c.TextWidth("a b"), 10.95f);
    // Back to plain widths, so that the counts below depend on the glyphs alone.
    c.Attribute().SetHorizontalScaling(100);
    c.SetCharSpace(0);
    c.SetWordSpace(0);
    // The count stops before the character that would pass the limit: "a" is 5.56 wide and does
    // not fit 5; "ab" is 11.12 and fits 11.5, "abc" at 16.12 does not. A generous limit gives the
    // length of the text.
    EXPECT_EQ(c.FitCharCount("abc", 5), 0);
    EXPECT_EQ(c.FitCharCount("abc", 11.5f), 2);
    EXPECT_EQ(c.FitCharCount("abc", 100), 3);
    EXPECT_EQ(Written([](TPdfCanvas& c) { c.ShowTextFitted("abc", 11.5f); }), "(ab) Tj\n");
}

TEST_F(CanvasTest, TextInRectAlignsOnTheBaselineAndClips) {
    // The corners are given as left, top, right, bottom, with y growing upwards. At size 10 the
    // baseline lies 8.5 below the top edge: 700 - 8.5 = 691.5.
    const PdfRectangle box(100, 700, 200, 680);
    EXPECT_EQ(Written([&](TPdfCanvas& c) { c.TextInRect(box, "AB", 0, false); }),
              "BT\n100 691.5 Td\n(AB) Tj\nET\n");
    // centre: 100 + round((100 - 13.34) / 2); right: 100 + round(100 - 13.34)
    EXPECT_EQ(Written([&](TPdfCanvas& c) { c.TextInRect(box, "AB", 2, false); }),
              "BT\n143 691.5 Td\n(AB) Tj\nET\n");
    // The alignment numbers are not in the order of the positions: 0 is left, 1 is right and 2 is
    // centred.
    EXPECT_EQ(Written([&](TPdfCanvas& c) { c.TextInRect(box, "AB", 1, false); }),
              "BT\n187 691.5 Td\n(AB) Tj\nET\n");
    // Clipping brackets the text in q and Q, so the clip ends with this text. The path has to be
    // ended by n before BT, because path operators may not stand inside a text object.
    EXPECT_EQ(Written([&](TPdfCanvas& c) { c.TextInRect(box, "AB", 0, true); }),
              "q\n100 700 m\n100 680 l\n200 680 l\n200 700 l\nh\nW\nn\nBT\n100 691.5 Td\n(AB) Tj\nET\nQ\n");

    // Halves round to even: a Courier "A" is 6 wide, (13 - 6) / 2 = 3.5 and (15 - 6) / 2 = 4.5 give 4.
    Canvas().SetFont("FixedWidth", 10);
    // Removes the font operator just written; the font itself stays selected.
    Clear();
    Canvas().TextInRect(PdfRectangle(100, 700, 113, 680), "A", 2, false);
    Canvas().TextInRect(PdfRectangle(100, 700, 115, 680), "A", 2, false);
    EXPECT_EQ(Content(Canvas()), "BT\n104 691.5 Td\n(A) Tj\nET\nBT\n104 691.5 Td\n(A) Tj\nET\n");
}

TEST_F(CanvasTest, WrappedTextBreaksAtWordsLineEndsAndTheBottom) {
    // Set outside the table because T* moves down by the leading. The value outlives the clearing
    // between the rows, so no row shows a TL operator.
    Canvas().SetLeading(12);
    // Without wrapping, CR LF still starts a new line, but a line too wide is cut and its rest is
    // lost. A CR LF at the very end starts no line and stays in the shown string. In the last row
    // "Donau" is 29.46 wide and the next letter would make 35.02, past the 30 of the box.
    const struct {
        PdfRectangle box;
        std::string text;
        bool wrap;
        const char* written;
    } cases[] = {
        // "eins " is 21.12 wide, "zwei" 20: either fits 30, both do not.
        {{0, 100, 100, 0}, "eins zwei", false, "BT\n0 91.5 Td\n(eins zwei) Tj\nET\n"},
        {{0, 100, 30, 0}, "eins zwei", true, "BT\n0 91.5 Td\n(eins ) Tj\nT*\n(zwei) Tj\nET\n"},
        {{0, 100, 30, 0}, "eins zwei", false, "BT\n0 91.5 Td\n(eins z) Tj\nET\n"}, // cut to the width
        {{0, 100, 100, 0}, "eins\r\nzwei", false, "BT\n0 91.5 Td\n(eins) Tj\nT*\n(zwei) Tj\nET\n"},
        {{0, 100, 100, 0}, "eins\r\nzwei\r\n", false, "BT\n0 91.5 Td\n(eins) Tj\nT*\n(zwei\\r\\n) Tj\nET\n"},
        {{0, 100, 100, 0}, "a\r\n\r\nb", false, "BT\n0 91.5 Td\n(a) Tj\nT*\nT*\n(b) Tj\nET\n"},
        {{0, 100, 100, 0}, "", true, "BT\n0 91.5 Td\nET\n"},
        // A word longer than the box starts a new line and is cut there.
        {{0, 100, 30, 0}, "ab Donaudampfschiff", true, "BT\n0 91.5 Td\n(ab ) Tj\nT*\n(Donau) Tj\nET\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written([&](TPdfCanvas& cv) { cv.WrappedTextInRect(c.box, c.text, c.wrap); }), c.written)
            << c.text;

    // 41 points high, size 10, leading 14: the fourth line would start 42 points down.
    Canvas().SetLeading(14);
    EXPECT_EQ(Written([](TPdfCanvas& c) {
                  c.WrappedTextInRect(PdfRectangle(0, 100, 100, 59), "1\r\n2\r\n3\r\n4\r\n5", false);
              }),
              "BT\n0 91.5 Td\n(1) Tj\nT*\n(2) Tj\nT*\n(3) Tj\nT*\nET\n");
}

// The scan keeps the separator with the word it ends, so the pieces joined together give the text
// back. The position moves past each piece; an empty result at the end of the text tells a calling
// loop to stop.
TEST(NextWordScan, StopsAfterSpaceOrCrLf) {
    const std::string text = "ab cd\r\ne\nf";
    std::size_t position = 0;
    EXPECT_EQ(NextWord(text, position), "ab ");
    EXPECT_EQ(NextWord(text, position), "cd\r\n");
    EXPECT_EQ(NextWord(text, position), "e\nf"); // a bare LF does not end a word
    EXPECT_EQ(NextWord(text, position), "");
    EXPECT_EQ(position, text.size());
}

// The control points lie 0.55 of the half axis from the middle lines: 25 - 0.55 * 25 = 11.25 and
// 50 - 0.55 * 50 = 22.5. The last curve ends at the starting point, and the path is neither closed
// nor painted, which is left to the caller.
TEST_F(CanvasTest, EllipseIsFourCurvesFromTheLeftMiddle) {
    EXPECT_EQ(Written([](TPdfCanvas& c) { c.EllipsePath(0, 0, 100, 50); }),
              "0 25 m\n0 11.25 22.5 0 50 0 c\n77.5 0 100 11.25 100 25 c\n100 38.75 77.5 50 50 50 c\n"
              "22.5 50 0 38.75 0 25 c\n");
}

TEST_F(CanvasTest, ImagesArePaintedThroughTheirResourceName) {
    // Asked before the image is added: the name is looked up in the document, and the message
    // begins with the method that was called.
    EXPECT_EQ(MessageOf([&] { Canvas().DrawXObject(0, 0, 1, 1, "Logo"); }),
              "DrawXObject --XObject not found: Logo");
    EXPECT_EQ(MessageOf([&] { Canvas().DrawXObjectEx(0, 0, 1, 1, 0, 0, 1, 1, "Logo"); }),
              "DrawXObjectEx --XObject not found: Logo");
    AddLogo();
    // An image fills the unit square, so the matrix carries its width and height as scale and its
    // corner as offset. The q and Q around it keep that matrix from the content that follows.
    EXPECT_EQ(Written([](TPdfCanvas& c) { c.DrawXObject(50, 600, 120, 80, "Logo"); }),
              "q\n120 0 0 80 50 600 cm\n/Logo Do\nQ\n");
    // The last four numbers are a clip rectangle, given as corner, width and height. It is set
    // before the matrix and so is measured in page units, not in the scaled units of the image.
    EXPECT_EQ(Written([](TPdfCanvas& c) { c.DrawXObjectEx(50, 600, 120, 80, 50, 620, 60, 40, "Logo"); }),
              "q\n50 620 60 40 re\nW\nn\n120 0 0 80 50 600 cm\n/Logo Do\nQ\n");
    TPdfDictionary* xObjects = PageResource(Canvas().GetPage(), "XObject");
    ASSERT_NE(xObjects, nullptr);
    // Painting the image twice leaves one entry under its name.
    EXPECT_EQ(xObjects->ItemCount(), 1u);
    EXPECT_EQ(xObjects->Find("Logo"), doc.FindXObject("Logo"));
}

// Content drawn apart from a page keeps the names of what it uses instead of touching any page,
// writes its font operator every time (it cannot know the state it will follow), and goes onto a
// page after the page's own content.
TEST_F(CanvasTest, ContentDrawnApartGoesOntoAPageWithItsResources) {
    AddLogo();
    PdfContent drawn;
    // This canvas writes into the content object instead of a page's stream; the operators can be
    // read from it while the canvas still exists.
    TPdfCanvas apart(&doc, drawn);
    EXPECT_FALSE(apart.HasPage());
    apart.BeginText();
    apart.SelectFont("Arial-Bold", 12);
    apart.SelectFont("Arial-Bold", 12);
    apart.SelectFont("Arial", 14);
    apart.ShowText("x");
    apart.EndText();
    apart.DrawXObject(10, 20, 30, 40, "Logo");
    apart.DrawXObject(10, 60, 30, 40, "Logo");
    const std::string bold = doc.GetFont("Arial-Bold").Data()->FindName("Name")->Value();
    const std::string regular = doc.GetFont("Arial").Data()->FindName("Name")->Value();
    EXPECT_EQ(drawn.Operators, "BT\n/" + bold + " 12 Tf\n/" + bold + " 12 Tf\n/" + regular +
                                   " 14 Tf\n(x) Tj\nET\nq\n30 0 0 40 10 20 cm\n/Logo Do\nQ\n"
                                   "q\n30 0 0 40 10 60 cm\n/Logo Do\nQ\n");
    // Names are noted once, in the order of first use, although the bold font was selected twice
    // and the image painted twice. These lists are what a page needs later to fill its resources.
    EXPECT_EQ(drawn.Fonts, (std::vector<std::string>{bold, regular}));
    EXPECT_EQ(drawn.Images, std::vector<std::string>{"Logo"});
    EXPECT_EQ(PageResource(Canvas().GetPage(), "XObject")->ItemCount(), 0u) << "no page touched";
    EXPECT_EQ(PageResource(Canvas().GetPage(), "Font")->Find(bold), nullptr) << "no page touched";

    Canvas().MoveTo(1, 1);
    // Appending copies the operators behind what the page already has and enters the noted fonts
    // and images in the page's resources; without those entries the names in the operators would
    // lead nowhere.
    Canvas().AppendContent(drawn);
    EXPECT_EQ(Content(Canvas()), "1 1 m\n" + drawn.Operators);
    EXPECT_EQ(PageResource(Canvas().GetPage(), "Font")->FindDictionary(bold),
              doc.GetFont("Arial-Bold").Data());
    EXPECT_EQ(PageResource(Canvas().GetPage(), "XObject")->Find("Logo"), doc.FindXObject("Logo"));
    // Compressing comes last, after the plain bytes have been compared; from here on the stream
    // holds encoded data.
    Canvas().CompressContent();
    EXPECT_TRUE(Canvas().ContentStream()->IsDataEncoded());
    EXPECT_EQ(MessageOf([&] { apart.AppendContent(drawn); }), "GetPage --the Page is nil");
}

// A font or image chosen once writes what the calls one by one write, each time, and notes
// what it uses as they do; texts that need escapes, long texts and numbers of the general form
// take the same bytes as short ones.
TEST_F(CanvasTest, ChosenFontsAndImagesWriteWhatTheStepsWrite) {
    AddLogo();
    // A bad size or an unknown image is refused when it is chosen, with the same message as the
    // step by step call, so the drawing calls receive choices that have already been checked.
    EXPECT_EQ(MessageOf([&] { Canvas().ChooseFont("Arial", 301); }), "SetCharSpace --invalid font size");
    EXPECT_EQ(MessageOf([&] { Canvas().ChooseImage("Fehlt"); }), "DrawXObject --XObject not found: Fehlt");
    const std::string lang(300, 'w');
    const struct {
        float x, y;
        std::string text;
    } texte[] = {
        {10, 20.5f, "Rauchmelder"}, {157.25f, -3, "(a\\b)\r"}, {1.0e14f, 5, "x"}, {0, 0, ""}, {3, 4, lang}};
    for (const auto& t : texte) {
        // Both canvases start empty for each text, so a difference cannot be carried over from the
        // row before.
        PdfContent einzeln, gewaehlt;
        TPdfCanvas schritte(&doc, einzeln), wahl(&doc, gewaehlt);
        // Chosen once, ahead of the loop. Choosing writes no operator itself, or the two contents
        // would differ at their start.
        const PdfFontChoice fett = wahl.ChooseFont("Arial-Bold", 14);
        const PdfImageChoice logo = wahl.ChooseImage("Logo");
        // The second round shows that a choice can be used again and that the font operator is
        // then repeated, as the single steps repeat it.
        for (int i = 0; i < 2; ++i) {
            schritte.BeginText();
            schritte.SelectFont("Arial-Bold", 14);
            schritte.MoveTextPos(t.x, t.y);
            schritte.ShowText(t.text);
            schritte.EndText();
            schritte.DrawXObject(t.x, t.y, 34, 40, "Logo");
            wahl.ShowTextAt(fett, t.x, t.y, t.text);
            wahl.DrawXObject(t.x, t.y, 34, 40, logo);
        }
        EXPECT_EQ(gewaehlt.Operators, einzeln.Operators) << t.text;
        EXPECT_EQ(gewaehlt.Fonts, einzeln.Fonts);
        EXPECT_EQ(gewaehlt.Images, einzeln.Images);
        // Drawing with a choice also has to leave the canvas's own text state as the steps do,
        // since later measuring relies on the selected font and size.
        EXPECT_EQ(wahl.Attribute().Font(), schritte.Attribute().Font());
        EXPECT_EQ(wahl.Attribute().FontSize(), 14);
    }
    // In measure-only mode a choice can still be made and used, but nothing reaches the stream.
    Canvas().SetIsMeasureOnly(true);
    EXPECT_EQ(Written([&](TPdfCanvas& c) { c.ShowTextAt(c.ChooseFont("Arial", 12), 1, 2, "x"); }), "");
}

// Labels take turns with two or three colours; each colour keeps its own spelling.
TEST_F(CanvasTest, ColoursTakingTurnsKeepTheirSpelling) {
    EXPECT_EQ(
        Written([](TPdfCanvas& c) {
            // The order returns to a colour after one other and after two others, so a remembered
            // spelling that was mixed up with its neighbour would show.
            for (const std::int32_t farbe : {0, 0x008000, 0, 0x008000, 0x0000FF, 0, 0x0000FF, 0x008000}) {
                c.SetFillColor(farbe);
                c.SetStrokeColor(farbe);
            }
        }),
        "0 0 0 rg\n0 0 0 RG\n0 0.5 0 rg\n0 0.5 0 RG\n0 0 0 rg\n0 0 0 RG\n0 0.5 0 rg\n0 0.5 0 RG\n"
        "1 0 0 rg\n1 0 0 RG\n0 0 0 rg\n0 0 0 RG\n1 0 0 rg\n1 0 0 RG\n0 0.5 0 rg\n0 0.5 0 RG\n");
}

// The box is written as left, bottom, width and height here, so the height is its last number. The
// two setters change one number each and leave the other as it was.
TEST_F(CanvasTest, PageSizeThroughTheMediaBox) {
    EXPECT_EQ(Canvas().PageHeight(), 842);
    Canvas().SetPageHeight(609);
    Canvas().SetPageWidth(937);
    EXPECT_EQ(Canvas().PageHeight(), 609);
    EXPECT_EQ(test::OwnValue(*Canvas().GetPage().FindArray("MediaBox")), "[0 0 937 609 ]");
}

TEST(CanvasWithoutPage, RefusesWhatNeedsThePage) {
    TPdfDictionary bare; // a page without MediaBox and contents; outlives the canvas's use of it
    TPdfDoc doc;
    doc.NewDocument();
    TPdfCanvas& canvas = doc.GetCanvas();
    EXPECT_EQ(MessageOf([&] { canvas.GetPage(); }), "GetPage --the Page is nil");
    EXPECT_EQ(MessageOf([&] { canvas.SetFont("Arial", 10); }), "GetPage --the Page is nil");
    EXPECT_EQ(MessageOf([&] { canvas.PageHeight(); }), "GetPage --the Page is nil");
    EXPECT_EQ(MessageOf([&] { canvas.MoveTo(1, 1); }), "no exception"); // no content stream: nothing written
    canvas.SetPage(&bare);
    // Without a MediaBox the height falls back to 842, but the setters refuse, because there is no
    // box whose number they could change.
    EXPECT_EQ(canvas.PageHeight(), 842);
    EXPECT_EQ(MessageOf([&] { canvas.SetPageWidth(100); }), "Can not chenge width of this page..");
    EXPECT_EQ(MessageOf([&] { canvas.SetPageHeight(100); }), "Can not chenge width of this page..");
    // A canvas may be made without a document; the refusal comes when the document is asked for.
    TPdfCanvas orphan(nullptr);
    EXPECT_EQ(MessageOf([&] { orphan.GetDoc(); }), "ERROR: GetDoc documant is nil.");
}

TEST(MeasureOnly, MeasuresAndSelectsFontsButWritesNothing) {
    TPdfDoc doc;
    // The canvas obtained this way measures without writing: even the font operator that a new
    // page otherwise starts with is missing from the stream.
    TPdfCanvas& canvas = doc.NewDocumentWithPage();
    canvas.SetFont("Times-Bold", 20);
    canvas.SetCharSpace(1);
    canvas.TextInRect(PdfRectangle(0, 100, 100, 0), "Text", 2, true);
    canvas.WrappedTextInRect(PdfRectangle(0, 100, 100, 0), "eins zwei", true);
    canvas.EllipsePath(0, 0, 10, 10);
    canvas.SetFillColor(0xFF);
    EXPECT_EQ(canvas.ContentStream()->Data(), "");
    // The width is 930 * 20 / 1000 = 18.6, which shows that font and size took effect although no
    // operator was written.
    EXPECT_FLOAT_EQ(canvas.TextWidth("@"), 18.6f); // Times-Bold at sign 930; the one char space is taken off
    EXPECT_EQ(canvas.Attribute().Font(), &doc.GetFont("Times-Bold"));
}

TEST(PageState, ReturningToAPageRestoresItsTextState) {
    TPdfDoc doc;
    doc.NewDocument();
    TPdfDictionary& first = doc.AddPage();
    TPdfCanvas& canvas = doc.GetCanvas();
    canvas.SetFont("Times-Bold", 14);
    canvas.SetCharSpace(2);
    canvas.SetLeading(16);
    // A copy, taken before the second page becomes current, to compare with once the first page is
    // back.
    const std::string firstContent = canvas.ContentStream()->Data();
    doc.AddPage();
    EXPECT_EQ(canvas.Attribute().Font(), &doc.GetFont("Arial")); // a new page starts at Arial 10
    EXPECT_EQ(canvas.Attribute().CharSpace(), 0);
    EXPECT_EQ(canvas.ContentStream()->Data(), "/F0 10 Tf\n");
    // Font, size, spacing and leading belong to the page. Going back has to bring back the values
    // its content ended with; otherwise the canvas would leave out operators that the page still
    // needs, or measure with the wrong font.
    canvas.SetPage(&first);
    EXPECT_EQ(canvas.Attribute().Font(), &doc.GetFont("Times-Bold"));
    EXPECT_EQ(canvas.Attribute().FontSize(), 14);
    EXPECT_EQ(canvas.Attribute().CharSpace(), 2);
    EXPECT_EQ(canvas.Attribute().Leading(), 16);
    EXPECT_EQ(canvas.ContentStream()->Data(), firstContent); // restoring writes nothing
}

} // namespace
} // namespace pdf
