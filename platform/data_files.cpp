#include "platform/data_files.h"

#include "platform/cp1252.h"
#include "platform/errors.h"
#include "platform/paths.h"

#include <string>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {
std::vector<std::string> SplitStoredName(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

fs::path NaturalPath(const fs::path& programDir, const std::vector<std::string>& parts) {
    fs::path p = programDir;
    for (const auto& part : parts) p /= FromQString(FromCp1252(part));
    return p;
}

std::optional<fs::path> FindEntry(const fs::path& dir, const QString& name) {
    std::error_code ec;
    fs::path exact = dir / FromQString(name);
    if (fs::exists(exact, ec)) return exact;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (ToQString(it->path().filename()).compare(name, Qt::CaseInsensitive) == 0) return it->path();
    }
    return std::nullopt;
}
} // namespace

std::optional<fs::path> FindDataFile(const fs::path& programDir, std::string_view storedName) {
    fs::path current = programDir;
    for (const auto& part : SplitStoredName(storedName)) {
        if (part == ".") continue;
        auto next = FindEntry(current, FromCp1252(part));
        if (!next) return std::nullopt;
        current = *next;
    }
    return current;
}

fs::path DataFilePath(const fs::path& programDir, std::string_view storedName) {
    if (auto found = FindDataFile(programDir, storedName)) return *found;
    return NaturalPath(programDir, SplitStoredName(storedName));
}

fs::path RequireDataFile(const fs::path& programDir, std::string_view storedName) {
    auto found = FindDataFile(programDir, storedName);
    if (!found || !IsRegularFile(*found))
        throw FileError("Datei nicht gefunden", found ? *found : DataFilePath(programDir, storedName));
    return *found;
}

bool IsRegularFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

} // namespace platform
