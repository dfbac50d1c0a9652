/*
 * Checks the content that BusmodulSeite assembles for the page of an LSN bus module, without
 * printing anything. Mode and topology arrive as plain strings, and parameters, picture and note
 * each test them in their own way, so the table also holds odd spellings for which these results
 * disagree. A second test covers the type texts and the test for LSN modules.
 */
#include "generator/core/pages/bus_module_page.h"

#include <gtest/gtest.h>

namespace {

TEST(BusModulePage, ModeAndTopologyChooseParametersPictureAndNote) {
    struct Case {
        const char* modus;
        const char* topologie;
        int redundanz;
        const char* betriebsart;
        const char* bustyp;
        const char* redundanzText;
        const char* bild;
        bool hinweis;
    } cases[] = {
        {"LSN_CLASSIC", "LSN_LOOP", 0, "LSN-Classic", "LSN-Ring", "-", "Module\\LSNAnschlRing.bmp", false},
        {"LSN_IMPROVED", "LSN_STUB", 7, "LSN- Improved", "LSN-Stich", "7", "Module\\LSNAnschl2Stich.bmp",
         false},
        {"LSN_TTAP", "LSN_LOOP", 0, "LSN-TTapp", "LSN-Ring", "-", "Module\\LSNAnschlTTap.bmp", true},
        {"LSN_TTAP", "LSN_STUB", 0, "LSN-TTapp", "LSN-Stich", "-", "Module\\LSNAnschlTTapStich.bmp", true},
        // "TTAP" without an underscore before it: improved parameters, but still the note and picture.
        {"LSNTTAP", "LSN_STUB", 0, "LSN- Improved", "LSN-Stich", "-", "Module\\LSNAnschlTTapStich.bmp", true},
        // "LOOP" without the underscore: a stub by its parameters, the ring by its picture.
        {"LSN_CLASSIC", "LOOP", 0, "LSN-Classic", "LSN-Stich", "-", "Module\\LSNAnschlRing.bmp", false},
    };
    for (const auto& c : cases) {
        core::TLSNModul lsn;
        lsn.Modus = c.modus;
        lsn.Topologie = c.topologie;
        lsn.AnzElemente = 12;
        // A redundancy of 0 is shown as "-", any other value in the table as its number, such as
        // "7".
        lsn.Redundanz = c.redundanz;
        const auto inhalt = core::BusmodulSeite(lsn, 5, "LSN 0300 A", "Ring Ost", core::Captions());
        // Four values with a " " entry between them, seven entries in all; 12 is the AnzElemente
        // set above.
        const std::vector<std::string> expected = {c.betriebsart, " ", c.bustyp,       " ",
                                                   "12",          " ", c.redundanzText};
        EXPECT_EQ(inhalt.Parameter, expected) << c.modus << " " << c.topologie;
        EXPECT_EQ(inhalt.Bild, c.bild) << c.modus << " " << c.topologie;
        EXPECT_EQ(inhalt.Hinweis.empty(), !c.hinweis) << c.modus;
        // The note on the page and IstTTap must agree on what counts as TTap, "LSNTTAP" without
        // its underscore included.
        EXPECT_EQ(core::IstTTap(c.modus), c.hinweis);
        EXPECT_EQ(inhalt.Nummer, "5");
        EXPECT_EQ(inhalt.Kurzinfo, "Ring Ost");
    }
}

TEST(BusModulePage, TypeTextsOfTheTwoLsnModules) {
    EXPECT_EQ(core::LsnTypText("ModLSN0300"), "LSN 0300 A");
    EXPECT_EQ(core::LsnTypText("ModLSN1500"), "LSN 1500 A");
    EXPECT_FALSE(core::IstLsnModul("ModIOP0008"));
}

} // namespace
