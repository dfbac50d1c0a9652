// The whole document run over a large network export, as velmora-cli runs it, with the figures
// that tell whether the run is as fast as its pictures allow: pages, images, raw and compressed
// picture bytes, wall time, peak memory, and the time zlib alone needs at level 9 for the very
// same pictures, once in the form the file holds them and once as 24-bit RGB.
//
//   large_network_bench EXPORT.xml [--program-dir DIR] [-o OUT.pdf] [--form bitmap|vector|both] [--no-floors]
//   large_network_bench --panels N [--lsn M] [...]   (the export made by the generator, into /tmp)
//
// The export comes from tools/large_export/make_large_export.py (bench/README.md). The program
// folder defaults to build/bin beside the bench folder. The run is measured first, alone; the
// zlib floors are measured afterwards in a second run over the same export, whose images are
// only counted and timed, so neither disturbs the other's figures. Then (the default) the vector
// form, today's additions together and every addition run in turn, each with its own peak, and
// all forms are printed side by side with their targets.
#include "bench/written_pdf.h"
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/bus_picture/bus_pictures_ahead.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/lsn_modules.h"
#include "generator/core/pages/bus_element_pages.h"
#include "generator/core/pages/bus_module_page.h"
#include "generator/core/pages/captions.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/run/additions.h"
#include "generator/core/run/document_run.h"
#include "pdf/document.h"
#include "pdf/image.h"
#include "pdf/image_deflate_pool.h"
#include "pdf/output_stream.h"
#include "pdf/report.h"
#include "platform/line_list.h"
#include "platform/paths.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <thread>
#include <unordered_set>
#include <vector>
#include <zlib.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// The peak of one run when several share the process: the kernel's high-water mark, reset before
// the run (where the kernel allows it; else the process's peak so far). The heap the run before
// freed is handed back first, or it would count as this run's.
void ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double StatusMegabytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key)) / 1024.0;
    return PeakMegabytes();
}

double PeakSinceResetMegabytes() {
    return StatusMegabytes("VmHWM:");
}

// What the process holds before a run (Qt, fonts, what earlier runs left): part of its peak.
double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return int(std::thread::hardware_concurrency());
    return CPU_COUNT(&set);
}

bool IsPaletteFormat(QImage::Format format) {
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
           format == QImage::Format_Indexed8;
}

// The pixel bytes of a bitmap in the form the writer stores them: palette indices for 1-, 4- and
// 8-bit pictures, red-green-blue for all others.
std::string PixelsAsWritten(const QImage& bitmap) {
    if (!IsPaletteFormat(bitmap.format())) return {};
    const QImage copy = bitmap.convertToFormat(QImage::Format_Indexed8);
    std::string raw;
    raw.reserve(size_t(copy.width()) * size_t(copy.height()));
    for (int y = 0; y < copy.height(); ++y)
        raw.append(reinterpret_cast<const char*>(copy.constScanLine(y)), size_t(copy.width()));
    return raw;
}

std::string PixelsAsRgb(const QImage& bitmap) {
    const QImage copy = bitmap.convertToFormat(QImage::Format_RGB888);
    std::string raw;
    raw.reserve(size_t(copy.width()) * size_t(copy.height()) * 3);
    for (int y = 0; y < copy.height(); ++y)
        raw.append(reinterpret_cast<const char*>(copy.constScanLine(y)), size_t(copy.width()) * 3);
    return raw;
}

bool IsBusPicture(const QImage& bitmap) {
    return bitmap.width() == 889 && bitmap.height() == 521;
}

struct PictureFigures {
    long long images = 0, busPictures = 0, indexed = 0;
    long long rawBytes = 0;
    double creationSeconds = 0; // time spent making the images on the run's thread
};

struct FloorFigures {
    long long images = 0;
    // Content hashes of the bus pictures: how many of them differ, which is what a cache keyed on
    // a picture's content cannot save work on.
    std::unordered_set<size_t> distinctBusPictures, distinctImages;
    long long writtenRaw = 0, writtenCompressed = 0, rgbRaw = 0, rgbCompressed = 0;
    double writtenSeconds = 0, rgbSeconds = 0;
};

