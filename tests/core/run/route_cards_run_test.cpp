// The route cards in a whole document run, read back as a fire brigade officer's viewer shows
// them: pdftotext for each card's page, qpdf's JSON for the outline.
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/changes/change_record.h"
#include "generator/core/changes/changed_groups.h"
#include "generator/core/lists/route_cards.h"
#include "generator/core/run/route_cards_export.h"
#include "platform/cp1252.h"
#include "tests/core/lists/list_export_builder.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fs = std::filesystem;
using namespace testing_run;

namespace {

// These paths are set up during static initialisation, before any test or the Qt application
// exists.
const fs::path kProgramm = VELMORA_PROGRAM_DIR;
const fs::path kBeispiel = testing_support::ShippedExample("Beispielanlage.xml");
const fs::path kVorher = testing_support::ShippedExample("Beispielanlage-vorher.xml");

// Runs whole exports into a scratch folder of its own for each test and compares the PDF's text
// with the cards computed from the same installation.
class RouteCardsRun : public ::testing::Test {
protected:
    // Done once for the suite, since Qt allows only one application object in a process.
    static void SetUpTestSuite() { EnsureApplication(); }
    fs::path Out(const char* name) const { return dir.Path() / name; }

    // The cards the run prints, as the lists read them; their points are the fixture's list's.
    std::vector<core::Laufkarte> Karten(core::Installation& installation) {
        core::BusElementBibliothek bibliothek(kProgramm);
        // Goes into the member and not a local, which would be gone when the cards are returned. A
        // second call replaces the list, so cards from an earlier call must not be used after it.
        liste = core::MelderlisteLesen(installation, bibliothek, formats::ElementArten::Lesen(kProgramm));
        // The last argument is true only for an installation with several nodes; the printed sheet
        // number then carries "(Knoten n)".
        return core::Laufkarten(liste, formats::Bereichsnamen::Lesen(kProgramm), "",
                                installation.KnotenAnzahl > 1);
    }
    // The first page of each card: the pages whose footer names the sheet and whose head begins
    // with the group's number in large.
    static std::vector<int> KartenSeiten(const fs::path& pdf, int seiten) {
        // Page numbers count from 1 and are collected in ascending order, so front() is the first
        // card's page and back() the last one's.
        std::vector<int> erste;
        for (int n = 1; n <= seiten; ++n) {
            const std::string text = PageText(pdf, n);
            if (text.find("Laufkarten-Datenblatt") != std::string::npos &&
                text.find("Meldebereich:") != std::string::npos)
                erste.push_back(n);
        }
        return erste;
    }
    testing_support::ScratchDir dir;
    core::Melderliste liste; // the points of the cards Karten gives
};

TEST_F(RouteCardsRun, EachCardOfTheExampleShowsItsGroupAndEveryOneOfItsPoints) {
    const fs::path pdf = Out("karten.pdf");
    // No comparison is passed in the options, which is why no card below may carry "Laufkarte
    // erneuern".
    auto result = RunExport(kBeispiel, kProgramm, pdf, {}, {.RouteCards = true});
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    const auto karten = Karten(result.Installation);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_GT(karten.size(), 20u);
    const std::vector<int> seiten = KartenSeiten(pdf, result.Outcome.Pages);
    // The loop pairs seiten[i] with karten[i], so the counts must agree before it starts. Together
    // with the check of the last page this also rules out a card that runs on to a second page at
    // the end.
    ASSERT_EQ(seiten.size(), karten.size());
    // The cards are the last pages, one each.
    EXPECT_EQ(seiten.back(), result.Outcome.Pages);
    for (size_t i = 0; i < karten.size(); ++i) {
        const std::string text = PageText(pdf, seiten[i]);
        const core::Laufkarte& k = karten[i];
        // The blank after the number matters: group "1" would otherwise also be accepted on the
        // card that begins "MG 15 ".
        EXPECT_TRUE(text.starts_with("MG " + k.Gruppe + " ")) << text; // the head's first line
        EXPECT_NE(text.find("Laufkarte Nr.: " + k.Gruppe + " (Knoten " + std::to_string(k.Knoten) + ")"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Stand: 12.11.2026 09:30"), std::string::npos);
        EXPECT_NE(text.find("Grundriss / Laufweg (vom Errichter einzufügen)"), std::string::npos);
        EXPECT_EQ(text.find("Laufkarte erneuern"), std::string::npos);
        // The leading line break ties the number to the start of its line; without it, point 1
        // would be found inside the line of point 11. The labels are Windows-1252 while the
        // extracted text is UTF-8, hence the conversion.
        for (const core::LaufkartenPunkt& p : k.Punkte)
            EXPECT_NE(text.find("\n" + platform::Cp1252ToUtf8(p.Nummer() + " " + p.Elementtyp() + " " +
                                                              p.Art() + " " + std::string(p.Bezeichnung()))),
                      std::string::npos)
                << "MG " << k.Gruppe << " Nr. " << p.Nummer() << "\n"
                << text;
    }
}

TEST_F(RouteCardsRun, AfterAComparisonTheChangedGroupsCardsAreMarkedAndListedFirst) {
    const fs::path pdf = Out("erneuern.pdf");
    core::Installation jetzt = ReadExport(kBeispiel, kProgramm);
    core::DocumentOptions options{.RouteCards = true};
    // The earlier export is compared with the current one here, and the result travels to the run
    // inside the options.
    options.Aenderungen = std::make_shared<core::Aenderungsnachweis>(
        core::NachweisErstellen(core::FruehererExportLesen(kVorher), jetzt, kBeispiel));
    auto result = RunExport(kBeispiel, kProgramm, pdf, {}, options);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    const std::vector<int> seiten = KartenSeiten(pdf, result.Outcome.Pages);
    ASSERT_FALSE(seiten.empty());
    // The list of cards to renew must be the page right before the first card. KartenSeiten must
    // not take it for a card, or front() would point at the list itself.
    const std::string liste = PageText(pdf, seiten.front() - 1);
    EXPECT_NE(liste.find("Zu erneuernde Laufkarten"), std::string::npos) << liste;
    // Matched as a whole line: node 1, group 15, then the label and the reason. The line breaks at
    // both ends keep a longer line from passing.
    EXPECT_NE(liste.find("\n1 15 Zuluft RLT 1 Element hinzugefügt\n"), std::string::npos) << liste;
    EXPECT_NE(liste.find("\n1 30 OG Flur West Adresse geändert\n"), std::string::npos) << liste;
    EXPECT_NE(liste.find("\n2 59 Lager Hochregal 1 Element hinzugefügt\n"), std::string::npos) << liste;
    EXPECT_NE(liste.find("\n2 61 Trennung Büro Bezeichnung geändert\n"), std::string::npos) << liste;
    std::vector<std::string> markiert;
    for (int n : seiten) {
        const std::string text = PageText(pdf, n);
        if (text.find("Laufkarte erneuern") == std::string::npos) continue;
        const size_t nr = text.find("Laufkarte Nr.: ");
        // 15 is the length of "Laufkarte Nr.: ". From "Laufkarte Nr.: 59 (Knoten 2)" the rest up
        // to the line break is kept, "59 (Knoten 2)".
        markiert.push_back(text.substr(nr + 15, text.find('\n', nr) - nr - 15));
    }
    // Compared as a whole and in page order, so a fifth marked card fails as surely as an unmarked
    // one of these four.
    EXPECT_EQ(markiert,
              (std::vector<std::string>{"15 (Knoten 1)", "30 (Knoten 1)", "59 (Knoten 2)", "61 (Knoten 2)"}));
}

TEST_F(RouteCardsRun, AGroupTooLongForOnePageGoesOnOnTheNextAndTheOutlineNamesEachCard) {
    using namespace testing_lists;
    std::vector<Element> melder;
    // Forty points are more than one page holds. Their labels differ only in the number at the
    // end, and the card's head shows the common part "Lager Regal".
    for (int i = 1; i <= 40; ++i)
        melder.push_back({"OPTICAL_DETECTOR", "7", std::to_string(i), "Lager Regal " + std::to_string(i)});
    melder.push_back({"MANUAL_CALL_POINT", "8", "1", "Ausgang"});
    const testing_support::ScratchDir exportDir;
    const fs::path xml = exportDir.Path() / "lang.xml";
    platform::LineList(Export({{{2, melder}}})).Save(xml);
    const fs::path pdf = Out("lang.pdf");
    core::CoverData cover;
    cover.Datum = "01.02.2027";
    core::DocumentOptions options;
    options.Bookmarks = true;
    options.RouteCards = true;
    auto result = RunExport(xml, kProgramm, pdf, cover, options);
    ASSERT_TRUE(result.Outcome.Ok) << result.Outcome.Cause;
    // The card pages are counted back from the end, so the checks do not depend on how many pages
    // the bus pictures take.
    const int n = result.Outcome.Pages;
    // Cover, node page, a central-module page each for the panel and the module, the bus
    // pages, then MG 7 on two pages and MG 8.
    const std::string erste = PageText(pdf, n - 2), zweite = PageText(pdf, n - 1), mg8 = PageText(pdf, n);
    EXPECT_TRUE(erste.starts_with("MG 7 ")) << erste;
    EXPECT_NE(erste.find("Stand: 01.02.2027"), std::string::npos); // no date in the export: the cover's
    // The first page gives the count for the whole group, including the points that are printed on
    // the next page.
    EXPECT_NE(erste.find("40 × Rauchmelder (A)"), std::string::npos);
    EXPECT_NE(zweite.find("MG 7 Lager Regal (Fortsetzung)"), std::string::npos) << zweite;
    EXPECT_NE(zweite.find("\n40 Rauchmelder A Lager Regal 40\n"), std::string::npos) << zweite;
    for (int i = 1; i <= 40; ++i) {
        const std::string zeile =
            "\n" + std::to_string(i) + " Rauchmelder A Lager Regal " + std::to_string(i) + "\n";
        // Adds two truth values: 0 means the point was lost at the page break, 2 that it was
        // printed twice. The line breaks in the searched text keep point 4 from matching point 40.
        EXPECT_EQ((erste.find(zeile) != std::string::npos) + (zweite.find(zeile) != std::string::npos), 1)
            << i;
    }
    EXPECT_TRUE(mg8.starts_with("MG 8 ")) << mg8;
    EXPECT_NE(mg8.find("Laufkarte Nr.: 8\n"), std::string::npos); // one node: the group alone

    int exitCode = -1;
    const std::string json =
        Tool("qpdf", {"--json", "--json-key=outlines", QString::fromStdString(pdf.string())}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    const QJsonArray oben = QJsonDocument::fromJson(QByteArray::fromStdString(json))["outlines"].toArray();
    ASSERT_FALSE(oben.isEmpty());
    const QJsonObject laufkarten = oben.last().toObject();
    EXPECT_EQ(laufkarten["title"].toString(), "Laufkarten");
    const QJsonArray kids = laufkarten["kids"].toArray();
    // Two entries for three pages: the continuation page of MG 7 gets none of its own.
    ASSERT_EQ(kids.size(), 2);
    EXPECT_EQ(kids[0].toObject()["title"].toString(), "MG 7 \u2013 Lager Regal");
    // qpdf counts this page number from 1, as Outcome.Pages does, so the two compare directly.
    EXPECT_EQ(kids[0].toObject()["destpageposfrom1"].toInt(), n - 2);
    EXPECT_EQ(kids[1].toObject()["title"].toString(), "MG 8 \u2013 Ausgang");
    EXPECT_EQ(kids[1].toObject()["destpageposfrom1"].toInt(), n);
}

// The CSV read back by Python's csv module: a row per card, quotes and separators in labels
// kept, the date the cards print, and "erneuern" only after a comparison.
TEST_F(RouteCardsRun, TheCsvHasARowPerCardAsASpreadsheetReadsIt) {
    using namespace testing_lists;
    const testing_support::ScratchDir exportDir;
    const fs::path xml = exportDir.Path() / "klein.xml";
    // The first label holds both the separator and quotation marks, the characters a CSV field
    // must be quoted for. The other elements show what is counted: the remote indicator belongs to
    // group 3, and the sounder is alone in group 4.
    platform::LineList(Export({{{2,
                                 {{"OPTICAL_DETECTOR", "3", "1", "EG Lager; Regal \"Süd\""},
                                  {"OPTICAL_DETECTOR", "3", "2", "ZD Lager"},
                                  {"REMOTE_INDICATOR", "3", "3", "Tür Lager"},
                                  {"ALARM_SOUNDER", "4", "1", "Hupe"},
                                  {"MANUAL_CALL_POINT", "5", "1", "1.OG Treppe"}}}}}))
        .Save(xml);
    core::Installation installation = ReadExport(xml, kProgramm);
    const fs::path csv = Out("karten.csv");
    // The export names no date, so the one passed here is used. Without a comparison the last
    // column stays empty.
    core::LaufkartenExportieren(installation, csv, core::LaufkartenStand(installation, "01.02.2027"),
                                nullptr);
    // "utf-8-sig" drops the byte order mark, which would otherwise stick to the first column name.
    // Joining with "|" makes the field borders visible while a ";" inside a label stays
    // recognisable.
    const char* script = "import csv, sys\n"
                         "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
                         "    for row in csv.reader(f, delimiter=';'):\n"
                         "        print('|'.join(row))\n";
    int exitCode = -1;
    const std::string rows = Tool("python3", {"-c", script, QString::fromStdString(csv.string())}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    // Group 3 counts two detectors but runs from 1 to 3, because the remote indicator takes part
    // in the number range and not in the count. Group 4 with only a sounder gets no row. The floor
    // is taken from the label, so "1.OG Treppe" gives "1. OG". The bar at the end of each row is
    // the empty "erneuern" field.
    EXPECT_EQ(
        rows,
        "MG|Meldebereich|Melderart|Anzahl|Nr_von|Nr_bis|Knoten|Modul|Anschluss|Geschoss|Stand|erneuern\n"
        "3|EG Lager; Regal \"Süd\"|2 × Rauchmelder (A)|2|1|3|1|2: LSN 0300 A|1|EG|01.02.2027|\n"
        "5|1.OG Treppe|1 × Handmelder (M)|1|1|1|1|2: LSN 0300 A|1|1. OG|01.02.2027|\n");
}

} // namespace
