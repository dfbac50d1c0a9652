#pragma once
// Bitmaps as PDF image XObjects: 1-, 4- and 8-bit pictures become 8-bit indexed images with a
// 256-entry lookup string, every other pixel format 24-bit RGB. The pixels are Deflate-compressed
// once, when the image is made (or by the run's pool, image_deflate_pool.h); the image keeps only
// the compressed bytes.
#include "pdf/objects.h"
#include "pdf/pdf_errors.h"

#include <QImage>
#include <memory>
#include <string>

namespace pdf {

class EPdfInvalidImageFormat : public Exception {
public:
    using Exception::Exception;
};

// A change of form a picture gets before its pixels are stored (a palette copy, say). It must
// keep the picture's size and may run on another thread: with a compression pool it runs where
// the pixels are compressed, so the thread that drew the picture hands it over and draws on.
using PictureConversion = QImage (*)(const QImage& picture);

class TPdfImageCreator {
public:
    virtual ~TPdfImageCreator() = default;
    // A new image of the graphic, after `conversion` when there is one; the base creator makes
    // none.
    virtual std::unique_ptr<TPdfImage> CreateImage(const QImage& graphic,
                                                   PictureConversion conversion = nullptr);
};

class TPdfBitmapImage : public TPdfImageCreator {
public:
    std::unique_ptr<TPdfImage> CreateImage(const QImage& bitmap,
                                           PictureConversion conversion = nullptr) override;
};

// [/Indexed /DeviceRGB 255 <lookup>] for an 8-bit bitmap with a colour table. Throws
// EPdfInvalidImageFormat "only 8 bit color image is allowed." for any other format and
// "failed to get Palette.." when the bitmap has no colour table.
std::unique_ptr<TPdfArray> BuildIndexedColorSpace(const QImage& bitmap);

// Makes the image with the creator registered under `creatorName` ("Pdf-Bitmap"); an unknown
// name fails with Exception "AddImage --InvalidImageClassName:" and the name.
std::unique_ptr<TPdfImage> CreatePdfImage(const QImage& graphic, const std::string& creatorName,
                                          PictureConversion conversion = nullptr);

// Further creators may be registered by name; "Pdf-Bitmap" is always there.
using TPdfImageCreatorFactory = std::unique_ptr<TPdfImageCreator> (*)();
void RegisterImageCreator(const std::string& name, TPdfImageCreatorFactory factory);

} // namespace pdf
