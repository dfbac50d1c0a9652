/*
 * Checks that LoadElementPicture finds a picture in a given folder by name, ignoring case, and
 * tells a file it cannot find (FileError) from one it finds but cannot accept (PictureError).
 */
#include "editor/element_picture.h"
#include "platform/errors.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

TEST(ElementPictureTest, FoundBesideTheLayoutWhateverItsCaseAndOnlyAsBmp) {
    testing_support::ScratchDir dir;
    const fs::path folder = dir.Path();
    QImage image(12, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString((folder / "Melder.BMP").string()), "BMP"));
    // The bytes are PNG under a .bmp name, which Qt could decode by content, so the PictureError
    // expected below shows that the loader insists on BMP data.
    ASSERT_TRUE(image.save(QString::fromStdString((folder / "Foto.bmp").string()), "PNG")); // misnamed
    std::ofstream(folder / "Text.bmp") << "kein Bild";

    const QImage found = editor::LoadElementPicture(folder, "melder.bmp");
    EXPECT_EQ(found.size(), QSize(12, 20));

    EXPECT_THROW(editor::LoadElementPicture(folder, "Fehlt.bmp"), platform::FileError);
    EXPECT_THROW(editor::LoadElementPicture(folder, ""), platform::FileError);
    EXPECT_THROW(editor::LoadElementPicture(folder, "Foto.bmp"), platform::PictureError);
    try {
        editor::LoadElementPicture(folder, "Text.bmp");
        FAIL();
    } catch (const platform::PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("Text.bmp"), std::string::npos) << e.what();
    }
}
