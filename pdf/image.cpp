#include "pdf/image.h"

#include "pdf/deflate.h"
#include "pdf/image_deflate_pool.h"

#include <QColor>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <new>
#include <utility>

namespace pdf {

namespace {

std::map<std::string, TPdfImageCreatorFactory>& CreatorRegistry() {
    static std::map<std::string, TPdfImageCreatorFactory> registry = {
        {"Pdf-Bitmap", [] { return std::unique_ptr<TPdfImageCreator>(std::make_unique<TPdfBitmapImage>()); }},
    };
    return registry;
}

bool IsPaletteFormat(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

void AppendHexByte(std::string& out, int value) {
    static const char digits[] = "0123456789ABCDEF";
    out.push_back(digits[(value >> 4) & 0xF]);
    out.push_back(digits[value & 0xF]);
}

// What the file stores of a picture: its pixel bytes and its colour space.
struct StoredPixels {
    std::string raw;
    std::unique_ptr<TPdfObject> colorSpace;
};

// The picture in the form to store. A conversion that gives nothing for a picture has run out of
// memory; it must not change the size the image was announced with.
QImage FormToStore(const QImage& bitmap, PictureConversion conversion) {
    if (conversion == nullptr) return bitmap;
    QImage form = conversion(bitmap);
    if (form.isNull() && !bitmap.isNull()) throw std::bad_alloc();
    if (form.size() != bitmap.size()) throw Exception("CreateImage --the conversion changed the size.");
    return form;
}

// Rows are appended, never written into a zero-filled buffer; the formats pictures come in
// (8-bit, 24-bit, 32-bit) are read as they are, so no conversion copies the whole picture first
// and none of Qt's conversions, which wait for threads of their own on large pictures, runs.
StoredPixels PixelsOf(const QImage& bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    StoredPixels stored;
    if (IsPaletteFormat(bitmap.format())) {
        // 1-, 4- and 8-bit pictures: palette indices, one byte each, without row padding.
        const QImage copy = bitmap.format() == QImage::Format_Indexed8
                                ? bitmap
                                : bitmap.convertToFormat(QImage::Format_Indexed8);
        if (copy.isNull() && !bitmap.isNull()) throw std::bad_alloc();
        stored.raw.reserve(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            stored.raw.append(reinterpret_cast<const char*>(copy.constScanLine(y)),
                              static_cast<size_t>(width));
        stored.colorSpace = BuildIndexedColorSpace(copy);
        return stored;
    }
    // Everything else as red, green, blue; an alpha byte is dropped, not blended.
    stored.raw.reserve(static_cast<size_t>(width) * height * 3);
    if (bitmap.format() == QImage::Format_RGB888) {
        for (int y = 0; y < height; ++y)
            stored.raw.append(reinterpret_cast<const char*>(bitmap.constScanLine(y)),
                              static_cast<size_t>(width) * 3);
    } else {
        const bool direct =
            bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32;
        const QImage copy = direct ? bitmap : bitmap.convertToFormat(QImage::Format_ARGB32);
        if (copy.isNull() && !bitmap.isNull()) throw std::bad_alloc();
        std::string row(static_cast<size_t>(width) * 3, '\0');
        for (int y = 0; y < height; ++y) {
            const auto* pixel = reinterpret_cast<const QRgb*>(copy.constScanLine(y));
            char* out = row.data();
            for (int x = 0; x < width; ++x) {
                *out++ = static_cast<char>(qRed(pixel[x]));
                *out++ = static_cast<char>(qGreen(pixel[x]));
                *out++ = static_cast<char>(qBlue(pixel[x]));
            }
            stored.raw.append(row);
        }
    }
    stored.colorSpace = std::make_unique<TPdfName>("DeviceRGB");
    return stored;
}

// An image whose pixels are still being made and compressed by the pool; it waits for them when
// it is written, and from then on holds them as any other image does.
class TPdfDeflatingImage final : public TPdfImage {
public:
    void Deflate(ImageDeflatePool& pool, const QImage& bitmap, PictureConversion conversion) {
        auto slot = std::make_shared<ColorSpaceSlot>();
        // The picture is shared, not copied: the drawing thread has handed it over.
        pending = pool.Submit([picture = QImage(bitmap), conversion, slot]() mutable {
            // The drawn picture goes as soon as its stored form is made.
            StoredPixels stored = PixelsOf(FormToStore(std::exchange(picture, QImage()), conversion));
            slot->colorSpace = std::move(stored.colorSpace);
            return std::move(stored.raw);
        });
        colorSpace = std::move(slot);
        AddFilter("FlateDecode");
    }
    bool DataReady() const override {
        return !pending.valid() || pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    void WriteValue(OutputStream& out) const override {
        if (pending.valid()) {
            // The image is never made const; only writing is. The colour space was written by
            // the job before its bytes were ready.
            auto& self = const_cast<TPdfDeflatingImage&>(*this);
            self.SetEncodedData(pending.get());
            self.Attributes().Replace("ColorSpace", std::move(colorSpace->colorSpace));
            pending = {};
            colorSpace.reset();
        }
        TPdfImage::WriteValue(out);
    }

private:
    struct ColorSpaceSlot {
        std::unique_ptr<TPdfObject> colorSpace;
    };
    mutable std::shared_future<std::string> pending;
    mutable std::shared_ptr<ColorSpaceSlot> colorSpace;
};

} // namespace

std::unique_ptr<TPdfImage> TPdfImageCreator::CreateImage(const QImage&, PictureConversion) {
    return nullptr;
}

std::unique_ptr<TPdfImage> TPdfBitmapImage::CreateImage(const QImage& bitmap, PictureConversion conversion) {
    // The image is owned here until it is returned, so a failure on the way frees it; the
    // picture goes to the pool last, so such a failure leaves no job behind.
    ImageDeflatePool* pool = ImageDeflatePool::Current();
    std::unique_ptr<TPdfImage> image;
    if (pool)
        image = std::make_unique<TPdfDeflatingImage>();
    else
        image = std::make_unique<TPdfImage>();
    TPdfDictionary& attributes = image->Attributes();
    attributes.PutName("Type", "XObject");
    attributes.PutName("Subtype", "Image");
    if (pool) {
        // Pixels, colour space and compression come from the pool's job while the next page is
        // drawn; the colour space takes its place among the attributes when the image is written.
        attributes.PutName("ColorSpace", "DeviceRGB");
        attributes.PutNumber("Width", bitmap.width());
        attributes.PutNumber("Height", bitmap.height());
        attributes.PutNumber("BitsPerComponent", 8);
        static_cast<TPdfDeflatingImage&>(*image).Deflate(*pool, bitmap, conversion);
        return image;
    }
    StoredPixels stored = PixelsOf(FormToStore(bitmap, conversion));
    attributes.Put("ColorSpace", std::move(stored.colorSpace));
    attributes.PutNumber("Width", bitmap.width());
    attributes.PutNumber("Height", bitmap.height());
    attributes.PutNumber("BitsPerComponent", 8);
    // Compressed once, now: the image keeps only the zlib bytes, which are the bytes a
    // compression at save time would give.
    image->SetEncodedData(DeflateZlib(stored.raw, 9));
    return image;
}

std::unique_ptr<TPdfArray> BuildIndexedColorSpace(const QImage& bitmap) {
    if (bitmap.format() != QImage::Format_Indexed8)
        throw EPdfInvalidImageFormat("only 8 bit color image is allowed.");
    const QList<QRgb> palette = bitmap.colorTable();
    if (palette.isEmpty()) throw EPdfInvalidImageFormat("failed to get Palette..");

    // Always 256 entries; those the palette does not supply are black.
    std::string lookup;
    lookup.reserve(2 + 256 * 7);
    lookup.push_back('<');
    for (int i = 0; i < 256; ++i) {
        const QRgb entry = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        AppendHexByte(lookup, qRed(entry));
        AppendHexByte(lookup, qGreen(entry));
        AppendHexByte(lookup, qBlue(entry));
        lookup.push_back(' ');
    }
    lookup.push_back('>');

    auto colorSpace = std::make_unique<TPdfArray>();
    colorSpace->Add(std::make_unique<TPdfName>("Indexed"));
    colorSpace->Add(std::make_unique<TPdfName>("DeviceRGB"));
    colorSpace->Add(std::make_unique<TPdfNumber>(255));
    colorSpace->Add(std::make_unique<TPdfBinary>(std::move(lookup)));
    return colorSpace;
}

std::unique_ptr<TPdfImage> CreatePdfImage(const QImage& graphic, const std::string& creatorName,
                                          PictureConversion conversion) {
    auto& registry = CreatorRegistry();
    auto it = registry.find(creatorName);
    if (it == registry.end()) throw Exception("AddImage --InvalidImageClassName:" + creatorName);
    return it->second()->CreateImage(graphic, conversion);
}

void RegisterImageCreator(const std::string& name, TPdfImageCreatorFactory factory) {
    CreatorRegistry()[name] = factory;
}

} // namespace pdf
