// What the lists cost a document run: the same export run as designed and with the Melderliste,
// the Meldergruppenübersicht and the bookmarks, alternately, best of a few runs each; and the CSV
// of the list on its own. Target: the lists add under 5 % to a run's time. Then what the Prüfplan
// and the inspection hints add to a run with every addition (--extended), the same way. Target:
// under 5 %.
//
//   python3 tools/large_export/make_large_export.py /tmp/large32.xml
//   build/bench/element_list_bench /tmp/large32.xml [--program-dir build/bin] [--runs N]
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/lists/element_list_csv.h"
#include "generator/core/lists/element_list_pages.h"
#include "generator/core/lists/group_hints.h"
#include "generator/core/lists/test_plan.h"
#include "generator/core/lists/test_plan_pages.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/run/additions.h"
#include "generator/core/run/document_run.h"
#include "pdf/report.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <time.h>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// On a shared machine the wall time of a run swings by more than the lists cost; the CPU time of
// the run's own thread (drawing, setting, printing, saving) and of the whole process (the
// compression workers too) do not.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The lines must be loaded before ExportLesen, which is handed nothing but the installation. The
// caller owns the result, and each call parses the file from scratch, so no state from an earlier
// run carries over into a measured one.
std::unique_ptr<core::Installation> Read(const fs::path& exportFile, const fs::path& programDir) {
    auto installation = std::make_unique<core::Installation>();
    installation->ProgrammPfad = programDir;
    installation->ExportZeilen = platform::TrimmedLines::Load(exportFile);
    installation->ResetModel();
    core::ExportLesen(*installation);
    return installation;
}

// The times start at 1e30 so that the first measured value always replaces them through std::min.
// The three minima are kept independently and may come from different runs, while pages and bytes
// are simply those of the latest run.
struct Figures {
    double seconds = 1e30;
    double threadCpu = 1e30;
    double processCpu = 1e30;
    int pages = 0;
    std::uintmax_t bytes = 0;
};

// Times one document run and folds it into figures. Reading the export and loading the templates
// happen before the clocks start, so the percentages printed later relate to DocumentRun alone and
// not to a whole program start.
void Run(const fs::path& exportFile, const fs::path& programDir, const fs::path& output,
         const core::DocumentOptions& options, Figures& figures) {
    auto installation = Read(exportFile, programDir);
    core::CoverData cover;
    core::PageTemplates templates(programDir);
    core::RunObserver observer;
    const auto start = Clock::now();
    const double threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const core::RunOutcome outcome =
        core::DocumentRun(*installation, templates, core::Captions(), cover, exportFile.filename().string(),
                          output, observer, options);
    // The wall time is taken first, straight after the run returns, so the two CPU clock readings
    // below do not count towards it.
    const double seconds = Seconds(start, Clock::now());
    figures.threadCpu = std::min(figures.threadCpu, CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart);
    figures.processCpu = std::min(figures.processCpu, CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart);
    // A failed run ends the whole process, because its short time would otherwise stand as the
    // best one. The minima already updated above do no harm, since nothing is printed after this
    // exit.
    if (!outcome.Ok) {
        std::fprintf(stderr, "document run failed: %s\n", outcome.Cause.c_str());
        std::exit(1);
    }
    figures.seconds = std::min(figures.seconds, seconds);
    figures.pages = outcome.Pages;
    figures.bytes = fs::file_size(output);
}

