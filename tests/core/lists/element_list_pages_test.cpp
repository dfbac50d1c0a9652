/*
 * Checks the typesetting of the element list and the group overview: wrapping texts to a column,
 * breaking pages with repeated heads, splitting rows taller than a page, and reporting where cells
 * stand. No PDF is written; the tests look at the objects and rows of the returned pages. Liste
 * builds uniform input, Texte finds text objects by how they begin, and Joined puts wrapped lines
 * back together to show that nothing was lost. Width measures lines from the font table, as a
 * check apart from the wrapping itself.
 */
#include "generator/core/lists/element_list_pages.h"

#include "pdf/font_widths.h"
#include "platform/cp1252.h"
#include "tests/core/lists/kept_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace platform::literals;

namespace {

using core::ListenObjekt;
using core::ListenSeite;

// Table widths are thousandths of the font size, so a sum of 6280 at size 9 is 56.52. The table
// starts at the blank, character 32, so the text must hold no control characters; reading the
// bytes as unsigned keeps those above 127 from giving a negative index.
float Width(const std::string& text, float size) {
    int sum = 0;
    for (unsigned char c : text)
        sum += pdf::HelveticaWidths[c - 32];
    return float(sum) * size / 1000.0f;
}

// The default blank stands in for the one that wrapping removed at a line end. It restores the
// text only if no word was broken.
std::string Joined(const std::vector<std::string>& lines, const char* between = " ") {
    std::string text;
    for (const auto& l : lines)
        text += (text.empty() ? "" : between) + l;
    return text;
}

// A cell of several paragraphs appends each one's lines to those before: an empty one (or one of
// blanks only) still takes its line there.
TEST(ListPages, WrappedLinesAppendToThoseOfTheParagraphsBefore) {
    const core::Schriftmass mass = core::Schriftmass::Helvetica(9, false);
    const struct {
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 100, {"vorher", ""}},
        {"   ", 100, {"vorher", ""}},
        {"Foyer", 100, {"vorher", "Foyer"}},
        {"Treppenhaus Nord Erdgeschoss links", 100, {"vorher", "Treppenhaus Nord", "Erdgeschoss links"}},
        {"Brandschutzklappenansteuerung", 60, {"vorher", "Brandschutzkl", "appenansteue", "rung"}},
    };
    for (const auto& c : cases) {
        // The list is not empty on entry, so a wrap that cleared it would be noticed. "Foyer" must
        // also get a line of its own, although it would fit beside "vorher".
        std::vector<std::string> lines = {"vorher"};
        core::TextUmbrechen(c.text, c.width, mass, lines);
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

TEST(ListPages, TextsAreWrappedAtBlanksAndALongWordAtTheColumnEdge) {
    struct Case {
        std::string text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 100, {""}},
        {"Foyer", 100, {"Foyer"}},
        {"Treppenhaus Nord Erdgeschoss links", 100, {"Treppenhaus Nord", "Erdgeschoss links"}},
        {"  doppelte   Blanks ", 200, {"doppelte Blanks"}},
        {"Brandschutzklappenansteuerung", 60, {"Brandschutzkl", "appenansteue", "rung"}},
        {"ab Brandschutzklappenansteuerung", 60, {"ab", "Brandschutzkl", "appenansteue", "rung"}},
    };
    for (const Case& c : cases) {
        const auto lines = core::TextUmbrechen(c.text, c.width, 9, false);
        EXPECT_EQ(lines, c.lines) << c.text;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(Width(lines[i], 9), float(c.width)) << lines[i];
            // As much as fits: the next line's first word (or character) would not have.
            if (i + 1 < lines.size()) {
                const std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
                // Tells whether the line ended inside a word: then the text holds the line
                // directly followed by the next one's first character. "Brandschutzkl" measures
                // 56.5 of 60 and one more "a" would make 61.5, so a single character must
                // overflow. After "Treppenhaus Nord" a blank was dropped, so the blank and the
                // whole next word must overflow.
                const bool broken = c.text.find(lines[i] + lines[i + 1].substr(0, 1)) != std::string::npos;
                EXPECT_GT(Width(lines[i] + (broken ? next.substr(0, 1) : " " + next), 9), float(c.width))
                    << lines[i];
            }
        }
    }
}

