#include "platform/text_spill.h"

#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

// Texts of every length up to a few pieces' worth, some empty, some with line ends and zero
// bytes: nothing in a text may be taken for where it ends.
std::vector<std::string> Texte(int anzahl) {
    std::vector<std::string> texte;
    for (int i = 0; i < anzahl; ++i) {
        std::string t = "Knoten " + std::to_string(i % 33) + ", MG " + std::to_string(i) + ": ";
        t.append(size_t(i % 7 == 0 ? 0 : (i * 37) % 300), char('a' + i % 26));
        if (i % 11 == 0) t += std::string("\r\n\0\xE4", 4);
        if (i % 13 == 0) t.clear();
        texte.push_back(t);
    }
    texte.push_back(std::string(200 * 1024, 'x')); // more than a piece alone
    return texte;
}

TEST(TextSpill, GivesBackEveryTextInTheOrderAddedWhereverItWasKept) {
    const testing_support::ScratchDir scratch;
    for (const bool datei : {true, false})
        for (const int anzahl : {0, 1, 500, 5000}) {
            TextSpill texte = datei ? TextSpill(scratch.Path(), scratch.Path() / "ziel.pdf") : TextSpill();
            const std::vector<std::string> erwartet = Texte(anzahl);
            for (const std::string& t : erwartet)
                texte.push_back(t);
            EXPECT_EQ(texte.size(), erwartet.size());
            EXPECT_FALSE(texte.empty());
            const std::vector<std::string> gelesen = texte.All();
            ASSERT_EQ(gelesen.size(), erwartet.size()) << anzahl;
            for (size_t i = 0; i < erwartet.size(); ++i)
                ASSERT_EQ(gelesen[i], erwartet[i]) << anzahl << " text " << i;
            EXPECT_EQ(texte.All(), gelesen) << "read twice";
        }
}

TEST(TextSpill, AnEmptyOneGivesNothing) {
    const testing_support::ScratchDir scratch;
    const TextSpill texte(scratch.Path(), {});
    EXPECT_TRUE(texte.empty());
    EXPECT_TRUE(texte.All().empty());
}

} // namespace
} // namespace platform
