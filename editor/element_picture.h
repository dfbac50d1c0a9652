#pragma once
// Element pictures as the generator uses them: BMP files in the folder of the layout file.
#include <QImage>
#include <filesystem>
#include <string_view>

namespace editor {

// The picture bitmapName (Windows-1252, as line 0 holds it) beside the layout file, found
// whatever its case. Throws platform::FileError when there is no such file and
// platform::PictureError when it does not load as a BMP.
QImage LoadElementPicture(const std::filesystem::path& folder, std::string_view bitmapName);

// Only BMP is accepted, even when the file is some other picture Qt could read: the generator
// loads element pictures as bitmaps and would replace anything else by its "unknown" picture.
QImage LoadBitmapFile(const std::filesystem::path& file);

} // namespace editor
