// The design tabs draw each page template as the document prints it: one template pixel is one
// PDF point, so a fixed text is as wide on screen as the PDF measures it.
#include "generator/app/template_view.h"
#include "generator/core/pages/page_templates.h"
#include "pdf/labels.h"
#include "window_fixture.h"

#include <QImage>
#include <QPainter>

using namespace velmora_test;

namespace {

// The rightmost column in [from, to) with a dark pixel between the rows top and bottom.
int RightmostInk(const QImage& image, int from, int to, int top, int bottom) {
    int rightmost = -1;
    for (int x = from; x < to && x < image.width(); ++x)
        for (int y = top; y < bottom && y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 90) {
                rightmost = x;
                break;
            }
    return rightmost;
}

TEST(TemplateView, FixedTextsAreAsWideAsThePdfPrintsThem) {
    Application();
    core::PageTemplates templates(VELMORA_PROGRAM_DIR);
    struct Case {
        const char* page;
        const char* label;
    };
    // Labels with nothing else dark to their right within twice their width.
    const Case cases[] = {
        {"PRPage2", "PRLabel38"}, // "Buselemente, Modul:"
        {"PRPage3", "PRLabel47"}, // "Redundanz mit Modul:"
        {"PRPage4", "PRLabel22"}, // "Kunde:"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        app::TemplateView view(templates, c.page);
        view.resize(view.sizeHint()); // scale 1: a template pixel is a screen pixel
        QImage image(view.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        view.render(&image);

        const core::TemplateObject* label = nullptr;
        const auto objects = templates.Objects(c.page);
        for (const auto& object : objects)
            if (object.Name == c.label) label = &object;
        ASSERT_NE(label, nullptr);
        const auto* item = dynamic_cast<const pdf::TPRLabel*>(label->Item);
        ASSERT_NE(item, nullptr);
        const double printed = item->GetTextWidth();
        const int left = label->Rect.Left;
        const int right = RightmostInk(image, left, left + int(2 * printed), label->Rect.Top + 2,
                                       label->Rect.Top + int(label->FontSize) + 4);
        ASSERT_GE(right, left);
        EXPECT_NEAR(right + 1 - left, printed, 2 + printed * 0.05) << "printed width " << printed;
    }
}

} // namespace
