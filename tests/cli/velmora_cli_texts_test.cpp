// What velmora-cli says about the texts of an export: hints that quote labels, labels the pages
// cannot print, an export broken off, an element picture missing from the program folder.
#include "cli_support.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "tests/support/file_bytes.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace cli_test;

namespace {

using platform::ToQString;

using testing_support::Bytes;

// Binary mode keeps the \r\n of the export as it is; in text mode Windows would write each \n as
// \r\n. Truncating lets a test write the same file again with shorter content.
void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // The search goes on one byte after each hit, so overlapping hits count too: "aa" is found
    // twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The small example in a scratch folder, with one of its elements changed.
class VelmoraCliTexts : public ::testing::Test {
protected:
    void SetUp() override {
        work = dir.Path();
        exportFile = work / "Anlage.xml";
        // The unchanged bytes stay here for the whole test. Every edit starts from them and not
        // from the file, so changes do not add up and writing them back restores the export.
        klein = Bytes(testing_support::ShippedExample("Kleinanlage.xml"));
        Write(exportFile, klein);
    }
    // The second detector of the first ring, 1/2 "Büro 0.01", with another number and label.
    void SecondDetector(const std::string& sub, const std::string& label) {
        // Has to match the shipped file byte for byte, line end and indentation included.
        const std::string before = "<subNumber>2</subNumber>\r\n                <label>Büro 0.01</label>";
        const std::string text = klein;
        const size_t at = text.find(before);
        // Without a hit, at would be npos and at + before.size() below would wrap round to a small
        // offset.
        ASSERT_NE(at, std::string::npos);
        Write(exportFile, text.substr(0, at) + "<subNumber>" + sub +
                              "</subNumber>\r\n                <label>" + label + "</label>" +
                              text.substr(at + before.size()));
    }
    // Returns a new list on each call, so the options a test appends with << do not reach its next
    // run.
    QStringList Base() const { return {ToQString(exportFile), "--program-dir", VELMORA_PROGRAM_DIR}; }
    testing_support::ScratchDir dir;
    fs::path work, exportFile;
    std::string klein;
};

TEST_F(VelmoraCliTexts, HintsShowTheControlCharactersOfALabelInsteadOfObeyingThem) {
    // Number 1 is already taken by the first detector, which brings up the hint that quotes the
    // label. ESC ]0; up to BEL is the sequence that sets a terminal's window title.
    SecondDetector("1", "Flur \x1B]0;Titel\x07 Nord");
    const Result r = Cli(Base() << "--element-list");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Hinweis: Knoten 1, MG 1: Adresse 1/1 mehrfach vergeben"), std::string::npos)
        << r.err;
    // The doubled backslashes stand for one each: the hint spells out \x1B as four visible
    // characters.
    EXPECT_NE(r.err.find("„Flur \\x1B]0;Titel\\x07 Nord“"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1B'), std::string::npos);
    EXPECT_EQ(r.err.find('\x07'), std::string::npos);
}

TEST_F(VelmoraCliTexts, ALabelOutsideWindows1252IsToldOnceAndTheCsvKeepsIt) {
    // The number stays 2, so only the label differs. Ż, ł, 東 and 京 lie outside Windows-1252 while
    // ó is in it: four such characters, yet one warning.
    SecondDetector("2", "Żółw 東京");
    const Result r = Cli(Base() << "--element-list"
                                << "--bookmarks"
                                << "--csv" << ToQString(work / "liste.csv"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string warning = "velmora-cli: Warnung: Zeile 75, OPTICAL_DETECTOR 1/2 „Żółw 東京“: Zeichen "
                                "außerhalb von Windows-1252 werden als \"?\" gedruckt\n";
    EXPECT_EQ(Count(r.err, warning), 1u) << r.err;
    // The warning names the code page once, so a count of 1 here also rules out a second message
    // in other words.
    EXPECT_EQ(Count(r.err, "Windows-1252"), 1u) << r.err;
    // The semicolons on both sides show that the label fills its field unaltered.
    EXPECT_NE(Bytes(work / "liste.csv").find(";Żółw 東京;"), std::string::npos);

    // Umlauts are Windows-1252: nothing to tell.
    Write(exportFile, klein);
    const Result plain = Cli(Base() << "-o" << ToQString(work / "b.pdf"));
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.err.find("Windows-1252"), std::string::npos) << plain.err;
}

TEST_F(VelmoraCliTexts, AnExportBrokenOffIsRefusedNamingTheFile) {
    // The cut takes away the root's closing tag as well, and that is the one the message names.
    const size_t cut = klein.find("</LSN_BUS>");
    ASSERT_NE(cut, std::string::npos);
    Write(exportFile, klein.substr(0, cut));
    const Result r = Cli(Base() << "-o" << ToQString(work / "Doku.pdf"));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("Export unvollständig: endet vor </INSTALLATION_EXPORT>"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find(platform::DisplayPath(exportFile)), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(work / "Doku.pdf"));

    // As the earlier export of a comparison too.
    const fs::path jetzt = work / "Jetzt.xml";
    Write(jetzt, klein);
    // The current export is whole this time, so the refusal can only come from the one given to
    // --compare.
    const Result earlier =
        Cli({ToQString(jetzt), "--program-dir", VELMORA_PROGRAM_DIR, "--compare", ToQString(exportFile)});
    EXPECT_EQ(earlier.exitCode, 2);
    EXPECT_NE(earlier.err.find("Export unvollständig: endet vor </INSTALLATION_EXPORT>: " +
                               platform::DisplayPath(exportFile)),
              std::string::npos)
        << earlier.err;
    // No -o was given: the PDF would stand beside the export under its name, as Anlage.pdf does in
    // the next test.
    EXPECT_FALSE(fs::exists(work / "Jetzt.pdf"));
}

TEST_F(VelmoraCliTexts, AMissingElementPictureIsToldAndTheUnknownOneStandsInItsPlace) {
    // A copy, because a picture is deleted from it and the other tests use the shipped folder.
    const fs::path programDir = testing_support::CopyShippedProgramFolder(work / "Programm");
    fs::remove(programDir / "LSN" / "MelderO.bmp");
    const Result r = Cli({ToQString(exportFile), "--program-dir", ToQString(programDir), "--quiet"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Compares the whole error output: the warning comes despite --quiet, once, and nothing else
    // with it.
    EXPECT_EQ(r.err, "velmora-cli: Warnung: Bild nicht gefunden: " +
                         platform::DisplayPath(programDir / "LSN" / "MelderO.bmp") +
                         " – stattdessen LSN\\unbekannt.bmp\n");
    EXPECT_TRUE(fs::exists(work / "Anlage.pdf"));
}

} // namespace
