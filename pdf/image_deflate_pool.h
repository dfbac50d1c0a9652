#pragma once
// Deflate of image pixels on worker threads, so that a long document run draws its next page
// while the pictures of the finished ones are compressed. The run itself stays on its thread.
//
// While a pool lives, TPdfBitmapImage::CreateImage on the thread that made it hands the pixels
// to the pool and returns at once; each image waits for its own compressed bytes when it is
// written, so the file holds exactly the bytes a compression at creation would have given, in
// object order. Without a pool every image is compressed at creation, as before.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pdf {

class ImageDeflatePool {
public:
    // Workers: one per core of the machine; with a single core none, and Submit compresses at
    // once on the caller's thread.
    static int DefaultWorkers();

    // Starts as many of the workers as the system lets it start (Workers() tells how many).
    explicit ImageDeflatePool(int workers = DefaultWorkers());
    // Finishes every job handed in, then stops the workers.
    ~ImageDeflatePool();
    ImageDeflatePool(const ImageDeflatePool&) = delete;
    ImageDeflatePool& operator=(const ImageDeflatePool&) = delete;

    // The zlib stream (level 9) of `raw`. Waits while twice as many jobs as workers are
    // waiting, so the pixels held at any time stay a few pictures' worth. A failure of the
    // compression comes out of the future's get().
    std::shared_future<std::string> Submit(std::string raw);

    int Workers() const { return int(threads.size()); }

    // The pool made on this thread and still alive (the innermost one), or none.
    static ImageDeflatePool* Current();

private:
    struct Job {
        std::string raw;
        std::promise<std::string> result;
    };
    void Work();

    std::mutex mutex;
    std::condition_variable jobReady, slotFree;
    std::deque<Job> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
    ImageDeflatePool* outer; // the pool that was current on this thread before this one
};

} // namespace pdf
