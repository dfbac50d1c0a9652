/*
 * Reads and writes the options as key=value lines by walking the table of additions, so a new row
 * needs no change here. Fields without a row, such as LsnSpur, never reach the file and keep their
 * defaults on reading.
 */
#include "generator/core/run/document_options.h"

#include "generator/core/run/additions.h"

#include "platform/data_files.h"
#include "platform/line_list.h"

#include <string>

namespace core {

namespace fs = std::filesystem;

namespace {
constexpr const char* kOptionenDatei = "Velm\\Optionen.ini";
} // namespace

DocumentOptions ReadDocumentOptions(const fs::path& programDir) {
    DocumentOptions options;
    const auto file = platform::FindDataFile(programDir, kOptionenDatei);
    if (!file) return options;
    for (const std::string& line : platform::LineList::Load(*file)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        // Key and value must match exactly; when a key appears twice, the later line wins.
        for (const Addition& a : Additions())
            if (key == a.Key) a.Set(options, line.substr(eq + 1) == "1");
    }
    return options;
}

void WriteDocumentOptions(const fs::path& programDir, const DocumentOptions& options) {
    platform::LineList lines;
    for (const Addition& a : Additions())
        lines.push_back(std::string(a.Key) + "=" + (a.On(options) ? "1" : "0"));
    lines.Save(platform::DataFilePath(programDir, kOptionenDatei));
}

} // namespace core
