#pragma once
#include <filesystem>
#include <string>

namespace platform {

struct ViewerOutcome {
    bool Ok = false;
    std::string Cause; // UTF-8, when not Ok: what the desktop's opener said or why it did not start
};

// Hands the file to the desktop's viewer for its type. No command shell is involved, so a file
// name with shell characters is only ever a file name. Where the desktop's opener is a program of
// its own (xdg-open), its verdict is awaited for a moment: an opener that finds no viewer says so
// in its exit status, which would otherwise be lost; one still running then is taken as a viewer
// that started.
ViewerOutcome OpenInViewer(const std::filesystem::path& file);

} // namespace platform
