#include "platform/csv_file.h"

#include "platform/atomic_file.h"

namespace platform {

namespace {

// What a spreadsheet takes for the start of a formula (or, with tab and CR, what it strips before
// looking for one): a label "=HYPERLINK(...)" from an export must stay a text.
bool BeginsLikeFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

} // namespace

std::string CsvField(std::string_view utf8) {
    std::string field;
    if (BeginsLikeFormula(utf8)) field = '\'';
    field += utf8;
    // "," too: an import that also splits at commas (LibreOffice offers it ticked) keeps the
    // columns of a quoted field.
    if (field.find_first_of(";,\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvText(const std::vector<CsvRow>& rows) {
    std::string text = "\xEF\xBB\xBF";
    for (const CsvRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ';';
            text += CsvField(row[i]);
        }
        text += "\r\n";
    }
    return text;
}

void WriteCsvFile(const std::filesystem::path& target, const std::vector<CsvRow>& rows) {
    WriteFileAtomically(target, CsvText(rows));
}

} // namespace platform
