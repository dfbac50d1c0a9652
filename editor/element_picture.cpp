/*
 * Loads element pictures as BMP, by bitmap name in a given folder or by full path, and throws a
 * platform error instead of returning a null image.
 */
#include "editor/element_picture.h"

#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/paths.h"

namespace editor {

QImage LoadElementPicture(const std::filesystem::path& folder, std::string_view bitmapName) {
    auto found = platform::FindDataFile(folder, bitmapName);
    // An empty bitmap name, a missing file and a folder of that name end in the same error.
    if (bitmapName.empty() || !found || !platform::IsRegularFile(*found))
        throw platform::FileError("Bild nicht gefunden", platform::DataFilePath(folder, bitmapName));
    return LoadBitmapFile(*found);
}

QImage LoadBitmapFile(const std::filesystem::path& file) {
    if (!platform::IsRegularFile(file)) throw platform::FileError("Bild nicht gefunden", file);
    QImage picture;
    if (!picture.load(platform::ToQString(file), "BMP"))
        throw platform::PictureError("Bild ist keine lesbare Bitmap (BMP)", file);
    return picture;
}

} // namespace editor
