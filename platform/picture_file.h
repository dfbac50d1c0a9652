#pragma once
// Picture files as the run reads them: the bytes read through the path as the system names it
// (whatever its encoding), decoded from memory. A Windows bitmap shorter than its header declares
// is refused: the decoder would give the picture with a black remainder and no word of it.
#include <QByteArray>
#include <QImage>
#include <filesystem>

namespace platform {

// Throws FileError when the file is missing or cannot be read.
QByteArray ReadPictureFile(const std::filesystem::path& file);

// The format the bytes hold ("bmp", "png", ...), empty when no decoder knows them.
QByteArray PictureFormat(const QByteArray& bytes);

// For bytes that begin as a Windows bitmap: throws PictureError naming `file` when the file ends
// before the pixel data its header declares (or before the header itself).
void CheckBitmapComplete(const QByteArray& bytes, const std::filesystem::path& file);

// Read, checked and decoded. Throws FileError, or PictureError naming the file and the decoder's
// reason.
QImage LoadPicture(const std::filesystem::path& file);

} // namespace platform
