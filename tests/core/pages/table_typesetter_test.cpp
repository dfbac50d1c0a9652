#include "generator/core/pages/table_typesetter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

core::Tabellenform Form() {
    core::Tabellenform form;
    form.Titel = "Liste";
    form.Spalten = {{"A", 100}, {"B", 200}};
    form.Leer = "Nichts";
    return form;
}

core::Tabellenblock Block(const std::string& name, int zeilen) {
    core::Tabellenblock block{name, {}, {}, false};
    for (int i = 0; i < zeilen; ++i)
        block.Zeilen.push_back({std::to_string(i), name});
    return block;
}

// The footer's page number, as the house frame sets it last.
std::string Nummer(const core::ListenSeite& seite) {
    return seite.Objekte.at(5).Zeilen.at(0);
}

// The pages as a Tabellensatz hands them on, set a block at a time from page 1.
std::vector<core::ListenSeite>
BlockweiseGesetzt(const core::Tabellenform& form, const std::vector<core::Tabellenblock>& bloecke,
                  core::Zeilenangaben angaben = core::Zeilenangaben::MitZellen) {
    std::vector<core::ListenSeite> seiten;
    core::Tabellensatz satz(
        form, "a.xml", 1, [&](const core::ListenSeite& s) { seiten.push_back(s); }, angaben);
    for (const auto& block : bloecke)
        satz.Block(block);
    satz.Ende();
    return seiten;
}

TEST(TableTypesetter, HandsOnEachPageAsSoonAsTheNextBegins) {
    const core::Tabellenform form = Form();
    std::vector<std::string> gesehen;
    core::Tabellensatz satz(form, "a.xml", 7,
                            [&](const core::ListenSeite& s) { gesehen.push_back(Nummer(s)); });
    satz.Block(Block("eins", 100)); // more rows than two pages hold
    const size_t vorDemEnde = gesehen.size();
    EXPECT_GE(vorDemEnde, 2u) << "the pages before the block's last are handed on while it is set";
    const int seiten = satz.Ende();
    ASSERT_EQ(gesehen.size(), size_t(seiten));
    EXPECT_EQ(gesehen.size(), vorDemEnde + 1);
    for (int i = 0; i < seiten; ++i)
        EXPECT_EQ(gesehen[size_t(i)], std::to_string(7 + i));
}

TEST(TableTypesetter, SetBlockByBlockAsFromAllBlocksAtOnce) {
    const core::Tabellenform form = Form();
    const std::vector<core::Tabellenblock> bloecke = {Block("eins", 30), Block("zwei", 70), Block("drei", 5)};
    const auto alle = core::TabelleSetzen(form, bloecke, "a.xml", 1);
    const std::vector<core::ListenSeite> einzeln = BlockweiseGesetzt(form, bloecke);
    ASSERT_EQ(einzeln.size(), alle.size());
    for (size_t i = 0; i < alle.size(); ++i) {
        ASSERT_EQ(einzeln[i].Objekte.size(), alle[i].Objekte.size()) << i;
        for (size_t k = 0; k < alle[i].Objekte.size(); ++k)
            EXPECT_EQ(einzeln[i].Objekte[k].Zeilen, alle[i].Objekte[k].Zeilen) << i << " " << k;
        ASSERT_EQ(einzeln[i].Zeilen.size(), alle[i].Zeilen.size()) << i;
    }
    // A block that goes on on the next page repeats its heading there.
    bool fortsetzung = false;
    for (const auto& seite : alle)
        for (const auto& o : seite.Objekte)
            fortsetzung = fortsetzung || (!o.Zeilen.empty() && o.Zeilen[0] == "zwei (Fortsetzung)");
    EXPECT_TRUE(fortsetzung);
}

