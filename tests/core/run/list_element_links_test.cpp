// The links of the lists' address cells as readers see them: each lies on its row's address cell
// and leads to the bus element page that draws that element, zoomed to a box that holds the
// element's words (qpdf's JSON, pdftotext's word boxes); a T-tap element to its bus module page.
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/lists/element_list.h"
#include "generator/core/lists/element_list_pages.h"
#include "generator/core/lists/route_card_pages.h"
#include "generator/core/lists/test_plan_pages.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/lsn_module_kind.h"
#include "generator/core/model/lsn_modules.h"
#include "platform/cp1252.h"
#include "tests/support/pdf_links.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <tuple>

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

constexpr double kSeitenHoehe = 609;

// What a page is, by the first word of its footer ("Melderliste", "Prüfplan", "Buselemente,").
std::string Fusstitel(const std::vector<Wort>& woerter) {
    for (const Wort& w : woerter)
        if (w.Y0 > 565 && w.X0 < 40) return w.Text;
    return {};
}

// The footer's module number of a bus element page ("Buselemente, Modul: 2"); empty on others.
std::string FussModul(const std::vector<Wort>& woerter) {
    if (Fusstitel(woerter) != "Buselemente,") return {};
    for (const Wort& w : woerter)
        if (w.Y0 > 565 && w.X0 > 155 && w.X1 < 400) return w.Text;
    return {};
}

// The slot of a bus module page ("Busmodul", "Nummer: 2 Typ: ..." as PageText gives it); empty on
// others.
std::string BusmodulNummer(const std::string& text) {
    const size_t n = text.find("Nummer: ");
    if (text.find("Busmodul") == std::string::npos || n == std::string::npos) return {};
    return text.substr(n + 8, text.find(' ', n + 8) - n - 8);
}

// The words of every page, from one pdftotext call.
std::vector<std::vector<Wort>> AlleWoerter(const fs::path& pdf) {
    const QString html =
        QString::fromStdString(Tool("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"}));
    static const QRegularExpression word(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<std::vector<Wort>> seiten;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<page ") {
            seiten.emplace_back();
        } else if (!seiten.empty()) {
            seiten.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                     m.captured(3).toDouble(), m.captured(4).toDouble(),
                                     m.captured(5).toStdString()});
        }
    }
    return seiten;
}

bool Umschliesst(const Link& l, const Wort& w) {
    const double links = l.Zahlen[0], unten = l.Zahlen[1], rechts = l.Zahlen[2], oben = l.Zahlen[3];
    return w.X0 >= links && w.X1 <= rechts && kSeitenHoehe - w.Y1 >= unten && kSeitenHoehe - w.Y0 <= oben;
}

// The left and right edge of a table's column.
std::pair<double, double> Spalte(const std::vector<core::ListenSpalte>& spalten, const char* kopf) {
    double x = 24;
    for (const core::ListenSpalte& s : spalten) {
        if (std::strcmp(s.Kopf, kopf) == 0) return {x, x + s.Breite};
        x += s.Breite;
    }
    ADD_FAILURE() << kopf;
    return {0, 0};
}

struct Liste {
    const char* Titel; // the footer's first word
    std::pair<double, double> Adressspalte;
};

class ListElementLinks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }

    struct Lauf {
        fs::path Pdf;
        std::vector<Link> Links;
        std::vector<std::vector<Wort>> Woerter; // page by page
        core::Installation Installation;
    };

    Lauf Run(bool links, bool vector) {
        core::DocumentOptions options;
        options.Links = links;
        options.BusBilder = vector ? core::BusBildForm::Vektor : core::BusBildForm::Bitmap;
        options.ElementList = options.TestPlan = options.RouteCards = true;
        Lauf lauf;
        lauf.Pdf = dir.Path() / (std::string(links ? "mit" : "ohne") + (vector ? "-vektor" : "") + ".pdf");
        auto run = RunExport(testing_support::ShippedExample("Beispielanlage.xml"), VELMORA_PROGRAM_DIR,
                             lauf.Pdf, {}, options);
        EXPECT_TRUE(run.Outcome.Ok) << run.Outcome.Cause;
        lauf.Installation = std::move(run.Installation);
        lauf.Links = Links(lauf.Pdf);
        lauf.Woerter = AlleWoerter(lauf.Pdf);
        EXPECT_EQ(int(lauf.Woerter.size()), PageCount(lauf.Pdf));
        return lauf;
    }

    // The links that lie on pages of the list with that footer title.
    static std::vector<Link> LinksAuf(const Lauf& lauf, const std::string& titel) {
        std::vector<Link> result;
        for (const Link& l : lauf.Links)
            if (Fusstitel(lauf.Woerter[size_t(l.Seite)]) == titel) result.push_back(l);
        return result;
    }

    // Where a link from the address `adresse` of an element of slot `slot` leads: a bus element
    // page of that module, zoomed to a box that holds the element's "Adr." and the address, and
    // no other element's "Adr."; for a T-tap bus the module's bus module page. The words are those
    // of the vector form's pages (`text`): the bitmap form's bus pictures hold none, and its pages
    // are the same.
    static void FuehrtZumElement(const Lauf& text, const Link& l, const std::string& adresse, int slot,
                                 bool ttap) {
        SCOPED_TRACE("link on page " + std::to_string(l.Seite + 1) + " from " + adresse);
        ASSERT_GE(l.Ziel, 0);
        const std::vector<Wort>& ziel = text.Woerter[size_t(l.Ziel)];
        if (ttap) {
            EXPECT_EQ(l.Art, "/Fit");
            EXPECT_EQ(BusmodulNummer(PageText(text.Pdf, l.Ziel + 1)), std::to_string(slot));
            return;
        }
        ASSERT_EQ(l.Art, "/FitR");
        ASSERT_EQ(l.Zahlen.size(), 4u);
        EXPECT_EQ(FussModul(ziel), std::to_string(slot));
        int adr = 0;
        bool adresseDa = false;
        for (const Wort& w : ziel) {
            if (!Umschliesst(l, w)) continue;
            if (w.Text == "Adr.") ++adr;
            if (w.Text == adresse) adresseDa = true;
        }
        EXPECT_EQ(adr, 1);
        EXPECT_TRUE(adresseDa);
    }

    testing_support::ScratchDir dir;
};

