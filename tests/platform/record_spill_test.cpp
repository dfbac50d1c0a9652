/*
 * Fills a store of fixed-size records, reads it back through its ForEach and compares order, count
 * and content. One run keeps the records in a scratch file, the other in memory, and both must
 * behave alike. Gelesen does the reading for each test and checks every record on the way.
 */
#include "platform/record_spill.h"

#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

struct Satz {
    int Nummer;
    double Wert;
};

std::vector<int> Gelesen(const RecordSpill<Satz>& saetze) {
    std::vector<int> nummern;
    saetze.ForEach([&](const Satz& s) {
        // Halves of small integers are exact in a double, so plain equality holds; every record
        // added must keep Wert at half of Nummer.
        EXPECT_EQ(s.Wert, s.Nummer * 0.5);
        nummern.push_back(s.Nummer);
    });
    return nummern;
}

TEST(RecordSpill, GivesBackEveryRecordInTheOrderAddedWhereverItWasKept) {
    const testing_support::ScratchDir scratch;
    // None, part of one piece, exactly one, and several pieces and a part; in a scratch file and,
    // without a folder for one, in memory.
    for (const bool datei : {true, false})
        for (const int anzahl : {0, 1, 4095, 4096, 4097, 3 * 4096 + 17}) {
            RecordSpill<Satz> saetze(datei ? scratch.Path() : std::filesystem::path(),
                                     scratch.Path() / "ziel.pdf");
            for (int i = 0; i < anzahl; ++i)
                saetze.Add({i, i * 0.5});
            EXPECT_EQ(saetze.Size(), size_t(anzahl));
            const std::vector<int> nummern = Gelesen(saetze);
            ASSERT_EQ(nummern.size(), size_t(anzahl));
            for (int i = 0; i < anzahl; ++i)
                ASSERT_EQ(nummern[size_t(i)], i) << anzahl;
            // Reading must not use the records up: a second pass starts again at the first one.
            EXPECT_EQ(Gelesen(saetze), nummern) << "read twice";
        }
}

TEST(RecordSpill, ForgetsEverythingWhenCleared) {
    const testing_support::ScratchDir scratch;
    RecordSpill<Satz> saetze(scratch.Path(), {});
    // 5000 records are one full piece of 4096 and 904 more, so Clear has to drop both.
    for (int i = 0; i < 5000; ++i)
        saetze.Add({i, i * 0.5});
    saetze.Clear();
    EXPECT_EQ(saetze.Size(), 0u);
    EXPECT_TRUE(Gelesen(saetze).empty());
    saetze.Add({7, 3.5});
    EXPECT_EQ(Gelesen(saetze), std::vector<int>{7});
}

} // namespace
} // namespace platform