// A cell without any paragraph has no line, and in a framed table no text; an empty paragraph is
// an empty line; several paragraphs each begin a line of their own.
TEST(TableTypesetter, EachParagraphOfACellBeginsALine) {
    using Zeilen = std::vector<std::string>;
    static const std::string foyer = "Foyer";
    const struct {
        core::ListenZelle zelle;
        Zeilen zeilen;
        bool text; // a text object is set for the cell
    } cases[] = {
        {core::ListenZelle(Zeilen{}), {}, false},
        {core::ListenZelle(""), {""}, true},
        {core::ListenZelle("Foyer"), {"Foyer"}, true},
        {core::ListenZelle(Zeilen{"a", "", "b"}), {"a", "", "b"}, true},
        {core::ListenZelle(Zeilen{"", "b"}), {"", "b"}, true},
        {core::ListenZelle::Geliehen(foyer), {"Foyer"}, true}, // read where it is, set alike
    };
    core::Tabellenform form = Form();
    form.Gitter = core::Tabellenform::Linien::UmJedeZeile;
    for (const auto& c : cases) {
        const core::Tabellenblock block{"", {{c.zelle, "x"}}, {}, false};
        const auto seiten = core::TabelleSetzen(form, {block}, "a.xml", 1);
        ASSERT_EQ(seiten.size(), 1u);
        ASSERT_EQ(seiten[0].Zeilen.size(), 1u);
        EXPECT_EQ(seiten[0].Zeilen[0].Zellen.at(0), c.zeilen);
        const size_t texte = size_t(std::count_if(seiten[0].Objekte.begin(), seiten[0].Objekte.end(),
                                                  [](const core::ListenObjekt& o) { return o.Zelle; }));
        EXPECT_EQ(texte, c.text ? 2u : 1u) << "the second cell's text is set in any case";
    }
}

// Set for printing, a row's lines are held once, in the page's texts, and a page that is only
// printed holds no rows at all: the pages are those set for looking, but for what they keep beside.
TEST(TableTypesetter, SetForPrintingThePagesKeepOnlyWhatIsAskedFor) {
    core::Tabellenform form = Form();
    core::Tabellenblock mitElement = Block("zwei", 5);
    mitElement.Zeilen[0][0] = core::ListenZelle::FuerElement("0", core::ElementStelle{1, 2, 1, 1});
    const std::vector<core::Tabellenblock> bloecke = {Block("eins", 70), mitElement};
    const auto alle = core::TabelleSetzen(form, bloecke, "a.xml", 1);
    ASSERT_GE(alle.size(), 2u);
    ASSERT_EQ(alle.back().Elementzellen.size(), 1u);
    for (const auto angaben : {core::Zeilenangaben::OhneZellen, core::Zeilenangaben::Keine}) {
        const bool zeilen = angaben == core::Zeilenangaben::OhneZellen;
        const std::vector<core::ListenSeite> gedruckt = BlockweiseGesetzt(form, bloecke, angaben);
        ASSERT_EQ(gedruckt.size(), alle.size());
        for (size_t i = 0; i < alle.size(); ++i) {
            ASSERT_EQ(gedruckt[i].Objekte.size(), alle[i].Objekte.size()) << i;
            for (size_t k = 0; k < alle[i].Objekte.size(); ++k) {
                EXPECT_EQ(gedruckt[i].Objekte[k].Zeilen, alle[i].Objekte[k].Zeilen) << i << " " << k;
                EXPECT_EQ(gedruckt[i].Objekte[k].Rect.Top, alle[i].Objekte[k].Rect.Top) << i << " " << k;
            }
            EXPECT_EQ(gedruckt[i].Elementzellen.size(), zeilen ? alle[i].Elementzellen.size() : 0u) << i;
            ASSERT_EQ(gedruckt[i].Zeilen.size(), zeilen ? alle[i].Zeilen.size() : 0u) << i;
            for (size_t z = 0; z < gedruckt[i].Zeilen.size(); ++z) {
                EXPECT_TRUE(gedruckt[i].Zeilen[z].Zellen.empty()) << i << " " << z;
                EXPECT_FALSE(alle[i].Zeilen[z].Zellen.empty()) << i << " " << z;
                EXPECT_EQ(gedruckt[i].Zeilen[z].Nr, alle[i].Zeilen[z].Nr);
                EXPECT_EQ(gedruckt[i].Zeilen[z].Bereiche.size(), alle[i].Zeilen[z].Bereiche.size());
            }
        }
    }
}

TEST(TableTypesetter, ATableWithoutBlocksIsOnePageSayingSo) {
    const core::Tabellenform form = Form();
    int aufrufe = 0;
    bool leer = false;
    core::Tabellensatz satz(form, "a.xml", 3, [&](const core::ListenSeite& s) {
        ++aufrufe;
        for (const auto& o : s.Objekte)
            leer = leer || (!o.Zeilen.empty() && o.Zeilen[0] == "Nichts");
    });
    EXPECT_EQ(aufrufe, 0) << "the only page is handed on at the end";
    EXPECT_EQ(satz.Ende(), 1);
    EXPECT_EQ(aufrufe, 1);
    EXPECT_TRUE(leer);
}

} // namespace
