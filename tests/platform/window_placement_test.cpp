/*
 * Checks the placing of a window over another: centred, then moved or shrunk to lie within the
 * screen, also when the screen starts away from the origin.
 */
#include "platform/window_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, OverItsWindowInsideTheScreenNoLargerThanIt) {
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        const char* name;
        QRect over;
        QSize size;
        QRect expected;
    };
    // Second case: centring gives x = 1000 + (200 - 600) / 2 = 800 and y = 600 + (100 - 400) / 2 =
    // 450. The right edge would be 1400 and the bottom 850, so x drops to 1280 - 600 = 680 and y
    // to 800 - 400 = 400.
    const Case cases[] = {
        {"centred over the main window", QRect(100, 100, 800, 600), QSize(400, 300),
         QRect(300, 250, 400, 300)},
        {"pushed back from the right and bottom edge", QRect(1000, 600, 200, 100), QSize(600, 400),
         QRect(680, 400, 600, 400)},
        {"pushed back from the left and top edge", QRect(0, 0, 100, 100), QSize(400, 300),
         QRect(0, 0, 400, 300)},
        {"shrunk to a small screen", QRect(0, 0, 1280, 800), QSize(1600, 1000), QRect(0, 0, 1280, 800)},
        {"centred on the screen itself", screen, QSize(720, 560), QRect(280, 120, 720, 560)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::PlacedOver(c.over, c.size, screen), c.expected) << c.name;
    // A screen that does not start at the origin (a second monitor).
    EXPECT_EQ(platform::PlacedOver(QRect(1280, 0, 100, 100), QSize(400, 300), QRect(1280, 0, 1920, 1080)),
              QRect(1280, 0, 400, 300));
}

} // namespace
