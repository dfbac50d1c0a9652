// The links of the table pages with --links, read back as a viewer finds them (qpdf's JSON for
// the annotations, pdftotext for the words under them and on the pages they lead to): the
// Meldergruppenübersicht's group numbers and the Änderungsnachweis's findings.
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/changes/change_record.h"
#include "generator/core/lists/route_cards.h"
#include "generator/core/model/address_key.h"
#include "generator/core/run/document_links.h"
#include "generator/core/run/list_links.h"
#include "tests/support/pdf_links.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

const fs::path kProgramm = VELMORA_PROGRAM_DIR;
const fs::path kBeispiel = testing_support::ShippedExample("Beispielanlage.xml");
const fs::path kVorher = testing_support::ShippedExample("Beispielanlage-vorher.xml");

// The Melderliste's address column: after Modul, Anschl. and Pos. from the table's left.
constexpr double kAdresseLinks = 24 + 82 + 40 + 32, kAdresseRechts = kAdresseLinks + 52;

bool Enthaelt(const std::string& text, const std::string& teil) {
    return text.find(teil) != std::string::npos;
}

// The links on the pages whose text holds `fuss` (their footer's title), in page order.
std::vector<Link> LinksAuf(const fs::path& pdf, const std::vector<Link>& links, const std::string& fuss) {
    std::vector<Link> auf;
    for (const Link& l : links)
        if (Enthaelt(PageText(pdf, l.Seite + 1), fuss)) auf.push_back(l);
    return auf;
}

class ListLinks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    // The example's run with the Änderungsnachweis against its earlier export.
    RunResult MitVergleich(const fs::path& pdf, core::DocumentOptions options) {
        RunResult run{{}, ReadExport(kBeispiel, kProgramm)};
        options.Aenderungen = std::make_shared<core::Aenderungsnachweis>(
            core::NachweisErstellen(core::FruehererExportLesen(kVorher), run.Installation, kBeispiel));
        core::PageTemplates templates(kProgramm);
        core::CoverData cover;
        core::RunObserver observer;
        run.Outcome = core::DocumentRun(run.Installation, templates, core::Captions(), cover,
                                        "Beispielanlage.xml", pdf, observer, options);
        aenderungen = options.Aenderungen;
        return run;
    }
    testing_support::ScratchDir dir;
    std::shared_ptr<const core::Aenderungsnachweis> aenderungen;
};

