#pragma once
// A stream that passes every byte on to another and keeps an MD5 digest of them: the file
// identifier of a document derived from what it holds, so the same document always gets the
// same identifier.
#include "pdf/output_stream.h"

#include <QCryptographicHash>
#include <string>

namespace pdf {

class DigestOutputStream final : public OutputStream {
public:
    explicit DigestOutputStream(OutputStream& next) : next(next), hash(QCryptographicHash::Md5) {}
    ~DigestOutputStream() override;

    // The digest in 32 hexadecimal digits, of every byte written so far; flushes first.
    std::string HexDigest();

protected:
    void WriteToSink(const char* data, std::size_t size) override;

private:
    OutputStream& next;
    QCryptographicHash hash;
};

} // namespace pdf
