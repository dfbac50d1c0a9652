// How fast the PDF writer writes pages like the documentation's: 10,000 pages of 937 x 609
// points, each with 40 short texts, 15 rectangles and 15 lines, written through TPdfDoc and
// TPdfCanvas the way the report components do (font, fill colour, then the text in its box).
// Prints pages per second, peak memory and file size. Each variant runs in a child process of
// its own so that its peak memory is its own.
//
//   writer_bench [pages] [output folder]
//
// Targets: at least 30,000 pages per second on one core; peak memory at most twice the file.
#include "pdf/canvas.h"
#include "pdf/document.h"
#include "pdf/output_stream.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#define VELMORA_BENCH_FORK 1
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int PageWidth = 937;
constexpr int PageHeight = 609;

struct Figures {
    double seconds = 0;
    double buildSeconds = 0;
    long long fileBytes = 0;
    long peakKiB = 0;
};

// The page content both variants write: a label grid of 4 columns x 10 rows, 15 frames, 15 rules.
struct PageLayout {
    float textX[40], textY[40];
    char text[40][24]; // room for any two ints, so the compiler sees nothing cut
    float rectX[15], rectY[15], rectW[15], rectH[15];
    float lineX1[15], lineY[15], lineX2[15];
};

PageLayout LayoutOf(int page) {
    PageLayout l{};
    for (int i = 0; i < 40; ++i) {
        l.textX[i] = 40.0f + static_cast<float>(i % 4) * 220.0f;
        l.textY[i] = 560.0f - static_cast<float>(i / 4) * 50.0f;
        std::snprintf(l.text[i], sizeof(l.text[i]), "Melder %d.%d", page % 1000, i + 1);
    }
    for (int i = 0; i < 15; ++i) {
        l.rectX[i] = 30.0f + static_cast<float>(i % 5) * 180.0f;
        l.rectY[i] = 40.0f + static_cast<float>(i / 5) * 170.0f;
        l.rectW[i] = 170.5f;
        l.rectH[i] = 160.25f;
        l.lineX1[i] = 32;
        l.lineX2[i] = 905;
        l.lineY[i] = 25.0f + static_cast<float>(i) * 37.5f;
    }
    return l;
}

long PeakKiB() {
#ifdef VELMORA_BENCH_FORK
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
    return usage.ru_maxrss / 1024;
#else
    return usage.ru_maxrss;
#endif
#else
    return 0;
#endif
}

Figures WriteWithVelmora(int pages, const fs::path& file) {
    Figures f;
    const auto start = Clock::now();
    pdf::TPdfDoc doc;
    doc.NewDocument();
    pdf::TPdfCatalog& root = doc.GetRoot();
    root.SetPageMode(pdf::pmUseNone);
    root.SetPageLayout(pdf::plSinglePage);
    for (int page = 0; page < pages; ++page) {
        const PageLayout l = LayoutOf(page);
        doc.AddPage();
        pdf::TPdfCanvas& canvas = doc.GetCanvas();
        canvas.SetPageHeight(PageHeight);
        canvas.SetPageWidth(PageWidth);
        for (int i = 0; i < 40; ++i) {
            canvas.SetFont(i % 8 == 0 ? "Arial-Bold" : "Arial", 10);
            canvas.SetFillColor(0);
            canvas.TextInRect(pdf::PdfRectangle(l.textX[i], l.textY[i], l.textX[i] + 200, l.textY[i] - 14),
                              l.text[i], 0, false);
        }
        canvas.SetDashPattern({}, 0);
        canvas.SetStrokeColor(0);
        canvas.SetLineWidth(1);
        for (int i = 0; i < 15; ++i) {
            canvas.AppendRect(l.rectX[i], l.rectY[i], l.rectW[i], l.rectH[i]);
            canvas.Stroke();
        }
        for (int i = 0; i < 15; ++i) {
            canvas.MoveTo(l.lineX1[i], l.lineY[i]);
            canvas.LineTo(l.lineX2[i], l.lineY[i]);
            canvas.Stroke();
        }
    }
    f.buildSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    {
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        pdf::StdOutputStream out(stream);
        doc.SaveToStream(out);
        stream.close();
        if (!stream) throw std::runtime_error("cannot write " + file.string());
    }
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.fileBytes = static_cast<long long>(fs::file_size(file));
    f.peakKiB = PeakKiB();
    return f;
}

using Variant = Figures (*)(int, const fs::path&);

// Runs the variant in a child process, which sends its figures back through a pipe.
bool RunIsolated(Variant variant, int pages, const fs::path& file, Figures& figures) {
#ifdef VELMORA_BENCH_FORK
    int channel[2];
    if (pipe(channel) != 0) return false;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(channel[0]);
        Figures f{};
        try {
            f = variant(pages, file);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            _exit(2);
        }
        const ssize_t written = write(channel[1], &f, sizeof(f));
        _exit(written == static_cast<ssize_t>(sizeof(f)) ? 0 : 2);
    }
    close(channel[1]);
    const ssize_t got = read(channel[0], &figures, sizeof(figures));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return got == static_cast<ssize_t>(sizeof(figures)) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
#else
    figures = variant(pages, file);
    return true;
#endif
}

void Print(const char* name, int pages, const Figures& f) {
    const double fileMiB = static_cast<double>(f.fileBytes) / (1024.0 * 1024.0);
    const double peakMiB = static_cast<double>(f.peakKiB) / 1024.0;
    std::printf("%-22s %10.0f %10.0f %9.3f %9.3f %10.2f %10.1f %8.2f\n", name, pages / f.seconds,
                pages / f.buildSeconds, f.buildSeconds, f.seconds - f.buildSeconds, fileMiB, peakMiB,
                f.fileBytes > 0 ? peakMiB / fileMiB : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    const int pages = argc > 1 ? std::atoi(argv[1]) : 10000;
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path();
    if (pages <= 0) {
        std::fprintf(stderr, "usage: writer_bench [pages] [output folder]\n");
        return 2;
    }
    std::printf("%d pages of %d x %d points, 40 texts + 15 rectangles + 15 lines each, one core\n\n", pages,
                PageWidth, PageHeight);
    std::printf("%-22s %10s %10s %9s %9s %10s %10s %8s\n", "writer", "pages/s", "build p/s", "build s",
                "save s", "file MiB", "peak MiB", "peak/file");

    const fs::path ours = folder / "velmora_writer_bench.pdf";
    Figures f;
    // A first short run warms the file system and the allocator; its figures are not shown.
    RunIsolated(WriteWithVelmora, pages / 10 + 1, ours, f);
    if (!RunIsolated(WriteWithVelmora, pages, ours, f)) {
        std::fprintf(stderr, "the writer run failed\n");
        return 1;
    }
    Print("Velmora (TPdfDoc)", pages, f);
    fs::remove(ours);

    std::printf("\ntarget: at least 30000 pages/s; peak memory at most twice the file size\n");
    return 0;
}
