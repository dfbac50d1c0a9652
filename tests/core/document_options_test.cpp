/*
 * Checks that three document choices survive being written to and read from an options file below
 * a root folder, and that a missing file or unusable lines leave them off. Each test works in its
 * own QTemporaryDir, which is deleted when it goes out of scope, so no file passes from one test
 * to the next.
 */
#include "generator/core/document_options.h"

#include "platform/line_list.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace fs = std::filesystem;

namespace {

fs::path Root(const QTemporaryDir& dir) {
    return fs::path(dir.path().toStdString());
}

TEST(DocumentOptions, AMissingFileGivesTheDesignedDocument) {
    QTemporaryDir dir;
    const core::DocumentOptions options = core::ReadDocumentOptions(Root(dir));
    EXPECT_FALSE(options.VectorBusPictures);
    EXPECT_FALSE(options.ElementList);
    EXPECT_FALSE(options.Bookmarks);
}

TEST(DocumentOptions, WrittenChoicesReadBackEachOnItsOwn) {
    QTemporaryDir dir;
    fs::create_directory(Root(dir) / "Velm");
    // Each bit stands for one choice, so 0 to 7 cover all eight combinations; 5, for instance,
    // turns on VectorBusPictures and Bookmarks but not ElementList. The rounds share one folder,
    // so a choice that was on in one round must read back as off in the next if it was written so.
    for (int bits = 0; bits < 8; ++bits) {
        core::DocumentOptions written;
        written.VectorBusPictures = bits & 1;
        written.ElementList = bits & 2;
        written.Bookmarks = bits & 4;
        core::WriteDocumentOptions(Root(dir), written);
        const core::DocumentOptions read = core::ReadDocumentOptions(Root(dir));
        EXPECT_EQ(read.VectorBusPictures, written.VectorBusPictures) << bits;
        EXPECT_EQ(read.ElementList, written.ElementList) << bits;
        EXPECT_EQ(read.Bookmarks, written.Bookmarks) << bits;
    }
}

TEST(DocumentOptions, UnknownKeysOddLinesAndOtherValuesKeepTheDefaults) {
    QTemporaryDir dir;
    fs::create_directory(Root(dir) / "velm");
    // A folder written on Windows may have another case; the file is found all the same.
    platform::LineList({"Vektor=ja", "Kommentar ohne Gleichheitszeichen", "Farbe=1", "Lesezeichen=1"})
        .Save(Root(dir) / "velm" / "OPTIONEN.INI");
    const core::DocumentOptions options = core::ReadDocumentOptions(Root(dir));
    EXPECT_FALSE(options.VectorBusPictures);
    EXPECT_FALSE(options.ElementList);
    // The usable line is the last of the file: the odd ones before it must be passed over without
    // ending the reading.
    EXPECT_TRUE(options.Bookmarks);
}

} // namespace
