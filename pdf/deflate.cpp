#include "pdf/deflate.h"

#include "pdf/pdf_errors.h"

#include <zlib.h>

namespace pdf {

std::string DeflateZlib(std::string_view raw, int level) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    const int rc =
        compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), level);
    if (rc != Z_OK) throw Exception("DeflateZlib --compression failed.");
    out.resize(size);
    // The buffer was sized for the worst case; kept images would otherwise hold raw-sized memory.
    out.shrink_to_fit();
    return out;
}

} // namespace pdf