void QuietQt(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the QGuiApplication is constructed, as Qt picks its platform plugin
    // there. With offscreen the bench needs no display, and a value already in the environment is
    // overwritten.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of the application object so that messages from Qt's own start are dropped
    // too and the printed table stays readable.
    qInstallMessageHandler(QuietQt);
    QGuiApplication app(argc, argv);
    // The default is relative, so without --program-dir the bench has to be started from the
    // folder that holds build.
    fs::path exportFile, programDir = "build/bin";
    int runs = 3;
    // A later bare argument replaces an earlier one as the export. An option in last place without
    // its value also lands there and normally fails the existence check below. The run count is
    // held at 1 or more: "--runs 0" or "--runs abc" gives 0 from atoi and becomes 1, otherwise the
    // 1e30 start values would be printed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--program-dir" && i + 1 < argc)
            programDir = argv[++i];
        else if (arg == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            exportFile = argv[i];
    }
    if (exportFile.empty() || !fs::exists(exportFile) || !fs::is_directory(programDir)) {
        std::fprintf(stderr, "usage: element_list_bench EXPORT.xml [--program-dir DIR] [--runs N]\n");
        return 2;
    }
    // Holds the PDFs and the CSV. Rounds of the same variant write to the same name, so the folder
    // does not grow with the number of runs.
    const fs::path out = fs::temp_directory_path() / "velmora_element_list_bench";
    fs::create_directories(out);

    Figures plain, lists;
    core::DocumentOptions mitListen;
    mitListen.ElementList = mitListen.Bookmarks = true;
    // Alternating, so a machine that gets busier or quieter meanwhile weighs on both alike.
    for (int r = 0; r < runs; ++r) {
        // The empty braces are default options, the baseline against which the lists are measured.
        Run(exportFile, programDir, out / "plain.pdf", {}, plain);
        Run(exportFile, programDir, out / "lists.pdf", mitListen, lists);
    }

    double csvSeconds = 1e30;
    std::size_t punkte = 0;
    for (int r = 0; r < runs; ++r) {
        // Read again in each round and outside the timed part, so the figure covers the export to
        // CSV but not the parsing of the XML.
        auto installation = Read(exportFile, programDir);
        const auto start = Clock::now();
        core::MelderlisteExportieren(*installation, out / "liste.csv");
        csvSeconds = std::min(csvSeconds, Seconds(start, Clock::now()));
    }
    // The parts of the lists' cost on the run's thread: setting the pages (wrapping, page breaks),
    // the group overview, and printing the set pages into a document.
    double setzen = 1e30, gruppen = 0, drucken = 1e30;
    {
        // One reading serves all rounds here, because the list built from it is const and the
        // steps timed below only take it as input.
        auto installation = Read(exportFile, programDir);
        core::BusElementBibliothek bibliothek(programDir);
        const core::Melderliste liste =
            core::MelderlisteLesen(*installation, bibliothek, formats::ElementArten::Lesen(programDir));
        // Counted once, outside the rounds, so the number in the heading does not multiply with
        // the runs.
        for (const auto& modul : liste)
            punkte += modul.Punkte.size();
        for (int r = 0; r < runs; ++r) {
            auto start = Clock::now();
            const auto seiten = core::MelderlisteSetzen(liste, "large.xml", 1);
            setzen = std::min(setzen, Seconds(start, Clock::now()));
            start = Clock::now();
            // The interval takes in both gathering the groups from the list and setting their
            // pages.
            const auto gruppenSeiten = core::MeldergruppenSetzen(core::Meldergruppen(liste), "large.xml", 1);
            gruppen = Seconds(start, Clock::now());
            // A fresh report in each round keeps pages from piling up across rounds. It is begun
            // before the clock starts and no save is called, so the printing time leaves out
            // writing a file.
            pdf::TPReport report;
            report.BeginDocument();
            start = Clock::now();
            core::ListenSeitenDrucken(report, seiten);
            core::ListenSeitenDrucken(report, gruppenSeiten);
            drucken = std::min(drucken, Seconds(start, Clock::now()));
        }
    }

    // Every addition with and without the Prüfplan, and the plan's parts on their own.
    Figures ohnePlan, mitPlan;
    // Switches on whatever the additions table lists, so a new entry there joins this measurement
    // without a change here.
    core::DocumentOptions alle;
    for (const core::Addition& a : core::Additions())
        a.Set(alle, true);
    // Copied from the full set and then changed in one option, so the two variants differ in
    // TestPlan alone.
    core::DocumentOptions alleOhnePlan = alle;
    alleOhnePlan.TestPlan = false;
    for (int r = 0; r < runs; ++r) {
        Run(exportFile, programDir, out / "ohne_plan.pdf", alleOhnePlan, ohnePlan);
        Run(exportFile, programDir, out / "mit_plan.pdf", alle, mitPlan);
    }
    double planen = 1e30, hinweise = 1e30, planSetzen = 1e30, planDrucken = 1e30;
    {
        auto installation = Read(exportFile, programDir);
        core::BusElementBibliothek bibliothek(programDir);
        const core::Melderliste liste =
            core::MelderlisteLesen(*installation, bibliothek, formats::ElementArten::Lesen(programDir));
        // Loaded once and untimed, so the groups' figure below holds no file reading for the area
        // names.
        const auto bereiche = formats::Bereichsnamen::Lesen(programDir);
        for (int r = 0; r < runs; ++r) {
            auto start = Clock::now();
            // The plan is worked out in the constructor, so timing the construction times the
            // planning.
            const core::Pruefplan plan(liste);
            planen = std::min(planen, Seconds(start, Clock::now()));
            start = Clock::now();
            // Passing the area names is what differs from the grouping in the first block. The
            // time is that of the whole grouping, not of the hints alone. This local hides the
            // outer gruppen, whose seconds are still needed for the printout.
            const auto gruppen = core::Meldergruppen(liste, &bereiche);
            hinweise = std::min(hinweise, Seconds(start, Clock::now()));
            start = Clock::now();
            const auto seiten = core::PruefplanSetzen(liste, plan, {}, "large.xml", 1);
            planSetzen = std::min(planSetzen, Seconds(start, Clock::now()));
            pdf::TPReport report;
            report.BeginDocument();
            start = Clock::now();
            core::ListenSeitenDrucken(report, seiten);
            planDrucken = std::min(planDrucken, Seconds(start, Clock::now()));
        }
    }

    // Extra cost relative to the run without the addition: 10.4 s against 10.0 s gives +4.0. Noise
    // can make it negative, which is why the formats below print the sign.
    auto prozent = [](double mit, double ohne) { return (mit - ohne) / ohne * 100.0; };
    std::printf("export            %s, %zu addressed points, best of %d runs each\n", exportFile.c_str(),
                punkte, runs);
    std::printf("                  wall      run's thread cpu   process cpu   pages   file\n");
    std::printf("as designed       %7.2f s  %7.2f s          %7.2f s     %5d   %6.1f MB\n", plain.seconds,
                plain.threadCpu, plain.processCpu, plain.pages, double(plain.bytes) / 1e6);
    std::printf("with the lists    %7.2f s  %7.2f s          %7.2f s     %5d   %6.1f MB   (Melderliste, "
                "Meldergruppenuebersicht, bookmarks)\n",
                lists.seconds, lists.threadCpu, lists.processCpu, lists.pages, double(lists.bytes) / 1e6);
    std::printf("the lists cost    %+7.2f %%  %+7.2f %%          %+7.2f %%              (target < 5 %%)\n",
                prozent(lists.seconds, plain.seconds), prozent(lists.threadCpu, plain.threadCpu),
                prozent(lists.processCpu, plain.processCpu));
    std::printf(
        "  of which        setting the Melderliste %.3f s, the group overview %.3f s, printing both %.3f s\n",
        setzen, gruppen, drucken);
    // The CSV's size is read from disk here, so this has to come before the folder is removed.
    std::printf("CSV alone         %8.3f s  (reading every bus again and writing %.2f MB)\n", csvSeconds,
                double(fs::file_size(out / "liste.csv")) / 1e6);
    std::printf(
        "every addition    %7.2f s  %7.2f s          %7.2f s     %5d   %6.1f MB   (--extended without "
        "the Pruefplan)\n",
        ohnePlan.seconds, ohnePlan.threadCpu, ohnePlan.processCpu, ohnePlan.pages,
        double(ohnePlan.bytes) / 1e6);
    std::printf("and the Pruefplan %7.2f s  %7.2f s          %7.2f s     %5d   %6.1f MB   (--extended)\n",
                mitPlan.seconds, mitPlan.threadCpu, mitPlan.processCpu, mitPlan.pages,
                double(mitPlan.bytes) / 1e6);
    // The base is the run with the other additions, not the designed one: 12.6 s against 12.0 s is
    // +5.0 %, though the same 0.6 s would be +6.0 % of a plain 10.0 s run.
    std::printf("plan and hints    %+7.2f %%  %+7.2f %%          %+7.2f %%              (target < 5 %%)\n",
                prozent(mitPlan.seconds, ohnePlan.seconds), prozent(mitPlan.threadCpu, ohnePlan.threadCpu),
                prozent(mitPlan.processCpu, ohnePlan.processCpu));
    std::printf(
        "  of which        planning %.3f s, the groups with their hints %.3f s, setting the plan %.3f s, "
        "printing it %.3f s\n",
        planen, hinweise, planSetzen, planDrucken);
    fs::remove_all(out);
    return 0;
}
