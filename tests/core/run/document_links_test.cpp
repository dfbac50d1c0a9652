// The links of a run with --links as readers see them: qpdf's JSON gives each page's link
// annotations with their rectangles and destination pages, pdftotext the words they lie on.
#include "generator/core/run/document_run.h"
#include "tests/support/pdf_links.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <map>

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

class DocumentLinks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    fs::path Run(bool links, bool vector = false) {
        core::DocumentOptions options;
        options.Links = links;
        options.BusBilder = vector ? core::BusBildForm::Vektor : core::BusBildForm::Bitmap;
        const fs::path pdf =
            dir.Path() / (std::string(links ? "mit" : "ohne") + (vector ? "-vektor" : "") + ".pdf");
        const auto run = RunExport(testing_support::ShippedExample("Beispielanlage.xml"), VELMORA_PROGRAM_DIR,
                                   pdf, {}, options);
        EXPECT_TRUE(run.Outcome.Ok) << run.Outcome.Cause;
        knoten = run.Installation.KnotenAnzahl;
        return pdf;
    }
    testing_support::ScratchDir dir;
    int knoten = 0;
};

TEST_F(DocumentLinks, WithoutTheOptionThereIsNoAnnotation) {
    const fs::path pdf = Run(false);
    EXPECT_TRUE(Links(pdf).empty());
    EXPECT_EQ(Bytes(pdf).find("/Annots"), std::string::npos);
}

TEST_F(DocumentLinks, OverviewNodeRowsAndBusModulesLinkToThePagesThatDrawWhatTheyName) {
    for (const bool vector : {false, true}) {
        SCOPED_TRACE(vector ? "vector" : "bitmap");
        const fs::path pdf = Run(true, vector);
        const std::vector<Link> links = Links(pdf);
        ASSERT_FALSE(links.empty());
        std::map<int, std::vector<Link>> vonSeite;
        for (const Link& l : links) {
            EXPECT_GE(l.Ziel, 0);
            EXPECT_LT(l.L, l.R);
            EXPECT_LT(l.B, l.T);
            vonSeite[l.Seite].push_back(l);
        }
        // The network overview (after the cover): node n at position n, to its node page.
        ASSERT_EQ(vonSeite[1].size(), size_t(knoten));
        for (int n = 1; n <= knoten; ++n) {
            const Link& l = vonSeite[1][size_t(n - 1)];
            EXPECT_NE(WoerterUnter(Woerter(pdf, 1), l).find("NW" + std::to_string(n)), std::string::npos)
                << WoerterUnter(Woerter(pdf, 1), l);
            const std::string ziel = PageText(pdf, l.Ziel + 1);
            EXPECT_NE(ziel.find("Netzwerkknoten " + std::to_string(n) + " "), std::string::npos) << ziel;
        }
        // A node page's row leads to the page of the slot it names (an LSN module's bus module
        // page, another module's page); a bus module page to its first bus element page.
        int zeilen = 0, busmodule = 0;
        for (const auto& [seite, liste] : vonSeite) {
            if (seite == 1) continue;
            const std::string text = PageText(pdf, seite + 1);
            const std::vector<Wort> woerter = Woerter(pdf, seite);
            for (const Link& l : liste) {
                const std::string ziel = PageText(pdf, l.Ziel + 1);
                if (text.find("Busmodul") != std::string::npos) {
                    ++busmodule;
                    EXPECT_EQ(l.Ziel, seite + 1);
                    EXPECT_NE(ziel.find("Buselemente, Modul:"), std::string::npos) << ziel;
                    continue;
                }
                ASSERT_NE(text.find("Netzwerkknoten"), std::string::npos) << text;
                ++zeilen;
                const std::string unter = WoerterUnter(woerter, l);
                const std::string slot = unter.substr(0, unter.find(' '));
                EXPECT_NE(ziel.find("Nummer: " + slot + " "), std::string::npos) << unter << "\n" << ziel;
            }
        }
        EXPECT_GT(zeilen, knoten);
        EXPECT_GT(busmodule, 0);
    }
}

} // namespace
