#pragma once
// Deflate of image pixels on worker threads, so that a long document run draws its next page
// while the pictures of the finished ones are made ready and compressed. The run itself stays on
// its thread.
//
// While a pool lives, TPdfBitmapImage::CreateImage on the thread that made it hands the picture
// to the pool and returns at once; each image waits for its own compressed bytes when it is
// written, so the file holds exactly the bytes a compression at creation would have given, in
// object order. Without a pool every image is compressed at creation, as before.
//
// Pixels the pool has compressed before (the same picture printed on many pages) are not
// compressed again: the pool keeps pictures' pixels with their compressed bytes, up to a bound,
// and a job whose pixels equal kept ones takes those bytes. A picture printed once is kept only
// briefly, one printed again for as long as the bound allows, so the one-off pictures of a long
// run (every bus picture differs) do not push out those that come back on every node. Equal
// pixels give equal bytes either way, so the file is the same with or without it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace pdf {

class ImageDeflatePool {
public:
    // Workers: one per core of the machine, fewer where a bound on the address space leaves no
    // room for them; with a single core none, and Submit works at once on the caller's thread.
    static int DefaultWorkers();
    // Pixels kept for reuse by default: a quarter for pictures seen once, the rest for pictures
    // seen again.
    static constexpr size_t kDefaultReuseBytes = size_t(12) << 20;

    // Starts as many of the workers as the system lets it start (Workers() tells how many).
    // reuseBytes bounds the pixels kept for reuse; 0 compresses every job.
    explicit ImageDeflatePool(int workers = DefaultWorkers(), size_t reuseBytes = kDefaultReuseBytes);
    // Finishes every job handed in, then stops the workers.
    ~ImageDeflatePool();
    ImageDeflatePool(const ImageDeflatePool&) = delete;
    ImageDeflatePool& operator=(const ImageDeflatePool&) = delete;

    // The zlib stream (DeflateZlib at level 9) of the bytes `pixels` gives; pixels() runs on a
    // worker. Waits while two jobs are waiting, so the pictures held at any time stay a few
    // pages' worth. A failure of pixels() or of the compression comes out of the
    // future's get().
    std::shared_future<std::string> Submit(std::function<std::string()> pixels);
    std::shared_future<std::string> Submit(std::string raw);

    // A page's content, compressed at `level` (DeflateZlib). Never kept for reuse: no two pages
    // are alike. Waits for a free slot as Submit does.
    std::future<std::string> SubmitContent(std::string content, int level);

    int Workers() const { return int(threads.size()); }
    // Lets every kept picture go, for a run past its pages of pictures: its tables show few, and
    // those are kept anew, while the pictures kept before would stay resident to its end. Jobs
    // still running give their bytes all the same.
    void ForgetKept();
    // Jobs whose pixels were compressed, and jobs that took the bytes of equal pixels.
    long Compressed() const;
    long Reused() const;

    // The pool made on this thread and still alive (the innermost one), or none.
    static ImageDeflatePool* Current();

private:
    struct Job {
        std::function<std::string()> pixels;
        std::promise<std::string> result;
        int contentLevel = 0; // a page's content at this level; 0: pixels, kept for reuse
    };
    void Queue(Job job);
    // Pixels compressed before, in two lists, latest use first: seen once, and seen again.
    struct Kept {
        size_t hash;
        std::shared_ptr<const std::string> raw;
        std::shared_future<std::string> zlib;
        bool again = false;
    };
    using KeptList = std::list<Kept>;
    void Shrink(KeptList& list, size_t& bytes, size_t bound);
    void Work();
    void Run(Job& job);
    std::string CompressOnce(std::string raw);

    std::mutex mutex;
    std::condition_variable jobReady, slotFree;
    std::deque<Job> jobs;
    bool stopping = false;
    std::vector<std::thread> threads;
    ImageDeflatePool* outer; // the pool that was current on this thread before this one

    mutable std::mutex keptMutex;
    const size_t reuseBytes;
    KeptList once, again;
    size_t onceBytes = 0, againBytes = 0;
    std::unordered_multimap<size_t, KeptList::iterator> keptByHash;
    long compressed = 0, reused = 0;
};

} // namespace pdf
