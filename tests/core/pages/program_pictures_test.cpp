// The program folder's pictures of the pages, decoded once per run and shared by the pages.
#include "generator/core/pages/program_pictures.h"
#include "platform/errors.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Bild is asked with the backslash spelling though the files lie under ordinary path parts, so the
// spelling serves both as the path to look up and as what the picture is remembered by.
TEST(Programmbilder, DecodesEachPictureOnceAndSharesIt) {
    testing_run::EnsureApplication();
    testing_support::ScratchDir dir;
    const fs::path programDir = testing_support::WriteProgramFolder(dir.Path() / "programm");
    core::Programmbilder bilder(programDir);
    const QImage& erstes = bilder.Bild("Bilder\\leer.bmp");
    ASSERT_FALSE(erstes.isNull());
    // With the file gone, a second read could only throw, so the next call succeeds just because
    // the picture is held in memory.
    fs::remove(programDir / "Bilder" / "leer.bmp");
    // Asked again without reading the file: the same pixels, not a copy. Another spelling is
    // looked up afresh.
    EXPECT_EQ(bilder.Bild("Bilder\\leer.bmp").cacheKey(), erstes.cacheKey());
    EXPECT_THROW(bilder.Bild("BILDER\\LEER.BMP"), platform::FileError);
}

TEST(Programmbilder, FailsAsTheTemplateImageDoesAndTriesAgain) {
    testing_run::EnsureApplication();
    testing_support::ScratchDir dir;
    const fs::path programDir = testing_support::WriteProgramFolder(dir.Path() / "programm");
    core::Programmbilder bilder(programDir);
    // A missing file is a FileError; a file that is there but holds the wrong kind of picture is a
    // PictureError naming it.
    EXPECT_THROW(bilder.Bild("Bilder\\fehlt.bmp"), platform::FileError);

    const fs::path png = programDir / "Bilder" / "falsch.bmp";
    // The explicit "PNG" overrides the extension, so name and content disagree.
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString(png.string()), "PNG"));
    try {
        bilder.Bild("Bilder\\falsch.bmp");
        FAIL() << "a PNG named .bmp was taken";
    } catch (const platform::PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("falsch.bmp"), std::string::npos) << e.what();
    }
    // The real bitmap goes to the very path that just failed: had the failure been remembered, the
    // same spelling would still throw.
    fs::copy_file(programDir / "Bilder" / "leer.bmp", png, fs::copy_options::overwrite_existing);
    EXPECT_FALSE(bilder.Bild("Bilder\\falsch.bmp").isNull());
}

} // namespace
