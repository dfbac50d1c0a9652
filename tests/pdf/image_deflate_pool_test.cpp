#include "pdf/image_deflate_pool.h"

#include "pdf/deflate.h"
#include "pdf/image.h"
#include "report_test_support.h"
#include "tests/support/address_space_room.h"

#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#ifdef __unix__
#include <sys/resource.h>
#include <unistd.h>
#endif
#include <vector>

namespace {

using namespace pdf;

QImage Picture(int w, int h, int seed, QImage::Format format) {
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, qRgb((x * seed) & 0xFF, (y * 3 + seed) & 0xC0, (x ^ y) & 0x80));
    return format == QImage::Format_RGB32 ? picture : picture.convertToFormat(format);
}

// Twelve pages with a picture each, indexed and RGB ones of different sizes.
void AddPictures(TPdfDoc& doc) {
    for (int i = 0; i < 12; ++i) {
        doc.AddPage();
        const auto format = i % 3 == 0 ? QImage::Format_Indexed8 : QImage::Format_RGB32;
        doc.AddImage("Bild" + std::to_string(i),
                     CreatePdfImage(Picture(60 + 37 * i, 40 + 11 * i, i, format), "Pdf-Bitmap"));
    }
}

std::string SavedBytes(TPdfDoc& doc) {
    std::string bytes;
    StringOutputStream out(bytes);
    doc.SaveToStream(out);
    out.Flush();
    return bytes;
}

// A document of images made with or without a pool of that many workers, as saved bytes.
std::string Saved(int workers, bool pool) {
    std::optional<ImageDeflatePool> deflate;
    if (pool) deflate.emplace(workers);
    TPdfDoc doc;
    doc.NewDocument();
    AddPictures(doc);
    return SavedBytes(doc);
}

TEST(ImageDeflatePool, SameBytesAsCompressingAtCreation) {
    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    const std::string plain = Saved(0, false);
    for (int workers : {0, 1, 2, 5})
        EXPECT_EQ(Saved(workers, true), plain) << workers << " workers";
    // Written twice, the same bytes again: the images keep what they were given.
    std::optional<ImageDeflatePool> deflate;
    deflate.emplace(2);
    TPdfDoc doc;
    doc.NewDocument();
    doc.AddPage();
    doc.AddImage("Bild", CreatePdfImage(Picture(300, 200, 7, QImage::Format_RGB32), "Pdf-Bitmap"));
    std::string first, second;
    StringOutputStream a(first), b(second);
    doc.SaveToStream(a);
    a.Flush();
    doc.SaveToStream(b);
    b.Flush();
    EXPECT_EQ(first, second);
}

TEST(ImageDeflatePool, PicturesForgottenAreCompressedAgainToTheSameBytes) {
    ImageDeflatePool pool(2);
    const std::string raw(50000, 'x');
    const std::string first = pool.Submit(raw).get();
    EXPECT_EQ(pool.Submit(raw).get(), first);
    EXPECT_EQ(pool.Compressed(), 1);
    EXPECT_EQ(pool.Reused(), 1);
    pool.ForgetKept();
    EXPECT_EQ(pool.Submit(raw).get(), first);
    EXPECT_EQ(pool.Compressed(), 2);
    EXPECT_EQ(pool.Reused(), 1);
    EXPECT_EQ(pool.Submit(raw).get(), first); // kept again from then on
    EXPECT_EQ(pool.Reused(), 2);
}

TEST(ImageDeflatePool, OnlyTheThreadThatMadeItUsesIt) {
    ImageDeflatePool pool(2);
    EXPECT_EQ(ImageDeflatePool::Current(), &pool);
    ImageDeflatePool* elsewhere = &pool;
    std::thread([&] { elsewhere = ImageDeflatePool::Current(); }).join();
    EXPECT_EQ(elsewhere, nullptr);
    {
        ImageDeflatePool inner(0);
        EXPECT_EQ(ImageDeflatePool::Current(), &inner);
        EXPECT_EQ(inner.Submit("abc").get(), DeflateZlib("abc", 9));
    }
    EXPECT_EQ(ImageDeflatePool::Current(), &pool);
}

