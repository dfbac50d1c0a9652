#pragma once
#include <filesystem>

namespace platform {

// Hands the file to the desktop's viewer for its type. No command shell is involved, so a file
// name with shell characters is only ever a file name. False when the desktop refuses.
bool OpenInViewer(const std::filesystem::path& file);

} // namespace platform
