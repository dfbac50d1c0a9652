// What the archive form costs: the whole document run over an export in vector form, with and
// without the archive form, in turns, with the median wall and CPU time and the file size of each
// and the differences beside their targets (at most 25 % more time, at most 500 KB more file).
//
//   archive_form_bench EXPORT.xml [--program-dir DIR] [--rounds N] [-o FOLDER]
//
// The program folder defaults to build/bin beside the bench folder; the two files are written
// into FOLDER (default: the system's temporary folder) as bench-standard.pdf and
// bench-archiv.pdf and kept there for a look.
#include "generator/core/model/export_reader.h"
#include "generator/core/pages/captions.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/run/document_run.h"
#include "platform/line_list.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

class QuietObserver : public core::RunObserver {};

struct Figures {
    std::vector<double> wall, cpu;
    std::uintmax_t bytes = 0;
    int pages = 0;
};

// One run from the export's lines on, as velmora-cli makes it.
void Run(const fs::path& exportFile, const fs::path& programDir, const fs::path& output, bool archive,
         Figures& figures) {
    const auto start = Clock::now();
    const double cpuStart = ProcessCpuSeconds();
    auto installation = std::make_unique<core::Installation>();
    installation->ProgrammPfad = programDir;
    installation->ExportZeilen = platform::TrimmedLines::Load(exportFile);
    installation->ResetModel();
    core::ExportLesen(*installation);
    core::CoverData cover;
    cover.Kundenname = "Klinikum Musterstadt gGmbH";
    cover.Anlagenname = "Brandmeldeanlage Klinikum";
    cover.Erstellt = "M. Mustermann";
    core::PageTemplates templates(programDir);
    core::Captions captions;
    QuietObserver observer;
    core::DocumentOptions options;
    options.BusBilder = core::BusBildForm::Vektor;
    options.Archive = archive;
    const core::RunOutcome outcome = core::DocumentRun(
        *installation, templates, captions, cover, exportFile.filename().string(), output, observer, options);
    if (!outcome.Ok) {
        std::fprintf(stderr, "run failed: %s\n", outcome.Cause.c_str());
        std::exit(1);
    }
    figures.wall.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    figures.cpu.push_back(ProcessCpuSeconds() - cpuStart);
    figures.bytes = fs::file_size(output);
    figures.pages = outcome.Pages;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Usage() {
    std::fprintf(stderr, "archive_form_bench EXPORT.xml [--program-dir DIR] [--rounds N] [-o FOLDER]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    fs::path exportFile, programDir, folder = fs::temp_directory_path();
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--program-dir" && i + 1 < argc)
            programDir = argv[++i];
        else if (arg == "--rounds" && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (arg == "-o" && i + 1 < argc)
            folder = argv[++i];
        else if (!arg.starts_with("-") && exportFile.empty())
            exportFile = arg;
        else
            return Usage();
    }
    if (exportFile.empty()) return Usage();
    if (programDir.empty()) programDir = fs::absolute(argv[0]).parent_path().parent_path() / "bin";

    Figures standard, archive;
    // In turns, so a machine that grows busier or quieter weighs on both alike.
    for (int round = 0; round < rounds; ++round) {
        Run(exportFile, programDir, folder / "bench-standard.pdf", false, standard);
        Run(exportFile, programDir, folder / "bench-archiv.pdf", true, archive);
    }
    const double wallStandard = Median(standard.wall), wallArchive = Median(archive.wall);
    const double cpuStandard = Median(standard.cpu), cpuArchive = Median(archive.cpu);
    const double moreTime = (wallArchive / wallStandard - 1) * 100;
    const double moreBytes = double(archive.bytes) - double(standard.bytes);
    std::printf("%s: %d pages, vector form, median of %d runs each\n", exportFile.filename().string().c_str(),
                standard.pages, rounds);
    std::printf("%-10s %10s %10s %14s\n", "form", "wall s", "cpu s", "bytes");
    std::printf("%-10s %10.3f %10.3f %14ju\n", "standard", wallStandard, cpuStandard, standard.bytes);
    std::printf("%-10s %10.3f %10.3f %14ju\n", "archive", wallArchive, cpuArchive, archive.bytes);
    std::printf("archive form: %+.1f %% wall time (target under +25 %%), %+.1f %% CPU time, %+.0f KB file "
                "(target under +500 KB)\n",
                moreTime, (cpuArchive / cpuStandard - 1) * 100, moreBytes / 1024);
    return 0;
}
