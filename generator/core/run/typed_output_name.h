#pragma once
// The name a user types into the window's save dialog, as the file it becomes.
#include <filesystem>

namespace core {

// A name ending in ".pdf" (compared without regard to case) stays; one ending in ".xml" gets
// "pdf" in place of "xml", as an export's name does; any other gets ".pdf" appended, its dots
// kept: "Stand 2.5 final" is "Stand 2.5 final.pdf", never "Stand 2.pdf", another file that
// might be overwritten.
std::filesystem::path TypedOutputName(const std::filesystem::path& typed);

} // namespace core
