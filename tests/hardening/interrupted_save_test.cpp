// A save killed at any moment leaves at the target either the earlier file or the whole new one,
// never a part of it, and nothing beside it that could be taken for output.
#include "hardening_support.h"

#include "generator/core/run/project_files.h"
#include "pdf/labels.h"
#include "pdf/panels.h"
#include "pdf/report.h"
#include "pdf/report_page.h"
#include "platform/cp1252.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace platform::literals;

namespace {

using namespace hardening;
using Clock = std::chrono::steady_clock;

// A document of many text pages, so that writing it takes a noticeable while.
void SavePdf(const fs::path& file, const std::string& version) {
    pdf::TPRPage page("PRPageTest");
    page.SetBounds(0, 0, 937, 609);
    auto& panel = page.Add<pdf::TPRLayoutPanel>("PRLayoutPanelTest");
    panel.SetBounds(0, 0, 937, 609);
    std::vector<pdf::TPRLabel*> labels;
    for (int i = 0; i < 40; ++i) {
        auto& label = panel.Add<pdf::TPRLabel>("PRLabel" + std::to_string(i));
        label.SetBounds(40, 20 + 14 * i, 850, 14);
        labels.push_back(&label);
    }
    pdf::TPReport report;
    report.SetFileName(file);
    report.BeginDocument();
    for (int p = 0; p < 600; ++p) {
        for (int i = 0; i < 40; ++i)
            labels[size_t(i)]->SetCaption(version + " Seite " + std::to_string(p) + " Zeile " +
                                          std::to_string(i));
        report.PrintPage(page);
    }
    report.EndDocument();
}

core::CoverData Cover(const std::string& version) {
    core::CoverData cover;
    cover.Kundenname = "Kunde " + version;
    cover.Anlagenname = "Anlage " + version;
    cover.Datum = "01.02.2026";
    cover.Erstellt = "Erstellt " + version;
    cover.Geprueft = "Geprüft "_cp1252 + version;
    cover.Ueberschrift1 = "Anlagendokumentation " + version;
    cover.Ueberschrift2 = "Brandmeldeanlage " + version;
    QImage logo(400, 300, QImage::Format_RGB32);
    logo.fill(version == "A" ? Qt::white : Qt::yellow);
    QPainter painter(&logo);
    painter.drawEllipse(20, 20, 360, 260);
    painter.end();
    cover.Logo = logo;
    return cover;
}

// One kind of save: the files it replaces (relative to the folder) and how it writes version
// "A" or "B" of them.
struct Saver {
    const char* name;
    std::vector<fs::path> files;
    std::function<void(const fs::path& folder, const std::string& version)> save;
};

std::vector<Saver> Savers() {
    return {
        {"PDF",
         {"anlage.pdf"},
         [](const fs::path& folder, const std::string& v) { SavePdf(folder / "anlage.pdf", v); }},
        {"Projektdatei",
         {fs::path("Projekte") / "anlage.velm"},
         [](const fs::path& folder, const std::string& v) {
             core::ProjektDateiSchreiben(folder / "Projekte" / "anlage.velm", Cover(v));
         }},
        {"Optionen",
         {fs::path("Velm") / "Logo1.bmp", fs::path("Velm") / "Logo1.txt"},
         [](const fs::path& folder, const std::string& v) { core::OptionenSchreiben(folder, Cover(v)); }},
    };
}

void MakeFolders(const fs::path& folder) {
    fs::create_directories(folder / "Projekte");
    fs::create_directories(folder / "Velm");
}

// Names in the folders the savers write to, the folders themselves included.
std::vector<std::string> AllEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// A kill between the two steps of the commit (the finished temporary file is given a name
// beside the target, then renamed over it) leaves that finished copy as "<name>.XXXXXX". It is
// whole and its name is no name the programs read or write, so it is accepted and removed; any
// other file beside the targets, and any target that is not one whole version, is a fault.
void CheckFolder(const fs::path& folder, const std::vector<std::string>& before,
                 const std::vector<fs::path>& files,
                 std::map<std::string, std::map<fs::path, std::string>>& expected, const std::string& where) {
    auto isVersion = [&](const fs::path& file, const std::string& bytes) {
        return bytes == expected["A"][file] || bytes == expected["B"][file];
    };
    for (const std::string& name : AllEntries(folder)) {
        if (std::find(before.begin(), before.end(), name) != before.end()) continue;
        const auto owner = std::find_if(files.begin(), files.end(), [&](const fs::path& file) {
            const std::string stem = file.string() + ".";
            return name.size() == stem.size() + 6 && name.compare(0, stem.size(), stem) == 0;
        });
        EXPECT_TRUE(owner != files.end() && isVersion(*owner, Bytes(folder / name)))
            << where << ": " << name << " beside the target";
        fs::remove(folder / name);
    }
    for (const auto& file : files) {
        const std::string bytes = Bytes(folder / file);
        EXPECT_TRUE(isVersion(file, bytes))
            << where << ": " << file << " is partial (" << bytes.size() << " bytes)";
    }
}

class InterruptedSave : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Same input, same bytes: the two versions can be compared whole.
        setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    }
    testing_support::ScratchDir dir;
};

