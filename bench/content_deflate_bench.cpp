// Time and size of the new forms' page content at each Deflate level: the vector bus pages'
// content and the list pages' content (Melderliste, Meldergruppenübersicht), taken from the
// files two document runs write, inflated where the writer compressed them, and deflated again
// with the writer's own compressor on this thread.
//
//   content_deflate_bench EXPORT.xml [--program-dir DIR] [--runs 3]
//
// Which level pays is a matter of time x size with the vector file kept within its limit; the
// file size each level would give is printed beside it (today's file with the bus content's bytes
// exchanged).
#include "bench/written_pdf.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/pages/captions.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/run/document_run.h"
#include "pdf/deflate.h"
#include "platform/line_list.h"
#include "platform/paths.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class QuietObserver : public core::RunObserver {};

int WriteDocument(const fs::path& exportFile, const fs::path& programDir, const fs::path& output,
                  const core::DocumentOptions& options) {
    auto installation = std::make_unique<core::Installation>();
    installation->ProgrammPfad = programDir;
    installation->ExportZeilen = platform::TrimmedLines::Load(exportFile);
    installation->ResetModel();
    core::ExportLesen(*installation);
    core::CoverData cover;
    core::PageTemplates templates(programDir);
    core::Captions captions;
    QuietObserver observer;
    const core::RunOutcome outcome = core::DocumentRun(
        *installation, templates, captions, cover, exportFile.filename().string(), output, observer, options);
    if (!outcome.Ok) {
        std::fprintf(stderr, "document run failed: %s\n", outcome.Cause.c_str());
        std::exit(1);
    }
    return outcome.Pages;
}

struct LevelFigures {
    double seconds = 1e30;
    long long bytes = 0;
};

LevelFigures AtLevel(const std::vector<std::string>& contents, int level, int runs) {
    LevelFigures figures;
    for (int run = 0; run < runs; ++run) {
        long long bytes = 0;
        const auto start = Clock::now();
        for (const std::string& raw : contents)
            bytes += (long long)pdf::DeflateZlib(raw, level).size();
        figures.seconds =
            std::min(figures.seconds, std::chrono::duration<double>(Clock::now() - start).count());
        figures.bytes = bytes;
    }
    return figures;
}

long long Sum(const std::vector<std::string>& contents) {
    long long total = 0;
    for (const std::string& raw : contents)
        total += (long long)raw.size();
    return total;
}

double Mb(long long bytes) {
    return double(bytes) / 1e6;
}

constexpr int kLevels[] = {1, 2, 3, 4, 5, 6, 9, 12};
constexpr long long kVectorFileLimit = 5'000'000;

// Prints each level's figures; for the bus content also the vector file each would give, and
// the level with the least time x size within the file limit.
void PrintLevels(const char* name, const std::vector<std::string>& contents, long long storedNow, int runs,
                 long long vectorFile) {
    std::printf("%s: %zu pages, %.2f MB raw, %.2f MB in the file now\n", name, contents.size(),
                Mb(Sum(contents)), Mb(storedNow));
    std::printf("  level  seconds   MB      time x size (s MB)%s\n", vectorFile ? "   vector file" : "");
    int best = 0;
    double bestProduct = 1e30;
    for (const int level : kLevels) {
        const LevelFigures f = AtLevel(contents, level, runs);
        const double product = f.seconds * Mb(f.bytes);
        std::printf("  %5d  %7.4f  %6.3f  %8.4f", level, f.seconds, Mb(f.bytes), product);
        if (vectorFile) {
            const long long file = vectorFile - storedNow + f.bytes;
            std::printf("             %.3f MB%s", Mb(file), file > kVectorFileLimit ? " (over 5 MB)" : "");
            if (file <= kVectorFileLimit && product < bestProduct) bestProduct = product, best = level;
        } else if (product < bestProduct) {
            bestProduct = product, best = level;
        }
        std::printf("\n");
    }
    std::printf("  least time x size%s: level %d\n", vectorFile ? " within 5 MB" : "", best);
}

void QuietQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith("QStandardPaths:")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQtNotes);
    QGuiApplication app(argc, argv);
    fs::path exportFile, programDir;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--program-dir" && i + 1 < argc)
            programDir = argv[++i];
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!arg.empty() && arg[0] != '-' && exportFile.empty())
            exportFile = argv[i];
        else {
            std::fprintf(stderr, "usage: content_deflate_bench EXPORT.xml [--program-dir DIR] [--runs 3]\n");
            return 2;
        }
    }
    if (programDir.empty()) programDir = platform::ExecutableDir().parent_path() / "bin";
    if (exportFile.empty() || !fs::exists(exportFile) || !fs::is_directory(programDir)) {
        std::fprintf(stderr, "export or program folder not found\n");
        return 2;
    }

    const fs::path vectorFile = fs::temp_directory_path() / "velmora_content_deflate_vektor.pdf";
    const fs::path listFile = fs::temp_directory_path() / "velmora_content_deflate_listen.pdf";
    core::DocumentOptions vector;
    vector.BusBilder = core::BusBildForm::Vektor;
    core::DocumentOptions lists = vector;
    lists.ElementList = true;
    const int vectorPages = WriteDocument(exportFile, programDir, vectorFile, vector);
    const int listPages = WriteDocument(exportFile, programDir, listFile, lists);

    std::vector<std::string> bus, list;
    long long busStored = 0, listStored = 0;
    for (bench::PageContent& page : bench::WrittenFile(vectorFile).Pages()) {
        if (!page.compressed) continue; // the designed pages, which keep their form
        busStored += page.storedBytes;
        bus.push_back(std::move(page.raw));
    }
    std::vector<bench::PageContent> withLists = bench::WrittenFile(listFile).Pages();
    // The lists are the last pages.
    for (size_t i = size_t(vectorPages); i < withLists.size(); ++i) {
        listStored += withLists[i].storedBytes;
        list.push_back(std::move(withLists[i].raw));
    }
    std::error_code ec;
    const long long vectorSize = (long long)fs::file_size(vectorFile, ec);
    std::printf("export %s: vector form %d pages, %.3f MB; with the lists %d pages\n", exportFile.c_str(),
                vectorPages, Mb(vectorSize), listPages);
    std::printf("the writer's compressor on this thread, best of %d\n", runs);
    PrintLevels("vector bus page content", bus, busStored, runs, vectorSize);
    PrintLevels("list page content", list, listStored, runs, 0);
    fs::remove(vectorFile, ec);
    fs::remove(listFile, ec);
    return 0;
}
