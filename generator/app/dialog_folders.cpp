/*
 * Remembers the folder of the last opened export and of the last written PDF in an ini file, and
 * offers them as starting points for the dialogs. Nothing is cached: each question reads the file
 * again, so a folder just stored counts at once.
 */
#include "generator/app/dialog_folders.h"

#include "platform/data_files.h"
#include "platform/paths.h"

#include <QSettings>

namespace app {

namespace fs = std::filesystem;

namespace {
constexpr const char* kExportKey = "Ordner/Export";
constexpr const char* kPdfKey = "Ordner/PDF";

// With the error code, a folder that is gone or a drive that cannot be reached gives false instead
// of an exception.
bool IsFolder(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_directory(folder, ec);
}
} // namespace

DialogFolders::DialogFolders(platform::DataFolders folders) : folders(std::move(folders)) {}

fs::path DialogFolders::ExportStart() const {
    // The stored folder may have been deleted since, so it is checked on each call; next comes
    // "examples", then an empty path.
    if (fs::path last = Read(kExportKey); IsFolder(last)) return last;
    if (fs::path examples = platform::DataFilePath(folders, "examples"); IsFolder(examples)) return examples;
    return {};
}

fs::path DialogFolders::PdfFolder() const {
    fs::path last = Read(kPdfKey);
    return IsFolder(last) ? last : fs::path();
}

void DialogFolders::ExportOpened(const fs::path& exportFile) {
    Write(kExportKey, exportFile.parent_path());
}

void DialogFolders::PdfWritten(const fs::path& pdf) {
    Write(kPdfKey, pdf.parent_path());
}

fs::path DialogFolders::Read(const char* key) const {
    const QSettings file(platform::ToQString(platform::DataFilePath(folders, "Velm\\Dialoge.ini")),
                         QSettings::IniFormat);
    // A key that was never written reads as an empty string.
    return platform::FromQString(file.value(QLatin1String(key)).toString());
}

void DialogFolders::Write(const char* key, const fs::path& folder) const {
    // Only a convenience: a program folder that cannot be written keeps the dialogs where they were.
    QSettings file(platform::ToQString(platform::DataFileToWrite(folders, "Velm\\Dialoge.ini")),
                   QSettings::IniFormat);
    // The value reaches the disk at the latest when `file` is destroyed at the end of this call.
    file.setValue(QLatin1String(key), platform::ToQString(folder));
}

} // namespace app
