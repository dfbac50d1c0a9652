#include "platform/csv_file.h"
#include "platform/errors.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct FieldCase {
    const char* field;
    const char* written;
};

// Only the four characters that would break a row or a field get quotes: a spreadsheet program
// shows a quoted plain field the same, but a reader that splits at ";" would not.
const FieldCase FieldCases[] = {
    {"Foyer", "Foyer"},
    {"", ""},
    {" Flur ", " Flur "},
    {"Küche Süd", "Küche Süd"},
    {"Lager; Regal 3", "\"Lager; Regal 3\""},
    {"Tor \"Nord\"", "\"Tor \"\"Nord\"\"\""},
    {"\"", "\"\"\"\""},
    {"zwei\r\nZeilen", "\"zwei\r\nZeilen\""},
    {"zwei\nZeilen", "\"zwei\nZeilen\""},
    {"Wagen\rRücklauf", "\"Wagen\rRücklauf\""},
    {"10/1", "10/1"},
};

TEST(CsvFile, QuotesOnlyFieldsThatHoldSeparatorQuoteOrLineBreak) {
    for (const FieldCase& c : FieldCases)
        EXPECT_EQ(platform::CsvField(c.field), c.written) << c.field;
}

TEST(CsvFile, FileStartsWithByteOrderMarkAndEndsEveryRowWithCrLf) {
    const std::vector<platform::CsvRow> rows = {{"Adresse", "Bezeichnung"}, {}, {"10/1", "a;b"}, {""}};
    EXPECT_EQ(platform::CsvText(rows), "\xEF\xBB\xBF"
                                       "Adresse;Bezeichnung\r\n"
                                       "\r\n"
                                       "10/1;\"a;b\"\r\n"
                                       "\r\n");
    EXPECT_EQ(platform::CsvText({}), "\xEF\xBB\xBF");
}

TEST(CsvFile, WritesTheTextAndRefusesAFolderThatIsMissing) {
    const testing_support::ScratchDir scratch;
    const fs::path dir = scratch.Path();
    const std::vector<platform::CsvRow> rows = {{"MG", "Anzahl"}, {"10", "6"}};
    platform::WriteCsvFile(dir / "liste.csv", rows);
    std::ifstream in(dir / "liste.csv", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, platform::CsvText(rows));
    EXPECT_THROW(platform::WriteCsvFile(dir / "fehlt" / "liste.csv", rows), platform::FileError);
}

} // namespace
