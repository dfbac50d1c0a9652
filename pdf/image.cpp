#include "pdf/image.h"

#include "pdf/deflate.h"
#include "pdf/image_deflate_pool.h"

#include <QColor>
#include <map>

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

// An image whose compressed pixels are still being made by the pool; it waits for them when it
// is written, and from then on holds them as any other image does.
class TPdfDeflatingImage final : public TPdfImage {
public:
    void Deflate(ImageDeflatePool& pool, std::string raw) {
        pending = pool.Submit(std::move(raw));
        AddFilter("FlateDecode");
    }
    void WriteValue(OutputStream& out) const override {
        if (pending.valid()) {
            // The image is never made const; only writing is.
            const_cast<TPdfDeflatingImage*>(this)->SetEncodedData(pending.get());
            pending = {};
        }
        TPdfImage::WriteValue(out);
    }

private:
    mutable std::shared_future<std::string> pending;
};

} // namespace

std::unique_ptr<TPdfImage> TPdfImageCreator::CreateImage(const QImage&) {
    return nullptr;
}

std::unique_ptr<TPdfImage> TPdfBitmapImage::CreateImage(const QImage& bitmap) {
    // The image is owned here until it is returned, so a failure on the way frees it; the pixels
    // go to the compression last, so such a failure leaves no job behind.
    ImageDeflatePool* pool = ImageDeflatePool::Current();
    std::unique_ptr<TPdfImage> image;
    if (pool)
        image = std::make_unique<TPdfDeflatingImage>();
    else
        image = std::make_unique<TPdfImage>();
    TPdfDictionary& attributes = image->Attributes();
    attributes.PutName("Type", "XObject");
    attributes.PutName("Subtype", "Image");

    const int width = bitmap.width();
    const int height = bitmap.height();
    std::string raw;
    if (IsPaletteFormat(bitmap.format())) {
        // 1-, 4- and 8-bit pictures: palette indices, one byte each, without row padding.
        const QImage copy = bitmap.convertToFormat(QImage::Format_Indexed8);
        raw.reserve(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            raw.append(reinterpret_cast<const char*>(copy.constScanLine(y)), static_cast<size_t>(width));
        attributes.Put("ColorSpace", BuildIndexedColorSpace(copy));
    } else {
        // Everything else as red, green, blue; an alpha byte is dropped, not blended.
        const bool direct =
            bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32;
        const QImage copy = direct ? bitmap : bitmap.convertToFormat(QImage::Format_ARGB32);
        raw.resize(static_cast<size_t>(width) * height * 3);
        char* out = raw.data();
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(copy.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                *out++ = static_cast<char>(qRed(row[x]));
                *out++ = static_cast<char>(qGreen(row[x]));
                *out++ = static_cast<char>(qBlue(row[x]));
            }
        }
        attributes.PutName("ColorSpace", "DeviceRGB");
    }
    attributes.PutNumber("Width", width);
    attributes.PutNumber("Height", height);
    attributes.PutNumber("BitsPerComponent", 8);
    // Compressed once, now or by the run's pool while the next page is drawn: the image keeps
    // only the zlib bytes, which are the bytes a compression at save time would give.
    if (pool) {
        static_cast<TPdfDeflatingImage&>(*image).Deflate(*pool, std::move(raw));
    } else {
        image->SetEncodedData(DeflateZlib(raw, 9));
    }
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

std::unique_ptr<TPdfImage> CreatePdfImage(const QImage& graphic, const std::string& creatorName) {
    auto& registry = CreatorRegistry();
    auto it = registry.find(creatorName);
    if (it == registry.end()) throw Exception("AddImage --InvalidImageClassName:" + creatorName);
    return it->second()->CreateImage(graphic);
}

void RegisterImageCreator(const std::string& name, TPdfImageCreatorFactory factory) {
    CreatorRegistry()[name] = factory;
}

} // namespace pdf
