#include "generator/core/lists/label_store.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Texts of every length a block meets: many short ones filling several blocks, one just too
// long for the rest of a block, ones long enough for a block of their own; each stays as it was
// made while more are added, after the store is moved too.
TEST(LabelStore, EveryTextStaysAsMadeWhileMoreAreAdded) {
    std::vector<std::string> texte;
    for (int i = 0; i < 60000; ++i)
        texte.push_back("Raum " + std::to_string(i) + std::string(size_t(i % 40), 'x'));
    texte.push_back(std::string(300000, 'a'));
    texte.push_back("nach dem langen");
    texte.push_back(std::string(1 << 20, 'b'));
    texte.push_back(std::string("mit\0Null", 8));

    core::Zeichenvorrat vorrat;
    std::vector<core::Vorratstext> gemacht;
    for (const std::string& t : texte)
        gemacht.push_back(vorrat.Text(t));
    const core::Zeichenvorrat verschoben = std::move(vorrat);
    for (size_t i = 0; i < texte.size(); ++i) {
        ASSERT_EQ(gemacht[i].view(), texte[i]) << i;
        EXPECT_EQ(gemacht[i].size(), texte[i].size()) << i;
        EXPECT_FALSE(gemacht[i].empty()) << i;
    }
}

TEST(LabelStore, TheEmptyTextTakesNothing) {
    core::Zeichenvorrat vorrat;
    const core::Vorratstext leer = vorrat.Text("");
    EXPECT_TRUE(leer.empty());
    EXPECT_EQ(leer, "");
    EXPECT_EQ(leer, core::Vorratstext());
    EXPECT_EQ(leer.str(), "");
}

} // namespace
