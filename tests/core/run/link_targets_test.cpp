// The run's links kept by number rather than by name: targets that name the same thing are one,
// a link to more than one takes the first that a page drew, and many links come back in the order
// they were made.
#include "generator/core/run/document_links.h"
#include "pdf/report.h"
#include "pdf/report_page.h"
#include "tests/support/pdf_links.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

namespace {

using core::VerweisZiel;
using namespace testing_run;

TEST(LinkTargets, TargetsAreOneExactlyWhenTheyNameTheSameThing) {
    struct Case {
        VerweisZiel a, b;
        bool gleich;
    } cases[] = {
        {core::MelderlistenZiel(1, "01"), core::MelderlistenZiel(1, "1"), true},
        {core::MelderlistenZiel(1, "A7"), core::MelderlistenZiel(1, "A7"), true},
        {core::MelderlistenZiel(1, "A7"), core::MelderlistenZiel(1, "A8"), false},
        {core::MelderlistenZiel(1, "7"), core::MelderlistenZiel(1, "A7"), false},
        {core::MelderlistenZiel(1, "1"), core::MelderlistenZiel(2, "1"), false},
        {core::MelderlistenZiel(1, "1"), core::LaufkartenZiel(1, "1"), false},
        // Numbers too large to be packed are kept as their text, leading zeros dropped still.
        {core::LaufkartenZiel(1, "0999999999999999"), core::LaufkartenZiel(1, "999999999999999"), true},
        {core::LaufkartenZiel(1, "999999999999999"), core::LaufkartenZiel(1, "999999999999998"), false},
        {core::MelderlistenZiel(1, "-1"), core::MelderlistenZiel(1, "1"), false},
        {core::ModulZiel(1, 4), core::BusmodulZiel(1, 4), false},
        {core::BusmodulZiel(1, 4), core::BusseitenZiel(1, 4), false},
        {core::KnotenZiel(1), core::KnotenZiel(2), false},
        {core::ElementZiel(1, 4, 2, 7), core::ElementZiel({1, 4, 2, 7}), true},
        {core::ElementZiel(1, 4, 2, 7), core::ElementZiel(1, 4, 1, 7), false},
        {core::ElementZiel(1, 4, 2, 7), core::ElementZiel(1, 4, 2, 8), false},
        {core::ElementZiel(1, 4, 2, 7), core::ElementZiel(1, 5, 2, 7), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].a == cases[i].b, cases[i].gleich) << "case " << i;
}

class LinkTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    // A document of three empty pages.
    void SetUp() override {
        report.SetFileName(pdf);
        report.BeginDocument();
        for (int i = 0; i < 3; ++i)
            report.PrintPage(page);
    }
    std::vector<Link> Saved() {
        report.EndDocument();
        return Links(pdf);
    }
    testing_support::ScratchDir dir;
    const std::filesystem::path pdf = dir.Path() / "verweise.pdf";
    pdf::TPReport report;
    pdf::TPRPage page{"PRPage1"};
};

TEST_F(LinkTable, ALinkLeadsToTheFirstOfItsTargetsThatAPageDrewAndGroupTextsAreMatchedAsTargets) {
    core::Verweise verweise(report, true);
    verweise.Ziel(core::MelderlistenZiel(3, "A7"), 2);
    verweise.Ziel(core::MelderlistenZiel(3, "A7"), 1); // the first page named for it stays
    verweise.Ziel(core::LaufkartenZiel(3, "12"), 1);
    verweise.Verweis(0, {10, 10, 20, 20}, {core::LaufkartenZiel(3, "A7"), core::MelderlistenZiel(3, "A7")});
    verweise.Verweis(0, {10, 30, 20, 40}, {core::LaufkartenZiel(3, "012"), core::MelderlistenZiel(3, "12")});
    verweise.Verweis(0, {10, 50, 20, 60}, {core::LaufkartenZiel(3, "A8")}); // no page drew it
    verweise.Verweis(0, {10, 70, 20, 80}, {});
    verweise.Schreiben();
    const std::vector<Link> links = Saved();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].Ziel, 2);
    EXPECT_EQ(links[1].Ziel, 1);
    EXPECT_DOUBLE_EQ(links[1].T, 842 - 30);
}

TEST_F(LinkTable, LinksBeyondWhatIsKeptInMemoryAreWrittenInTheOrderTheyWereMade) {
    core::Verweise verweise(report, true);
    verweise.Ziel(core::KnotenZiel(1), 1);
    verweise.ZielGezoomt(core::ElementZiel(1, 2, 1, 1), 2, {100, 100, 200, 150});
    constexpr int kLinks = 10000;
    for (int i = 0; i < kLinks; ++i) {
        const pdf::TRect spot{i % 500, i / 500, i % 500 + 1, i / 500 + 1};
        verweise.Verweis(i % 2 ? 0 : 1, spot, {i % 3 ? core::KnotenZiel(1) : core::ElementZiel(1, 2, 1, 1)});
    }
    verweise.Schreiben();
    const std::vector<Link> links = Saved();
    ASSERT_EQ(links.size(), size_t(kLinks));
    // Page by page (page 0 first), and on each in the order made.
    std::vector<int> made;
    for (int seite : {0, 1})
        for (int i = 0; i < kLinks; ++i)
            if ((i % 2 ? 0 : 1) == seite) made.push_back(i);
    for (size_t k = 0; k < made.size(); ++k) {
        const int i = made[k];
        ASSERT_EQ(links[k].Seite, i % 2 ? 0 : 1) << k;
        EXPECT_DOUBLE_EQ(links[k].L, i % 500) << k;
        EXPECT_DOUBLE_EQ(links[k].T, 842 - i / 500) << k;
        EXPECT_EQ(links[k].Ziel, i % 3 ? 1 : 2) << k;
        EXPECT_EQ(links[k].Art, i % 3 ? "/Fit" : "/FitR") << k;
    }
}

// Targets by the ten thousand go to the scratch file too: each still leads to the first page
// named for it, also when it is named again far later, beyond what one piece holds.
TEST_F(LinkTable, ManyTargetsKeepTheFirstPageNamedForEach) {
    core::Verweise verweise(report, true);
    constexpr int kZiele = 10000;
    const auto ziel = [](int i) { return core::ElementZiel(1 + i / 4000, 2 + i / 250 % 16, 1, 1 + i % 250); };
    for (int runde = 0; runde < 2; ++runde)
        for (int i = 0; i < kZiele; ++i)
            verweise.Ziel(ziel(i), runde == 0 ? 1 + i % 2 : 2 - i % 2);
    for (int i = 0; i < kZiele; i += 7)
        verweise.Verweis(0, {i % 500, i / 500, i % 500 + 1, i / 500 + 1}, {ziel(i)});
    verweise.Schreiben();
    const std::vector<Link> links = Saved();
    ASSERT_EQ(links.size(), size_t((kZiele + 6) / 7));
    for (size_t k = 0; k < links.size(); ++k)
        ASSERT_EQ(links[k].Ziel, 1 + int(k * 7) % 2) << k;
}

} // namespace