// The image creators are registered as plain factories, so they report to these.
PictureFigures gRun;
FloorFigures gFloor;

// Makes the image as the writer does and counts what it holds.
class CountingCreator : public pdf::TPdfImageCreator {
public:
    std::unique_ptr<pdf::TPdfImage> CreateImage(const QImage& bitmap,
                                                pdf::PictureConversion conversion) override {
        const auto start = Clock::now();
        auto image = pdf::TPdfBitmapImage().CreateImage(bitmap, conversion);
        gRun.creationSeconds += Seconds(start, Clock::now());
        // The one conversion the run asks for is the bus picture's palette copy.
        const bool palette = conversion != nullptr || IsPaletteFormat(bitmap.format());
        gRun.images += 1;
        gRun.busPictures += IsBusPicture(bitmap) ? 1 : 0;
        gRun.indexed += palette ? 1 : 0;
        gRun.rawBytes += (long long)bitmap.width() * bitmap.height() * (palette ? 1 : 3);
        return image;
    }
};

struct Deflated {
    long long bytes;
    double seconds;
};

Deflated DeflateLevel9(const std::string& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    const auto start = Clock::now();
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                             reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 9);
    const double seconds = Seconds(start, Clock::now());
    if (rc != Z_OK) {
        std::fprintf(stderr, "zlib failed (%d)\n", rc);
        std::exit(1);
    }
    return {(long long)size, seconds};
}

// Times zlib alone on each picture, both forms, on this thread; the image it hands back holds a
// token of compressed data, so the second run spends nothing on compression itself.
class FloorCreator : public pdf::TPdfImageCreator {
public:
    std::unique_ptr<pdf::TPdfImage> CreateImage(const QImage& picture,
                                                pdf::PictureConversion conversion) override {
        const QImage bitmap = conversion ? conversion(picture) : picture;
        std::string rgb = PixelsAsRgb(bitmap);
        std::string written = PixelsAsWritten(bitmap);
        if (written.empty()) written = rgb;
        const Deflated w = DeflateLevel9(written);
        const Deflated r = DeflateLevel9(rgb);
        gFloor.images += 1;
        const size_t hash = std::hash<std::string>()(written) ^ (std::hash<std::string>()(rgb) << 1);
        gFloor.distinctImages.insert(hash);
        if (IsBusPicture(bitmap)) gFloor.distinctBusPictures.insert(hash);
        gFloor.writtenRaw += (long long)written.size();
        gFloor.writtenCompressed += w.bytes;
        gFloor.writtenSeconds += w.seconds;
        gFloor.rgbRaw += (long long)rgb.size();
        gFloor.rgbCompressed += r.bytes;
        gFloor.rgbSeconds += r.seconds;

        auto image = std::make_unique<pdf::TPdfImage>();
        image->Attributes().PutName("Type", "XObject");
        image->Attributes().PutName("Subtype", "Image");
        image->SetEncodedData(std::string(8, '\0'));
        return image;
    }
};

struct RunResult {
    core::RunOutcome outcome;
    double readSeconds = 0, runSeconds = 0;
    int lines = 0, nodes = 0;
};

class QuietObserver : public core::RunObserver {};

RunResult WholeRun(const fs::path& exportFile, const fs::path& programDir, const fs::path& output,
                   const core::DocumentOptions& options = {}) {
    RunResult result;
    const auto start = Clock::now();
    auto installation = std::make_unique<core::Installation>();
    installation->ProgrammPfad = programDir;
    installation->ExportZeilen = platform::TrimmedLines::Load(exportFile);
    installation->ResetModel();
    core::ExportLesen(*installation);
    const auto read = Clock::now();

    core::CoverData cover;
    core::PageTemplates templates(programDir);
    core::Captions captions;
    QuietObserver observer;
    result.outcome = core::DocumentRun(*installation, templates, captions, cover,
                                       exportFile.filename().string(), output, observer, options);
    const auto done = Clock::now();
    result.readSeconds = Seconds(start, read);
    result.runSeconds = Seconds(read, done);
    result.lines = installation->ExportZeilen.Count();
    result.nodes = installation->KnotenAnzahl;
    return result;
}