// A group with a route card leads to the card's first page, a group without one (controls
// only, or no cards asked for) to its first Melderliste row, at that row.
TEST_F(ListLinks, GroupNumbersLeadToTheirRouteCardElseToTheirFirstMelderlisteRow) {
    for (const bool karten : {true, false}) {
        SCOPED_TRACE(karten ? "with route cards" : "without route cards");
        const fs::path pdf = dir.Path() / (karten ? "karten.pdf" : "liste.pdf");
        auto run = RunExport(kBeispiel, kProgramm, pdf, {},
                             {.ElementList = true, .RouteCards = karten, .Links = true});
        ASSERT_TRUE(run.Outcome.Ok) << run.Outcome.Cause;

        core::BusElementBibliothek bibliothek(kProgramm);
        const core::Melderliste liste =
            core::MelderlisteLesen(run.Installation, bibliothek, formats::ElementArten::Lesen(kProgramm));
        const std::vector<core::Meldergruppe> gruppen = core::Meldergruppen(liste);
        std::map<std::pair<int, std::string>, std::string> kartenNummer;
        if (karten)
            for (const core::Laufkarte& k : core::Laufkarten(liste, formats::Bereichsnamen::Lesen(kProgramm),
                                                             "", run.Installation.KnotenAnzahl > 1))
                kartenNummer[{k.Knoten, core::GruppenText(k.Gruppe)}] = k.Nummer();

        const std::vector<Link> links = LinksAuf(pdf, Links(pdf), "Meldergruppenübersicht");
        ASSERT_EQ(links.size(), gruppen.size());
        int zurKarte = 0, zurZeile = 0;
        for (size_t i = 0; i < links.size(); ++i) {
            const Link& l = links[i];
            const core::Meldergruppe& g = gruppen[i];
            SCOPED_TRACE("Knoten " + std::to_string(g.Knoten) + ", MG " + g.Gruppe);
            // On the number's cell alone.
            EXPECT_EQ(WoerterUnter(Woerter(pdf, l.Seite), l), g.Gruppe);
            EXPECT_LT(l.R - l.L, 50);
            const std::string ziel = PageText(pdf, l.Ziel + 1);
            const auto karte = kartenNummer.find({g.Knoten, core::GruppenText(g.Gruppe)});
            if (karte != kartenNummer.end()) {
                ++zurKarte;
                EXPECT_EQ(l.Art, "/Fit");
                EXPECT_TRUE(Enthaelt(ziel, "Laufkarten-Datenblatt")) << ziel;
                EXPECT_TRUE(Enthaelt(ziel, "Meldebereich:")) << ziel; // the card's first page
                EXPECT_TRUE(Enthaelt(ziel, "MG " + g.Gruppe + " ")) << ziel;
                EXPECT_TRUE(Enthaelt(ziel, "Laufkarte Nr.: " + karte->second)) << ziel;
                continue;
            }
            ++zurZeile;
            EXPECT_TRUE(Enthaelt(ziel, "Melderliste")) << ziel;
            ASSERT_EQ(l.Art, "/XYZ");
            // The row just below the destination's top holds an address of the group, and the
            // block it stands in is one of the group's node.
            const std::vector<Wort> woerter = Woerter(pdf, l.Ziel);
            const double oben = 609 - l.ZielOben;
            std::string adresse, knoten;
            double knotenY = -1;
            for (size_t w = 0; w < woerter.size(); ++w) {
                const Wort& wort = woerter[w];
                if (adresse.empty() && wort.Y0 > oben && wort.Y1 < oben + 20 && wort.X0 >= kAdresseLinks &&
                    wort.X1 <= kAdresseRechts)
                    adresse = wort.Text;
                if (wort.Text == "Knoten" && wort.Y1 < oben + 4 && wort.Y0 > knotenY &&
                    w + 1 < woerter.size()) {
                    knotenY = wort.Y0;
                    knoten = woerter[w + 1].Text;
                }
            }
            EXPECT_EQ(core::GruppenText(adresse.substr(0, adresse.find('/'))), core::GruppenText(g.Gruppe))
                << adresse;
            EXPECT_EQ(knoten, std::to_string(g.Knoten));
        }
        if (karten) {
            EXPECT_GT(zurKarte, 0);
        }
        EXPECT_GT(zurZeile, 0); // groups of controls get no card
        if (!karten) {
            EXPECT_EQ(zurZeile, int(gruppen.size()));
        }
    }
}

