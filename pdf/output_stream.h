#pragma once
// Byte sinks the writer saves to. Writes are buffered here and handed to the sink in large
// blocks, so a sink (a string, an ostream, an atomic file) sees few calls. Position() counts
// every byte written through this object since it was created, buffered or not: offsets in the
// file are positions relative to the start of a freshly created stream.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace pdf {

class OutputStream {
public:
    OutputStream() : buffer(new char[BufferSize]) {}
    virtual ~OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void Write(const char* data, std::size_t size) {
        if (size <= BufferSize - used) {
            std::memcpy(buffer.get() + used, data, size);
            used += size;
        } else {
            WriteLarge(data, size);
        }
    }
    void Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }
    void Put(char c) {
        if (used == BufferSize) Flush();
        buffer[used++] = c;
    }
    std::int64_t Position() const { return flushed + static_cast<std::int64_t>(used); }

    // Hands the buffered bytes to the sink. The owner calls it before reading the sink's result
    // or closing it; TPdfDoc::SaveToStream flushes at its end. Sink errors propagate.
    void Flush();

protected:
    // Receives every byte exactly once, in order.
    virtual void WriteToSink(const char* data, std::size_t size) = 0;

private:
    void WriteLarge(const char* data, std::size_t size);

    static constexpr std::size_t BufferSize = 64 * 1024;
    std::unique_ptr<char[]> buffer;
    std::size_t used = 0;
    std::int64_t flushed = 0;
};

// Appends to a string the caller owns.
class StringOutputStream : public OutputStream {
public:
    explicit StringOutputStream(std::string& target) : target(target) {}
    ~StringOutputStream() override;

protected:
    void WriteToSink(const char* data, std::size_t size) override { target.append(data, size); }

private:
    std::string& target;
};

// Writes to a std::ostream; a failed stream raises pdf::Exception "write error".
class StdOutputStream : public OutputStream {
public:
    explicit StdOutputStream(std::ostream& target) : target(target) {}
    ~StdOutputStream() override;

protected:
    void WriteToSink(const char* data, std::size_t size) override;

private:
    std::ostream& target;
};

} // namespace pdf
