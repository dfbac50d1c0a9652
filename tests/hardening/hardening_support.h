#pragma once
// What the hardening tests share: the names in a folder, whole files as bytes, and a copy of the
// shipped program folder that a test may break.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hardening {

namespace fs = std::filesystem;

inline std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline const fs::path kBeispielanlage =
    fs::path(VELMORA_SOURCE_DIR) / "data" / "examples" / "Beispielanlage.xml";
inline const fs::path kKleinanlage = fs::path(VELMORA_SOURCE_DIR) / "data" / "examples" / "Kleinanlage.xml";

// The shipped program data (the program folder without the programs) below `root`.
inline fs::path CopyProgramData(const fs::path& root) {
    const fs::path target = root / "programm";
    fs::create_directories(target);
    fs::copy(fs::path(VELMORA_SOURCE_DIR) / "data", target, fs::copy_options::recursive);
    fs::create_directories(target / "Projekte");
    return target;
}

} // namespace hardening