// The readers alone over the whole export, as the run reads it: the lines, the nodes and modules,
// and the bus sections of every LSN module. Best of a few runs.
struct ReaderFigures {
    double seconds = 1e30;
    int lsnModules = 0, elements = 0;
};

// A module's bus read with its trace, as the document run reads it.
core::GelesenerBus BusMitSpur(core::Installation& installation, const core::TModul& modul) {
    auto& spur = installation.Debug.LsnTrace;
    core::GelesenerBus bus = core::BusLesen(installation, modul.Start, modul.HeaderEnde, modul.Ende, &spur);
    core::ElementeAuflisten(spur, bus.Elemente);
    return bus;
}

ReaderFigures ReadersAlone(const fs::path& exportFile) {
    ReaderFigures figures;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        auto installation = std::make_unique<core::Installation>();
        installation->ExportZeilen = platform::TrimmedLines::Load(exportFile);
        installation->ResetModel();
        core::ExportLesen(*installation);
        int modules = 0, elements = 0;
        for (int n = 0; n <= core::kMaxKnoten; ++n) {
            for (const core::LsnSteckplatz& platz : core::LsnModule(*installation, n)) {
                const core::GelesenerBus bus = BusMitSpur(*installation, *platz.Modul);
                ++modules;
                elements += bus.ElementAnzahl;
            }
        }
        figures.seconds = std::min(figures.seconds, Seconds(start, Clock::now()));
        figures.lsnModules = modules;
        figures.elements = elements;
    }
    return figures;
}

// The compressed bytes of the images as the file holds them, whenever the writer compressed them:
// the "Length" of every image XObject (it comes first in the stream's dictionary).
long long ImageBytesInFile(const fs::path& pdfFile) {
    std::ifstream in(pdfFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    long long total = 0;
    const std::string subtype = "/Subtype /Image";
    for (size_t at = text.find(subtype); at != std::string::npos; at = text.find(subtype, at + 1)) {
        const size_t dict = text.rfind("<<", at);
        const size_t length = text.find("/Length ", dict);
        if (dict == std::string::npos || length == std::string::npos || length > at) continue;
        total += std::atoll(text.c_str() + length + 8);
    }
    return total;
}

double Mb(long long bytes) {
    return double(bytes) / 1e6;
}

// Qt's note that it picked a runtime folder itself is no figure of the benchmark.
void QuietQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith("QStandardPaths:")) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The bus element pages alone, in one form: every bus of the export drawn as the run draws it,
// into one document that is written, the rest of the document left out. Wall time.
double BusPagesAlone(const fs::path& exportFile, const fs::path& programDir, core::BusBildForm form) {
    auto installation = std::make_unique<core::Installation>();
    installation->ProgrammPfad = programDir;
    installation->ExportZeilen = platform::TrimmedLines::Load(exportFile);
    installation->ResetModel();
    core::ExportLesen(*installation);
    core::PageTemplates templates(programDir);
    const fs::path output = fs::temp_directory_path() / "velmora_large_network_bench_bus_pages.pdf";
    const auto start = Clock::now();
    {
        pdf::ImageDeflatePool deflate;
        pdf::TPReport report;
        report.SetFileName(output);
        report.BeginDocument();
        core::BusElementBibliothek bibliothek(programDir);
        for (int n = 0; n <= core::kMaxKnoten; ++n) {
            for (const core::LsnSteckplatz& platz : core::LsnModule(*installation, n)) {
                const core::GelesenerBus bus = BusMitSpur(*installation, *platz.Modul);
                const core::TLSNModul& lsn = bus.Modul;
                if (core::BusBildGezeichnet(lsn))
                    core::BusElementSeitenDrucken(*installation, bus.Elemente, bibliothek, templates, report,
                                                  lsn.Topologie, exportFile.filename().string(),
                                                  std::to_string(platz.Slot), 1, form);
            }
        }
        report.EndDocument();
    }
    const double seconds = Seconds(start, Clock::now());
    std::error_code ec;
    fs::remove(output, ec);
    return seconds;
}

