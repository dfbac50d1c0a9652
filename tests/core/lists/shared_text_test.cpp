/*
 * Checks that a shared text behaves like a string of its own: copies outlive the original,
 * assigning one leaves the others alone, and copying on several threads keeps the text whole.
 */
#include "generator/core/lists/shared_text.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(SharedText, ACopyOutlivesItsOriginalAndAssigningOneCopyLeavesTheOthers) {
    std::vector<core::GeteilterText> kopien;
    {
        // The inner block ends the original's life before the copies are read.
        const core::GeteilterText text(std::string("Rauchmelder"));
        kopien.assign(3, text);
    }
    kopien[1] = "Handmelder";
    kopien[2] = std::string();
    EXPECT_EQ(kopien[0], "Rauchmelder");
    EXPECT_EQ(kopien[1], "Handmelder");
    EXPECT_TRUE(kopien[2].empty());
    EXPECT_EQ(kopien[2], "");
    kopien[0] = kopien[1];
    EXPECT_EQ(kopien[0], kopien[1]);
}

TEST(SharedText, ComparesAndJoinsAsItsString) {
    const core::GeteilterText gruppe("24"), nummer("3"), leer;
    EXPECT_EQ(gruppe + "/" + nummer, "24/3");
    EXPECT_EQ("MG " + gruppe, "MG 24");
    EXPECT_TRUE(std::string("24") == gruppe);
    EXPECT_FALSE(gruppe == nummer);
    EXPECT_EQ(leer.size(), 0u);
    // Binds only because the type converts to a string by itself.
    const std::string& s = gruppe;
    EXPECT_EQ(s, "24");
}

// The points of one list may be copied and let go on several threads at once.
TEST(SharedText, CopiesOnSeveralThreadsFreeTheirTextOnce) {
    const core::GeteilterText text(std::string(100, 'x'));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&text] {
            // Each pass copies, moves and lets go, 40000 times over the four threads.
            for (int i = 0; i < 10000; ++i) {
                core::GeteilterText kopie = text;
                core::GeteilterText weiter = std::move(kopie);
                EXPECT_EQ(weiter.size(), 100u);
            }
        });
    // The threads hold text by reference, so they must end before it does.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(text.size(), 100u);
}

} // namespace
