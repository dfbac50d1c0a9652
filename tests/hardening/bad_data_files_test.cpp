// Broken data files in the program folder end the document run with the run's message and a
// cause that names the file; the run never crashes, and the PDF written by an earlier run stays
// as it was, with nothing written beside it.
#include "hardening_support.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include "platform/line_list.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>

namespace {

using namespace hardening;

// Not a bitmap: text, or a BMP header over nothing.
const std::string kText = "Dies ist kein Bild.\r\n";
// The explicit length keeps the zero bytes; built from the bare literal, the string would end at
// the first of them, after 5 bytes instead of 14.
const std::string kTruncatedBmp = std::string("BM\x36\x10\x0E\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14);

// Drops the rows that begin with "850," and writes the rest back in their order. The search is
// pinned to position 0, so a row such as "1850,20" or "20,850," stays.
void RemovePageEndRows(const fs::path& positionList) {
    platform::LineList lines = platform::LineList::Load(positionList);
    std::vector<std::string> kept;
    for (const auto& line : lines)
        if (line.rfind("850,", 0) != 0) kept.push_back(line);
    platform::LineList(std::move(kept)).Save(positionList);
}

// The layout of the optical detector names `picture` in place of its own bitmap.
void NamePicture(const fs::path& programDir, const std::string& picture) {
    const fs::path layout = programDir / "LSN" / "MelderO.dat";
    platform::LineList lines = platform::LineList::Load(layout);
    std::vector<std::string> changed(lines.begin(), lines.end());
    // Only the part of the first line before its first ';' is exchanged: "a.bmp;rest" becomes
    // "Ordner.bmp;rest". A first line without ';' makes substr throw, which fails the test instead
    // of leaving the layout unchanged.
    changed[0] = picture + changed[0].substr(changed[0].find(';'));
    platform::LineList(std::move(changed)).Save(layout);
}

// The first `keep` bytes of a shipped picture, as a copy broken off leaves it.
void CutShort(const fs::path& picture, size_t keep) {
    // The old bytes are read in full before Write opens and truncates the same file. A `keep`
    // beyond the file's size would leave the picture whole, and the case would then test nothing.
    Write(picture, Bytes(picture).substr(0, keep));
}

// A picture of the given size as a PNG, under whatever name.
void Png(const fs::path& file, int width, int height) {
    // The pixels of a new QImage are uninitialised, so it is filled before saving.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    // The format is given explicitly, so a file named .bmp really holds PNG data. A failed
    // assertion here leaves only this helper; the case that called it still runs on, already
    // marked as failed.
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
}

// Writes an intact BMP, for the case where the picture's size and not its contents must stop the
// run.
void Bmp(const fs::path& file, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

// One way to break a fresh copy of the program folder and the result expected of it. A non-empty
// `namedInCause` means the run must fail with that text in its cause; otherwise it must succeed,
// and `warned` has to appear in its warnings, or there must be none if that is empty too.
struct Case {
    const char* what;
    std::function<void(const fs::path& programDir)> breakIt;
    const char* namedInCause; // empty: the run goes on (a fallback picture takes the place)
    const char* warned = "";  // named in the run's warnings when it goes on with a fallback
};

const Case kCases[] = {
    {"bus terminal picture is text", [](const fs::path& p) { Write(p / "LSN" / "Klemme.bmp", kText); },
     "Klemme.bmp"},
    {"bus terminal picture is a cut BMP",
     [](const fs::path& p) { Write(p / "LSN" / "Klemme.bmp", kTruncatedBmp); }, "Klemme.bmp"},
    {"panel picture is text", [](const fs::path& p) { Write(p / "Bilder" / "Z1.bmp", kText); }, "Z1.bmp"},
    {"module picture is text", [](const fs::path& p) { Write(p / "Module" / "ModLSN0300.bmp", kText); },
     "ModLSN0300.bmp"},
    {"bus structure picture is text",
     [](const fs::path& p) { Write(p / "Module" / "LSNAnschlRing.bmp", kText); }, "LSNAnschlRing.bmp"},
    {"element picture is text, fallback used",
     [](const fs::path& p) { Write(p / "LSN" / "MelderO.bmp", kText); }, "", "MelderO.bmp"},
    {"element picture is a cut BMP, fallback used",
     [](const fs::path& p) { CutShort(p / "LSN" / "MelderO.bmp", 300); }, "", "MelderO.bmp"},
    {"element picture taller than a page", [](const fs::path& p) { Bmp(p / "LSN" / "MelderO.bmp", 30, 460); },
     "MelderO.bmp ist 460 Pixel hoch"},
    {"panel picture is a cut BMP", [](const fs::path& p) { CutShort(p / "Bilder" / "Z1.bmp", 2000); },
     "Z1.bmp"},
    {"panel picture is a PNG", [](const fs::path& p) { Png(p / "Bilder" / "Z1.bmp", 60, 60); }, "Z1.bmp"},
    {"module picture is a PNG", [](const fs::path& p) { Png(p / "Module" / "ModLSN0300.bmp", 60, 60); },
     "ModLSN0300.bmp"},
    {"element picture is text and so is the fallback",
     [](const fs::path& p) {
         // Both pictures have to be broken: with the fallback intact the run would go on with a
         // warning, as in the cases above.
         Write(p / "LSN" / "MelderO.bmp", kText);
         Write(p / "LSN" / "unbekannt.bmp", kTruncatedBmp);
     },
     "unbekannt.bmp"},
    {"layout names a folder as picture, fallback used",
     [](const fs::path& p) {
         NamePicture(p, "Ordner.bmp");
         // The name exists but is a folder, so a check for existence alone would not notice that
         // no picture can be read from it.
         fs::create_directories(p / "LSN" / "Ordner.bmp");
     },
     "", "Ordner.bmp – stattdessen LSN\\unbekannt.bmp"},
    {"element picture missing, fallback used",
     [](const fs::path& p) { fs::remove(p / "LSN" / "MelderO.bmp"); }, "",
     "MelderO.bmp – stattdessen LSN\\unbekannt.bmp"},
    {"layout names a folder as picture and the fallback is a folder",
     [](const fs::path& p) {
         NamePicture(p, "Ordner.bmp");
         fs::create_directories(p / "LSN" / "Ordner.bmp");
         // The shipped file has to go first, since a folder cannot be created under a name a file
         // still holds.
         fs::remove(p / "LSN" / "unbekannt.bmp");
         fs::create_directories(p / "LSN" / "unbekannt.bmp");
     },
     "unbekannt.bmp"},
    {"position list without a row X = 850", [](const fs::path& p) { RemovePageEndRows(p / "posi.ini"); },
     "posi.ini"},
    {"position list missing", [](const fs::path& p) { fs::remove(p / "posi.ini"); }, "posi.ini"},
    {"names table is a folder",
     [](const fs::path& p) {
         fs::remove(p / "LSN" / "namen.kon");
         fs::create_directories(p / "LSN" / "namen.kon");
     },
     "namen.kon"},
    {"layout file missing", [](const fs::path& p) { fs::remove(p / "LSN" / "MelderO.dat"); }, "MelderO.dat"},
};

TEST(BadDataFiles, EndTheRunWithTheCauseAndKeepTheEarlierPdf) {
    // With the date fixed, exporting the same input again gives the same bytes. The comparison
    // with `earlier` depends on this, because the earlier PDF is made anew after each case that
    // succeeds.
    setenv("SOURCE_DATE_EPOCH", "1767225600", 1);
    testing_run::EnsureApplication();
    testing_support::ScratchDir dir;
    const fs::path root = dir.Path();
    // The output has a folder of its own, apart from the program folder copies under `root`, so
    // that its listing shows nothing but what the runs leave there.
    const fs::path outFolder = root / "ausgabe";
    fs::create_directories(outFolder);
    const fs::path target = outFolder / "Beispielanlage.pdf";
    // The earlier PDF comes from a different example than the runs under test, so a target wrongly
    // overwritten would differ from it.
    ASSERT_TRUE(testing_run::RunExport(kKleinanlage, VELMORA_PROGRAM_DIR, target).Outcome.Ok);
    const std::string earlier = Bytes(target);

    int n = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own copy, numbered 0, 1, 2 and so on, so the damage of one case never
        // reaches the next and the shipped folder stays whole.
        const fs::path programDir = testing_support::CopyShippedProgramFolder(root / std::to_string(n++));
        c.breakIt(programDir);
        const auto run = testing_run::RunExport(kBeispielanlage, programDir, target);
        if (*c.namedInCause == '\0') {
            EXPECT_TRUE(run.Outcome.Ok) << run.Outcome.Cause;
            std::string warnings;
            for (const auto& w : run.Outcome.Warnungen)
                warnings += w + "\n";
            if (*c.warned) {
                EXPECT_NE(warnings.find(c.warned), std::string::npos) << warnings;
            } else {
                EXPECT_EQ(warnings, "");
            }
            // The successful run has replaced the target, so the earlier PDF is put back for the
            // cases that follow. A failing run needs no such step, as it must leave the target
            // alone.
            ASSERT_TRUE(testing_run::RunExport(kKleinanlage, VELMORA_PROGRAM_DIR, target).Outcome.Ok);
            continue;
        }
        EXPECT_FALSE(run.Outcome.Ok);
        EXPECT_EQ(run.Outcome.Message, core::Captions().FehlerPdf);
        // The cause is searched for a part only, so its remaining wording may change without
        // breaking the case.
        EXPECT_NE(run.Outcome.Cause.find(c.namedInCause), std::string::npos) << run.Outcome.Cause;
        EXPECT_EQ(Bytes(target), earlier);
        // The whole listing is compared, so a temporary file left behind under any name fails the
        // case.
        EXPECT_EQ(Entries(outFolder), std::vector<std::string>{"Beispielanlage.pdf"});
    }
}

} // namespace