// Ended while jobs still wait, the pool finishes every one of them first, so images that outlive
// it (a document saved after the pool is gone) still get their bytes.
TEST(ImageDeflatePool, EndingWithJobsWaitingFinishesThemAll) {
    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    std::vector<std::string> raws;
    std::vector<std::shared_future<std::string>> results;
    TPdfDoc doc;
    doc.NewDocument();
    {
        ImageDeflatePool pool(1);
        for (int i = 0; i < 10; ++i) {
            const QImage picture = Picture(400, 300, i + 1, QImage::Format_RGB32);
            raws.emplace_back(reinterpret_cast<const char*>(picture.constBits()),
                              size_t(picture.sizeInBytes()));
            results.push_back(pool.Submit(raws.back()));
        }
        AddPictures(doc);
    }
    for (size_t i = 0; i < results.size(); ++i) {
        ASSERT_EQ(results[i].wait_for(std::chrono::seconds(0)), std::future_status::ready) << i;
        EXPECT_EQ(results[i].get(), DeflateZlib(raws[i], 9)) << i;
    }
    EXPECT_EQ(SavedBytes(doc), Saved(0, false));
}

// A conversion as the bus pictures get one: a grey 8-bit copy, whose colour space is known only
// once it has run.
QImage GreyCopy(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_Indexed8);
}

// Pictures printed again and again, as a long run prints its module pictures: the same image
// and equal copies of it, pictures that differ between them, and converted ones, the same drawing
// among new ones; saved.
std::string SavedRepeats() {
    TPdfDoc doc;
    doc.NewDocument();
    const QImage module = Picture(233, 329, 3, QImage::Format_RGB32);
    const QImage drawn = Picture(300, 180, 5, QImage::Format_RGB32);
    for (int i = 0; i < 30; ++i) {
        doc.AddPage();
        QImage picture = i % 3 == 1 ? module.copy() : module;
        if (i % 5 == 2) picture = Picture(120 + i, 90, i, QImage::Format_RGB32);
        doc.AddImage("Bild" + std::to_string(i), CreatePdfImage(picture, "Pdf-Bitmap"));
        const QImage bus = i % 4 == 0 ? drawn : Picture(300, 180, 100 + i, QImage::Format_RGB32);
        doc.AddImage("Bus" + std::to_string(i), CreatePdfImage(bus, "Pdf-Bitmap", GreyCopy));
    }
    return SavedBytes(doc);
}

TEST(ImageDeflatePool, PicturesCompressedOnceGiveTheSameFileAsCompressedAtEveryPrint) {
    qputenv("SOURCE_DATE_EPOCH", "1767225600");
    const std::string plain = SavedRepeats();
    struct Case {
        int workers;
        size_t reuseBytes;
        long compressed, reused; // -1: depends on the order the workers take the jobs
    } cases[] = {
        {0, 0, 60, 0},
        {0, ImageDeflatePool::kDefaultReuseBytes, 30, 30},
        {1, ImageDeflatePool::kDefaultReuseBytes, 30, 30},
        {4, 0, 60, 0},
        {4, ImageDeflatePool::kDefaultReuseBytes, 30, 30},
        // Too small to keep a module picture, and the drawing pushed out before it comes again.
        {0, size_t(256) << 10, 60, 0},
        {4, size_t(256) << 10, -1, -1},
    };
    for (const Case& c : cases) {
        ImageDeflatePool pool(c.workers, c.reuseBytes);
        EXPECT_EQ(SavedRepeats(), plain) << c.workers << " workers, " << c.reuseBytes << " bytes kept";
        if (c.compressed < 0) continue;
        EXPECT_EQ(pool.Compressed(), c.compressed) << c.workers << " workers, " << c.reuseBytes;
        EXPECT_EQ(pool.Reused(), c.reused) << c.workers << " workers, " << c.reuseBytes;
    }
}

#ifdef __unix__ // an address-space limit (setrlimit)
// With no room for another thread's stack, the pool starts no worker; it must still compress,
// on the caller's thread, instead of ending the process. Run in a child, whose exit code tells.
[[noreturn]] void CompressWithoutRoomForThreads() {
    if (!testing_support::LimitAddressSpaceToRoom(rlim_t(1) << 20)) std::_Exit(4);
    ImageDeflatePool pool(4);
    const bool same = pool.Submit("abcabcabc").get() == DeflateZlib("abcabcabc", 9);
    std::_Exit(pool.Workers() == 0 && same ? 0 : 5);
}

TEST(ImageDeflatePool, WithoutThreadsCompressesOnTheCallersThread) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CompressWithoutRoomForThreads(), ::testing::ExitedWithCode(0), "");
}
#endif

} // namespace
