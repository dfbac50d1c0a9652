/*
 * Checks the contents computed for a node's page before anything is drawn. One helper builds the
 * same set of modules for every test, so only the node's kind decides which rows, caption and
 * picture core::KnotenSeite returns. The column text made from those rows is split into lines
 * again to check their positions.
 */
#include "generator/core/pages/node_page.h"

#include "generator/core/pages/page_columns.h"
#include "platform/line_list.h"

#include <gtest/gtest.h>

namespace {

TEST(NodePage, OnlyALeadingModIsDropped) {
    struct Case {
        const char* typ;
        const char* shown;
    } cases[] = {{"ModLSN0300", "LSN0300"},
                 {"ModIOS20020", "IOS20020"},
                 {"Panel", "Panel"},
                 {"", ""},
                 {"XModA", "XModA"}};
    for (const auto& c : cases)
        EXPECT_EQ(core::TypOhneMod(c.typ), c.shown) << c.typ;
}

core::Installation Panel(int kind) {
    core::Installation installation;
    installation.KnotenTyp[1] = kind;
    auto& module = installation.Module[1];
    module[0] = {"Panel", 5, 8, 20, "BMZ"};
    module[24] = {"", 0, 0, 0, "vom letzten Export"};
    module[30] = {"ModLSN0300", 30, 35, 60, "  Ring  "};
    // Slot 48 lies past the last listed slot, 46, so this module must not appear in either table.
    module[48] = {"ModRML0008", 70, 72, 80, "Relais"};
    return installation;
}

TEST(NodePage, ACentralPanelListsSlots0To46InTwoTables) {
    const auto inhalt = core::KnotenSeite(Panel(1), 1, core::Captions());
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->ArtText, "Zentrale");
    EXPECT_EQ(inhalt->Bild, "Bilder\\Geh6Start.bmp");
    ASSERT_EQ(inhalt->Nr[0].size(), 24u);
    // The first table takes slots 0 to 23 and the second 24 to 46, so slot 30 is row 30 - 24 = 6
    // of the second.
    ASSERT_EQ(inhalt->Nr[1].size(), 23u);
    EXPECT_EQ(inhalt->Nr[1].front(), "24");
    EXPECT_EQ(inhalt->Nr[1].back(), "46");
    EXPECT_EQ(inhalt->Typ[0][0], "Panel");
    EXPECT_EQ(inhalt->Bezeichnung[0][0], "BMZ");
    // An empty slot shows "." whatever label an earlier export left there.
    EXPECT_EQ(inhalt->Bezeichnung[1][0], ".");
    EXPECT_EQ(inhalt->Typ[1][6], "LSN0300");
    EXPECT_EQ(inhalt->Bezeichnung[1][6], "Ring");

    // Slot 30's type stays in its row although the cells above it are empty.
    const auto column = platform::LineList::FromText(core::SpaltenText(inhalt->Typ[1]));
    // Six placeholder lines and the type in row 6 make seven; the empty rows for slots 31 to 46
    // add no lines.
    ASSERT_EQ(column.Count(), 7);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(column[size_t(row)], std::string(1, core::kLeereZelle)) << row;
    EXPECT_EQ(column[6], "LSN0300");
}

TEST(NodePage, OtherKindsOfNode) {
    const auto bedienfeld = core::KnotenSeite(Panel(2), 1, core::Captions());
    ASSERT_TRUE(bedienfeld);
    EXPECT_EQ(bedienfeld->ArtText, "Bedienfeld");
    EXPECT_EQ(bedienfeld->Bild, "Module\\BE.bmp");
    // A kind 2 node lists slot 0 alone, although the helper also fills slots 30 and 48.
    EXPECT_EQ(bedienfeld->Nr[0], std::vector<std::string>{"0"});
    EXPECT_TRUE(bedienfeld->Nr[1].empty());

    const auto opc = core::KnotenSeite(Panel(3), 1, core::Captions());
    ASSERT_TRUE(opc);
    EXPECT_EQ(opc->ArtText, "OPC-Server");
    EXPECT_TRUE(opc->Nr[0].empty());

    // Kind 0 means there is no node, so no page content is returned at all.
    EXPECT_FALSE(core::KnotenSeite(Panel(0), 1, core::Captions()));
}

} // namespace
