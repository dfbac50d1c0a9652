/*
 * Exercises the parser and the lookups of Bereichsnamen, which reads "key:word, word" lines and
 * then answers questions about label texts. Most tests build the object from lines in memory
 * through Aus; the word lookups share one table, Woerter, so a change to its lines can shift the
 * results of several tests. Only the last test goes through a file on disk. Texts with umlauts are
 * converted to Windows-1252 on both sides, in the lines and in the expected values.
 */
#include "formats/area_names.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "tests/support/native_separators.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace platform::literals;

namespace fs = std::filesystem;

namespace {

// The path only labels the lines here, nothing is opened. It comes back in the error messages, so
// the expected texts in FehlerFall must change along with it.
formats::Bereichsnamen Aus(std::vector<std::string> lines) {
    return formats::Bereichsnamen::AusZeilen(platform::LineList(std::move(lines)), "LSN/bereichsnamen.kon");
}

// Built on first use and then shared read-only. The lines vary on purpose: a comment, an empty
// line, keys in mixed case, blanks after the colon or none, and keys repeated over several lines,
// whose words add up.
const formats::Bereichsnamen& Woerter() {
    static const formats::Bereichsnamen woerter = Aus({
        "; Kommentar",
        "",
        "Geschoss: EG, Erdgeschoss",
        "geschoss:OG, Obergeschoss",
        "GESCHOSS:1. OG, 1. Obergeschoss",
        "Geschoss:KG, Keller",
        "Treppenhaus:Treppenhaus, TRH, Treppe",
        "Treppenhaus:Schacht",
        "verdeckt:Zwischendecke, Zw.-Decke, ZD",
        "verdeckt:Doppelboden, DB",
        "Parallelanzeige:Parallelanzeige",
        "Geschoss:Süd-Flügel"_cp1252,
    });
    return woerter;
}

// The expected floors are the first words of their lines, spelled as in the table and not as in
// the label.
struct GeschossFall {
    std::string text;
    std::vector<std::string> geschosse;
};

// Word boundaries and overlap decide these cases. In "1. OG Flur" both "OG" and "1. OG" fit, but
// the longer word takes the text, so "OG" is not reported as a second floor. "Flur Erdgeschoss"
// matches the second word of its line and yields the first, "EG".
TEST(AreaNames, TheFloorsOfALabelAreFoundAsWordsByTheirFirstName) {
    const GeschossFall faelle[] = {
        {"Technik EG", {"EG"}},
        {"OG Flur West", {"OG"}},
        {"Flur Erdgeschoss", {"EG"}},
        {"eg Flur", {"EG"}},                          // whatever the case
        {"Zimmer EG.01", {"EG"}},                     // a dot ends the word
        {"Weg zum Lager", {}},                        // not inside a word
        {"Regal", {}},                                // nor at a word's end
        {"EG2", {}},                                  // nor running on into a digit
        {"1. OG Flur", {"1. OG"}},                    // the longest word wins where they overlap
        {"1.OG Flur", {"1. OG"}},                     // a blank of the word stands for none, too
        {"1.   Obergeschoss", {"1. OG"}},             // or several
        {"Treppe EG bis OG", {"EG", "OG"}},           // in the order they are named
        {"EG Flur, Erdgeschoss", {"EG"}},             // each once
        {"Keller und KG", {"KG"}},                    // spellings of one floor are one floor
        {"Süd-Flügel"_cp1252, {"Süd-Flügel"_cp1252}}, // Windows-1252 letters
        {"SÜD-FLÜGEL Lager"_cp1252, {"Süd-Flügel"_cp1252}},
        {"Südflügel"_cp1252, {}},
        {"", {}},
    };
    for (const GeschossFall& fall : faelle)
        EXPECT_EQ(Woerter().Geschosse(fall.text), fall.geschosse) << fall.text;
}

// The three flags stand in the order in which the test asks its questions.
struct NennFall {
    std::string text;
    bool treppenhaus, verdeckt, parallelanzeige;
};

// The same word rule holds for these keys: "DB" is not found in "DBA", nor "Schacht" at the end of
// "Aufzugsschacht". Each label is put to all three questions, so a word that leaks into another
// key shows up too.
TEST(AreaNames, ALabelNamesAStairwellAConcealedAreaOrARemoteIndicator) {
    const NennFall faelle[] = {
        {"Treppenhaus 1", true, false, false},   {"TRH Nord", true, false, false},
        {"OG Treppe West", true, false, false},  {"Treppenabsatz", false, false, false}, // no word of its own
        {"Aufzugsschacht", false, false, false}, {"Schacht 2", true, false, false},
        {"Zw.-Decke Flur", false, true, false},  {"ZD Serverraum", false, true, false},
        {"zwischendecke", false, true, false},   {"Doppelboden EDV", false, true, false},
        {"DBA Raum", false, false, false},       {"Parallelanzeige Flur", false, false, true},
        {"Zimmer B.01", false, false, false},
    };
    for (const NennFall& fall : faelle) {
        EXPECT_EQ(Woerter().NenntTreppenhausOderSchacht(fall.text), fall.treppenhaus) << fall.text;
        EXPECT_EQ(Woerter().NenntVerdecktenBereich(fall.text), fall.verdeckt) << fall.text;
        EXPECT_EQ(Woerter().NenntParallelanzeige(fall.text), fall.parallelanzeige) << fall.text;
    }
}

TEST(AreaNames, TheDisplayLengthIsTwentyUnlessSet) {
    EXPECT_EQ(formats::Bereichsnamen().Anzeigelaenge(), 20);
    EXPECT_EQ(Woerter().Anzeigelaenge(), 20);
    // The key is matched without regard to case even for its umlaut, as the next line shows, and 1
    // is the lowest length allowed.
    EXPECT_EQ(Aus({"Anzeigelänge: 40"_cp1252}).Anzeigelaenge(), 40);
    EXPECT_EQ(Aus({"ANZEIGELÄNGE:1"_cp1252}).Anzeigelaenge(), 1);
    // A default-constructed object has no words at all, so it finds nothing, not even common names
    // such as "EG".
    EXPECT_TRUE(formats::Bereichsnamen().Geschosse("EG").empty());
    EXPECT_FALSE(formats::Bereichsnamen().NenntVerdecktenBereich("Zwischendecke"));
}

struct FehlerFall {
    std::vector<std::string> lines;
    const char* message; // file, line (from 1), what and the value
};

// The quoted value depends on the fault: the whole line when the key or colon is missing, the key
// when it is unknown, everything after the colon when a word is empty, and just the repeated word
// for a duplicate. Duplicates are compared like labels, ignoring case and the number of blanks, so
// "1.  og" repeats "1. OG" from the line before.
TEST(AreaNames, AFaultyLineIsRefusedNamingFileLineAndValue) {
    const FehlerFall faelle[] = {
        {{"EG"}, "LSN/bereichsnamen.kon, Zeile 1: keine Zeile \"Schlüssel:Wörter\" \"EG\""},
        {{"; ok", ":EG"}, "LSN/bereichsnamen.kon, Zeile 2: keine Zeile \"Schlüssel:Wörter\" \":EG\""},
        {{"Geschos:EG"},
         "LSN/bereichsnamen.kon, Zeile 1: unbekannter Schlüssel (erlaubt: Geschoss, Treppenhaus, verdeckt, "
         "Parallelanzeige, Anzeigelänge) \"Geschos\""},
        {{"Geschoss:"}, "LSN/bereichsnamen.kon, Zeile 1: leeres Wort \"\""},
        {{"Geschoss:EG,,Erdgeschoss"}, "LSN/bereichsnamen.kon, Zeile 1: leeres Wort \"EG,,Erdgeschoss\""},
        {{"verdeckt:ZD,"}, "LSN/bereichsnamen.kon, Zeile 1: leeres Wort \"ZD,\""},
        {{"Geschoss:EG", "Geschoss:Erdgeschoss, eg"}, "LSN/bereichsnamen.kon, Zeile 2: Wort doppelt \"eg\""},
        {{"Geschoss:1. OG", "Geschoss:1.  og"}, "LSN/bereichsnamen.kon, Zeile 2: Wort doppelt \"1.  og\""},
        {{"Anzeigelänge:zwanzig"_cp1252},
         "LSN/bereichsnamen.kon, Zeile 1: Anzeigelänge ist keine Zahl von 1 bis 200 \"zwanzig\""},
        {{"Anzeigelänge:0"_cp1252},
         "LSN/bereichsnamen.kon, Zeile 1: Anzeigelänge ist keine Zahl von 1 bis 200 \"0\""},
        {{"Anzeigelänge:201"_cp1252},
         "LSN/bereichsnamen.kon, Zeile 1: Anzeigelänge ist keine Zahl von 1 bis 200 \"201\""},
        {{"Anzeigelänge:20 Zeichen"_cp1252},
         "LSN/bereichsnamen.kon, Zeile 1: Anzeigelänge ist keine Zahl von 1 bis 200 \"20 Zeichen\""},
        {{"Anzeigelänge:20"_cp1252, "Anzeigelänge:24"_cp1252},
         "LSN/bereichsnamen.kon, Zeile 2: Anzeigelänge doppelt \"24\""},
        {{"verdeckt:Zwischendecke, Zw.-Decke, Zw.-decke"},
         "LSN/bereichsnamen.kon, Zeile 1: Wort doppelt \"Zw.-decke\""},
        {{"Geschoss:Süd, süd"_cp1252}, "LSN/bereichsnamen.kon, Zeile 1: Wort doppelt \"süd\""},
    };
    for (const FehlerFall& fall : faelle) {
        try {
            Aus(fall.lines);
            // Without this, a faulty line that is accepted would pass unnoticed, since the
            // comparison runs only in the handler.
            ADD_FAILURE() << "accepted: " << fall.message;
        } catch (const platform::PlatformError& e) {
            EXPECT_EQ(std::string(e.what()), testing_support::WithNativeSeparators(fall.message));
        }
    }
}

// Duplicates are refused only within one key; the same word under two keys answers both questions.
TEST(AreaNames, AWordMayStandUnderSeveralKeys) {
    // A "Treppe" floor would be odd but is no contradiction: the keys ask different questions.
    const auto woerter = Aus({"Geschoss:Treppe", "Treppenhaus:Treppe"});
    EXPECT_EQ(woerter.Geschosse("Treppe"), std::vector<std::string>{"Treppe"});
    EXPECT_TRUE(woerter.NenntTreppenhausOderSchacht("Treppe"));
}

TEST(AreaNames, TheFileIsFoundWhateverItsCaseAndAMissingOneIsAFileError) {
    const testing_support::ScratchDir dir;
    const fs::path root = dir.Path();
    // Must come before the file is created below, as it relies on the folder still being empty.
    EXPECT_THROW(formats::Bereichsnamen::Lesen(root), platform::FileError);
    fs::create_directories(root / "lsn");
    // Folder and file are spelled differently from "LSN/bereichsnamen.kon", so on a case-sensitive
    // file system a plain open of that path would fail.
    platform::LineList({"Geschoss:EG"}).Save(root / "lsn" / "Bereichsnamen.KON");
    EXPECT_EQ(formats::Bereichsnamen::Lesen(root).Geschosse("Halle EG"), std::vector<std::string>{"EG"});
}

} // namespace
