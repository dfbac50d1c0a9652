/*
 * Feeds each block of output to the MD5 hash and to the next stream, flushing before the digest is
 * read.
 */
#include "pdf/digest_output_stream.h"

namespace pdf {

DigestOutputStream::~DigestOutputStream() = default;

void DigestOutputStream::WriteToSink(const char* data, std::size_t size) {
    hash.addData(QByteArrayView(data, static_cast<qsizetype>(size)));
    next.Write(data, size);
}

std::string DigestOutputStream::HexDigest() {
    Flush();
    return hash.result().toHex().toUpper().toStdString();
}

} // namespace pdf
