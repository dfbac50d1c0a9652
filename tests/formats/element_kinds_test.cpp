/*
 * Checks the table that gives each element type its kind, such as "A" or "St". Most tests build it
 * from lines in memory through Aus; the last one goes through a real directory with Lesen. Lookups
 * ignore the case of the type, and an unknown type yields "?" rather than an error. A faulty line
 * throws, and its whole message is compared, so the wording and the line count are part of what is
 * fixed here.
 */
#include "formats/element_kinds.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "tests/support/native_separators.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform::literals;

namespace fs = std::filesystem;

namespace {

// The second argument is the file name that the expected messages of the error test begin with, so
// the two must change together.
formats::ElementArten Aus(std::vector<std::string> lines) {
    return formats::ElementArten::AusZeilen(platform::LineList(std::move(lines)), "LSN/elementarten.kon");
}

TEST(ElementKinds, TypesAreFoundWhateverTheirCaseAndAnUnknownTypeIsAQuestionMark) {
    // The comment line and the empty line are skipped, and blanks around the type and its kind are
    // dropped: "  OPTICAL_DETECTOR : A " is stored as OPTICAL_DETECTOR with "A".
    const auto arten = Aus({"; Kommentar", "", "  OPTICAL_DETECTOR : A ", "manual_call_point:M", "SIRENE:St",
                            "INPUT:E", "ISOLATOR_ELEMENT:-", "BRANCH_COUPLER:–"_cp1252});
    EXPECT_EQ(arten.Art("optical_detector"), "A");
    EXPECT_EQ(arten.Art("MANUAL_CALL_POINT"), "M");
    EXPECT_EQ(arten.Art("Sirene"), "St");
    EXPECT_EQ(arten.Art("INPUT"), "E");
    // Both dashes stand for the element without a detection function, shown as the en dash.
    EXPECT_EQ(arten.Art("ISOLATOR_ELEMENT"), "–"_cp1252);
    EXPECT_EQ(arten.Art("BRANCH_COUPLER"), "–"_cp1252);
    EXPECT_EQ(arten.Art("NEW_DETECTOR"), "?");
    // Art answers "?" without throwing, so Kennt is the way to tell a missing type.
    EXPECT_FALSE(arten.Kennt("NEW_DETECTOR"));
    EXPECT_TRUE(arten.Kennt("input"));
    EXPECT_EQ(formats::ElementArten().Art("OPTICAL_DETECTOR"), "?");
}

struct FehlerFall {
    std::vector<std::string> lines;
    const char* message; // file, line (from 1), what and the value
};

TEST(ElementKinds, AFaultyLineIsRefusedNamingFileLineAndValue) {
    const FehlerFall faelle[] = {
        {{"OPTICAL_DETECTOR"},
         "LSN/elementarten.kon, Zeile 1: keine Zeile \"Elementtyp:Art\" \"OPTICAL_DETECTOR\""},
        {{"; ok", ":A"}, "LSN/elementarten.kon, Zeile 2: keine Zeile \"Elementtyp:Art\" \":A\""},
        {{"HEAT_DETECTOR:B"},
         "LSN/elementarten.kon, Zeile 1: unbekannte Art (erlaubt: A, M, St, E, -) \"B\""},
        {{"HEAT_DETECTOR:"}, "LSN/elementarten.kon, Zeile 1: unbekannte Art (erlaubt: A, M, St, E, -) \"\""},
        {{"HEAT_DETECTOR:a"},
         "LSN/elementarten.kon, Zeile 1: unbekannte Art (erlaubt: A, M, St, E, -) \"a\""},
        {{"HEAT_DETECTOR:A", "", "heat_detector:M"},
         "LSN/elementarten.kon, Zeile 3: Elementtyp doppelt \"heat_detector\""},
        {{"RELAY:Stü"_cp1252},
         "LSN/elementarten.kon, Zeile 1: unbekannte Art (erlaubt: A, M, St, E, -) \"Stü\""},
    };
    for (const FehlerFall& fall : faelle) {
        try {
            Aus(fall.lines);
            ADD_FAILURE() << "accepted: " << fall.message;
        } catch (const platform::PlatformError& e) {
            // The path inside the message uses the separators of the platform, so the expected
            // text is converted before the comparison.
            EXPECT_EQ(std::string(e.what()), testing_support::WithNativeSeparators(fall.message));
        }
    }
}

TEST(ElementKinds, TheFileIsFoundWhateverItsCaseAndAMissingOneIsAFileError) {
    const testing_support::ScratchDir dir;
    const fs::path root = dir.Path();
    // This has to run before the file is saved below, while the directory is still empty.
    EXPECT_THROW(formats::ElementArten::Lesen(root), platform::FileError);
    fs::create_directories(root / "lsn");
    platform::LineList({"CONV_DETECTOR:A"}).Save(root / "lsn" / "ElementArten.KON");
    EXPECT_EQ(formats::ElementArten::Lesen(root).Art("CONV_DETECTOR"), "A");
}

} // namespace
