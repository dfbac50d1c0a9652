/*
 * Pins how the document options travel through their file: defaults when it is missing, every
 * combination of three choices written and read back, and odd content passed over. Both directions
 * take the parent folder, while the file itself lies in a subfolder.
 */
#include "generator/core/run/document_options.h"

#include "platform/line_list.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(DocumentOptions, AMissingFileGivesTheDesignedDocument) {
    testing_support::ScratchDir dir;
    const core::DocumentOptions options = core::ReadDocumentOptions(dir.Path());
    EXPECT_EQ(options.BusBilder, core::BusBildForm::Bitmap);
    EXPECT_FALSE(options.ElementList);
    EXPECT_FALSE(options.Bookmarks);
}

TEST(DocumentOptions, WrittenChoicesReadBackEachOnItsOwn) {
    testing_support::ScratchDir dir;
    fs::create_directory(dir.Path() / "Velm");
    // Each bit stands for one choice: 5 is 101 in binary, so vector pictures and bookmarks are on
    // and the element list is off. Going from 3 to 4 also shows that a rewrite turns earlier
    // choices off.
    for (int bits = 0; bits < 8; ++bits) {
        core::DocumentOptions written;
        written.BusBilder = bits & 1 ? core::BusBildForm::Vektor : core::BusBildForm::Bitmap;
        written.ElementList = bits & 2;
        written.Bookmarks = bits & 4;
        core::WriteDocumentOptions(dir.Path(), written);
        const core::DocumentOptions read = core::ReadDocumentOptions(dir.Path());
        EXPECT_EQ(read.BusBilder, written.BusBilder) << bits;
        EXPECT_EQ(read.ElementList, written.ElementList) << bits;
        EXPECT_EQ(read.Bookmarks, written.Bookmarks) << bits;
    }
}

TEST(DocumentOptions, UnknownKeysOddLinesAndOtherValuesKeepTheDefaults) {
    testing_support::ScratchDir dir;
    fs::create_directory(dir.Path() / "velm");
    // A folder written on Windows may have another case; the file is found all the same.
    platform::LineList({"Vektor=ja", "Kommentar ohne Gleichheitszeichen", "Farbe=1", "Lesezeichen=1"})
        .Save(dir.Path() / "velm" / "OPTIONEN.INI");
    const core::DocumentOptions options = core::ReadDocumentOptions(dir.Path());
    // The key's value is "ja", not 1, so the default stays.
    EXPECT_EQ(options.BusBilder, core::BusBildForm::Bitmap);
    EXPECT_FALSE(options.ElementList);
    // This line comes after three the reader cannot use, so it must skip them and read on.
    EXPECT_TRUE(options.Bookmarks);
}

} // namespace
