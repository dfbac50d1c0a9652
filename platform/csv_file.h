#pragma once
// Tables for spreadsheet programs, written so that a German spreadsheet program opens them by
// double-click with umlauts intact: UTF-8 with a byte order mark (without it the program guesses
// the ANSI code page), ";" between fields (its list separator; "," is the decimal comma there),
// CR LF after every row. A field that begins with "=", "+", "-", "@", a tab or CR gets a leading
// apostrophe, so that no spreadsheet evaluates it as a formula. A field holding ";", ",", a double
// quote, CR or LF is put in double quotes with its quotes doubled; every other field is written as
// it stands.
#include <filesystem>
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

} // namespace platform
