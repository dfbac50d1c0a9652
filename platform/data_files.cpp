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
    for (const auto& part : parts)
        p /= FromQString(FromCp1252(part));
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

std::optional<fs::path> FindBelow(const fs::path& folder, std::string_view storedName) {
    fs::path current = folder;
    for (const auto& part : SplitStoredName(storedName)) {
        if (part == ".") continue;
        // Names come from data files and the export; none may lead out of the program folder
        // (".."), and a drive or stream name (":") is never a file stored below it.
        if (part == ".." || part.find(':') != std::string::npos) return std::nullopt;
        auto next = FindEntry(current, FromCp1252(part));
        if (!next) return std::nullopt;
        current = *next;
    }
    return current;
}

// The path of a name that is not there: the folders that exist in their case on disk, the rest as
// stored, so a message shows the very place an installer would look. `depth` receives how many
// of the name's parts exist.
fs::path NearestPath(const fs::path& folder, std::string_view storedName, size_t& depth) {
    const auto parts = SplitStoredName(storedName);
    fs::path current = folder;
    size_t i = 0;
    depth = 0;
    for (; i < parts.size(); ++i) {
        if (parts[i] == ".") continue;
        if (parts[i] == ".." || parts[i].find(':') != std::string::npos) break;
        auto next = FindEntry(current, FromCp1252(parts[i]));
        if (!next) break;
        current = *next;
        ++depth;
    }
    return NaturalPath(current, {parts.begin() + static_cast<std::ptrdiff_t>(i), parts.end()});
}

} // namespace

std::optional<fs::path> FindDataFile(const DataFolders& folders, std::string_view storedName) {
    if (!folders.User().empty())
        if (auto found = FindBelow(folders.User(), storedName)) return found;
    return FindBelow(folders.Program(), storedName);
}

fs::path DataFilePath(const DataFolders& folders, std::string_view storedName) {
    if (auto found = FindDataFile(folders, storedName)) return *found;
    size_t programDepth = 0;
    fs::path inProgram = NearestPath(folders.Program(), storedName, programDepth);
    if (folders.User().empty()) return inProgram;
    size_t userDepth = 0;
    fs::path inUser = NearestPath(folders.User(), storedName, userDepth);
    return userDepth >= programDepth ? inUser : inProgram;
}

fs::path RequireDataFile(const DataFolders& folders, std::string_view storedName) {
    auto found = FindDataFile(folders, storedName);
    if (!found || !IsRegularFile(*found))
        throw FileError("Datei nicht gefunden", found ? *found : DataFilePath(folders, storedName));
    return *found;
}

fs::path DataFileToWrite(const DataFolders& folders, std::string_view storedName) {
    return DataFilePath(folders.ForWriting(), storedName);
}

bool IsRegularFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

} // namespace platform