// The writer alone on the pages of a written file: each page's content as the run finished it
// handed to a page of a new document, compressed where the file holds it compressed, and the
// document written. Wall time on this thread; reading the file before is not counted.
struct ReplayFigures {
    double wall = 0, cpu = 0;
    int pages = 0;
};

ReplayFigures WriterReplay(const fs::path& written) {
    std::vector<bench::PageContent> pages = bench::WrittenFile(written).Pages();
    const fs::path output = fs::temp_directory_path() / "velmora_large_network_bench_replay.pdf";
    const auto start = Clock::now();
    const double cpuStart = ThreadCpuSeconds();
    {
        pdf::TPdfDoc doc;
        doc.NewDocument();
        for (bench::PageContent& page : pages) {
            pdf::TPdfDictionary& dictionary = doc.AddPage();
            doc.GetCanvas().ContentStream()->Data() = std::move(page.raw);
            if (page.compressed) pdf::CompressPageContent(dictionary);
        }
        std::ofstream stream(output, std::ios::binary | std::ios::trunc);
        pdf::StdOutputStream out(stream);
        doc.SaveToStream(out);
    }
    ReplayFigures figures{Seconds(start, Clock::now()), ThreadCpuSeconds() - cpuStart, int(pages.size())};
    std::error_code ec;
    fs::remove(output, ec);
    return figures;
}

struct FormFigures {
    double wall = 0, cpu = 0, peak = 0, before = 0;
    long long fileSize = 0;
    int pages = 0;
};

struct Form {
    const char* name;
    const char* suffix; // before the output's extension
    core::DocumentOptions options;
};

// The forms beside the designed one: the vector bus pictures, today's additions together, and
// every addition the table holds (as --extended sets them, so a new row is measured by itself).
std::vector<Form> OtherForms() {
    Form vector{"vector (--vector)", "-vektor", {}};
    vector.options.BusBilder = core::BusBildForm::Vektor;
    Form today{"additions (--vector --element-list --bookmarks)", "-zusaetze", vector.options};
    today.options.ElementList = true;
    today.options.Bookmarks = true;
    Form extended{"every addition (--extended)", "-erweitert", {}};
    for (const core::Addition& addition : core::Additions())
        addition.Set(extended.options, true);
    return {vector, today, extended};
}

FormFigures MeasureForm(const fs::path& exportFile, const fs::path& programDir, const fs::path& output,
                        const core::DocumentOptions& options) {
    ResetPeak();
    const double before = ResidentMegabytes();
    const double cpuBefore = ProcessCpuSeconds();
    const RunResult run = WholeRun(exportFile, programDir, output, options);
    FormFigures figures{run.readSeconds + run.runSeconds,
                        ProcessCpuSeconds() - cpuBefore,
                        PeakSinceResetMegabytes(),
                        before,
                        0,
                        run.outcome.Pages};
    if (!run.outcome.Ok) {
        std::fprintf(stderr, "document run failed: %s\n", run.outcome.Cause.c_str());
        std::exit(1);
    }
    std::error_code ec;
    figures.fileSize = (long long)fs::file_size(output, ec);
    return figures;
}

void PrintForm(const char* name, const FormFigures& f, const char* targets) {
    std::printf("  %-48s %6d %8.2f s %8.2f s %6.0f MB %6.0f MB %7.2f MB  %s\n", name, f.pages, f.wall, f.cpu,
                f.peak, f.before, Mb(f.fileSize), targets);
}

