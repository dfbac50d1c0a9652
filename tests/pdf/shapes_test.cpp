/*
 * Prints single shapes on a page template and compares the operator lines they leave in the
 * content stream. Apart from the line width test, which needs no page, the tests put shapes on the
 * panel of a fresh TemplatePage, set bounds and pen, and call Print, so nothing from an earlier
 * case is in the stream. Bounds are given from the top left in pixels, while the expected
 * coordinates count upwards from the bottom of the 609 high page. The expected lines keep one
 * order: dash pattern, path, colours, width, painting operator.
 */
#include "pdf/shapes.h"

#include "report_test_support.h"

#include <gtest/gtest.h>

using namespace pdf;
using testing_support::TemplatePage;
using Lines = std::vector<std::string>;

// The far edges are the last pixels inside the bounds: right 16 + 905 - 1 = 920, top 609 - 24 =
// 585, bottom 609 - (24 + 569) + 1 = 17.
TEST(Shapes, FrameRectangleRunsThroughTheOutermostPixels) {
    TemplatePage t;
    auto& rect = t.panel->Add<TPRRect>("PRRect21");
    rect.SetBounds(16, 24, 905, 569);
    rect.SetLineWidth(2);
    EXPECT_EQ(t.Print(),
              (Lines{"[] 0 d", "16 585 m", "920 585 l", "920 17 l", "16 17 l", "0 0 0 RG", "2 w", "s"}));
}

// With one side at 1 both far edges of that side coincide, so the path is a single line, stroked
// with S instead of being closed with s.
TEST(Shapes, OnePixelSidesAreLines) {
    struct Case {
        int width, height;
        Lines expected;
    } cases[] = {
        {905, 1, {"[] 0 d", "16 585 m", "920 585 l", "0 0 0 RG", "1 w", "S", "n"}},
        {1, 569, {"[] 0 d", "16 585 m", "16 17 l", "0 0 0 RG", "1 w", "S", "n"}},
        {1, 1, {}}, // a single pixel draws nothing
    };
    for (const auto& c : cases) {
        TemplatePage t;
        auto& rect = t.panel->Add<TPRRect>("PRRect1");
        rect.SetBounds(16, 24, c.width, c.height);
        rect.SetLineWidth(1);
        EXPECT_EQ(t.Print(), c.expected) << c.width << "x" << c.height;
    }
}

TEST(Shapes, EveryPenStyleWritesItsDashPattern) {
    struct Case {
        TPenStyle style;
        const char* dash; // nullptr: no dash line at all
    } cases[] = {
        {TPenStyle::psSolid, "[] 0 d"},
        {TPenStyle::psInsideFrame, "[] 0 d"},
        {TPenStyle::psDash, "[16 8 ] 0 d"},
        {TPenStyle::psDot, "[3 ] 0 d"},
        {TPenStyle::psDashDot, "[8 7 2 7 ] 0 d"},
        {TPenStyle::psDashDotDot, "[8 4 2 4 2 4 ] 0 d"},
        {TPenStyle::psClear, nullptr},
    };
    for (const auto& c : cases) {
        TemplatePage t;
        auto& rect = t.panel->Add<TPRRect>("PRRect1");
        rect.SetBounds(10, 10, 50, 50);
        rect.SetLineStyle(c.style);
        rect.SetFillColor(clWhite); // a clear outline with a fill still prints
        const Lines written = t.Print();
        // Guards the front() calls below. Without a dash line the path's first move comes first,
        // at y = 609 - 10 = 599.
        ASSERT_FALSE(written.empty());
        if (c.dash)
            EXPECT_EQ(written.front(), c.dash);
        else
            EXPECT_EQ(written.front(), "10 599 m");
    }
}

