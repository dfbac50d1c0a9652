/*
 * Draws a small bus picture in memory, sends it through BusBildPalette and compares the indexed
 * copy with the source pixel by pixel. One test uses unsmoothed text, so the colours fit a
 * 256-entry table and must survive exactly. The other adds more shades than the table can hold and
 * limits how far a pixel may move. Both call EnsureApplication first, because drawing text needs a
 * running QGuiApplication.
 */
#include "generator/core/bus_picture/bus_picture_palette.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cstdlib>

namespace {

using core::BusBildPalette;

// QGuiApplication keeps references to argc and argv, so they are static like the application
// itself. The platform must be set before construction, and a value already in the environment
// wins.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "bus_picture_palette_test";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// Largest difference in a single channel, alpha ignored: (0, 128, 0) against (3, 120, 0) gives 8.
int Abweichung(QRgb a, QRgb b) {
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A part of a bus picture: white ground, 2-pixel black lines, smoothed black and green text,
// a red element symbol.
QImage Busausschnitt(bool glatt) {
    QImage bild(300, 120, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::TextAntialiasing, glatt);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(5, 5, 5, 110);
    painter.drawLine(5, 110, 290, 110);
    painter.setBrush(QColor(220, 0, 0));
    painter.drawRect(12, 12, 20, 20);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    // Smoothing is off in the font as well as in the painter, so glyph edges add no in-between
    // shades.
    if (!glatt) font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.drawText(40, 25, QStringLiteral("Rauchmelder Adr. 1/17"));
    painter.setPen(QColor(0, 128, 0));
    painter.drawText(40, 45, QStringLiteral("Besprechung 3.07 \u00dcberwachung"));
    painter.end();
    return bild;
}

TEST(BusBildPalette, FewColoursStayExact) {
    EnsureApplication();
    const QImage bild = Busausschnitt(false);
    QSet<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farben.insert(bild.pixel(x, y));
    // Exact copying can only be demanded while the source itself fits the table.
    ASSERT_LE(farben.size(), 256);
    const QImage kopie = BusBildPalette(bild);
    ASSERT_EQ(kopie.format(), QImage::Format_Indexed8);
    ASSERT_EQ(kopie.size(), bild.size());
    EXPECT_LE(kopie.colorCount(), 256);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_EQ(kopie.pixel(x, y), bild.pixel(x, y) | 0xFF000000u) << x << "," << y;
}

TEST(BusBildPalette, SmoothedEdgesMoveLittleAndPlainColoursNotAtAll) {
    EnsureApplication();
    QImage bild = Busausschnitt(true);
    // Many shades, as a whole page of smoothed text gives: a grey ramp and a green one.
    for (int i = 0; i < 256; ++i) {
        bild.setPixel(i, 116, qRgb(i, i, i));
        // Integer halving gives neighbouring i the same colour, from white down to (1, 128, 1) at
        // i = 255. With the 256 greys that makes 383 distinct colours, so some must be merged.
        bild.setPixel(i, 117, qRgb(255 - i / 2 * 2, 255 - i / 2, 255 - i / 2 * 2));
    }
    const QImage kopie = BusBildPalette(bild);
    ASSERT_EQ(kopie.format(), QImage::Format_Indexed8);
    EXPECT_LE(kopie.colorCount(), 256);
    const QList<QRgb> palette = kopie.colorTable();
    for (const QRgb plain : {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(0, 128, 0), qRgb(220, 0, 0)})
        EXPECT_TRUE(palette.contains(plain)) << std::hex << plain;
    int schlimmste = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb vorher = bild.pixel(x, y);
            if (vorher == qRgb(255, 255, 255) || vorher == qRgb(0, 0, 0) || vorher == qRgb(0, 128, 0) ||
                vorher == qRgb(220, 0, 0)) {
                ASSERT_EQ(kopie.pixel(x, y), vorher) << x << "," << y;
            }
            schlimmste = std::max(schlimmste, Abweichung(kopie.pixel(x, y), vorher));
        }
    EXPECT_LT(schlimmste, 16);
    // A second run on the same picture must give the same result.
    EXPECT_EQ(BusBildPalette(bild), kopie);
}

} // namespace
