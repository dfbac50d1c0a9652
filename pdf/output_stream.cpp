#include "pdf/output_stream.h"

#include "pdf/pdf_errors.h"

#include <ostream>

namespace pdf {

void OutputStream::Flush() {
    if (used == 0) return;
    const std::size_t n = used;
    used = 0;
    flushed += static_cast<std::int64_t>(n);
    WriteToSink(buffer.get(), n);
}

void OutputStream::WriteLarge(const char* data, std::size_t size) {
    Flush();
    if (size >= BufferSize / 2) {
        flushed += static_cast<std::int64_t>(size);
        WriteToSink(data, size);
    } else {
        std::memcpy(buffer.get(), data, size);
        used = size;
    }
}

// Flushing in a destructor cannot report a failure; owners flush explicitly (SaveToStream does),
// these only keep a forgotten flush from losing bytes of a string or stream that is still alive.
StringOutputStream::~StringOutputStream() {
    try {
        Flush();
    } catch (...) {
    }
}

StdOutputStream::~StdOutputStream() {
    try {
        Flush();
    } catch (...) {
    }
}

void StdOutputStream::WriteToSink(const char* data, std::size_t size) {
    target.write(data, static_cast<std::streamsize>(size));
    if (!target) throw Exception("write error");
}

} // namespace pdf
