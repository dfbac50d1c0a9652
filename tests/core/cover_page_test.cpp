/*
 * Checks three cover page helpers: fitting a logo into the proportions of a frame, giving the day
 * as text, and taking the folder off a file name. The tests build their input in memory and need
 * no files. Only the date test touches shared state, the process environment, which it sets and
 * clears again.
 */
#include "generator/core/cover_page.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

// The logo's pixels are not scaled; white is added until the shape fits. A 100x100 logo needs 100
// * 340 / 150 = 226.67 columns and a 400x50 one 400 * 150 / 340 = 176.47 rows; both are rounded
// up, to 227 and 177.
TEST(CoverPage, TheLogoKeepsItsProportionsInItsFrame) {
    struct Case {
        int w, h;
        int expectedW, expectedH;
    } cases[] = {
        {340, 150, 340, 150}, // the frame's shape: unchanged
        {680, 300, 680, 300},
        {100, 100, 227, 100}, // square: white left and right
        {400, 50, 400, 177},  // a wide band: white above and below
    };
    for (const auto& c : cases) {
        QImage logo(c.w, c.h, QImage::Format_RGB32);
        logo.fill(QColor(200, 0, 0));
        const QImage framed = core::LogoImRahmen(logo, 340, 150);
        EXPECT_EQ(framed.size(), QSize(c.expectedW, c.expectedH)) << c.w << "x" << c.h;
        EXPECT_EQ(framed.pixelColor(framed.width() / 2, framed.height() / 2), QColor(200, 0, 0));
        if (framed.size() != logo.size()) {
            EXPECT_EQ(framed.pixelColor(0, 0), QColor(Qt::white)) << c.w << "x" << c.h;
        }
    }
    QImage transparent(340, 150, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    EXPECT_EQ(core::LogoImRahmen(transparent, 340, 150).pixelColor(5, 5), QColor(Qt::white));
}

TEST(CoverPage, TodayIsTheDayOfSourceDateEpochWhenSet) {
    qputenv("SOURCE_DATE_EPOCH", "1767225599"); // the last second of 2025, UTC
    EXPECT_EQ(core::HeutigesDatum(), "31.12.2025");
    qunsetenv("SOURCE_DATE_EPOCH");
    // Without the variable the day depends on the clock, so only the length of "dd.mm.yyyy" can be
    // checked.
    EXPECT_EQ(core::HeutigesDatum().size(), 10u);
}

TEST(CoverPage, FileNameWithoutFolder) {
    EXPECT_EQ(core::DateiNameOhneOrdner("/daten/2024/Anlage.xml"), "Anlage.xml");
    EXPECT_EQ(core::DateiNameOhneOrdner("C:\\Daten\\Anlage.xml"), "Anlage.xml");
    EXPECT_EQ(core::DateiNameOhneOrdner("Anlage.xml"), "Anlage.xml");
}

} // namespace
