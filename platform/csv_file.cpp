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

CsvWriter::CsvWriter(std::function<void(std::string_view)> out) : bytes(std::move(out)) {
    bytes("\xEF\xBB\xBF");
}

void CsvWriter::Row(const CsvRow& row) {
    text.clear();
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) text += ';';
        text += CsvField(row[i]);
    }
    text += "\r\n";
    bytes(text);
    ++rows;
}

std::string CsvText(const std::vector<CsvRow>& rows) {
    std::string text;
    CsvWriter writer([&text](std::string_view bytes) { text += bytes; });
    for (const CsvRow& row : rows)
        writer.Row(row);
    return text;
}

void WriteCsvFile(const std::filesystem::path& target, const std::vector<CsvRow>& rows) {
    WriteFileAtomically(target, CsvText(rows));
}

void WriteCsvFile(const std::filesystem::path& target, const std::function<void(CsvWriter&)>& write) {
    AtomicFile out(target);
    CsvWriter writer([&out](std::string_view bytes) { out.Write(bytes); });
    write(writer);
    out.Commit();
}

} // namespace platform
