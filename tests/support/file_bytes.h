#pragma once
// A file's bytes as they are on disk, for tests that compare outputs whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

// Empty for a file that cannot be opened.
inline std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace testing_support
