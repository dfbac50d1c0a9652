#pragma once
// The folders the window's open and save dialogs start in: where the user last took an export
// from and last put a PDF, kept in the data folder ("Velm/Dialoge.ini") as the program keeps all
// its state there. The first time the open dialog starts in the shipped examples.
#include "platform/data_folders.h"

#include <filesystem>

namespace app {

class DialogFolders {
public:
    explicit DialogFolders(platform::DataFolders folders);
    // The last export's folder while it exists, else examples/ of the program folder, else empty.
    std::filesystem::path ExportStart() const;
    // The folder of the last PDF while it exists, else empty (beside the export, then).
    std::filesystem::path PdfFolder() const;
    // Remembered at once, so a program that is killed still starts there next time.
    void ExportOpened(const std::filesystem::path& exportFile);
    void PdfWritten(const std::filesystem::path& pdf);

private:
    std::filesystem::path Read(const char* key) const;
    void Write(const char* key, const std::filesystem::path& folder) const;

    platform::DataFolders folders;
};

} // namespace app
