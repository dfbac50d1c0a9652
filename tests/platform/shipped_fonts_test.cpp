#include "platform/shipped_fonts.h"

#include "platform/paths.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const fs::path kLiberationSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// One for each test: one that outlives main crashes as it removes the fonts it loaded.
struct Application {
    int argc = 1;
    char name[19] = "shipped_fonts_test";
    char* argv[2] = {name, nullptr};
    QGuiApplication application{argc, argv};
};

// The font files of a program folder become fonts the pictures can be drawn with; what is no
// TrueType file beside them is passed over, a name in capitals is one.
TEST(ShippedFonts, TrueTypeFilesOfTheFontsFolderAreLoaded) {
    Application application;
    testing_support::ScratchDir program;
    fs::create_directories(program.Path() / "fonts");
    fs::copy_file(kLiberationSans, program.Path() / "fonts" / "LIBERATIONSANS-REGULAR.TTF");
    std::ofstream(program.Path() / "fonts" / "LICENSE.txt") << "not a font\n";
    EXPECT_EQ(platform::LoadShippedFonts(program.Path()), 1);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
}

TEST(ShippedFonts, AProgramFolderWithoutFontsLoadsNone) {
    Application application;
    testing_support::ScratchDir program;
    EXPECT_EQ(platform::LoadShippedFonts(program.Path()), 0);
}

} // namespace