// Every addressed point of the Melderliste, in the order of its rows, and whether its bus is a
// T-tap bus.
struct Punkt {
    core::Meldepunkt P;
    bool TTap;
};

std::vector<Punkt> Melderpunkte(const core::Installation& installation) {
    core::BusElementBibliothek bibliothek(installation.ProgrammPfad);
    const auto arten = formats::ElementArten::Lesen(installation.ProgrammPfad);
    std::set<std::pair<int, int>> ttap;
    for (int knoten = 0; knoten <= core::kMaxKnoten; ++knoten)
        for (const core::LsnSteckplatz& platz : core::LsnModule(installation, knoten)) {
            const auto bus =
                core::BusLesen(installation, platz.Modul->Start, platz.Modul->HeaderEnde, platz.Modul->Ende);
            if (!core::BusBildGezeichnet(bus.Modul)) ttap.insert({knoten, platz.Slot});
        }
    std::vector<Punkt> punkte;
    for (const core::MelderlisteModul& modul : core::MelderlisteLesen(installation, bibliothek, arten))
        for (const core::Meldepunkt& p : modul.Punkte)
            punkte.push_back({p, ttap.count({p.Knoten, p.Steckplatz}) > 0});
    return punkte;
}

// Row by row, the Melderliste's address cell leads to the element the row lists, in both forms.
TEST_F(ListElementLinks, EveryMelderlisteRowLeadsFromItsAddressCellToItsElement) {
    const Lauf bitmap = Run(true, false), vektor = Run(true, true);
    for (const Lauf* form : {&bitmap, &vektor}) {
        SCOPED_TRACE(form == &vektor ? "vector" : "bitmap");
        const Lauf& lauf = *form;
        const std::vector<Punkt> punkte = Melderpunkte(lauf.Installation);
        const std::vector<Link> links = LinksAuf(lauf, "Melderliste");
        ASSERT_EQ(links.size(), punkte.size());
        const auto [links0, rechts0] = Spalte(core::MelderlisteSpalten(), "Adresse");
        int ttap = 0, ports = 0, zonen = 0;
        for (size_t i = 0; i < links.size(); ++i) {
            const Link& l = links[i];
            const core::Meldepunkt& p = punkte[i].P;
            EXPECT_EQ(l.L, links0);
            EXPECT_EQ(l.R, rechts0);
            EXPECT_EQ(WoerterUnter(lauf.Woerter[size_t(l.Seite)], l), p.Adresse());
            FuehrtZumElement(vektor, l, p.Adresse(), p.Steckplatz, punkte[i].TTap);
            ttap += punkte[i].TTap;
            ports += p.IstPort;
            zonen += p.AufZone;
        }
        // The example has what the links must tell apart.
        EXPECT_GT(ttap, 0);
        EXPECT_GT(ports, 0);
        EXPECT_GT(zonen, 0);
    }
}

