#include "pdf/image_deflate_pool.h"

#include "pdf/deflate.h"

#include <QThread>
#include <algorithm>
#include <system_error>

namespace pdf {

namespace {
// Which pool the images made on a thread go to; set only by a pool for its own lifetime.
thread_local ImageDeflatePool* current = nullptr;

} // namespace

int ImageDeflatePool::DefaultWorkers() {
    const int cores = QThread::idealThreadCount();
    return cores > 1 ? cores : 0;
}

ImageDeflatePool::ImageDeflatePool(int workers) : outer(current) {
    threads.reserve(size_t(std::max(workers, 0)));
    // A process out of threads still gets its document: the pool goes on with the workers it
    // got, and with none compresses on the caller's thread. A started worker must never be left
    // unjoined, which a throw from here would do.
    try {
        for (int i = 0; i < workers; ++i)
            threads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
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

std::shared_future<std::string> ImageDeflatePool::Submit(std::string raw) {
    std::promise<std::string> result;
    std::shared_future<std::string> future = result.get_future().share();
    if (threads.empty()) {
        try {
            result.set_value(DeflateZlib(raw));
        } catch (...) {
            result.set_exception(std::current_exception());
        }
        return future;
    }
    {
        std::unique_lock lock(mutex);
        slotFree.wait(lock, [this] { return jobs.size() < 2 * threads.size(); });
        jobs.push_back({std::move(raw), std::move(result)});
    }
    jobReady.notify_one();
    return future;
}

void ImageDeflatePool::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            jobReady.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        slotFree.notify_one();
        try {
            job.result.set_value(DeflateZlib(job.raw));
        } catch (...) {
            job.result.set_exception(std::current_exception());
        }
    }
}

} // namespace pdf
