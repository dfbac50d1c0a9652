#include "generator/core/changes/change_pages.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

using namespace platform::literals;

namespace {

using core::Aenderung;
using core::AenderungsArt;

// Every character 5 points wide: a column's room is its inner width / 5 characters.
float Breite(std::string_view text) {
    return float(text.size()) * 5.0f;
}

// At the table's 10 points, half of it.
const std::uint16_t* FuenfPunkte() {
    static const auto breiten = [] {
        std::array<std::uint16_t, 224> b{};
        b.fill(500);
        return b;
    }();
    return breiten.data();
}

std::vector<core::ListenSeite> Aufteilen(const core::Vergleich& v) {
    core::Aenderungsnachweis nachweis{{"alt.xml", ""}, {"neu.xml", ""}, v};
    return core::AenderungsSeitenSetzen(nachweis, core::Aenderungsform(nachweis, FuenfPunkte()), "neu.xml",
                                        1);
}

core::Vergleich Befunde(int anzahl, const std::string& vorher = "alt", const std::string& nachher = "neu") {
    core::Vergleich v;
    v.GemeinsamerKnoten = true;
    for (int i = 0; i < anzahl; ++i)
        v.Aenderungen.push_back(
            {AenderungsArt::BezeichnungGeaendert, 1, 2, "10/" + std::to_string(i + 1), vorher, nachher});
    return v;
}

size_t Zeilen(const std::vector<core::ListenSeite>& seiten) {
    size_t n = 0;
    for (const auto& s : seiten)
        n += s.Zeilen.size();
    return n;
}

TEST(ChangePages, CellsOfAFindingInColumnOrder) {
    const auto zellen =
        core::AenderungsZellen({AenderungsArt::AdresseGeaendert, 3, 7, "13/2", "13/1", "13/2"});
    EXPECT_EQ(zellen,
              (std::array<std::string, 6>{"3", "7", "13/2", "Adresse geändert"_cp1252, "13/1", "13/2"}));
    // A finding about the node itself has no slot.
    EXPECT_EQ(core::AenderungsZellen({AenderungsArt::KnotenEntfernt, 4, -1, "", "Zentrale", ""})[1], "");
    // The element a row is about follows the change.
    Aenderung umnummeriert{AenderungsArt::AdresseGeaendert, 3, 7, "13/2", "13/1", "13/2"};
    umnummeriert.Element = "Rauchmelder: OG Flur West";
    EXPECT_EQ(core::AenderungsZellen(umnummeriert)[3], "Adresse geändert (Rauchmelder: OG Flur West)"_cp1252);
}

TEST(ChangePages, TheElementOfARowStartsALineOfItsOwnInTheChangeColumn) {
    // "Änderung" is 171 wide, 163 inside: 32 characters of 5 points a line. The change and a
    // short element would fit one line; the element goes below all the same.
    core::Vergleich v = Befunde(2);
    v.Aenderungen[0].Element = "Rauchmelder: Lager";
    v.Aenderungen[1].Element = "Signal + Blitz: Obergeschoss Flur West Treppenhaus";
    const auto seiten = Aufteilen(v);
    ASSERT_EQ(seiten.size(), 1u);
    ASSERT_EQ(seiten[0].Zeilen.size(), 2u);
    EXPECT_EQ(seiten[0].Zeilen[0].Zellen[3],
              (std::vector<std::string>{"Bezeichnung geändert"_cp1252, "(Rauchmelder: Lager)"}));
    EXPECT_EQ(seiten[0].Zeilen[1].Zellen[3],
              (std::vector<std::string>{"Bezeichnung geändert"_cp1252, "(Signal + Blitz: Obergeschoss",
                                        "Flur West Treppenhaus)"}));
    EXPECT_EQ(seiten[0].Zeilen[1].Hoehe(), 3u);
}

TEST(ChangePages, SummaryCountsAddedRemovedAndChanged) {
    core::Vergleich v;
    v.Aenderungen = {{AenderungsArt::ElementHinzugefuegt, 1, 2, "1/1", "", "x"},
                     {AenderungsArt::ModulHinzugefuegt, 1, 3, "", "", "x"},
                     {AenderungsArt::KnotenEntfernt, 2, -1, "", "x", ""},
                     {AenderungsArt::AdresseGeaendert, 1, 2, "1/2", "1/1", "1/2"}};
    EXPECT_EQ(core::Zusammenfassung(v), "2 hinzugefügt, 1 entfernt, 1 geändert"_cp1252);
}

TEST(ChangePages, LongTextsWrapWithinTheirColumnAndNothingIsLost) {
    // "vorher" is 255 wide, 247 inside: 49 characters of 5 points a line.
    const std::string lang = "Besprechungsraum Geschaeftsleitung Nordfluegel drittes Obergeschoss links";
    const std::string wort(130, 'W'); // one word longer than two lines
    const auto seiten = Aufteilen(Befunde(1, lang, wort));
    ASSERT_EQ(seiten.size(), 1u);
    ASSERT_EQ(seiten[0].Zeilen.size(), 1u);
    const auto& zeile = seiten[0].Zeilen[0];
    const auto& vorher = zeile.Zellen[4];
    ASSERT_EQ(vorher.size(), 2u);
    for (const auto& l : vorher)
        EXPECT_LE(Breite(l), 247.0f) << l;
    EXPECT_EQ(vorher[0] + " " + vorher[1], lang);
    const auto& nachher = zeile.Zellen[5];
    ASSERT_EQ(nachher.size(), 3u);
    EXPECT_EQ(std::accumulate(nachher.begin(), nachher.end(), std::string()), wort);
    EXPECT_EQ(zeile.Hoehe(), 3u);
}

TEST(ChangePages, RowsGoOnOverPagesTheFirstHoldingFewer) {
    const auto seiten = Aufteilen(Befunde(200));
    ASSERT_GE(seiten.size(), 3u);
    EXPECT_EQ(Zeilen(seiten), 200u);
    EXPECT_LT(seiten[0].Zeilen.size(), seiten[1].Zeilen.size());
    EXPECT_EQ(seiten[0].Zeilen.front().Zellen[2], std::vector<std::string>{"10/1"});
    EXPECT_EQ(seiten.back().Zeilen.back().Zellen[2], std::vector<std::string>{"10/200"});

    // The warning line of unrelated exports takes room from the first page.
    core::Vergleich fremd = Befunde(200);
    fremd.GemeinsamerKnoten = false;
    EXPECT_LT(Aufteilen(fremd)[0].Zeilen.size(), seiten[0].Zeilen.size());
}

TEST(ChangePages, ARowTallerThanAPageIsSplitWithoutDroppingALine) {
    // 60 lines of 49 characters: more than a page holds.
    std::string riesig;
    for (int i = 0; i < 60; ++i)
        riesig += std::string(48, char('a' + i % 26)) + " ";
    const auto seiten = Aufteilen(Befunde(2, "kurz", riesig));
    ASSERT_GE(seiten.size(), 2u);
    size_t zeilen = 0;
    for (const auto& seite : seiten)
        for (const auto& zeile : seite.Zeilen)
            zeilen += zeile.Zellen[5].size();
    EXPECT_EQ(zeilen, 120u);
    // The short cells stand in the first part of the row only.
    EXPECT_EQ(seiten[0].Zeilen[0].Zellen[4], std::vector<std::string>{"kurz"});
    EXPECT_TRUE(seiten[1].Zeilen[0].Zellen[4].empty());
}

TEST(ChangePages, NoFindingsIsOnePageWithoutRows) {
    const auto seiten = Aufteilen(core::Vergleich{{}, true});
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_TRUE(seiten[0].Zeilen.empty());
}

} // namespace
