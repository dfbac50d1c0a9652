#pragma once
// A message as the system shows a path in it: the test spells paths with "/", Windows shows "\".
#include <algorithm>
#include <string>

namespace testing_support {

inline std::string WithNativeSeparators(std::string text) {
#ifdef _WIN32
    std::replace(text.begin(), text.end(), '/', '\\');
#endif
    return text;
}

} // namespace testing_support
