#include "pdf/image_deflate_pool.h"

#include "pdf/deflate.h"
#include "platform/address_space.h"

#include <QThread>
#include <algorithm>
#include <optional>
#include <string_view>

namespace pdf {

namespace {
// Which pool the images made on a thread go to; set only by a pool for its own lifetime.
thread_local ImageDeflatePool* current = nullptr;

} // namespace

int ImageDeflatePool::DefaultWorkers() {
    const int cores = QThread::idealThreadCount();
    // Under a bound on the address space (ulimit -v) a worker costs its stack and its allocator
    // arena (8 and 64 MB), the run itself a few hundred MB: within a tight bound the run gets its
    // document on its own thread rather than running out of memory for threads.
    constexpr size_t kMb = size_t(1) << 20;
    return cores > 1 ? platform::ThreadsWithinAddressSpace(cores, 72 * kMb, 256 * kMb) : 0;
}

ImageDeflatePool::ImageDeflatePool(int workers, size_t reuseBytes) : outer(current), reuseBytes(reuseBytes) {
    // A process out of threads (or out of memory for them) still gets its document: the pool
    // goes on with the workers it got, and with none works on the caller's thread. A started
    // worker must never be left unjoined, which a throw from here would do.
    if (workers > 0) platform::ShareAllocatorArenas();
    try {
        threads.reserve(size_t(std::max(workers, 0)));
        for (int i = 0; i < workers; ++i)
            threads.emplace_back([this] { Work(); });
    } catch (const std::exception&) {
    }
    current = this;
}

ImageDeflatePool::~ImageDeflatePool() {
    current = outer;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    jobReady.notify_all();
    for (auto& thread : threads)
        thread.join();
}

ImageDeflatePool* ImageDeflatePool::Current() {
    return current;
}

long ImageDeflatePool::Compressed() const {
    std::lock_guard lock(keptMutex);
    return compressed;
}

long ImageDeflatePool::Reused() const {
    std::lock_guard lock(keptMutex);
    return reused;
}

std::shared_future<std::string> ImageDeflatePool::Submit(std::string raw) {
    return Submit([raw = std::move(raw)]() mutable { return std::move(raw); });
}

std::shared_future<std::string> ImageDeflatePool::Submit(std::function<std::string()> pixels) {
    Job job{std::move(pixels), {}};
    std::shared_future<std::string> future = job.result.get_future().share();
    Queue(std::move(job));
    return future;
}

std::future<std::string> ImageDeflatePool::SubmitContent(std::string content, int level) {
    Job job{[content = std::move(content)]() mutable { return std::move(content); }, {}, level};
    std::future<std::string> future = job.result.get_future();
    Queue(std::move(job));
    return future;
}

void ImageDeflatePool::Queue(Job job) {
    if (threads.empty()) {
        Run(job);
        return;
    }
    {
        std::unique_lock lock(mutex);
        // Two waiting jobs keep the workers busy; more would only hold more pictures.
        slotFree.wait(lock, [this] { return jobs.size() < std::min<size_t>(threads.size(), 2); });
        try {
            jobs.push_back(std::move(job));
        } catch (...) {
            // A promise given up with its future still out allocates its error, which must not
            // happen while memory has run out: it is told the failure instead.
            job.result.set_exception(std::current_exception());
            throw;
        }
    }
    jobReady.notify_one();
}

void ImageDeflatePool::Work() {
    for (;;) {
        // Moved out of the queue, never built here: a job's promise allocates, and nothing may
        // throw out of a worker.
        std::optional<Job> job;
        {
            std::unique_lock lock(mutex);
            jobReady.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            job.emplace(std::move(jobs.front()));
            jobs.pop_front();
        }
        slotFree.notify_one();
        Run(*job);
    }
}

void ImageDeflatePool::Run(Job& job) {
    try {
        job.result.set_value(job.contentLevel > 0 ? DeflateZlib(job.pixels(), job.contentLevel)
                                                  : CompressOnce(job.pixels()));
    } catch (...) {
        job.result.set_exception(std::current_exception());
    }
    job.pixels = nullptr; // the picture it holds goes now, not when the next job comes
}

void ImageDeflatePool::Shrink(KeptList& list, size_t& bytes, size_t bound) {
    while (bytes > bound && !list.empty()) {
        const auto oldest = std::prev(list.end());
        const auto [from, to] = keptByHash.equal_range(oldest->hash);
        for (auto it = from; it != to; ++it)
            if (it->second == oldest) {
                keptByHash.erase(it);
                break;
            }
        bytes -= oldest->raw->size();
        list.erase(oldest);
    }
}

void ImageDeflatePool::ForgetKept() {
    std::lock_guard lock(keptMutex);
    Shrink(once, onceBytes, 0);
    Shrink(again, againBytes, 0);
}

std::string ImageDeflatePool::CompressOnce(std::string raw) {
    const size_t onceBound = reuseBytes / 4, againBound = reuseBytes - onceBound;
    if (reuseBytes == 0 || raw.size() > onceBound) {
        std::lock_guard lock(keptMutex);
        ++compressed;
        return DeflateZlib(raw);
    }
    const size_t hash = std::hash<std::string_view>()(raw);
    std::promise<std::string> own;
    bool ownShared = false; // its future is out, so it must be satisfied before it goes
    std::shared_future<std::string> earlier;
    std::shared_ptr<const std::string> keptRaw;
    try {
        std::lock_guard lock(keptMutex);
        const auto [from, to] = keptByHash.equal_range(hash);
        for (auto it = from; it != to; ++it) {
            const KeptList::iterator entry = it->second;
            if (*entry->raw != raw) continue;
            earlier = entry->zlib;
            ++reused;
            const bool seenOnce = !entry->again;
            if (seenOnce) {
                entry->again = true;
                onceBytes -= entry->raw->size();
                againBytes += entry->raw->size();
            }
            again.splice(again.begin(), seenOnce ? once : again, entry);
            break;
        }
        if (!earlier.valid()) {
            keptRaw = std::make_shared<const std::string>(std::move(raw));
            once.push_front({hash, keptRaw, {}});
            try {
                keptByHash.emplace(hash, once.begin());
            } catch (...) {
                once.pop_front();
                throw;
            }
            once.front().zlib = own.get_future().share();
            ownShared = true;
            onceBytes += keptRaw->size();
            ++compressed;
        }
        Shrink(once, onceBytes, onceBound);
        Shrink(again, againBytes, againBound);
    } catch (...) {
        if (ownShared) own.set_exception(std::current_exception());
        throw;
    }
    // Equal pixels being compressed on another worker right now are waited for here.
    if (earlier.valid()) return earlier.get();
    try {
        std::string zlib = DeflateZlib(*keptRaw);
        own.set_value(zlib);
        return zlib;
    } catch (...) {
        own.set_exception(std::current_exception());
        throw;
    }
}

} // namespace pdf
