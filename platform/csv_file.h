#pragma once
// Tables for spreadsheet programs, written so that a German spreadsheet program opens them by
// double-click with umlauts intact: UTF-8 with a byte order mark (without it the program guesses
// the ANSI code page), ";" between fields (its list separator; "," is the decimal comma there),
// CR LF after every row. A field that begins with "=", "+", "-", "@", a tab or CR gets a leading
// apostrophe, so that no spreadsheet evaluates it as a formula. A field holding ";", ",", a double
// quote, CR or LF is put in double quotes with its quotes doubled; every other field is written as
// it stands.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvRow = std::vector<std::string>; // fields in UTF-8

// One field as it stands in the file.
std::string CsvField(std::string_view utf8);
// The whole file: the byte order mark, then every row.
std::string CsvText(const std::vector<CsvRow>& rows);
// Written atomically: on any failure (FileError) an earlier file there stays as it was.
void WriteCsvFile(const std::filesystem::path& target, const std::vector<CsvRow>& rows);

// Where the rows of a list go as they are made, so that a long list is never held whole.
using CsvRows = std::function<void(const CsvRow&)>;

// The bytes of CsvText handed on row by row: the byte order mark when made, then each row.
class CsvWriter {
public:
    explicit CsvWriter(std::function<void(std::string_view)> bytes);
    void Row(const CsvRow& row);
    size_t Rows() const { return rows; } // written so far
    // Hands the rows on to this writer.
    CsvRows Into() {
        return [this](const CsvRow& row) { Row(row); };
    }

private:
    std::function<void(std::string_view)> bytes;
    std::string text; // of one row, kept for the next
    size_t rows = 0;
};

// Written atomically as `write` makes the rows, as WriteCsvFile above.
void WriteCsvFile(const std::filesystem::path& target, const std::function<void(CsvWriter&)>& write);

} // namespace platform
