// The bus picture, checked on a recording of the drawing calls over small buses whose layouts,
// pictures and position list the tests make themselves.
#include "generator/core/bus_picture/bus_picture.h"
#include "generator/core/bus_picture/qpainter_bus_canvas.h"

#include "platform/cp1252.h"
#include "tests/core/bus_picture/bus_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace platform::literals;

namespace {

using namespace bustest;
using core::BusFarbe;
using core::BusSchrift;
using core::BusStift;
constexpr auto S = BusStift::Durchgezogen;
constexpr auto D = BusStift::Gepunktet;

// A fresh picture page: cleared, the terminal and its lines, the connection's label.
std::vector<Aufruf> SeitenAnfang(const std::string& lsn) {
    return {Fuellen(),
            Bild(5, 5, 40, 45),
            Linie(50, 30, 70, 30, S),
            Linie(70, 30, 70, 19, S),
            Linie(70, 19, 105, 20, S),
            Linie(105, 20, 105, 30, S),
            Text(10, 55, lsn, BusSchrift::Fett12, BusFarbe::Schwarz)};
}

bool Enthaelt(const std::vector<Aufruf>& seite, const Aufruf& aufruf) {
    return std::find(seite.begin(), seite.end(), aufruf) != seite.end();
}

// Index of a call on a page, -1 when absent.
int Stelle(const std::vector<Aufruf>& seite, const Aufruf& aufruf) {
    auto it = std::find(seite.begin(), seite.end(), aufruf);
    return it == seite.end() ? -1 : static_cast<int>(it - seite.begin());
}

class BusPictureTest : public ::testing::Test {
protected:
    BusPictureTest() : bus(in) { ordner.Standard(); }

    void Zeichnen(const std::string& topologie = "LSN_STUB") {
        core::BusElementBibliothek bibliothek(ordner.Pfad());
        core::BusBild(in, bus.Elemente(), bibliothek, rec, rec, topologie);
    }
    void Melder(int n, int anschluss = 1) {
        for (int i = 0; i < n; ++i)
            bus.Element("MELDER", std::to_string(i + 1), "M" + std::to_string(i + 1), anschluss);
    }

