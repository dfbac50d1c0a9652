#include "platform/csv_file.h"

#include "platform/atomic_file.h"

namespace platform {

std::string CsvField(std::string_view utf8) {
    if (utf8.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(utf8);
    std::string quoted = "\"";
    for (char c : utf8) {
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
