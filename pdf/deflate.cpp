#include "pdf/deflate.h"

#include "pdf/pdf_errors.h"

#include <libdeflate.h>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace pdf {

namespace {

struct CompressorFree {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorFree>;

// A compressor holds its tables (about a megabyte at level 9) and must not be shared between
// threads. Finished ones wait here for the next call rather than in a thread_local: MinGW's
// emulated TLS runs a thread_local's destructor after the thread's storage is gone, which
// crashed every compression worker as it ended. There are never more than threads compressing
// at once.
class Compressors {
public:
    Compressor Take(int level) {
        {
            std::lock_guard lock(mutex);
            for (auto it = spare.begin(); it != spare.end(); ++it)
                if (it->first == level) {
                    Compressor compressor = std::move(it->second);
                    spare.erase(it);
                    return compressor;
                }
        }
        Compressor compressor(libdeflate_alloc_compressor(level));
        if (!compressor) {
            if (level < 0 || level > 12) throw Exception("DeflateZlib --compression failed.");
            throw std::bad_alloc();
        }
        return compressor;
    }

    void Give(int level, Compressor compressor) {
        std::lock_guard lock(mutex);
        // One level at a time is the rule; a change of level leaves the others' tables unused.
        std::erase_if(spare, [level](const auto& entry) { return entry.first != level; });
        spare.emplace_back(level, std::move(compressor));
    }

private:
    std::mutex mutex;
    std::vector<std::pair<int, Compressor>> spare;
};

Compressors& SpareCompressors() {
    static Compressors compressors;
    return compressors;
}

} // namespace

std::string DeflateZlib(std::string_view raw, int level) {
    Compressor compressor = SpareCompressors().Take(level);
    std::string out(libdeflate_zlib_compress_bound(compressor.get(), raw.size()), '\0');
    const size_t size =
        libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), out.data(), out.size());
    SpareCompressors().Give(level, std::move(compressor));
    if (size == 0) throw Exception("DeflateZlib --compression failed.");
    out.resize(size);
    // The buffer was sized for the worst case; kept images would otherwise hold raw-sized memory.
    out.shrink_to_fit();
    return out;
}

} // namespace pdf