// Every other form run in turn into OUT with its suffix before the extension, each one's peak its
// own, printed beside the bitmap form (if measured) with the targets.
int OtherFormsCompared(const fs::path& exportFile, const fs::path& programDir, const fs::path& bitmapOutput,
                       const FormFigures* bitmap) {
    pdf::RegisterImageCreator("Pdf-Bitmap", [] {
        return std::unique_ptr<pdf::TPdfImageCreator>(std::make_unique<pdf::TPdfBitmapImage>());
    });
    std::vector<FormFigures> figures;
    const std::vector<Form> forms = OtherForms();
    for (const Form& form : forms) {
        const fs::path output = bitmapOutput.parent_path() / (bitmapOutput.stem().string() + form.suffix +
                                                              bitmapOutput.extension().string());
        figures.push_back(MeasureForm(exportFile, programDir, output, form.options));
        std::printf("%-50s %s\n", form.name, output.c_str());
    }
    std::printf("forms, each run alone (peak: the kernel's high-water mark reset before each run; before: "
                "resident when the run began, part of the peak):\n");
    std::printf("  %-48s %6s %10s %10s %9s %9s %10s  %s\n", "form", "pages", "wall", "cpu", "peak", "before",
                "file", "targets on 2 cores, 32-panel export (and 6,722 pages for memory)");
    if (bitmap) PrintForm("bitmap (designed)", *bitmap, "peak <= 128 MB");
    char vectorTargets[200];
    std::snprintf(vectorTargets, sizeof vectorTargets, "peak <= 64 MB, file <= 5 MB%s",
                  bitmap ? ", wall <= 0.05 x bitmap" : "");
    PrintForm(forms[0].name, figures[0], vectorTargets);
    PrintForm(forms[1].name, figures[1], "wall <= 0.35 s");
    PrintForm(forms[2].name, figures[2], "peak <= 64 MB");
    // The floor of the vector form: its pages' content through the writer alone (no drawing, no
    // reading, no pictures).
    const fs::path vectorOutput =
        bitmapOutput.parent_path() /
        (bitmapOutput.stem().string() + forms[0].suffix + bitmapOutput.extension().string());
    const ReplayFigures replay = WriterReplay(vectorOutput);
    std::printf("  the writer's replay of the vector form's %d pages: %.3f s wall, %.3f s cpu; vector / "
                "replay = %.1f "
                "wall, %.1f cpu (target <= 3)\n",
                replay.pages, replay.wall, replay.cpu, figures[0].wall / replay.wall,
                figures[0].cpu / replay.cpu);
    if (bitmap == nullptr) return 0;
    const FormFigures& vector = figures[0];
    std::printf("vector form against bitmap form:\n");
    std::printf("  wall time       %7.2f s  %7.2f s  vector / bitmap = %.3f (target <= 0.05)\n", bitmap->wall,
                vector.wall, vector.wall / bitmap->wall);
    std::printf("  cpu time        %7.2f s  %7.2f s  vector / bitmap = %.3f\n", bitmap->cpu, vector.cpu,
                vector.cpu / bitmap->cpu);
    std::printf("  file size       %6.1f MB  %6.1f MB  vector / bitmap = %.3f (target <= 0.333)\n",
                Mb(bitmap->fileSize), Mb(vector.fileSize),
                double(vector.fileSize) / double(bitmap->fileSize));
    std::printf("  peak memory     %6.0f MB  %6.0f MB\n", bitmap->peak, vector.peak);
    // What the form changes, apart from the pages both forms print alike.
    const double bitmapPages = BusPagesAlone(exportFile, programDir, core::BusBildForm::Bitmap);
    const double vectorPages = BusPagesAlone(exportFile, programDir, core::BusBildForm::Vektor);
    std::printf("  bus element pages alone, wall: %.2f s  %.2f s  vector / bitmap = %.3f\n", bitmapPages,
                vectorPages, vectorPages / bitmapPages);
    if (vector.pages != bitmap->pages) {
        std::fprintf(stderr, "the forms differ in pages: %d and %d\n", bitmap->pages, vector.pages);
        return 1;
    }
    return 0;
}

