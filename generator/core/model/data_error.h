#pragma once
// A fault of the data a document is made from (the export, an earlier export, a data file of the
// program folder) rather than of the platform: the data says something the documentation cannot
// hold or does not make sense. The message is whole as it stands (UTF-8) and names the place; the
// place is also kept apart, so that a caller may point at it without reading the message.
// Platform faults (a file that cannot be read, a number that is none, a picture that does not
// load) stay platform::PlatformError.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace core {

class DataError : public std::runtime_error {
public:
    // `line` is a 0-based index (as the line lists count), -1 when the fault has no line;
    // `element` names the module or element at fault, empty when none does.
    explicit DataError(const std::string& message, std::filesystem::path file = {}, int line = -1,
                       std::string element = {});

    const std::filesystem::path& File() const { return file; }
    int Line() const { return line; }
    const std::string& Element() const { return element; }

private:
    std::filesystem::path file;
    int line = -1;
    std::string element;
};

} // namespace core
