#include "generator/core/pages/cover_page.h"
#include "generator/core/pages/page_templates.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/sanitizer_build.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cstdio>
#include <fstream>
#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace platform::literals;

namespace fs = std::filesystem;

namespace {

TEST(CoverPage, TheLogoKeepsItsProportionsInItsFrame) {
    struct Case {
        int w, h;
        int expectedW, expectedH;
    } cases[] = {
        {340, 150, 340, 150}, // the frame's shape: unchanged
        {680, 300, 680, 300},
        {100, 100, 227, 100}, // square: white left and right
        {400, 50, 400, 177},  // a wide band: white above and below
    };
    for (const auto& c : cases) {
        QImage logo(c.w, c.h, QImage::Format_RGB32);
        logo.fill(QColor(200, 0, 0));
        const QImage framed = core::LogoImRahmen(logo, 340, 150);
        EXPECT_EQ(framed.size(), QSize(c.expectedW, c.expectedH)) << c.w << "x" << c.h;
        EXPECT_EQ(framed.pixelColor(framed.width() / 2, framed.height() / 2), QColor(200, 0, 0));
        if (framed.size() != logo.size()) {
            EXPECT_EQ(framed.pixelColor(0, 0), QColor(Qt::white)) << c.w << "x" << c.h;
        }
    }
    QImage transparent(340, 150, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    EXPECT_EQ(core::LogoImRahmen(transparent, 340, 150).pixelColor(5, 5), QColor(Qt::white));
}

bool HatFarbe(const QImage& bild, int x, int y, int dx, int dy, const QColor& farbe) {
    for (; x < bild.width() && y < bild.height(); x += dx, y += dy)
        if (bild.pixelColor(x, y) == farbe) return true;
    return false;
}

// Scaled before it is padded: the picture stays within 8 pixels a point of its 340 x 150 frame
// however far the logo is from the frame's shape or however large it is, and the logo is still
// there, centred, in its own proportions (to a pixel).
TEST(CoverPage, TheFramedLogoIsBoundedWhateverTheLogosSize) {
    struct Case {
        int w, h;
        int expectedW, expectedH;
        bool weisserRand;
    } cases[] = {
        {30000, 1, 2720, 1200, true}, // a band: with its white above and below 30000 x 13236
        {1, 20000, 2720, 1200, true}, // a thread: 45334 x 20000
        {3000, 3000, 2720, 1200, true},
        {4000, 1765, 2720, 1200, false}, // the frame's shape, but more pixels than the bound
        {2720, 1200, 2720, 1200, false}, // the frame's shape at the bound: unchanged
        {2000, 100, 2000, 883, true},    // within the bound: padded as it is
    };
    for (const auto& c : cases) {
        QImage logo(c.w, c.h, QImage::Format_RGB32);
        logo.fill(QColor(200, 0, 0));
        const QImage framed = core::LogoImRahmen(logo, 340, 150);
        EXPECT_EQ(framed.size(), QSize(c.expectedW, c.expectedH)) << c.w << "x" << c.h;
        // The logo crosses the picture's middle row or column.
        EXPECT_TRUE(HatFarbe(framed, 0, framed.height() / 2, 1, 0, QColor(200, 0, 0)) ||
                    HatFarbe(framed, framed.width() / 2, 0, 0, 1, QColor(200, 0, 0)))
            << c.w << "x" << c.h;
        EXPECT_EQ(framed.pixelColor(0, 0), c.weisserRand ? QColor(Qt::white) : QColor(200, 0, 0))
            << c.w << "x" << c.h;
    }
}

#if defined(__linux__) && !defined(VELMORA_ADDRESS_SANITIZER) && !defined(VELMORA_THREAD_SANITIZER)
// A logo whose framed picture cannot be had (here: no memory left for it) is an error naming the
// logo's file, not a cover without the logo. In a child process under an address space limit just
// above what it holds.
TEST(CoverPageDeathTest, ALogoThatCannotBeDrawnIsAnErrorNamingItsFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing_run::EnsureApplication();
    testing_support::ScratchDir dir;
    const auto programDir = testing_support::WriteProgramFolder(dir.Path() / "programm");
    auto abbruch = [&] {
        core::PageTemplates templates(programDir);
        core::CoverData cover;
        cover.Logo = QImage(3000, 3000, QImage::Format_RGB32);
        cover.Logo.fill(Qt::red);
        cover.LogoDatei = "/daten/Velm/Logo1.bmp";
        long seiten = 0;
        std::ifstream("/proc/self/statm") >> seiten;
        rlimit grenze{};
        getrlimit(RLIMIT_AS, &grenze);
        grenze.rlim_cur = rlim_t(seiten) * rlim_t(sysconf(_SC_PAGESIZE)) + (2 << 20);
        setrlimit(RLIMIT_AS, &grenze);
        try {
            core::DeckblattFuellen(templates, cover, "Anlage.xml");
        } catch (const platform::PictureError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::_Exit(0);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "other failure: %s\n", e.what());
            std::_Exit(1);
        }
        std::_Exit(2); // drawn after all: the limit did not hold
    };
    EXPECT_EXIT(abbruch(), testing::ExitedWithCode(0),
                "Logo kann nicht gezeichnet werden \\(3000 x 3000 Pixel\\): /daten/Velm/Logo1.bmp");
}
#endif

TEST(CoverPage, TodayIsTheDayOfSourceDateEpochWhenSet) {
    qputenv("SOURCE_DATE_EPOCH", "1767225599"); // the last second of 2025, UTC
    EXPECT_EQ(core::HeutigesDatum(), "31.12.2025");
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(core::HeutigesDatum().size(), 10u);
}

TEST(CoverPage, FileNameWithoutFolder) {
    EXPECT_EQ(core::DateiNameOhneOrdner("/daten/2024/Anlage.xml"), "Anlage.xml");
    EXPECT_EQ(core::DateiNameOhneOrdner("C:\\Daten\\Anlage.xml"), "Anlage.xml");
    EXPECT_EQ(core::DateiNameOhneOrdner("Anlage.xml"), "Anlage.xml");
}

} // namespace

