/*
 * Checks how bitmaps turn into PDF image objects. The helpers assemble BMP files in memory and let
 * Qt decode them, so the expected colours are known from the bytes put in. The images made from
 * them are then read back through their dictionary entries and their inflated pixel data. Further
 * tests compare an image compressed at creation with one compressed on writing, and go through the
 * inputs that are refused.
 */
#include "pdf/image.h"

#include "report_test_support.h"

#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace pdf;
using testing_support::WrittenValue;

namespace {

// Low byte first, as BMP requires, whatever the byte order of the machine: 40 becomes 0x28 0x00.
void Put16(std::string& s, int v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, static_cast<int>(v & 0xFFFF));
    Put16(s, static_cast<int>(v >> 16));
}

// A Windows BMP file as a paint program writes it: rows bottom-up, padded to four bytes,
// palette entries blue, green, red, 0. `rows` are the packed bytes of each row, top row first.
QImage Bmp(int width, int bitsPerPixel, const std::vector<std::uint32_t>& palette /* 0xRRGGBB */,
           const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    // Rounds the bits of a row up to whole 32-bit units, then counts bytes. Three pixels of 4 bits
    // are 12 bits: (12 + 31) / 32 = 1 unit, 4 bytes. Two pixels of 24 bits are 48 bits: 79 / 32 =
    // 2 units, 8 bytes.
    const int stride = ((width * bitsPerPixel + 31) / 32) * 4;
    std::string pixels;
    for (int y = height - 1; y >= 0; --y) {
        std::string row = rows[static_cast<size_t>(y)];
        // Pads the row with zeros. A row given longer than the stride would be cut here without
        // notice.
        row.resize(static_cast<size_t>(stride), '\0');
        pixels += row;
    }
    // Where the pixels begin: after the 14-byte file header, the 40-byte info header and four
    // bytes for each palette entry. With two colours that is 62.
    const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
    std::string file = "BM";
    Put32(file, offset + static_cast<std::uint32_t>(pixels.size()));
    Put32(file, 0);
    Put32(file, offset);
    Put32(file, 40);
    Put32(file, static_cast<std::uint32_t>(width));
    // A positive height tells the decoder that the bottom row comes first, which is the order the
    // loop above appended them in.
    Put32(file, static_cast<std::uint32_t>(height));
    Put16(file, 1);
    Put16(file, bitsPerPixel);
    Put32(file, 0); // uncompressed
    Put32(file, static_cast<std::uint32_t>(pixels.size()));
    // Horizontal and vertical resolution in pixels per metre.
    Put32(file, 2835);
    Put32(file, 2835);
    // The number of palette entries, 0 for the 24 and 32 bit pictures, which have none.
    Put32(file, static_cast<std::uint32_t>(palette.size()));
    Put32(file, 0);
    for (std::uint32_t rgb : palette) {
        file.push_back(static_cast<char>(rgb & 0xFF));
        file.push_back(static_cast<char>((rgb >> 8) & 0xFF));
        file.push_back(static_cast<char>((rgb >> 16) & 0xFF));
        file.push_back('\0');
    }
    file += pixels;
    QImage image;
    // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
    // function that returns an image.
    EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(file.data()), static_cast<int>(file.size()),
                                   "BMP"));
    return image;
}

// The 16 spare bytes let data somewhat longer than expected still inflate, and uncompress puts the
// true length into size. The result is cut to that length, so a surplus shows up when the caller
// compares instead of being hidden.
std::string Inflate(const std::string& zlibBytes, size_t rawSize) {
    std::string raw(rawSize + 16, '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                         reinterpret_cast<const Bytef*>(zlibBytes.data()),
                         static_cast<uLong>(zlibBytes.size())),
              Z_OK);
    raw.resize(size);
    return raw;
}

int Number(const TPdfImage& image, const char* key) {
    return image.Attributes().FindNumber(key)->Value();
}