// All modules sit on node 1, in slots 1, 2 and so on. The labels count from 1 again in each, so
// "Flur 3" is found once per module.
core::Melderliste Liste(int module, int punkte, const std::string& label = "Flur") {
    core::Melderliste liste;
    for (int m = 0; m < module; ++m) {
        core::MelderlisteModul modul{1, m + 1, "LSN 0300 A", "Ring " + std::to_string(m + 1), {}, {}};
        for (int i = 1; i <= punkte; ++i) {
            core::Meldepunkt p;
            p.Knoten = 1;
            p.Steckplatz = m + 1;
            p.ModulTyp = "LSN 0300 A";
            p.Anschluss = 1;
            p.Position = i;
            p.Gruppe = std::to_string(m + 1);
            p.Nummer = std::to_string(i);
            p.Elementtyp = "Rauchmelder";
            p.Art = "A";
            p.Bezeichnung = Beschriftung(label + " " + std::to_string(i));
            modul.Punkte.push_back(p);
        }
        liste.push_back(modul);
    }
    return liste;
}

// Compares only the beginning of an object's first line, so "Flur 1" also finds "Flur 10". The
// pointers lead into `seite` and hold only as long as that page does.
std::vector<const ListenObjekt*> Texte(const ListenSeite& seite, const std::string& erste) {
    std::vector<const ListenObjekt*> found;
    for (const auto& o : seite.Objekte)
        if (o.Typ == ListenObjekt::Art::Text && !o.Zeilen.empty() && o.Zeilen.front().starts_with(erste))
            found.push_back(&o);
    return found;
}

TEST(ListPages, PageBreaksRepeatTheHeadsAndNumberThePagesOn) {
    // Three blocks of 40 rows, with page numbers starting at 17 as if 16 pages came before.
    const auto seiten = core::MelderlisteSetzen(Liste(3, 40), "Anlage.xml", 17);
    ASSERT_GE(seiten.size(), 3u);
    int zeilen = 0;
    for (size_t i = 0; i < seiten.size(); ++i) {
        const ListenSeite& s = seiten[i];
        zeilen += int(s.Zeilen.size());
        // Footer: title, file name, the page number going on from the document's.
        EXPECT_EQ(Texte(s, "Melderliste").size(), 1u);
        EXPECT_EQ(Texte(s, "Anlage.xml").size(), 1u);
        const auto nummer = Texte(s, std::to_string(17 + i));
        // Group and point numbers in the rows can begin with the same digits as the page number,
        // so only matches at the height of the footer, from 560 down, are counted.
        EXPECT_EQ(
            std::count_if(nummer.begin(), nummer.end(), [](const auto* t) { return t->Rect.Top >= 560; }), 1)
            << i;
        // Every block part on the page starts with its heading and the column heads.
        const auto koepfe = Texte(s, "Adresse");
        const auto ueberschriften = Texte(s, "Knoten 1");
        ASSERT_FALSE(koepfe.empty()) << i;
        // A block that starts partway down a page brings its own heading and column heads, so
        // there may be several pairs, but the two counts must match.
        EXPECT_EQ(koepfe.size(), ueberschriften.size()) << i;
        for (const auto* kopf : koepfe)
            EXPECT_TRUE(kopf->Fett);
        // With this input each page after the first opens in the middle of a block, so its first
        // heading must be marked as continued.
        if (i > 0) {
            EXPECT_NE(ueberschriften.front()->Zeilen.front().find("(Fortsetzung)"), std::string::npos);
        }
        for (const auto& o : s.Objekte) {
            if (o.Typ == ListenObjekt::Art::Rahmen && o.Rect.Top == 24) continue; // the frame
            if (o.Rect.Top >= 560) continue;                                      // the footer
            // Apart from the outer frame and the footer, everything has to end by 553, which
            // leaves a gap above the footer at 560.
            EXPECT_LE(o.Rect.Bottom, 553) << i;
            EXPECT_LE(o.Rect.Right, 921) << i;
        }
    }
    // Rows are added up over all pages: a row lost or set twice at a page break would change the
    // 120.
    EXPECT_EQ(zeilen, 3 * 40);
}

