/*
 * Embeds a bitmap in the open PDF document and draws it in an item's rectangle. Print first
 * settles the image name: the component's own when shared, the one recorded for the picture when
 * the document reuses pictures, else a free one from FreeImageName. It adds image data only when
 * that choice finds none to use again, then draws by name. LoadPicture gets its picture from
 * LoadBitmapPicture, which returns a decoded image or throws.
 */
#include "pdf/report_image.h"

#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/image.h"
#include "pdf/report.h"
#include "pdf/source_date_epoch.h"
#include "platform/errors.h"
#include "platform/paths.h"
#include "platform/picture_file.h"

#include <cstdlib>

namespace pdf {

namespace {

constexpr std::minstd_rand::result_type kFixedSeed = 1;

bool FixedImageNames() {
    return SourceDateEpoch().has_value();
}

std::minstd_rand::result_type ImageNameSeed() {
    if (FixedImageNames()) return kFixedSeed;
    std::random_device device;
    return device();
}

} // namespace

TPRImage::TPRImage(std::string name) : TPRItem(std::move(name)), random(ImageNameSeed()) {}

QImage LoadBitmapPicture(const std::filesystem::path& file) {
    QByteArray bytes;
    try {
        bytes = platform::ReadPictureFile(file);
    } catch (const platform::FileError&) {
        throw platform::PictureError("Bild kann nicht gelesen werden", file);
    }
    // The format is judged from the bytes alone, so the file's extension has no say.
    const QByteArray format = platform::PictureFormat(bytes);
    if (format.isEmpty()) throw platform::PictureError("Bild kann nicht gelesen werden", file);
    if (format != "bmp") throw Exception("only bitmap image is allowed.");
    platform::CheckBitmapComplete(bytes, file);
    QImage loaded = QImage::fromData(bytes, "BMP");
    if (loaded.isNull()) throw platform::PictureError("Bild kann nicht gelesen werden", file);
    return loaded;
}

void TPRImage::LoadPicture(const std::filesystem::path& file) {
    // SetPicture's default argument also drops a conversion set earlier.
    SetPicture(LoadBitmapPicture(file));
}

std::string TPRImage::FreeImageName(const TPdfDoc& doc) {
    // Under SOURCE_DATE_EPOCH every document starts the names afresh, so equal input gives equal
    // bytes also when one window runs the same templates twice.
    if (FixedImageNames() && seededFor != doc.Serial()) {
        random.seed(kFixedSeed);
        seededFor = doc.Serial();
    }
    // Plain modulo rather than a distribution: the same names whatever the standard library.
    int n = static_cast<int>(random() % 65534);
    // With the fixed seed the first draw is 48271, so an item named Logo tries Logo48271, then
    // Logo48272 while names are taken; after 65535 the count goes on at 0.
    for (int taken = 0;; ++taken) {
        if (taken >= 65535) throw Exception("image count over max value..");
        std::string candidate = Name() + std::to_string(n);
        if (!doc.FindXObject(candidate)) return candidate;
        n = n == 65535 ? 0 : n + 1;
    }
}

void TPRImage::Print(TPRCanvas& canvas, const TRect& rect) {
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0) return;
    TPdfCanvas& pdfCanvas = canvas.PdfCanvas();
    TPdfDoc& doc = pdfCanvas.GetDoc();

    std::string imageName;
    if (sharedImage) {
        // Looked up by name alone: a picture set after the first print into a document is not
        // embedded there, the first one is drawn again.
        imageName = Name();
        if (!doc.FindXObject(imageName))
            doc.AddImage(imageName, CreatePdfImage(picture, "Pdf-Bitmap", conversion));
    } else if (doc.ReusePictures()) {
        // The conversion is part of the key, as one picture printed with two conversions needs two
        // embedded images.
        const auto form = reinterpret_cast<std::uintptr_t>(conversion);
        if (const std::string* written = doc.PictureImage(picture.cacheKey(), form)) {
            imageName = *written;
        } else {
            imageName = FreeImageName(doc);
            doc.AddImage(imageName, CreatePdfImage(picture, "Pdf-Bitmap", conversion));
            doc.SetPictureImage(picture.cacheKey(), form, imageName);
        }
    } else {
        imageName = FreeImageName(doc);
        doc.AddImage(imageName, CreatePdfImage(picture, "Pdf-Bitmap", conversion));
    }

    const float h = static_cast<float>(PageHeight());
    const float left = static_cast<float>(rect.Left);
    if (stretch) {
        pdfCanvas.DrawXObject(left, h - static_cast<float>(rect.Bottom), static_cast<float>(Width()),
                              static_cast<float>(Height()), imageName);
    } else {
        // The picture hangs from the item's top left corner. On a page 842 high, an item at Top
        // 100 with Height 50 and a picture 80 high give top 742, picture bottom 662 and cut-off
        // edge 692.
        const float top = h - static_cast<float>(rect.Top);
        pdfCanvas.DrawXObjectEx(left, top - static_cast<float>(picture.height()),
                                static_cast<float>(picture.width()), static_cast<float>(picture.height()),
                                left, top - static_cast<float>(Height()), static_cast<float>(Width()),
                                static_cast<float>(Height()), imageName);
    }
}

} // namespace pdf