// An export of the asked size, made by the repository's generator into the temporary folder.
fs::path MadeExport(int panels, int lsn) {
    const fs::path script = platform::ExecutableDir().parent_path().parent_path() / "tools" / "large_export" /
                            "make_large_export.py";
    const fs::path file =
        fs::temp_directory_path() /
        ("velmora_large_network_bench_" + std::to_string(panels) + "x" + std::to_string(lsn) + ".xml");
    const std::string command = "python3 '" + script.string() + "' '" + file.string() + "' --panels " +
                                std::to_string(panels) + " --lsn " + std::to_string(lsn);
    std::printf("making the export: %s\n", command.c_str());
    std::fflush(stdout);
    if (std::system(command.c_str()) != 0 || !fs::exists(file)) {
        std::fprintf(stderr, "making the export failed\n");
        std::exit(2);
    }
    return file;
}

int Usage() {
    std::fprintf(stderr, "usage: large_network_bench EXPORT.xml [--program-dir DIR] [-o OUT.pdf] "
                         "[--form bitmap|vector|both] [--no-floors]\n"
                         "       large_network_bench --panels N [--lsn M] [...]   (the export made into the "
                         "temporary folder)\n"
                         "  make the export with: python3 tools/large_export/make_large_export.py "
                         "/tmp/large32.xml [--panels 4]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(QuietQtNotes);
    QGuiApplication app(argc, argv);

    fs::path exportFile, programDir, output;
    bool bitmapForm = true, vectorForm = true, floors = true;
    int panels = 0, lsn = 12;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--program-dir" && i + 1 < argc)
            programDir = argv[++i];
        else if (arg == "--form" && i + 1 < argc) {
            const std::string_view form = argv[++i];
            if (form != "bitmap" && form != "vector" && form != "both") return Usage();
            bitmapForm = form != "vector";
            vectorForm = form != "bitmap";
        } else if (arg == "--panels" && i + 1 < argc)
            panels = std::atoi(argv[++i]);
        else if (arg == "--lsn" && i + 1 < argc)
            lsn = std::atoi(argv[++i]);
        else if (arg == "--no-floors")
            floors = false;
        else if (arg == "-o" && i + 1 < argc)
            output = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && exportFile.empty())
            exportFile = argv[i];
        else
            return Usage();
    }
    if (panels < 0 || lsn <= 0 || (panels > 0) == !exportFile.empty()) return Usage();
    if (panels > 0) exportFile = MadeExport(panels, lsn);
    if (programDir.empty()) programDir = platform::ExecutableDir().parent_path() / "bin";
    if (output.empty()) output = fs::temp_directory_path() / "velmora_large_network_bench.pdf";
    if (!fs::exists(exportFile) || !fs::is_directory(programDir)) {
        std::fprintf(stderr, "export %s or program folder %s not found\n", exportFile.c_str(),
                     programDir.c_str());
        return 2;
    }

    if (!bitmapForm) return OtherFormsCompared(exportFile, programDir, output, nullptr);

    pdf::RegisterImageCreator("Pdf-Bitmap", [] {
        return std::unique_ptr<pdf::TPdfImageCreator>(std::make_unique<CountingCreator>());
    });
    ResetPeak();
    const double residentBefore = ResidentMegabytes();
    const double cpuBefore = ProcessCpuSeconds(), threadBefore = ThreadCpuSeconds();
    const RunResult run = WholeRun(exportFile, programDir, output);
    const double cpu = ProcessCpuSeconds() - cpuBefore, runThreadCpu = ThreadCpuSeconds() - threadBefore;
    const double peak = PeakSinceResetMegabytes();
    if (!run.outcome.Ok) {
        std::fprintf(stderr, "document run failed: %s\n", run.outcome.Cause.c_str());
        return 1;
    }
    std::error_code ec;
    const auto fileSize = (long long)fs::file_size(output, ec);
    const long long imageBytes = ImageBytesInFile(output);

    const double wall = run.readSeconds + run.runSeconds;
    std::printf("export            %s: %d lines, %d nodes\n", exportFile.c_str(), run.lines, run.nodes);
    // As the run sizes them: the threads drawing bus pictures ahead take their cores from the
    // compression.
    const int zeichner = core::BusBilderVoraus::StandardZeichner();
    std::printf("machine           %d usable cores (%u in the machine), %d compression workers, %d drawing "
                "bus pictures ahead\n",
                UsableCores(), std::thread::hardware_concurrency(),
                pdf::ImageDeflatePool::DefaultWorkers() - zeichner, zeichner);
    std::printf("pages             %d\n", run.outcome.Pages);
    std::printf("images            %lld (%lld bus pictures 889x521; %lld written 8-bit indexed, %lld RGB)\n",
                gRun.images, gRun.busPictures, gRun.indexed, gRun.images - gRun.indexed);
    std::printf("picture bytes     raw %.1f MB, compressed %.1f MB in the file (%.2f %%)\n",
                Mb(gRun.rawBytes), Mb(imageBytes), gRun.rawBytes ? 100.0 * imageBytes / gRun.rawBytes : 0.0);
    std::printf("output            %s, %.1f MB\n", output.c_str(), Mb(fileSize));
    std::printf("wall time         %.2f s (reading the export %.2f s, document run %.2f s; "
                "making the images on the run's thread %.2f s)\n",
                wall, run.readSeconds, run.runSeconds, gRun.creationSeconds);
    std::printf(
        "cpu time          %.2f s for the whole run, all threads; %.2f s of them on the run's thread\n", cpu,
        runThreadCpu);
    std::printf("peak memory       %.0f MB (target <= 128 MB; earlier <= 400 MB)\n", peak);
    std::fflush(stdout);
    const FormFigures bitmap{wall, cpu, peak, residentBefore, fileSize, run.outcome.Pages};
    if (!floors) return vectorForm ? OtherFormsCompared(exportFile, programDir, output, &bitmap) : 0;

    pdf::RegisterImageCreator("Pdf-Bitmap", [] {
        return std::unique_ptr<pdf::TPdfImageCreator>(std::make_unique<FloorCreator>());
    });
    const fs::path scratch = fs::temp_directory_path() / "velmora_large_network_bench_floor.pdf";
    const RunResult second = WholeRun(exportFile, programDir, scratch);
    fs::remove(scratch, ec);
    if (!second.outcome.Ok || gFloor.images != gRun.images) {
        std::fprintf(stderr, "second run differs: %s\n", second.outcome.Cause.c_str());
        return 1;
    }

    const ReaderFigures readers = ReadersAlone(exportFile);
    std::printf(
        "readers alone     %.3f s for %d lines, %d LSN modules, %d bus elements (best of 5; target < 1 s "
        "for 200,000 lines)\n",
        readers.seconds, run.lines, readers.lsnModules, readers.elements);
    std::printf("bus pictures      %lld drawn, %zu of them different (all images: %lld, %zu different)\n",
                gRun.busPictures, gFloor.distinctBusPictures.size(), gRun.images,
                gFloor.distinctImages.size());
    std::printf("zlib level 9 alone, one thread, on the same %lld pictures:\n", gFloor.images);
    std::printf("  as written      %8.2f s  (%.1f MB -> %.1f MB)  wall / floor = %.3f (target <= 0.25 on 2 "
                "cores, <= 0.06 on 15)\n",
                gFloor.writtenSeconds, Mb(gFloor.writtenRaw), Mb(gFloor.writtenCompressed),
                wall / gFloor.writtenSeconds);
    std::printf("  the file's images against zlib level 9 as written: %.2f MB / %.2f MB = %+.2f %% "
                "(target <= +2 %%)\n",
                Mb(imageBytes), Mb(gFloor.writtenCompressed),
                100.0 * (double(imageBytes) / double(gFloor.writtenCompressed) - 1.0));
    std::printf("  as 24-bit RGB   %8.2f s  (%.1f MB -> %.1f MB)  wall / floor = %.2f (target <= 0.5)\n",
                gFloor.rgbSeconds, Mb(gFloor.rgbRaw), Mb(gFloor.rgbCompressed), wall / gFloor.rgbSeconds);
    if (!vectorForm) return 0;
    return OtherFormsCompared(exportFile, programDir, output, &bitmap);
}