// Takes ints so that values such as 0xA0 need no cast at each call, and keeps zero bytes, at which
// a plain C string would end.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

} // namespace

TEST(BitmapImage, PaletteBitmapsBecomeEightBitIndexedImages) {
    const std::vector<std::uint32_t> palette = {0x112233, 0xA0B0C0, 0x0000FF, 0x00FF00};
    // The same four colours in the same order as the palette above, spelled as the colour space
    // writes them. The two lists must be changed together.
    const char* const hex[] = {"112233", "A0B0C0", "0000FF", "00FF00"};
    struct Case {
        const char* what;
        QImage bitmap;
        // Four-bit pixels lie high half first, so 0x12 0x30 reads 1 2 3 and the last half byte is
        // unused.
        std::vector<int> colors; // palette entries of the file, top row first
    } cases[] = {
        // 3 x 2: pixels 1 0 1 / 0 1 1, eight to a byte from the high bit.
        {"1 bit", Bmp(3, 1, {palette[0], palette[1]}, {Bytes({0xA0}), Bytes({0x60})}), {1, 0, 1, 0, 1, 1}},
        {"4 bit", Bmp(3, 4, palette, {Bytes({0x12, 0x30}), Bytes({0x01, 0x20})}), {1, 2, 3, 0, 1, 2}},
        {"8 bit", Bmp(3, 8, palette, {Bytes({3, 2, 1}), Bytes({0, 1, 3})}), {3, 2, 1, 0, 1, 3}},
    };
    const std::string prefix = "[/Indexed /DeviceRGB 255 <";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto image = TPdfBitmapImage().CreateImage(c.bitmap);
        ASSERT_TRUE(image);
        EXPECT_EQ(Number(*image, "Width"), 3);
        EXPECT_EQ(Number(*image, "Height"), 2);
        EXPECT_EQ(Number(*image, "BitsPerComponent"), 8);
        const std::string colorSpace = WrittenValue(*image->Attributes().FindArray("ColorSpace"));
        ASSERT_TRUE(colorSpace.starts_with(prefix)) << colorSpace;
        // Always 256 entries of "RRGGBB "; those the palette lacks are black.
        EXPECT_EQ(colorSpace.size(), prefix.size() + 256 * 7 + 3);
        // No palette here has more than four colours, so the last of the 256 entries has to be a
        // black filler.
        EXPECT_TRUE(colorSpace.ends_with("000000 > ]"));
        // One index byte a pixel, no row padding; each index names the pixel's colour. (The
        // decoder may order a two-colour palette its own way; the colours must stay.)
        const std::string indices = Inflate(image->Data(), 6);
        ASSERT_EQ(indices.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            // Made unsigned first: an index above 127 would otherwise turn negative where char is
            // signed and point in front of the table.
            const auto index = static_cast<unsigned char>(indices[i]);
            // Each entry takes seven characters, six digits and a space, so index 2 starts 14
            // characters after the prefix.
            EXPECT_EQ(colorSpace.substr(prefix.size() + index * 7u, 6), hex[c.colors[i]]) << "pixel " << i;
        }
    }
}