// The Prüfplan's and the route cards' rows show an address (the route card only the number within
// its group): each leads from that cell to the element with that address.
TEST_F(ListElementLinks, PruefplanAndRouteCardRowsLeadFromTheirAddressCellToTheirElement) {
    const Liste listen[] = {{"Prüfplan", Spalte(core::PruefplanSpalten(), "MG/Nr.")},
                            {"Laufkarten-Datenblatt", Spalte(core::LaufkartenSpalten(), "Nr.")}};
    const Lauf bitmap = Run(true, false), vektor = Run(true, true);
    for (const Lauf* form : {&bitmap, &vektor}) {
        SCOPED_TRACE(form == &vektor ? "vector" : "bitmap");
        const Lauf& lauf = *form;
        // Where each address of a slot is drawn, by node and slot: enough to tell T-tap buses.
        std::map<std::pair<int, std::string>, bool> ttap; // (slot, address)
        for (const Punkt& p : Melderpunkte(lauf.Installation))
            ttap[{p.P.Steckplatz, p.P.Adresse()}] = p.TTap;
        for (const Liste& liste : listen) {
            SCOPED_TRACE(liste.Titel);
            const std::vector<Link> links = LinksAuf(lauf, liste.Titel);
            ASSERT_FALSE(links.empty());
            for (const Link& l : links) {
                const std::vector<Wort>& woerter = lauf.Woerter[size_t(l.Seite)];
                EXPECT_EQ(l.L, liste.Adressspalte.first);
                EXPECT_EQ(l.R, liste.Adressspalte.second);
                std::string adresse = WoerterUnter(woerter, l);
                ASSERT_FALSE(adresse.empty());
                ASSERT_EQ(adresse.find(' '), std::string::npos) << adresse;
                if (std::string(liste.Titel) == "Laufkarten-Datenblatt") {
                    // "MG 24" heads the card; "–" stands for an address without a number.
                    std::string gruppe;
                    for (size_t i = 0; i + 1 < woerter.size() && gruppe.empty(); ++i)
                        if (woerter[i].Text == "MG") gruppe = woerter[i + 1].Text;
                    ASSERT_FALSE(gruppe.empty());
                    adresse = adresse == "–" ? gruppe : gruppe + "/" + adresse;
                }
                // The slot from the bus element page it leads to, or from the bus module page.
                std::string slot = FussModul(vektor.Woerter[size_t(l.Ziel)]);
                const bool tt = slot.empty();
                if (tt) slot = BusmodulNummer(PageText(vektor.Pdf, l.Ziel + 1));
                ASSERT_FALSE(slot.empty());
                const auto gezeichnet = ttap.find({std::stoi(slot), adresse});
                ASSERT_NE(gezeichnet, ttap.end()) << "slot " << slot << ", " << adresse;
                EXPECT_EQ(gezeichnet->second, tt);
                FuehrtZumElement(vektor, l, adresse, std::stoi(slot), tt);
            }
        }
    }
}

// The layout decides where an element is drawn, whichever form draws it: every link of the two
// forms is the same, the zoomed boxes too.
TEST_F(ListElementLinks, BothBusPageFormsLeadToTheSameBoxes) {
    const std::vector<Link> bitmap = Run(true, false).Links, vektor = Run(true, true).Links;
    ASSERT_EQ(bitmap.size(), vektor.size());
    int gezoomt = 0;
    for (size_t i = 0; i < bitmap.size(); ++i) {
        EXPECT_EQ(bitmap[i].Seite, vektor[i].Seite) << i;
        EXPECT_EQ(bitmap[i].Ziel, vektor[i].Ziel) << i;
        EXPECT_EQ(bitmap[i].Art, vektor[i].Art) << i;
        EXPECT_EQ(bitmap[i].Zahlen, vektor[i].Zahlen) << i;
        EXPECT_EQ(std::vector<double>({bitmap[i].L, bitmap[i].B, bitmap[i].R, bitmap[i].T}),
                  std::vector<double>({vektor[i].L, vektor[i].B, vektor[i].R, vektor[i].T}))
            << i;
        gezoomt += bitmap[i].Art == "/FitR";
    }
    EXPECT_GT(gezoomt, 0);
}

// Noting where each element is drawn changes no page: with the links the pages show what they
// show without, and without them the lists carry no annotation at all.
TEST_F(ListElementLinks, WithoutTheOptionNoAnnotationAndWithItThePagesAsBefore) {
    for (const bool vector : {false, true}) {
        SCOPED_TRACE(vector ? "vector" : "bitmap");
        const Lauf ohne = Run(false, vector), mit = Run(true, vector);
        EXPECT_TRUE(ohne.Links.empty());
        EXPECT_EQ(Bytes(ohne.Pdf).find("/Annots"), std::string::npos);
        ASSERT_EQ(ohne.Woerter.size(), mit.Woerter.size());
        for (size_t i = 0; i < ohne.Woerter.size(); ++i) {
            ASSERT_EQ(ohne.Woerter[i].size(), mit.Woerter[i].size()) << "page " << i + 1;
            for (size_t w = 0; w < ohne.Woerter[i].size(); ++w) {
                const Wort &a = ohne.Woerter[i][w], &b = mit.Woerter[i][w];
                EXPECT_EQ(std::tie(a.Text, a.X0, a.Y0, a.X1, a.Y1), std::tie(b.Text, b.X0, b.Y0, b.X1, b.Y1))
                    << "page " << i + 1;
            }
        }
    }
}

} // namespace