    Programmordner ordner;
    core::Installation in;
    Bus bus;
    Aufzeichnung rec;
};

TEST_F(BusPictureTest, FirstElementStandsAt100_30BehindTheTerminal) {
    bus.Element("MELDER", "12", "Flur Ost", 1, "3");
    Zeichnen();
    ASSERT_EQ(rec.seiten.size(), 1u);
    std::vector<Aufruf> erwartet = SeitenAnfang("LSN: 1");
    erwartet.insert(erwartet.end(), {
                                        Bild(100, 30, 30, 100),
                                        Text(135, 28, "Melder", BusSchrift::Fett14, BusFarbe::Schwarz),
                                        Text(135, 40, "Nr. 12/3", BusSchrift::Normal12, BusFarbe::Schwarz),
                                        Text(135, 50, "Flur Ost", BusSchrift::Normal12, BusFarbe::Gruen),
                                        Linie(105, 30, 105, 30, S),
                                    });
    EXPECT_EQ(rec.seiten[0], erwartet);
}

TEST_F(BusPictureTest, NothingIsDrawnWithoutAFirstElement) {
    Zeichnen();
    EXPECT_TRUE(rec.seiten.empty());
    EXPECT_TRUE(rec.aktuell.empty());
}

TEST_F(BusPictureTest, MeanderRunsDownThenUpWithItsConnectingLines) {
    Melder(9); // 100 pixels high: four to a column
    Zeichnen();
    ASSERT_EQ(rec.seiten.size(), 1u);
    const auto& seite = rec.seiten[0];
    // The first element of an upward column stands one row above the lowest that fits.
    const std::vector<Aufruf> orte = {
        Bild(100, 30, 30, 100),  Bild(100, 130, 30, 100), Bild(100, 230, 30, 100),
        Bild(100, 330, 30, 100), Bild(250, 370, 30, 100), Bild(250, 270, 30, 100),
        Bild(250, 170, 30, 100), Bild(250, 70, 30, 100),  Bild(400, 30, 30, 100)};
    EXPECT_EQ(Aufzeichnung::Elemente(seite), orte);
    // Into the upward column along the bottom at 490, up to the element's bottom.
    const int unten = Stelle(seite, Linie(105, 430, 105, 490, S));
    ASSERT_GE(unten, 0);
    EXPECT_EQ(seite[unten + 1], (Linie(105, 490, 255, 490, S)));
    EXPECT_EQ(seite[unten + 2], (Linie(255, 490, 255, 470, S)));
    // Within the upward column from the top of one to the bottom of the next.
    EXPECT_TRUE(Enthaelt(seite, Linie(255, 370, 255, 370, S)));
    // Into the downward column along the top at 21/20, down to the element's top.
    const int oben = Stelle(seite, Linie(255, 70, 255, 21, S));
    ASSERT_GE(oben, 0);
    EXPECT_EQ(seite[oben + 1], (Linie(255, 21, 405, 20, S)));
    EXPECT_EQ(seite[oben + 2], (Linie(405, 20, 405, 30, S)));
}

struct PlatzFall {
    const char* name;
    core::BusZeichenZustand vorher;
    int h;
    bool platziert;
    int posiZeile, posX, posY, spaltenGrenze;
};

void PrintTo(const PlatzFall& fall, std::ostream* os) {
    *os << fall.name;
}

// Rows of the test's position list: column c (0..4) row j has index 42 c + j; downward columns
// have Y = 30 + 10 j, upward ones Y = 440 - 10 j; index 210 is the end-of-page row.
class NaechstePositionTest : public ::testing::TestWithParam<PlatzFall> {};

TEST_P(NaechstePositionTest, KeepsElementsInsideTheColumnLimits) {
    const auto& fall = GetParam();
    Programmordner ordner;
    ordner.Positionen();
    core::Installation in;
    const core::BusElementTabelle keine{}; // no elements: the calls under test take their own
    core::BusElementBibliothek bibliothek(ordner.Pfad());
    Aufzeichnung rec;
    core::BusBildZeichner zeichner(in, keine, bibliothek, rec, rec);
    zeichner.Zustand = fall.vorher;
    EXPECT_EQ(zeichner.NaechstePosition(fall.h), fall.platziert);
    const auto& z = zeichner.Zustand;
    EXPECT_EQ(z.PosiZeile, fall.posiZeile);
    EXPECT_EQ(z.PosX, fall.posX);
    EXPECT_EQ(z.PosY, fall.posY);
    EXPECT_EQ(z.SpaltenGrenze, fall.spaltenGrenze);
}

core::BusZeichenZustand Nach(int zeile, int x, int y, int grenze) {
    core::BusZeichenZustand z;
    z.PosiZeile = zeile;
    z.PosX = x;
    z.PosY = y;
    z.SpaltenGrenze = grenze;
    return z;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, NaechstePositionTest,
    ::testing::Values(
        PlatzFall{"ErstePosition", core::BusZeichenZustand{}, 100, true, 0, 100, 30, 130},
        PlatzFall{"UnterDemVorigen", Nach(0, 100, 30, 130), 100, true, 10, 100, 130, 230},
        PlatzFall{"UntenGeradeNochPlatz", Nach(39, 100, 420, 430), 52, true, 40, 100, 430, 482},
        // Past 482: on into the upward column; the row after the first one that fits.
        PlatzFall{"UntenZuHoch", Nach(39, 100, 420, 430), 53, true, 45, 250, 410, 410},
        PlatzFall{"NeueAufwaertsSpalte", Nach(30, 100, 330, 430), 100, true, 49, 250, 370, 370},
        // Reached while still looking below the element before: the lowest row that fits.
        PlatzFall{"NeueSpalteUnterDemVorigen", Nach(40, 100, 430, 470), 100, true, 48, 250, 380, 380},
        PlatzFall{"AufwaertsUeberDemVorigen", Nach(49, 250, 370, 370), 100, true, 59, 250, 270, 270},
        PlatzFall{"AufwaertsOben", Nach(78, 250, 80, 80), 100, true, 84, 400, 30, 130},
        PlatzFall{"LetzteSpalteVoll", Nach(198, 700, 330, 430), 100, false, 0, 100, 30, 130},
        PlatzFall{"Seitenendezeile", Nach(209, 700, 440, 470), 40, false, 0, 100, 30, 70}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusPictureTest, PageBreakRunsTheLineOffAndInAgain) {
    Melder(21); // twenty to a page
    Zeichnen();
    ASSERT_EQ(rec.seiten.size(), 2u);
    const auto& erste = rec.seiten[0];
    EXPECT_EQ(Aufzeichnung::Elemente(erste).size(), 20u);
    EXPECT_EQ(erste.back(), (Linie(705, 430, 705, 500, S)));
    const std::vector<Aufruf> anfang = {Fuellen(), Linie(105, 10, 105, 30, S), Bild(100, 30, 30, 100)};
    const auto& zweite = rec.seiten[1];
    ASSERT_GE(zweite.size(), 3u);
    EXPECT_EQ(std::vector<Aufruf>(zweite.begin(), zweite.begin() + 3), anfang);
    EXPECT_EQ(Aufzeichnung::Texte(zweite)[0].text, "Melder"); // no terminal, no "LSN: " label
}

struct NakFall {
    const char* typ;
    BusStift stift;
};

void PrintTo(const NakFall& fall, std::ostream* os) {
    *os << fall.typ;
}

class SideLineTest : public BusPictureTest, public ::testing::WithParamInterface<NakFall> {};

TEST_P(SideLineTest, ElementsInsideTheOpenerHangOnTheSideLine) {
    const BusStift nak = GetParam().stift;
    Melder(4);
    const int koppler = bus.Oeffnen(GetParam().typ, "5", "Koppler"); // (100, 430), 40 high
    bus.Element("MELDER", "6", "Innen 1");                           // into the upward column
    bus.Element("MELDER", "7", "Innen 2");
    bus.Schliessen(koppler);
    bus.Element("MELDER", "8", "Danach");
    Zeichnen();
    ASSERT_EQ(rec.seiten.size(), 1u);
    const auto& seite = rec.seiten[0];
    const std::vector<Aufruf> orte = {
        Bild(100, 30, 30, 100), Bild(100, 130, 30, 100), Bild(100, 230, 30, 100), Bild(100, 330, 30, 100),
        Bild(100, 430, 30, 40), Bild(260, 380, 30, 100), Bild(260, 280, 30, 100), Bild(250, 180, 30, 100)};
    EXPECT_EQ(Aufzeichnung::Elemente(seite), orte);
    const std::vector<Aufruf> innen1 = {Linie(120, 470, 120, 500, nak), Linie(120, 500, 270, 500, nak),
                                        Linie(270, 500, 270, 480, nak), Linie(105, 470, 105, 490, S),
                                        Linie(105, 490, 255, 490, S),   Linie(255, 490, 255, 380, S)};
    const int i = Stelle(seite, innen1[0]);
    ASSERT_GE(i, 0);
    EXPECT_EQ(std::vector<Aufruf>(seite.begin() + i, seite.begin() + i + 6), innen1);
    // The second element inside: the side line ends at its bottom, the main line passes it.
    const int j = Stelle(seite, Linie(270, 380, 270, 380, nak));
    ASSERT_GE(j, 0);
    EXPECT_EQ(seite[j + 1], (Linie(255, 380, 255, 280, S)));
    // After the opener's end the side line is over: back on the main line at x + 5.
    EXPECT_EQ(seite.back(), (Linie(255, 280, 255, 280, S)));
    EXPECT_TRUE(Enthaelt(seite, Text(285, 178, "Melder", BusSchrift::Fett14, BusFarbe::Schwarz)));
}

TEST_P(SideLineTest, SideLineGoesOverTheTopIntoADownwardColumn) {
    const BusStift nak = GetParam().stift;
    Melder(8);
    const int koppler = bus.Oeffnen(GetParam().typ, "9", "Koppler"); // (250, 30)
    bus.Element("MELDER", "10", "Innen");                            // (400, 30), drawn at 410
    bus.Schliessen(koppler);
    Zeichnen();
    const auto& seite = rec.seiten.at(0);
    EXPECT_EQ(Aufzeichnung::Elemente(seite).back(), (Bild(410, 30, 30, 100)));
    const std::vector<Aufruf> linien = {Linie(270, 30, 270, 10, nak), Linie(270, 10, 420, 10, nak),
                                        Linie(420, 10, 420, 30, nak), Linie(255, 30, 255, 21, S),
                                        Linie(255, 21, 405, 20, S),   Linie(405, 20, 405, 130, S)};
    ASSERT_GE(seite.size(), linien.size());
    EXPECT_EQ(std::vector<Aufruf>(seite.end() - 6, seite.end()), linien);
}

TEST_P(SideLineTest, SideLineCrossesAPageBreak) {
    const BusStift nak = GetParam().stift;
    Melder(20);
    const int koppler = bus.Oeffnen(GetParam().typ, "21", "Koppler"); // (700, 430), 40 high
    bus.Element("MELDER", "22", "Innen");                             // next page
    bus.Schliessen(koppler);
    Zeichnen();
    ASSERT_EQ(rec.seiten.size(), 2u);
    const auto& erste = rec.seiten[0];
    const std::vector<Aufruf> ab = {Linie(705, 470, 705, 500, S), Linie(720, 470, 720, 500, nak)};
    EXPECT_EQ(std::vector<Aufruf>(erste.end() - 2, erste.end()), ab);
    const std::vector<Aufruf> an = {Fuellen(), Linie(105, 10, 105, 30, S), Linie(120, 10, 120, 30, nak),
                                    Bild(110, 30, 30, 100)};
    const auto& zweite = rec.seiten[1];
    EXPECT_EQ(std::vector<Aufruf>(zweite.begin(), zweite.begin() + 4), an);
    const std::vector<Aufruf> verbinder = {Linie(120, 30, 120, 30, nak), Linie(105, 30, 105, 130, S)};
    EXPECT_EQ(std::vector<Aufruf>(zweite.end() - 2, zweite.end()), verbinder);
}

INSTANTIATE_TEST_SUITE_P(Stifte, SideLineTest, ::testing::Values(NakFall{"KOPPLER", S}, NakFall{"STICHX", D}),
                         [](const auto& info) { return std::string(info.param.typ); });

TEST_F(BusPictureTest, RingClosesToTheSecondTerminal) {
    struct Fall {
        int elemente;
        std::vector<Aufruf> rueckweg;
    };
    const std::vector<Fall> faelle = {
        // Last element in a downward column: straight down.
        {2,
         {Linie(105, 230, 105, 510, S), Linie(105, 510, 70, 510, S), Linie(70, 510, 70, 500, S),
          Linie(70, 500, 50, 500, S)}},
        // In an upward column: up, over into the next column, down.
        {5,
         {Linie(255, 370, 255, 340, S), Linie(255, 340, 405, 340, S), Linie(405, 340, 405, 510, S),
          Linie(405, 510, 70, 510, S), Linie(70, 510, 70, 500, S), Linie(70, 500, 50, 500, S)}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.elemente);
        core::Installation ring;
        Bus ringBus(ring);
        for (int i = 0; i < fall.elemente; ++i)
            ringBus.Element("MELDER", std::to_string(i + 1), "R");
        Aufzeichnung aufzeichnung;
        core::BusElementBibliothek bibliothek(ordner.Pfad());
        core::BusBild(ring, ringBus.Elemente(), bibliothek, aufzeichnung, aufzeichnung, "LSN_LOOP");
        ASSERT_EQ(aufzeichnung.seiten.size(), 1u);
        auto ende = fall.rueckweg;
        ende.push_back(Bild(5, 470, 40, 45));
        ende.push_back(Text(10, 455, "LSN: 2", BusSchrift::Fett12, BusFarbe::Schwarz));
        const auto& seite = aufzeichnung.seiten[0];
        ASSERT_GE(seite.size(), ende.size());
        EXPECT_EQ(std::vector<Aufruf>(seite.end() - ende.size(), seite.end()), ende);
    }
    // Without "LOOP" the bus just ends.
    Melder(2);
    Zeichnen("LSN_STUB");
    EXPECT_EQ(rec.seiten.at(0).back(), (Linie(105, 130, 105, 130, S)));
}

TEST_F(BusPictureTest, EachConnectionStartsAPageOfItsOwn) {
    Melder(2, 1);
    Melder(2, 2);
    Zeichnen("LSN_LOOP");
    ASSERT_EQ(rec.seiten.size(), 2u);
    std::vector<Aufruf> anfang = SeitenAnfang("LSN: 2");
    anfang.push_back(Bild(100, 30, 30, 100));
    const auto& zweite = rec.seiten[1];
    EXPECT_EQ(std::vector<Aufruf>(zweite.begin(), zweite.begin() + anfang.size()), anfang);
    EXPECT_EQ(Aufzeichnung::Elemente(zweite).size(), 2u);
    EXPECT_TRUE(Enthaelt(rec.seiten[0], Text(10, 55, "LSN: 1", BusSchrift::Fett12, BusFarbe::Schwarz)));
    EXPECT_FALSE(Enthaelt(rec.seiten[0], Bild(5, 470, 40, 45))); // the ring closes on the last page only
}

TEST(BusPictureKuerzen, CutsTheTextToEndWithin100Pixels) {
    struct Fall {
        int w;
        std::string text, erwartet;
    };
    const std::vector<Fall> faelle = {
        {0, "", ""},
        {0, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"}, // 96 pixels
        {0, "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        {0, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJK", "ABCDEFGHIJKLMNOP"},
        {40, "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJ"}, // 40 + 60 = 100
        {101, "A", ""},
        {100, "A", ""},
        {94, "A", "A"},
        {0, std::string(50000, 'A'), std::string(16, 'A')},
        {40, std::string(20001, 'x'), "xxxxxxxxxx"},
    };
    core::Installation in;
    const core::BusElementTabelle keine{}; // no elements: the calls under test take their own
    core::BusElementBibliothek bibliothek("/nonexistent");
    Aufzeichnung rec;
    core::BusBildZeichner zeichner(in, keine, bibliothek, rec, rec);
    for (const auto& fall : faelle)
        EXPECT_EQ(zeichner.Kuerzen(fall.w, fall.text), fall.erwartet) << fall.text.substr(0, 40);
}

// A label of any length is measured once whole and then only in heads about as long as the cut:
// the run must not measure the whole text again for every character it drops.
TEST(BusPictureKuerzen, MeasuresALongLabelInTimeProportionalToIt) {
    struct Zaehler : Aufzeichnung {
        size_t gemessen = 0;
        int TextBreite(const std::string& text) override {
            gemessen += text.size();
            return Aufzeichnung::TextBreite(text);
        }
    };
    core::Installation in;
    const core::BusElementTabelle keine{}; // no elements: the calls under test take their own
    core::BusElementBibliothek bibliothek("/nonexistent");
    for (const size_t laenge : {size_t(17), size_t(1000), size_t(50000)}) {
        Zaehler rec;
        core::BusBildZeichner zeichner(in, keine, bibliothek, rec, rec);
        EXPECT_EQ(zeichner.Kuerzen(4, std::string(laenge, 'M')), std::string(16, 'M')) << laenge;
        EXPECT_LT(rec.gemessen, laenge + 200) << laenge;
    }
}

// The search finds the cut that dropping one character at a time finds, measured with the real
// font's widths, where narrow and wide letters and blanks mix.
TEST(BusPictureKuerzen, CutsWhereDroppingOneCharacterAtATimeCuts) {
    App();
    core::Installation in;
    const core::BusElementTabelle keine{}; // no elements: the calls under test take their own
    core::BusElementBibliothek bibliothek("/nonexistent");
    core::QPainterBusCanvas canvas;
    Aufzeichnung drucker;
    core::BusBildZeichner zeichner(in, keine, bibliothek, canvas, drucker);
    const std::string label = "Ill WWW, Treppenhaus Äußere Nord iiii MMMM  Etage 3 links .,;:"_cp1252;
    canvas.SetSchrift(BusSchrift::Normal12);
    for (size_t laenge = 0; laenge <= label.size(); ++laenge) {
        for (const int w : {0, 13, 57, 99}) {
            std::string erwartet = label.substr(0, laenge);
            while (!erwartet.empty() && w + canvas.TextBreite(erwartet) > 100)
                erwartet.pop_back();
            EXPECT_EQ(zeichner.Kuerzen(w, label.substr(0, laenge)), erwartet) << laenge << " " << w;
        }
    }
}

TEST(BusPictureKuerzen, MeasuresInRegular12OnTheRealCanvas) {
    App();
    core::Installation in;
    const core::BusElementTabelle keine{}; // no elements: the calls under test take their own
    core::BusElementBibliothek bibliothek("/nonexistent");
    core::QPainterBusCanvas canvas;
    Aufzeichnung drucker;
    core::BusBildZeichner zeichner(in, keine, bibliothek, canvas, drucker);
    const std::string lang = "Treppenhaus Nord, Etage 3 links";
    canvas.SetSchrift(BusSchrift::Fett14); // Kuerzen must not measure in the font it finds
    const std::string kurz = zeichner.Kuerzen(10, lang);
    ASSERT_FALSE(kurz.empty());
    ASSERT_LT(kurz.size(), lang.size());
    canvas.SetSchrift(BusSchrift::Normal12);
    EXPECT_LE(10 + canvas.TextBreite(kurz), 100);
    EXPECT_GT(10 + canvas.TextBreite(lang.substr(0, kurz.size() + 1)), 100);
}

TEST_F(BusPictureTest, InfoLinesBelowTheirTextOrInTheSameRow) {
    const std::vector<Port> ports = {{"1", "7", "1", "Tuer"}, {"2", "7", "2", "Fenster"}};
    bus.Element("MODUL", "7", "Modul A", 1, "", ports);
    bus.Element("MODULG", "8", "Modul B", 1, "", ports);
    Zeichnen();
    const auto texte = Aufzeichnung::Texte(rec.seiten.at(0));
    const auto N = BusSchrift::Normal12;
    const auto K = BusFarbe::Schwarz;
    const auto G = BusFarbe::Gruen;
    const std::vector<Aufruf> erwartet = {
        Text(10, 55, "LSN: 1", BusSchrift::Fett12, K),
        Text(135, 28, "Modul", BusSchrift::Fett14, K),
        Text(135, 40, "Nr. 7", N, K),
        Text(135, 50, "Modul A", N, G),
        Text(135, 63, "Eingang 1 7/1 ", N, K), // line 4 at y + 3 * 11, its label one row below
        Text(135, 74, "Tuer", N, G),
        Text(135, 85, "Eingang 2 7/2 ", N, K),
        Text(135, 96, "Fenster", N, G),
        Text(135, 107, "Eingang 3 ", N, K), // no port 3: text alone, empty label
        Text(135, 118, "", N, G),
        Text(135, 128, "Modul", BusSchrift::Fett14, K),
        Text(135, 140, "Nr. 8", N, K),
        Text(135, 150, "Modul B", N, G),
        Text(135, 163, "E1 7/1 ", N, K), // same row: label 5 pixels after the text, cut to 100 - w
        Text(182, 163, "Tuer", N, G),
        Text(135, 174, "E2 7/2 ", N, K),
        Text(182, 174, "Fenster", N, G),
    };
    EXPECT_EQ(texte, erwartet);
}

TEST_F(BusPictureTest, WriteHeadOnlyDrawsNoInfoLines) {
    bus.Element("KOPF", "3", "Nur Kopf", 1, "", {{"1", "3", "1", "Tuer"}});
    Zeichnen();
    const auto texte = Aufzeichnung::Texte(rec.seiten.at(0));
    ASSERT_EQ(texte.size(), 4u); // "LSN: 1", heading, number, label
    EXPECT_EQ(texte[3].text, "Nur Kopf");
}

TEST_F(BusPictureTest, LabelIsCutAndNumberTakesTheSubNumberOnlyWhenGiven) {
    bus.Element("MELDER", "4", "Treppenhaus Nord Etage 3");
    bus.Element("MELDER", "5", "B", 1, "2");
    Zeichnen();
    const auto texte = Aufzeichnung::Texte(rec.seiten.at(0));
    ASSERT_EQ(texte.size(), 7u);
    EXPECT_EQ(texte[2].text, "Nr. 4");
    EXPECT_EQ(texte[3].text, "Treppenhaus Nord"); // 16 characters, 96 pixels
    EXPECT_EQ(texte[5].text, "Nr. 5/2");
}

TEST(QPainterBusCanvasTest, DrawsLinesAliasedAndTextsFromTheirTop) {
    App();
    core::QPainterBusCanvas canvas;
    canvas.SetStift(BusStift::Durchgezogen);
    canvas.MoveTo(10, 100);
    canvas.LineTo(10, 200);
    canvas.SetStift(BusStift::Gepunktet);
    canvas.MoveTo(50, 100);
    canvas.LineTo(50, 200);
    canvas.SetSchrift(BusSchrift::Fett14);
    canvas.SetFarbe(BusFarbe::Gruen);
    canvas.TextOut(300, 300, "HHHH");
    const QImage bild = canvas.Bild();
    ASSERT_EQ(bild.size(), QSize(889, 521));

    // The solid line is two pixels wide and pure black (no anti-aliasing grey).
    int schwarz = 0;
    for (int x = 5; x <= 15; ++x) {
        const QRgb p = bild.pixel(x, 150);
        EXPECT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x;
        schwarz += p == qRgb(0, 0, 0);
    }
    EXPECT_EQ(schwarz, 2);
    // The dotted line is one pixel wide with gaps.
    int an = 0, aus = 0;
    for (int y = 110; y < 190; ++y)
        (bild.pixel(50, y) == qRgb(0, 0, 0) ? an : aus) += 1;
    EXPECT_GT(an, 20);
    EXPECT_GT(aus, 20);
    EXPECT_EQ(bild.pixel(49, 150), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel(51, 150), qRgb(255, 255, 255));

    // Capitals of a 14-pixel font placed by their top start a few pixels below y and end
    // about ten pixels further down; the ink is green.
    int oben = -1, unten = -1;
    bool gruen = false;
    for (int y = 290; y < 330; ++y)
        for (int x = 295; x < 360; ++x) {
            const QRgb p = bild.pixel(x, y);
            if (p == qRgb(255, 255, 255)) continue;
            if (oben < 0) oben = y;
            unten = y;
            EXPECT_GT(qGreen(p), qRed(p));
            gruen = gruen || p == qRgb(0, 128, 0);
        }
    EXPECT_TRUE(gruen);
    EXPECT_GE(oben, 300);
    EXPECT_LE(oben, 304);
    EXPECT_GE(unten, 310);
    EXPECT_LE(unten, 314);

    canvas.Fuellen();
    const QImage leer = canvas.Bild();
    EXPECT_EQ(leer.pixel(10, 150), qRgb(255, 255, 255));
}

} // namespace

namespace {

// An info line's key is the port's "Name;Port" trimmed as one text: blanks before the name and
// after the port go, those around the ";" stay; the last port that matches gives the text.
struct InfoFall {
    const char* name;
    const char* port;
    const char* key;
    bool gefunden;
};

class InfoTextSchluessel : public ::testing::TestWithParam<InfoFall> {};

TEST_P(InfoTextSchluessel, MatchesTheTrimmedNameAndPort) {
    const InfoFall& fall = GetParam();
    core::ElementPorts ports{};
    ports[1].Name = "ANDERS";
    ports[1].Port = "1";
    ports[1].SiNummer = "9";
    ports[2].Name = fall.name;
    ports[2].Port = fall.port;
    ports[2].SiNummer = "3";
    ports[2].SubNummer = "2";
    ports[2].Bezeichnung = "Flur";
    EXPECT_EQ(core::BusBildZeichner::InfoText(ports, fall.key), fall.gefunden ? "3/2 Flur" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, InfoTextSchluessel,
    ::testing::Values(InfoFall{"RELAIS", "2", "RELAIS;2", true},
                      InfoFall{"  RELAIS", "2  ", "RELAIS;2", true},
                      InfoFall{"\tRELAIS", "2\r", "RELAIS;2", true},
                      InfoFall{"RELAIS ", "2", "RELAIS ;2", true},
                      InfoFall{"RELAIS ", "2", "RELAIS;2", false},
                      InfoFall{"RELAIS", " 2", "RELAIS;2", false}, InfoFall{"   ", "2", ";2", true},
                      InfoFall{"RELAIS", "  ", "RELAIS;", true}, InfoFall{"RELAIS", "2", "RELAIS;2 ", false},
                      InfoFall{"RELAIS", "2", " RELAIS;2", false}, InfoFall{"RELAIS", "2", "RELAIS2", false},
                      InfoFall{"RELAIS", "2", "RELAIS;", false}, InfoFall{"RELAIS", "", "RELAIS;", true}));

TEST(InfoText, TheLastMatchingPortGivesTheText) {
    core::ElementPorts ports{};
    for (int i : {1, 2}) {
        ports[size_t(i)].Name = "EINGANG";
        ports[size_t(i)].Port = "1";
        ports[size_t(i)].SiNummer = std::to_string(i);
        ports[size_t(i)].Bezeichnung = "Tür";
    }
    EXPECT_EQ(core::BusBildZeichner::InfoText(ports, "EINGANG;1"), "2 Tür");
    EXPECT_EQ(core::BusBildZeichner::InfoText(ports, ""), "");
}

} // namespace