TEST(BitmapImage, OtherFormatsBecomeRgbInRedGreenBlueOrder) {
    // This format keeps only five or six bits of a colour. Full and zero intensity come back
    // exactly as 255 and 0, so the test uses pure red and pure blue.
    QImage rgb16(2, 1, QImage::Format_RGB16);
    rgb16.setPixel(0, 0, qRgb(255, 0, 0));
    rgb16.setPixel(1, 0, qRgb(0, 0, 255));
    struct Case {
        const char* what;
        QImage bitmap;
        std::string pixels;
    } cases[] = {
        // Stored blue 0x10, green 0x20, red 0x30, written red, green, blue.
        {"24 bit", Bmp(2, 24, {}, {Bytes({0x10, 0x20, 0x30, 0xFF, 0xFE, 0xFD})}),
         Bytes({0x30, 0x20, 0x10, 0xFD, 0xFE, 0xFF})},
        // The fourth byte is dropped.
        {"32 bit", Bmp(2, 32, {}, {Bytes({0x10, 0x20, 0x30, 0x80, 0x01, 0x02, 0x03, 0x00})}),
         Bytes({0x30, 0x20, 0x10, 0x03, 0x02, 0x01})},
        {"16 bit", rgb16, Bytes({0xFF, 0, 0, 0, 0, 0xFF})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto image = TPdfBitmapImage().CreateImage(c.bitmap);
        EXPECT_EQ(image->Attributes().FindName("ColorSpace")->Value(), "DeviceRGB");
        EXPECT_EQ(Number(*image, "Width"), 2);
        EXPECT_EQ(Number(*image, "Height"), 1);
        // Two pixels of three bytes. The 24-bit file padded its row to eight bytes, and none of
        // that padding may reach the image.
        EXPECT_EQ(Inflate(image->Data(), 6), c.pixels);
    }
}

TEST(BitmapImage, CompressedOnceGivesTheBytesOfCompressingAtSave) {
    QImage bitmap(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            bitmap.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) & 0xFF));
    auto image = CreatePdfImage(bitmap, "Pdf-Bitmap");
    // The data must be marked as compressed already, or writing the stream would deflate it a
    // second time.
    EXPECT_TRUE(image->IsDataEncoded());

    // The same image with raw pixels, compressed by the stream when it is written.
    TPdfImage plain;
    plain.Attributes().PutName("Type", "XObject");
    plain.Attributes().PutName("Subtype", "Image");
    plain.Attributes().PutName("ColorSpace", "DeviceRGB");
    plain.Attributes().PutNumber("Width", 40);
    plain.Attributes().PutNumber("Height", 30);
    plain.Attributes().PutNumber("BitsPerComponent", 8);
    plain.AddFilter("FlateDecode");
    // The raw pixels come from the image under test, 40 * 30 * 3 = 3600 bytes. Equal output below
    // therefore shows that creation and writing compress alike; the pixel values themselves are
    // checked by the tests above.
    plain.Data() = Inflate(image->Data(), 40 * 30 * 3);
    const std::string written = WrittenValue(*image);
    EXPECT_EQ(written, WrittenValue(plain));
    EXPECT_TRUE(written.starts_with("<<\r\n/Length ")) << written.substr(0, 40);
    EXPECT_NE(written.find("/Filter [/FlateDecode ]\r\n/Type /XObject\r\n/Subtype /Image\r\n"),
              std::string::npos);
}

TEST(BitmapImage, Refusals) {
    // Qt gives a new Indexed8 image no colour table and leaves its pixels unset. The fill defines
    // the pixels, so the palette is the one thing lacking.
    QImage noPalette(2, 2, QImage::Format_Indexed8);
    noPalette.fill(0);
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"colour space of a 24-bit picture",
         [] { BuildIndexedColorSpace(QImage(2, 2, QImage::Format_RGB888)); },
         "only 8 bit color image is allowed."},
        {"colour space without palette", [&] { BuildIndexedColorSpace(noPalette); },
         "failed to get Palette.."},
        {"image without palette", [&] { TPdfBitmapImage().CreateImage(noPalette); },
         "failed to get Palette.."},
        {"unknown creator", [] { CreatePdfImage(QImage(1, 1, QImage::Format_RGB32), "Pdf-Jpeg"); },
         "AddImage --InvalidImageClassName:Pdf-Jpeg"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Reached only if the call returned without throwing.
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
    // The loop catches the base class and compares messages; this line also fixes the exception
    // type that callers can catch.
    EXPECT_THROW(BuildIndexedColorSpace(QImage(2, 2, QImage::Format_RGB32)), EPdfInvalidImageFormat);
    // The base creator refuses by returning null and doesn't throw.
    EXPECT_EQ(TPdfImageCreator().CreateImage(QImage(1, 1, QImage::Format_RGB32)), nullptr);
}
