/*
 * Sends cover data through real files in scratch folders and checks both the bytes on disk and the
 * fields read back. Project files hold the customer fields as text lines under a header line; the
 * options hold two heading lines and a logo bitmap. Expected text with umlauts is built as
 * Windows-1252, the encoding of the fields and the files. The tests create the target folder
 * before they write, since saving a project file does not create it.
 */
#include "generator/core/run/project_files.h"

#include "platform/cp1252.h"
#include "platform/errors.h"
#include "platform/line_list.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace platform::literals;

namespace fs = std::filesystem;

namespace {

using testing_support::Bytes;

// Two of the values carry an umlaut, so a wrong code page shows up in the byte comparison as well
// as in the fields.
core::CoverData Sample() {
    core::CoverData cover;
    cover.Kundenname = "Stadtwerke Münster"_cp1252;
    cover.Anlagenname = "Verwaltung Nord";
    cover.Datum = "01.02.2026";
    cover.Erstellt = "A. Muster";
    cover.Geprueft = "B. Prüfer"_cp1252;
    return cover;
}

// The cut is made in the file name and not in the path: with "/daten/projekte.2024/anlage.xml" the
// first dot of the whole path would give "projekte".
TEST(ProjectFile, NameIsTheExportsFileNameUpToItsFirstDot) {
    struct Case {
        const char* exportFile;
        const char* name;
    } cases[] = {
        {"/daten/anlage.xml", "anlage"},
        {"/daten/anlage.v2.xml", "anlage"},
        {"/daten/projekte.2024/anlage.xml", "anlage"},
        {"anlage", "anlage"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::ProjektName(c.exportFile), fs::path(c.name)) << c.exportFile;
    // Because the name ends at the first dot, "anlage.xml" and "anlage.v2.xml" share one project
    // file.
    EXPECT_EQ(core::ProjektDatei("/programm", "/daten/anlage.v2.xml"),
              fs::path("/programm/Projekte/anlage.velm"));
}

TEST(ProjectFile, IsWrittenAsSixWindows1252LinesAndReadBack) {
    testing_support::ScratchDir dir;
    fs::create_directories(dir.Path() / "Projekte");
    const fs::path file = core::ProjektDatei(dir.Path(), "/daten/Anlage.xml");
    core::ProjektDateiSchreiben(file, Sample());
    // Comparing the whole file fixes the order of the fields, one byte per umlaut and a CR LF
    // after the last line too.
    EXPECT_EQ(Bytes(file), "#KDaten\r\nStadtwerke Münster\r\nVerwaltung Nord\r\n01.02.2026\r\nA. Muster\r\n"
                           "B. Prüfer\r\n"_cp1252);

    core::CoverData read;
    ASSERT_TRUE(core::ProjektDateiLesen(file, read));
    EXPECT_EQ(read.Kundenname, Sample().Kundenname);
    EXPECT_EQ(read.Anlagenname, Sample().Anlagenname);
    EXPECT_EQ(read.Datum, Sample().Datum);
    EXPECT_EQ(read.Erstellt, Sample().Erstellt);
    EXPECT_EQ(read.Geprueft, Sample().Geprueft);
}

TEST(ProjectFile, AShortFileFillsTheFieldsItHasLinesForAndAMissingOneNothing) {
    testing_support::ScratchDir dir;
    const fs::path file = dir.Path() / "kurz.velm";
    // The first line is skipped whatever it says: "irgendwas" stands where the writer puts
    // "#KDaten", and the read still succeeds.
    platform::LineList({"irgendwas", "Kunde", "Anlage"}).Save(file);
    // Filled beforehand, so that a field the reader leaves alone can be told from one it empties.
    core::CoverData cover = Sample();
    ASSERT_TRUE(core::ProjektDateiLesen(file, cover));
    EXPECT_EQ(cover.Kundenname, "Kunde");
    EXPECT_EQ(cover.Anlagenname, "Anlage");
    EXPECT_EQ(cover.Datum, Sample().Datum);

    core::CoverData untouched = Sample();
    EXPECT_FALSE(core::ProjektDateiLesen(dir.Path() / "fehlt.velm", untouched));
    EXPECT_EQ(untouched.Kundenname, Sample().Kundenname);
}

TEST(ProjectFile, IsFoundWhateverTheCaseOfItsName) {
    testing_support::ScratchDir dir;
    fs::create_directories(dir.Path() / "projekte");
    // Folder and file both differ in case from the "Projekte/anlage.velm" that is asked for, which
    // a case-sensitive file system would not match by itself.
    platform::LineList({"#KDaten", "Kunde"}).Save(dir.Path() / "projekte" / "ANLAGE.VELM");
    core::CoverData cover;
    EXPECT_TRUE(core::ProjektDateiLesen(core::ProjektDatei(dir.Path(), "/x/anlage.xml"), cover));
    EXPECT_EQ(cover.Kundenname, "Kunde");
}

TEST(ProjectFile, WithoutTheProjectFolderTheSaveFailsNamingThePath) {
    testing_support::ScratchDir dir;
    const fs::path file = core::ProjektDatei(dir.Path(), "/daten/anlage.xml");
    try {
        core::ProjektDateiSchreiben(file, Sample());
        FAIL() << "saved without a Projekte folder";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("anlage.velm"), std::string::npos) << e.what();
    }
    // The failed save leaves neither a new folder nor a partial file behind.
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(Options, LogoAndHeadingLinesAreWrittenAndReadBack) {
    testing_support::ScratchDir dir;
    fs::create_directories(dir.Path() / "Velm");
    core::CoverData cover;
    cover.Ueberschrift1 = "Dokumentation";
    cover.Ueberschrift2 = "Brandmeldeanlage Süd"_cp1252;
    cover.Logo = QImage(30, 12, QImage::Format_RGB32);
    cover.Logo.fill(QColor(200, 20, 20));
    // One blue pixel off the centre reveals a flipped picture: upside down it would lie in row 7
    // instead of 4. The red ground reveals swapped colour channels.
    cover.Logo.setPixelColor(3, 4, QColor(0, 0, 255));
    core::OptionenSchreiben(dir.Path(), cover);
    EXPECT_EQ(Bytes(dir.Path() / "Velm" / "Logo1.txt"), "Dokumentation\r\nBrandmeldeanlage Süd\r\n"_cp1252);
    EXPECT_EQ(Bytes(dir.Path() / "Velm" / "Logo1.bmp").substr(0, 2), "BM");

    core::CoverData read;
    core::OptionenLesen(dir.Path(), read);
    EXPECT_EQ(read.Ueberschrift1, cover.Ueberschrift1);
    EXPECT_EQ(read.Ueberschrift2, cover.Ueberschrift2);
    // Must hold before the pixels are read, as a smaller picture might not contain them.
    ASSERT_EQ(read.Logo.size(), cover.Logo.size());
    EXPECT_EQ(read.Logo.pixelColor(3, 4), QColor(0, 0, 255));
    EXPECT_EQ(read.Logo.pixelColor(0, 0), QColor(200, 20, 20));
}

TEST(Options, AMissingFileOrLineKeepsTheDefaults) {
    testing_support::ScratchDir dir;
    core::CoverData cover;
    core::OptionenLesen(dir.Path(), cover);
    EXPECT_EQ(cover.Ueberschrift1, "Anlagendokumentation");
    EXPECT_EQ(cover.Ueberschrift2, "Brandmeldeanlage");
    EXPECT_TRUE(cover.Logo.isNull());

    fs::create_directories(dir.Path() / "Velm");
    platform::LineList({"Nur eine Zeile"}).Save(dir.Path() / "Velm" / "Logo1.txt");
    // Reads into the same object again: the one line replaces the first heading, the second keeps
    // its default.
    core::OptionenLesen(dir.Path(), cover);
    EXPECT_EQ(cover.Ueberschrift1, "Nur eine Zeile");
    EXPECT_EQ(cover.Ueberschrift2, "Brandmeldeanlage");
}

TEST(Options, ALogoThatIsNoPictureIsRefusedNamingTheFile) {
    testing_support::ScratchDir dir;
    fs::create_directories(dir.Path() / "Velm");
    platform::LineList({"kein Bild"}).Save(dir.Path() / "Velm" / "Logo1.bmp");
    platform::LineList({"Anlagenbuch", "Sprinkleranlage"}).Save(dir.Path() / "Velm" / "Logo1.txt");
    core::CoverData cover;
    try {
        core::OptionenLesen(dir.Path(), cover);
        FAIL() << "a text file loaded as a logo";
    } catch (const platform::PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("Logo1.bmp"), std::string::npos) << e.what();
    }
    // The headings must be set although the call ended in an exception.
    EXPECT_EQ(cover.Ueberschrift1, "Anlagenbuch") << "the heading lines do not depend on the logo";
    EXPECT_EQ(cover.Ueberschrift2, "Sprinkleranlage");
    // Loading a logo directly reports an absent file, while reading the options accepts a folder
    // without one.
    EXPECT_THROW(core::LogoLaden(dir.Path() / "fehlt.bmp"), platform::FileError);
}

} // namespace
