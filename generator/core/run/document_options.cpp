#include "generator/core/run/document_options.h"

#include "platform/data_files.h"
#include "platform/line_list.h"

#include <array>
#include <string>

namespace core {

namespace fs = std::filesystem;

namespace {
constexpr const char* kOptionenDatei = "Velm\\Optionen.ini";

struct Schluessel {
    const char* Name;
    bool DocumentOptions::*Feld;
};
constexpr std::array<Schluessel, 3> kSchluessel = {{
    {"Vektor", &DocumentOptions::VectorBusPictures},
    {"Melderliste", &DocumentOptions::ElementList},
    {"Lesezeichen", &DocumentOptions::Bookmarks},
}};
} // namespace

DocumentOptions ReadDocumentOptions(const fs::path& programDir) {
    DocumentOptions options;
    const auto file = platform::FindDataFile(programDir, kOptionenDatei);
    if (!file) return options;
    for (const std::string& line : platform::LineList::Load(*file)) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        for (const auto& s : kSchluessel)
            if (key == s.Name) options.*(s.Feld) = line.substr(eq + 1) == "1";
    }
    return options;
}

void WriteDocumentOptions(const fs::path& programDir, const DocumentOptions& options) {
    platform::LineList lines;
    for (const auto& s : kSchluessel)
        lines.push_back(std::string(s.Name) + "=" + (options.*(s.Feld) ? "1" : "0"));
    lines.Save(platform::DataFilePath(programDir, kOptionenDatei));
}

} // namespace core
