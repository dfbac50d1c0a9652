// The high-resolution companions of the shipped element pictures: one for every picture, four
// times its size, and the same symbol in the same place, so that the vector bus pictures show
// what the bitmap ones show.
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const fs::path kLsn = fs::path(VELMORA_SOURCE_DIR) / "data" / "LSN";

// The companion averaged over each 4 x 4 block, grey, against the picture, grey.
double MittlereAbweichung(const QImage& bild, const QImage& begleit) {
    const QImage klein = bild.convertToFormat(QImage::Format_Grayscale8);
    const QImage gross = begleit.convertToFormat(QImage::Format_Grayscale8);
    double summe = 0;
    for (int y = 0; y < klein.height(); ++y) {
        for (int x = 0; x < klein.width(); ++x) {
            int block = 0;
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx)
                    block += gross.constScanLine(4 * y + dy)[4 * x + dx];
            summe += std::abs(block / 16.0 - klein.constScanLine(y)[x]);
        }
    }
    return summe / (klein.width() * klein.height());
}

TEST(ElementCompanions, EveryShippedPictureHasOneShowingTheSameSymbolAtFourTimesItsSize) {
    if (!fs::exists(kLsn / "namen.kon")) GTEST_SKIP() << "no shipped element files";
    int bilder = 0;
    for (const auto& eintrag : fs::directory_iterator(kLsn)) {
        if (eintrag.path().extension() != ".bmp") continue;
        SCOPED_TRACE(eintrag.path().filename().string());
        ++bilder;
        const QImage bild(QString::fromStdString(eintrag.path().string()));
        const QImage begleit(QString::fromStdString((kLsn / "hires" / eintrag.path().filename()).string()));
        ASSERT_FALSE(bild.isNull());
        ASSERT_FALSE(begleit.isNull()) << "no companion";
        ASSERT_EQ(begleit.size(), bild.size() * 4);
        // Antialiased edges fall differently at four times the size (up to about 5 grey levels
        // on average for the shipped ones); a symbol moved by one pixel differs by 16 and more.
        EXPECT_LT(MittlereAbweichung(bild, begleit), 8.0);
    }
    EXPECT_GT(bilder, 20); // the terminal and unbekannt.bmp among them
}

} // namespace