namespace {

// Measured with the cover's fonts and boxes: what is reported as fitting is printed whole, and a
// text reported as too long loses its end on the printed cover.
TEST(CoverPage, TextsThatDoNotFitAreFoundWithHowMuchFits) {
    testing_run::EnsureApplication();
    testing_support::ScratchDir dir;
    const auto programDir = testing_support::WriteProgramFolder(dir.Path() / "programm");
    core::PageTemplates templates(programDir);
    struct Case {
        const char* name;
        core::DeckblattFeld feld;
        std::string text;
        bool passt;
        std::string letztesWort; // the text's last word, printed only when it fits
    };
    const Case cases[] = {
        {"short heading", core::DeckblattFeld::Ueberschrift1, "Anlagendokumentation", true,
         "Anlagendokumentation"},
        {"heading running off the page", core::DeckblattFeld::Ueberschrift1,
         "Anlagendokumentation der Brandmeldeanlage Nordflügel"_cp1252, false, "Nordflügel"_cp1252},
        {"second heading", core::DeckblattFeld::Ueberschrift2,
         "Brandmeldeanlage Gebäude 7 und Parkhaus"_cp1252, false, "Parkhaus"},
        {"customer on two lines", core::DeckblattFeld::Kunde, "Stadtwerke Musterstadt GmbH Netzbetrieb", true,
         "Netzbetrieb"},
        {"customer past two lines", core::DeckblattFeld::Kunde,
         "Stadtwerke Musterstadt GmbH, Gebäudemanagement der Liegenschaften am Rathausplatz"_cp1252, false,
         "Rathausplatz"},
        {"installation", core::DeckblattFeld::Anlage, "Rathaus", true, "Rathaus"},
        {"author row cut", core::DeckblattFeld::Erstellt, "Dipl.-Ing. Maximiliane Mustermann-Schneeberger",
         false, "Schneeberger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::CoverData cover;
        cover.Datum = "01.02.2026";
        switch (c.feld) {
        case core::DeckblattFeld::Ueberschrift1:
            cover.Ueberschrift1 = c.text;
            break;
        case core::DeckblattFeld::Ueberschrift2:
            cover.Ueberschrift2 = c.text;
            break;
        case core::DeckblattFeld::Kunde:
            cover.Kundenname = c.text;
            break;
        case core::DeckblattFeld::Anlage:
            cover.Anlagenname = c.text;
            break;
        default:
            cover.Erstellt = c.text;
            break;
        }
        const auto ueberlaeufe = core::DeckblattUeberlaeufe(templates, cover);
        ASSERT_EQ(ueberlaeufe.size(), c.passt ? 0u : 1u);
        if (!c.passt) {
            EXPECT_EQ(ueberlaeufe[0].Feld, c.feld);
            EXPECT_EQ(ueberlaeufe[0].Laenge, int(c.text.size()));
            EXPECT_GT(ueberlaeufe[0].Passt, 0);
            EXPECT_LT(ueberlaeufe[0].Passt, ueberlaeufe[0].Laenge);
        }
        const fs::path pdf = dir.Path() / "deckblatt.pdf";
        const auto run = testing_run::RunExport(fs::path(VELMORA_FIXTURES_DIR) / "run" / "Verbund.xml",
                                                programDir, pdf, cover);
        ASSERT_TRUE(run.Outcome.Ok) << run.Outcome.Cause;
        const std::string printed = testing_run::PageText(pdf, 1);
        EXPECT_EQ(printed.find(platform::Cp1252ToUtf8(c.letztesWort)) != std::string::npos, c.passt)
            << printed;
    }
}

} // namespace
