/*
 * Appends finished bytes to a scratch file through a stream and hands back their offset and
 * length, with which CopyTo later reads them again.
 */
#include "pdf/object_spill.h"

#include "pdf/objects.h"

#include <algorithm>
#include <memory>

namespace pdf {

ObjectSpill::ObjectSpill(const std::filesystem::path& target) : file(target.parent_path(), target) {}

ObjectSpill::Range ObjectSpill::Append(const TPdfObject& indirect) {
    Range range;
    range.Offset = stream.Position();
    WriteIndirect(indirect, stream);
    range.Length = stream.Position() - range.Offset;
    return range;
}

ObjectSpill::Range ObjectSpill::AppendBytes(std::string_view bytes) {
    Range range;
    range.Offset = stream.Position();
    stream.Write(bytes);
    range.Length = static_cast<std::int64_t>(bytes.size());
    return range;
}

void ObjectSpill::CopyTo(Range range, OutputStream& out) {
    // Bytes the stream still holds must be in the file before it is read.
    stream.Flush();
    constexpr std::int64_t kChunk = std::int64_t(1) << 20;
    // Never more than about 1 MiB in memory: a range of 2.5 MiB goes out in three steps, the last
    // of half a MiB.
    std::unique_ptr<char[]> chunk(new char[static_cast<std::size_t>(std::min(kChunk, range.Length) + 1)]);
    while (range.Length > 0) {
        const std::int64_t n = std::min(kChunk, range.Length);
        file.Read(range.Offset, chunk.get(), n);
        out.Write(chunk.get(), static_cast<std::size_t>(n));
        range.Offset += n;
        range.Length -= n;
    }
}

} // namespace pdf