TEST(ListPages, ALongLabelIsWrappedAndTheRowsBelowMakeRoomForIt) {
    const std::string lang = "Technikzentrale im zweiten Untergeschoss hinter der Brandschutztür links neben "
                             "dem Aufzugsschacht, Zugang nur mit Schlüssel der Haustechnik";
    auto liste = Liste(1, 3);
    liste[0].Punkte[1].Bezeichnung = Beschriftung(lang);
    const auto seiten = core::MelderlisteSetzen(liste, "Anlage.xml", 1);
    ASSERT_EQ(seiten.size(), 1u);
    const auto texte = Texte(seiten[0], "Technikzentrale");
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_GT(texte[0]->Zeilen.size(), 1u);
    // Equal only because the column is wide enough for each single word; a broken word would gain
    // a blank here.
    EXPECT_EQ(Joined(texte[0]->Zeilen), lang);
    const auto danach = Texte(seiten[0], "Flur 3");
    ASSERT_EQ(danach.size(), 1u);
    // Each printed line takes at least 11 units of height, so a label of three lines pushes the
    // next row down by 33 or more.
    EXPECT_GE(danach[0]->Rect.Top, texte[0]->Rect.Top + int(texte[0]->Zeilen.size()) * 11);
}

TEST(ListPages, ARowTallerThanAPageGoesOnOverTheNextPageNothingCut) {
    std::string riesig;
    for (int i = 0; i < 400; ++i)
        riesig += "Wort" + std::to_string(i) + " ";
    auto liste = Liste(1, 2);
    liste[0].Punkte[0].Bezeichnung = Beschriftung(riesig);
    const auto seiten = core::MelderlisteSetzen(liste, "Anlage.xml", 1);
    ASSERT_GE(seiten.size(), 2u);
    // Gathers the parts in page order. As all the words begin with "Wort", a part starts that way
    // wherever the page break falls, and Texte finds it.
    std::vector<std::string> zeilen;
    for (const auto& s : seiten)
        for (const auto* t : Texte(s, "Wort"))
            zeilen.insert(zeilen.end(), t->Zeilen.begin(), t->Zeilen.end());
    // The input ends with a blank that wrapping drops, so it is added again before comparing.
    EXPECT_EQ(Joined(zeilen) + " ", riesig);
    // The row after the tall one must follow on the last page, exactly once.
    EXPECT_EQ(Texte(seiten.back(), "Flur 2").size(), 1u);
}