// The child saves A, B, A, B ... until it is killed; the kill falls anywhere in that cycle, from
// building the new contents over writing them to the rename.
TEST_P(InterruptedSave, KillAtAnyMomentLeavesOneWholeVersion) {
    const Saver saver = Savers()[size_t(GetParam())];
    const fs::path root = dir.Path();
    std::map<std::string, std::map<fs::path, std::string>> expected;
    double cycleMs = 0;
    for (const std::string version : {"B", "A"}) {
        const fs::path folder = root / ("ref" + version);
        MakeFolders(folder);
        const auto start = Clock::now();
        saver.save(folder, version);
        cycleMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (const auto& file : saver.files)
            expected[version][file] = Bytes(folder / file);
    }
    ASSERT_NE(expected["A"], expected["B"]);

    const fs::path folder = root / "ziel";
    MakeFolders(folder);
    saver.save(folder, "A");
    const auto before = AllEntries(folder);

    std::mt19937 random(20260101u + unsigned(GetParam()));
    std::uniform_real_distribution<double> delay(0.0, 2.0 * cycleMs);
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                saver.save(folder, "B");
                saver.save(folder, "A");
            }
        }
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child ended on its own";

        CheckFolder(folder, before, saver.files, expected,
                    std::string(saver.name) + ", round " + std::to_string(round));
    }
}

INSTANTIATE_TEST_SUITE_P(Savers, InterruptedSave, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(Savers()[size_t(info.param)].name);
                         });

// The same for the real program: velmora-cli killed while it runs leaves the earlier PDF or the
// finished one.
pid_t StartCli(const std::vector<std::string>& arguments) {
    return StartProgram(VELMORA_CLI, {.arguments = arguments});
}

TEST(KilledRun, LeavesEarlierPdfOrFinishedOne) {
    setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing_support::ScratchDir dir;
    const fs::path root = dir.Path();
    const std::string programDir = VELMORA_PROGRAM_DIR;
    auto arguments = [&](const fs::path& exportFile, const fs::path& out) {
        return std::vector<std::string>{exportFile.string(), "-o",       out.string(),
                                        "--program-dir",     programDir, "--quiet"};
    };

    const auto start = Clock::now();
    ASSERT_EQ(ExitCode(WaitFor(StartCli(arguments(kBeispielanlage, root / "neu.pdf")))), 0);
    const double runMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    ASSERT_EQ(ExitCode(WaitFor(StartCli(arguments(kKleinanlage, root / "alt.pdf")))), 0);
    const std::string neu = Bytes(root / "neu.pdf"), alt = Bytes(root / "alt.pdf");
    ASSERT_FALSE(neu.empty());
    ASSERT_NE(neu, alt);

    const fs::path folder = root / "ziel";
    fs::create_directories(folder);
    const fs::path target = folder / "anlage.pdf";
    Write(target, alt);
    std::map<std::string, std::map<fs::path, std::string>> versions{{"A", {{"anlage.pdf", alt}}},
                                                                    {"B", {{"anlage.pdf", neu}}}};
    std::mt19937 random(20260102u);
    std::uniform_real_distribution<double> delay(0.0, 1.1 * runMs);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = StartCli(arguments(kBeispielanlage, target));
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delay(random)));
        kill(child, SIGKILL);
        WaitFor(child);
        CheckFolder(folder, {"anlage.pdf"}, {"anlage.pdf"}, versions, "round " + std::to_string(round));
        const std::string bytes = Bytes(target);
        if (bytes == neu) Write(target, alt);
    }
}

// Where the file system has no anonymous temporary files (the shim makes O_TMPFILE fail), the
// save writes a named file beside the target. SIGTERM or SIGINT in the middle of it (the shim
// raises it at the first write to that file) ends the program as the signal does, but removes
// that file first: the earlier PDF stays, alone.
int RunWithShim(const std::vector<std::string>& arguments, int signal) {
    // A sanitizer build wants its runtime first; the shim comes before it here.
    return RunProgram(VELMORA_CLI, {.arguments = arguments,
                                    .environment = {"LD_PRELOAD=" NO_TMPFILE_SHIM,
                                                    "VELMORA_SHIM_SIGNAL=" + std::to_string(signal),
                                                    "ASAN_OPTIONS=verify_asan_link_order=0"}});
}

TEST(InterruptedCli, ASignalDuringASaveWithoutAnonymousFilesLeavesNoTemporaryFile) {
    setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing_support::ScratchDir dir;
    const fs::path folder = dir.Path() / "ziel";
    fs::create_directories(folder);
    const fs::path target = folder / "anlage.pdf";
    const std::vector<std::string> arguments = {
        kBeispielanlage.string(), "-o", target.string(), "--program-dir", VELMORA_PROGRAM_DIR, "--quiet"};
    const std::string earlier = "%PDF-1.4 die frühere Fassung\n"_cp1252;
    for (int signal : {SIGTERM, SIGINT}) {
        Write(target, earlier);
        const int status = RunWithShim(arguments, signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": status " << status;
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"anlage.pdf"}) << signal;
        EXPECT_EQ(Bytes(target), earlier) << signal;
    }
    // Without a signal the named file is what becomes the PDF.
    const int status = RunWithShim(arguments, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"anlage.pdf"});
    EXPECT_EQ(Bytes(target).substr(0, 5), "%PDF-");
    EXPECT_GT(Bytes(target).size(), 100000u);
}

} // namespace
