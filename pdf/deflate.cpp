#include "pdf/deflate.h"

#include "pdf/pdf_errors.h"

#include <libdeflate.h>
#include <memory>
#include <new>

namespace pdf {

namespace {

struct CompressorFree {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorFree>;

// A compressor holds its tables (about a megabyte at level 9) and must not be shared between
// threads, so each thread keeps the one of the level it last used.
libdeflate_compressor& CompressorFor(int level) {
    thread_local Compressor compressor;
    thread_local int compressorLevel = -1;
    if (!compressor || compressorLevel != level) {
        compressor.reset();
        compressorLevel = -1;
        compressor.reset(libdeflate_alloc_compressor(level));
        if (!compressor) {
            if (level < 0 || level > 12) throw Exception("DeflateZlib --compression failed.");
            throw std::bad_alloc();
        }
        compressorLevel = level;
    }
    return *compressor;
}

} // namespace

std::string DeflateZlib(std::string_view raw, int level) {
    libdeflate_compressor& compressor = CompressorFor(level);
    std::string out(libdeflate_zlib_compress_bound(&compressor, raw.size()), '\0');
    const size_t size = libdeflate_zlib_compress(&compressor, raw.data(), raw.size(), out.data(), out.size());
    if (size == 0) throw Exception("DeflateZlib --compression failed.");
    out.resize(size);
    // The buffer was sized for the worst case; kept images would otherwise hold raw-sized memory.
    out.shrink_to_fit();
    return out;
}

} // namespace pdf
