/*
 * Loads a picture in three steps: the whole file into memory, a size check for Windows bitmaps,
 * then decoding from the buffer. The check has to come before the decoder, which would accept a
 * truncated bitmap. Failures leave as exceptions naming the file, so a returned image is not null.
 */
#include "platform/picture_file.h"

#include "platform/errors.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <fstream>

namespace platform {

namespace {

// Little-endian, low byte first. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended. The caller must make sure that at + 1 lies within the data.
std::uint32_t U16(const QByteArray& b, qsizetype at) {
    return std::uint32_t(static_cast<unsigned char>(b[at])) |
           std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

} // namespace

QByteArray ReadPictureFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw FileError("Datei nicht gefunden", file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FileError("Datei nicht lesbar", file);
    // In blocks, not a character at a time: every module picture of a long run is read this way.
    QByteArray bytes;
    // The size only saves reallocations; if it cannot be had, reading goes on without it.
    if (const auto size = std::filesystem::file_size(file, ec); !ec) bytes.reserve(qsizetype(size));
    char block[1 << 16];
    // The last block is usually short, which makes read fail though bytes arrived; gcount keeps
    // them. 70000 bytes come as 65536 and 4464, and the next round gets 0 and ends.
    while (in.read(block, sizeof block) || in.gcount() > 0)
        bytes.append(block, qsizetype(in.gcount()));
    if (in.bad()) throw FileError("Datei nicht lesbar", file);
    return bytes;
}

QByteArray PictureFormat(const QByteArray& bytes) {
    QBuffer buffer;
    // setData has no effect on an open buffer, so it comes before open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

void CheckBitmapComplete(const QByteArray& bytes, const std::filesystem::path& file) {
    if (!bytes.startsWith("BM")) return;
    const auto size = std::uint64_t(bytes.size());
    auto cutShort = [&](std::uint64_t declared) {
        throw PictureError("Bild ist unvollständig (" + std::to_string(size) + " von " +
                               std::to_string(declared) + " Bytes)",
                           file);
    };
    // 14 bytes of file header and the smallest info header of 12: past this test, each field up to
    // offset 25 can be read.
    if (size < 26) cutShort(26);
    const std::uint64_t pixelStart = U32(bytes, 10);
    const std::uint32_t headerSize = U32(bytes, 14);
    std::uint64_t width = 0, height = 0, bitsPerPixel = 0, compression = 0, imageSize = 0;
    if (headerSize == 12) { // the old OS/2 header
        width = U16(bytes, 18);
        height = U16(bytes, 20);
        bitsPerPixel = U16(bytes, 24);
    } else {
        // At least 54 bytes are certain after this, enough for the fields up to offset 37. The sum
        // is widened first so that a huge headerSize cannot wrap round.
        if (size < 14 + std::uint64_t(headerSize) || headerSize < 40)
            cutShort(14 + std::uint64_t(std::max<std::uint32_t>(headerSize, 40)));
        // Both are signed; they are negated in 64 bits because -2^31 has no positive counterpart
        // in 32.
        const auto w = static_cast<std::int32_t>(U32(bytes, 18));
        const auto h = static_cast<std::int32_t>(U32(bytes, 22));
        width = std::uint64_t(w < 0 ? -std::int64_t(w) : w);
        height = std::uint64_t(h < 0 ? -std::int64_t(h) : h); // negative: rows from the top
        bitsPerPixel = U16(bytes, 28);
        compression = U32(bytes, 30);
        imageSize = U32(bytes, 34);
    }
    // Uncompressed rows (BI_RGB, BI_BITFIELDS) are padded to four bytes; compressed data has the
    // size the header gives it.
    std::uint64_t declared = 0;
    // Example: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 * 4 = 16 bytes a row; 3 rows
    // starting at 54 need 102 bytes.
    if (compression == 0 || compression == 3)
        declared = pixelStart + (bitsPerPixel * width + 31) / 32 * 4 * height;
    else
        declared = std::max<std::uint64_t>(pixelStart + imageSize, U32(bytes, 2));
    if (size < declared) cutShort(declared);
}

QImage LoadPicture(const std::filesystem::path& file) {
    const QByteArray bytes = ReadPictureFile(file);
    CheckBitmapComplete(bytes, file);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError("Bild nicht lesbar (" + reader.errorString().toStdString() + ")", file);
    return image;
}

} // namespace platform
