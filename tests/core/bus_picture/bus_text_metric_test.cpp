// The bus picture's width table against Qt's own layout: every shortening decision and every
// coordinate depends on the two giving the same whole pixels.
#include "generator/core/bus_picture/bus_text_metric.h"
#include "platform/cp1252.h"
#include "tests/support/program_folder.h"

#include "tests/core/bus_picture/bus_test_support.h"

#include <QFontMetrics>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;

constexpr core::BusSchrift kSchriften[] = {core::BusSchrift::Fett12, core::BusSchrift::Normal12,
                                           core::BusSchrift::Fett14};

// Every tag value of the shipped exports, as the reader hands labels on: Windows-1252.
std::set<std::string> ShippedTexts() {
    std::set<std::string> texte;
    for (const auto& eintrag : fs::directory_iterator(testing_support::kShippedData / "examples")) {
        if (eintrag.path().extension() != ".xml") continue;
        std::ifstream in(eintrag.path(), std::ios::binary);
        for (std::string zeile; std::getline(in, zeile);) {
            const size_t auf = zeile.find('>');
            const size_t zu = auf == std::string::npos ? auf : zeile.find('<', auf);
            if (zu != std::string::npos && zu > auf + 1)
                texte.insert(platform::Utf8ToCp1252(std::string_view(zeile).substr(auf + 1, zu - auf - 1)));
        }
    }
    return texte;
}

// Windows-1252 texts of every character, control characters and the soft hyphen too, with the pairs a label
// has most often (letters beside letters, digits, spaces and punctuation) as likely as the rare ones.
std::vector<std::string> RandomTexts(size_t anzahl) {
    std::mt19937 zufall(1252);
    std::uniform_int_distribution<int> laenge(1, 40), zeichen(0x01, 0xFF), art(0, 3);
    const std::string haeufig = "aeinrstlouAETVWYLP .,-/()0123456789fi";
    std::vector<std::string> texte;
    for (size_t i = 0; i < anzahl; ++i) {
        std::string text;
        for (int n = laenge(zufall); n > 0; --n) {
            const int c = art(zufall) == 0 ? zeichen(zufall) : haeufig[zeichen(zufall) % haeufig.size()];
            text += static_cast<char>(c);
        }
        texte.push_back(text);
    }
    return texte;
}

void ExpectSameAsQt(const std::vector<std::string>& texte, core::BusBreitenTabelle* tabelle = nullptr) {
    bustest::App();
    const core::BusTextMetrik metrik(tabelle);
    for (const core::BusSchrift schrift : kSchriften) {
        const QFontMetrics qt(core::BusFont(schrift));
        EXPECT_EQ(metrik.Oberlaenge(schrift), qt.ascent());
        for (const std::string& text : texte)
            ASSERT_EQ(metrik.Breite(schrift, text), qt.horizontalAdvance(platform::FromCp1252(text)))
                << "font " << static_cast<int>(schrift) << ", text \"" << platform::Cp1252ToUtf8(text) << '"';
    }
}

TEST(BusTextMetrik, MeasuresEveryShippedLabelAsQtDoes) {
    const std::set<std::string> texte = ShippedTexts();
    ASSERT_GT(texte.size(), 100u);
    ExpectSameAsQt({texte.begin(), texte.end()});
}

TEST(BusTextMetrik, MeasuresRandomWindows1252TextsAsQtDoes) {
    ExpectSameAsQt(RandomTexts(4000));
}

TEST(BusTextMetrik, MeasuresEmptyAndSingleCharactersAsQtDoes) {
    std::vector<std::string> texte = {""};
    for (int c = 0x01; c < 0x100; ++c)
        texte.emplace_back(1, static_cast<char>(c));
    ExpectSameAsQt(texte);
}

// The run's canvases share one table, the drawing threads' too: what one thread measured first
// is what every other one reads.
TEST(BusTextMetrik, SharedTableMeasuresAsQtDoesOnSeveralThreads) {
    bustest::App();
    core::BusBreitenTabelle tabelle;
    const std::vector<std::string> texte = RandomTexts(1500);
    std::vector<std::vector<int>> breiten(3);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < breiten.size(); ++t)
        threads.emplace_back([&, t] {
            const core::BusTextMetrik metrik(&tabelle);
            for (const std::string& text : texte)
                breiten[t].push_back(metrik.Breite(core::BusSchrift::Normal12, text));
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const auto& gemessen : breiten)
        EXPECT_EQ(gemessen, breiten[0]);
    ExpectSameAsQt(texte, &tabelle);
}

} // namespace
