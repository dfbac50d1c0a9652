#pragma once
// Places a bitmap (logo, module and bus pictures) in its rectangle, stretched to it or at its
// own size cut off at the item's edges. A shared image is embedded once per document under the
// component's name; otherwise every print embeds a new image under a free name.
#include "pdf/image.h"
#include "pdf/report_item.h"

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <random>

namespace pdf {

// A picture file as TPRImage::LoadPicture takes it, and with its failures.
QImage LoadBitmapPicture(const std::filesystem::path& file);

class TPRImage : public TPRItem {
public:
    explicit TPRImage(std::string name);
    std::string ClassName() const override { return "TPRImage"; }

    const QImage& Picture() const { return picture; }
    // The picture is shared, not copied. With a conversion, it is printed in the form that
    // gives (image.h: PictureConversion), made where its pixels are compressed.
    void SetPicture(const QImage& value, PictureConversion toPrint = nullptr) {
        picture = value;
        conversion = toPrint;
    }
    // Loads a picture file. Only a bitmap (BMP) is accepted: any other picture fails with
    // Exception "only bitmap image is allowed." and the picture stays as it was; a file that does
    // not load fails with platform::PictureError.
    void LoadPicture(const std::filesystem::path& file);
    void ClearPicture() { SetPicture(QImage()); }

    bool SharedImage() const { return sharedImage; }
    void SetSharedImage(bool value) { sharedImage = value; }
    bool Stretch() const { return stretch; }
    void SetStretch(bool value) { stretch = value; }

    void Print(TPRCanvas& canvas, const TRect& rect) override;

private:
    // A name no image of the document carries yet, tried from a pseudo-random start.
    std::string FreeImageName(const class TPdfDoc& doc);

    QImage picture;
    PictureConversion conversion = nullptr;
    bool sharedImage = true;
    bool stretch = true;
    std::minstd_rand random;     // seeded once, fixed under SOURCE_DATE_EPOCH
    std::uint64_t seededFor = 0; // document the fixed seed was last set for
};

} // namespace pdf
