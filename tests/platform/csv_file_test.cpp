#include "platform/csv_file.h"
#include "platform/errors.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

struct FieldCase {
    const char* field;
    const char* written;
};

// Only the characters that would break a row or a field get quotes (the comma for an import that
// splits at it as well): a spreadsheet program shows a quoted plain field the same, but a reader
// that splits at ";" would not.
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
    {"Akku 12,5 Ah", "\"Akku 12,5 Ah\""},
    {",", "\",\""},
};

TEST(CsvFile, QuotesOnlyFieldsThatHoldSeparatorQuoteOrLineBreak) {
    for (const FieldCase& c : FieldCases)
        EXPECT_EQ(platform::CsvField(c.field), c.written) << c.field;
}

// A label from an export is data: a spreadsheet opening the list must not run it as a formula.
const FieldCase FormulaCases[] = {
    {"=HYPERLINK(\"http://x\";\"Flur\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"Flur\"\")\""},
    {"=1+1", "'=1+1"},
    {"+49 30 1234", "'+49 30 1234"},
    {"-2+3", "'-2+3"},
    {"@SUM(A1:A2)", "'@SUM(A1:A2)"},
    {"\t=1+1", "'\t=1+1"},
    {"\r=1+1", "\"'\r=1+1\""},
    {"=1,5", "\"'=1,5\""},
    {"-", "'-"},
    {"Flur =1+1", "Flur =1+1"},
    {" =1+1", " =1+1"},
    {"–", "–"}, // the en dash of an element without a kind is no minus
};

TEST(CsvFile, FieldThatBeginsLikeAFormulaGetsALeadingApostrophe) {
    for (const FieldCase& c : FormulaCases)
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

// A long list is written in pieces as its rows come; the file is the whole text all the same, and
// a list that fails midway leaves the earlier file as it was.
TEST(CsvFile, RowsWrittenAsTheyComeGiveTheWholeTextOrLeaveTheEarlierFile) {
    const testing_support::ScratchDir scratch;
    const fs::path file = scratch.Path() / "liste.csv";
    std::vector<platform::CsvRow> rows = {{"Adresse", "Bezeichnung"}};
    for (int i = 0; i < 20000; ++i)
        rows.push_back({std::to_string(i) + "/1", "Flur; Raum " + std::to_string(i)});
    size_t written = 0;
    platform::WriteCsvFile(file, [&](platform::CsvWriter& csv) {
        for (const platform::CsvRow& row : rows)
            csv.Row(row);
        written = csv.Rows();
    });
    EXPECT_EQ(written, rows.size());
    const auto bytes = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::string ganz = platform::CsvText(rows);
    ASSERT_GT(ganz.size(), size_t(1) << 17);
    EXPECT_EQ(bytes(), ganz);
    EXPECT_THROW(platform::WriteCsvFile(file,
                                        [&](platform::CsvWriter& csv) {
                                            for (const platform::CsvRow& row : rows)
                                                csv.Row(row);
                                            throw std::runtime_error("Export nicht lesbar");
                                        }),
                 std::runtime_error);
    EXPECT_EQ(bytes(), ganz);
}

} // namespace