// Only the last lines are compared, since dash and path do not depend on the fill. A clear pen
// still writes stroke colour and width but ends in a plain fill, while the colour clNone leaves
// both out. The width is 0 because no case sets one.
TEST(Shapes, FillAndOutlineChooseThePaintingOperator) {
    struct Case {
        TColor line;
        TPenStyle style;
        TColor fill;
        Lines tail;
    } cases[] = {
        {clBlack, TPenStyle::psSolid, clNone, {"0 0 0 RG", "0 w", "s"}},
        {clBlack, TPenStyle::psSolid, clLime, {"0 1 0 rg", "0 0 0 RG", "0 w", "b"}},
        {clBlack, TPenStyle::psClear, clLime, {"0 1 0 rg", "0 0 0 RG", "0 w", "h", "f"}},
        {clNone, TPenStyle::psSolid, clLime, {"0 1 0 rg", "h", "f"}},
    };
    for (const auto& c : cases) {
        TemplatePage t;
        auto& rect = t.panel->Add<TPRRect>("PRRect1");
        rect.SetBounds(10, 10, 50, 50);
        rect.SetLineColor(c.line);
        rect.SetLineStyle(c.style);
        rect.SetFillColor(c.fill);
        Lines written = t.Print();
        ASSERT_GE(written.size(), c.tail.size());
        EXPECT_EQ(Lines(written.end() - static_cast<long>(c.tail.size()), written.end()), c.tail);
    }
}

// Without an outline only a fill shows: lines have none, and a frame without fill has nothing to
// paint (a stroke would draw it in whatever colour and width the shape before left in force).
TEST(Shapes, WithoutOutlineOnlyAFilledFramePrints) {
    struct Case {
        const char* what;
        int height;
        pdf::TColor fill;
    } cases[] = {{"line with fill", 1, clLime}, {"frame without fill", 50, clNone}};
    for (const auto& c : cases) {
        // Either the colour clNone or the style psClear is enough to remove the outline, so both
        // are tried with each case.
        for (auto [color, style] :
             {std::pair{clNone, TPenStyle::psSolid}, std::pair{clBlack, TPenStyle::psClear}}) {
            SCOPED_TRACE(c.what);
            TemplatePage t;
            auto& rect = t.panel->Add<TPRRect>("PRRect1");
            auto& ellipse = t.panel->Add<TPREllipse>("PREllipse1");
            for (TPRShape* shape : {static_cast<TPRShape*>(&rect), static_cast<TPRShape*>(&ellipse)}) {
                shape->SetBounds(10, 10, 200, c.height);
                shape->SetLineColor(color);
                shape->SetLineStyle(style);
                shape->SetFillColor(c.fill);
            }
            EXPECT_TRUE(t.Print().empty());
        }
    }
}

TEST(Shapes, EllipseIsInscribedInTheFlippedBox) {
    TemplatePage t;
    auto& ellipse = t.panel->Add<TPREllipse>("PREllipse1");
    ellipse.SetBounds(120, 72, 689, 457);
    ellipse.SetLineWidth(3);
    ellipse.SetLineColor(clLime);
    ellipse.SetLineStyle(TPenStyle::psDot);
    const Lines written = t.Print();
    // Box: left 120, top 609-72 = 537, right 808, bottom 609-529+1 = 81; height -456.
    ASSERT_EQ(written.size(), 9u);
    EXPECT_EQ(written[0], "[3 ] 0 d");
    // The curve starts at the middle of the left side, y = (537 + 81) / 2 = 309. Control points
    // lie 0.55 of the half axis from the centre lines: 309 + 0.55 * 228 = 434.4 and 464 - 0.55 *
    // 344 = 274.8.
    EXPECT_EQ(written[1], "120 309 m");
    EXPECT_EQ(written[2], "120 434.4 274.8 537 464 537 c"); // from the left middle up to the top
    EXPECT_EQ(written[6], "0 1 0 RG");
    EXPECT_EQ(written[7], "3 w");
    EXPECT_EQ(written[8], "s");
}

// A refused value leaves the earlier width in force; it is not clamped to 0.
TEST(Shapes, LineWidthRefusesNegativeValues) {
    TPRRect rect("PRRect1");
    rect.SetLineWidth(2);
    rect.SetLineWidth(-1);
    EXPECT_EQ(rect.LineWidth(), 2);
}