// A link lies on a cell only if the typesetter tells where it set the cell: each row says which
// block and row it is, and each cell's place holds the text printed for it.
TEST(ListPages, EachRowSaysWhichRowItIsAndWhereItsCellsStand) {
    std::string riesig;
    for (int i = 0; i < 400; ++i)
        riesig += "Wort" + std::to_string(i) + " ";
    auto liste = Liste(3, 40);
    liste[1].Punkte[5].Bezeichnung = Beschriftung(riesig); // taller than a page: set in parts
    const auto seiten = core::MelderlisteSetzen(liste, "Anlage.xml", 1);
    size_t anfaenge = 0, teile = 0;
    for (const ListenSeite& s : seiten)
        for (const core::ListenZeile& z : s.Zeilen) {
            ASSERT_EQ(z.Bereiche.size(), core::MelderlisteSpalten().size());
            // Both indexes are checked before use, since they lead straight into the input list.
            ASSERT_LT(z.Block, liste.size());
            ASSERT_LT(z.Nr, liste[z.Block].Punkte.size());
            const core::Meldepunkt& p = liste[z.Block].Punkte[z.Nr];
            // A further part of a row already begun. Only the oversized label may cause one, and
            // it must still name its original block and row.
            if (z.Fortsetzung) {
                ++teile;
                EXPECT_EQ(&p, &liste[1].Punkte[5]);
                continue;
            }
            ++anfaenge;
            // The address cell: its text is printed inside it, and the cells sit side by side.
            const auto adressen = Texte(s, p.Adresse());
            // Texte also returns longer addresses with the same beginning, so the whole text is
            // compared, and the height has to lie within this row's address cell, Bereiche[3].
            const auto gedruckt = std::find_if(adressen.begin(), adressen.end(), [&](const ListenObjekt* o) {
                return o->Zeilen.size() == 1 && o->Zeilen.front() == p.Adresse() &&
                       o->Rect.Top >= z.Bereiche[3].Top && o->Rect.Bottom <= z.Bereiche[3].Bottom;
            });
            ASSERT_NE(gedruckt, adressen.end()) << p.Adresse();
            EXPECT_GE((*gedruckt)->Rect.Left, z.Bereiche[3].Left);
            EXPECT_LE((*gedruckt)->Rect.Right, z.Bereiche[3].Right);
            for (size_t c = 1; c < z.Bereiche.size(); ++c)
                EXPECT_EQ(z.Bereiche[c].Left, z.Bereiche[c - 1].Right);
        }
    // A split row counts once here, by its first part: 3 * 40 = 120. The parts that follow are
    // counted apart.
    EXPECT_EQ(anfaenge, 120u);
    EXPECT_GE(teile, 1u);
}

TEST(ListPages, TheGroupOverviewHasOneBlockPerNodeWithItsHints) {
    // Two groups on node 1 and one on node 3 make two blocks; node 2 has no group and gets none.
    std::vector<core::Meldergruppe> gruppen(3);
    gruppen[0] = {1, "10", "Foyer", "A", 6, "1–6"_cp1252, "2/1", {}};
    gruppen[1] = {1, "11", "Ausgang", "A, M", 2, "1–2"_cp1252, "2/1", {}};
    gruppen[1].Hinweise = {"Handmelder und automatische Melder in einer Gruppe", "zweiter Hinweis"};
    gruppen[2] = {3, "50", "Halle", "A", 1, "1", "4/2", {}};
    const auto seiten = core::MeldergruppenSetzen(gruppen, "Anlage.xml", 9);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(Texte(seiten[0], "Knoten 1").size(), 1u);
    EXPECT_EQ(Texte(seiten[0], "Knoten 3").size(), 1u);
    EXPECT_EQ(Texte(seiten[0], "Hinweis").size(), 2u);
    const auto hinweis = Texte(seiten[0], "Handmelder und");
    ASSERT_EQ(hinweis.size(), 1u);
    // Several hints of one group share a single cell, joined by "; ".
    EXPECT_EQ(Joined(hinweis[0]->Zeilen),
              "Handmelder und automatische Melder in einer Gruppe; zweiter Hinweis");
    // Page texts are in Windows-1252, so a literal with "ü" has to be converted before it can
    // match.
    EXPECT_EQ(Texte(seiten[0], "Meldergruppenübersicht"_cp1252).size(), 1u);
}

TEST(ListPages, AnEmptyListStillSaysSoOnItsPage) {
    // With no modules there is still one page with a notice on it, so callers do not get an empty
    // page list.
    const auto seiten = core::MelderlisteSetzen({}, "Anlage.xml", 4);
    ASSERT_EQ(seiten.size(), 1u);
    EXPECT_EQ(Texte(seiten[0], "Keine LSN-Module").size(), 1u);
}

} // namespace