// Each finding about what the current export holds links from the cell that names it; what it
// no longer holds gets no link.
TEST_F(ListLinks, FindingsLeadToThePagesOfWhatTheCurrentExportHolds) {
    const fs::path pdf = dir.Path() / "aenderungen.pdf";
    // The vector form, whose bus pictures print their texts where pdftotext finds them.
    const RunResult run = MitVergleich(pdf, {.BusBilder = core::BusBildForm::Vektor, .Links = true});
    ASSERT_TRUE(run.Outcome.Ok) << run.Outcome.Cause;

    std::vector<core::Aenderung> verlinkt;
    std::set<core::AenderungsArt> arten;
    for (const core::Aenderung& a : aenderungen->Ergebnis.Aenderungen)
        if (!core::AenderungsZiele(a).empty()) {
            verlinkt.push_back(a);
            arten.insert(a.Art);
        }
    const std::vector<Link> links = LinksAuf(pdf, Links(pdf), "Änderungsnachweis");
    ASSERT_EQ(links.size(), verlinkt.size());
    EXPECT_GE(arten.size(), 3u); // elements added, renumbered, relabelled; a module retyped
    for (size_t i = 0; i < links.size(); ++i) {
        const Link& l = links[i];
        const core::Aenderung& a = verlinkt[i];
        const bool element = !a.Adresse.empty();
        SCOPED_TRACE(std::to_string(a.Knoten) + "/" + std::to_string(a.Steckplatz) + " " + a.Adresse);
        EXPECT_EQ(WoerterUnter(Woerter(pdf, l.Seite), l), element ? a.Adresse : std::to_string(a.Steckplatz));
        EXPECT_GT(l.Ziel, l.Seite);
        const std::string ziel = PageText(pdf, l.Ziel + 1);
        if (element) {
            EXPECT_TRUE(Enthaelt(ziel, "Buselemente, Modul: " + std::to_string(a.Steckplatz) + " ")) << ziel;
            // Zoomed to the element: the box shows its address as its picture prints it.
            ASSERT_EQ(l.Art, "/FitR");
            ASSERT_EQ(l.Zahlen.size(), 4u);
            const std::string gezeigt =
                WoerterIn(Woerter(pdf, l.Ziel), l.Zahlen[0], l.Zahlen[1], l.Zahlen[2], l.Zahlen[3]);
            EXPECT_TRUE(Enthaelt(gezeigt, "Adr. " + a.Adresse)) << gezeigt;
        } else {
            EXPECT_TRUE(Enthaelt(ziel, "Nummer: " + std::to_string(a.Steckplatz) + " ")) << ziel;
        }
    }

    // The bitmap form breaks its pages and places its elements alike: the same links.
    const fs::path bitmap = dir.Path() / "aenderungen-bitmap.pdf";
    ASSERT_TRUE(MitVergleich(bitmap, {.Links = true}).Outcome.Ok);
    const std::vector<Link> gleich = LinksAuf(bitmap, Links(bitmap), "Änderungsnachweis");
    ASSERT_EQ(gleich.size(), links.size());
    for (size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(gleich[i].Ziel, links[i].Ziel);
        EXPECT_EQ(gleich[i].Art, links[i].Art);
        EXPECT_EQ(gleich[i].Zahlen, links[i].Zahlen);
    }
}

TEST(ListLinkTargets, WhatTheCurrentExportNoLongerHoldsLeadsNowhere) {
    using A = core::AenderungsArt;
    for (const A art : {A::KnotenEntfernt, A::ModulEntfernt, A::ElementEntfernt})
        EXPECT_TRUE(core::AenderungsZiele({art, 1, 2, "10/1", "x", ""}).empty());
    EXPECT_EQ(core::AenderungsZiele({A::KnotenArtGeaendert, 3, -1, "", "", ""}).front(), core::KnotenZiel(3));
    EXPECT_EQ(core::AenderungsZiele({A::ModulHinzugefuegt, 1, 4, "", "", "x"}).front(),
              core::ModulZiel(1, 4));
    EXPECT_EQ(core::AenderungsZiele({A::TopologieGeaendert, 1, 4, "", "a", "b"}).front(),
              core::BusmodulZiel(1, 4));
    core::Aenderung umnummeriert{A::AdresseGeaendert, 1, 4, "10/2", "10/1", "10/2"};
    umnummeriert.Stelle = {1, 4, 2, 7};
    const std::vector<core::VerweisZiel> ziele = core::AenderungsZiele(umnummeriert);
    ASSERT_FALSE(ziele.empty());
    EXPECT_EQ(ziele.front(), core::ElementZiel(1, 4, 2, 7));
    // Should no picture have drawn it, its bus's pages next.
    EXPECT_EQ(ziele.back(), core::BusmodulZiel(1, 4));
}

TEST_F(ListLinks, WithoutTheOptionNoTablePageHasAnAnnotation) {
    const fs::path pdf = dir.Path() / "ohne.pdf";
    const RunResult run = MitVergleich(pdf, {.ElementList = true, .TestPlan = true, .RouteCards = true});
    ASSERT_TRUE(run.Outcome.Ok) << run.Outcome.Cause;
    EXPECT_TRUE(Links(pdf).empty());
    EXPECT_EQ(Bytes(pdf).find("/Annots"), std::string::npos);
}

} // namespace
