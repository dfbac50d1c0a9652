// The links of a run with --links as readers see them: qpdf's JSON gives each page's link
// annotations with their rectangles and destination pages, pdftotext the words they lie on.
#include "generator/core/run/document_run.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <map>

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

struct Link {
    int Seite = -1, Ziel = -1;         // 0-based page indexes
    double L = 0, B = 0, R = 0, T = 0; // PDF user space
};

QJsonObject Wert(const QJsonObject& objects, const QJsonValue& ref) {
    return objects["obj:" + ref.toString()].toObject()["value"].toObject();
}

std::vector<Link> Links(const fs::path& pdf) {
    const QString file = QString::fromStdString(pdf.string());
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(Tool("qpdf", {"--json", file}))).object();
    const QJsonArray pages = root["pages"].toArray();
    std::map<QString, int> index;
    for (int i = 0; i < pages.size(); ++i)
        index[pages[i].toObject()["object"].toString()] = i;
    const QJsonObject objects = root["qpdf"].toArray()[1].toObject();
    std::vector<Link> links;
    for (int i = 0; i < pages.size(); ++i)
        for (const QJsonValue a : Wert(objects, pages[i].toObject()["object"])["/Annots"].toArray()) {
            const QJsonObject value = Wert(objects, a);
            EXPECT_EQ(value["/Subtype"].toString(), "/Link");
            const QJsonArray rect = value["/Rect"].toArray();
            Link link;
            link.Seite = i;
            const QString ziel = value["/Dest"].toArray()[0].toString();
            link.Ziel = index.count(ziel) ? index[ziel] : -1;
            link.L = rect[0].toDouble();
            link.B = rect[1].toDouble();
            link.R = rect[2].toDouble();
            link.T = rect[3].toDouble();
            links.push_back(link);
        }
    return links;
}

struct Wort {
    double X0, Y0, X1, Y1; // from the page's top left, as pdftotext gives them
    std::string Text;
};

std::vector<Wort> Woerter(const fs::path& pdf, int seite) {
    const QString n = QString::number(seite + 1);
    const QString html = QString::fromStdString(
        Tool("pdftotext", {"-bbox", "-f", n, "-l", n, QString::fromStdString(pdf.string()), "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Wort> woerter;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        woerter.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5).toStdString()});
    }
    return woerter;
}

// The words whose middle lies in the link's rectangle, on a page 609 points high.
std::string WoerterUnter(const std::vector<Wort>& woerter, const Link& link) {
    std::string text;
    for (const Wort& w : woerter) {
        const double x = (w.X0 + w.X1) / 2, y = 609 - (w.Y0 + w.Y1) / 2;
        if (x > link.L && x < link.R && y > link.B && y < link.T) text += (text.empty() ? "" : " ") + w.Text;
    }
    return text;
}

class DocumentLinks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    fs::path Run(bool links, bool vector = false) {
        core::DocumentOptions options;
        options.Links = links;
        options.VectorBusPictures = vector;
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
