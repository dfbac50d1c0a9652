/*
 * Checks how the kind stored for a node becomes a picture, a text and a printable flag on the
 * network page. The first test asks core::NetzwerkPosition about single positions. The second lets
 * core::NetzwerkSeiteFuellen write into real templates, reads the result back by object name, and
 * then repeats the fill with one picture file gone.
 */
#include "generator/core/pages/network_page.h"

#include "generator/core/pages/page_templates.h"
#include "pdf/labels.h"
#include "pdf/report_image.h"
#include "platform/errors.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkPage, EachPositionShowsTheKindOfItsNode) {
    // Kind 1 gives Z, 2 gives BE and 3 gives OPC; numbers left unset, here 2 and 32, fall back to
    // leer.bmp and a single space.
    core::Installation installation;
    installation.KnotenTyp[1] = 1;
    installation.KnotenTyp[3] = 3;
    installation.KnotenTyp[12] = 2;
    struct Case {
        int n;
        const char* bild;
        bool gedruckt;
        const char* text;
    } cases[] = {{1, "Bilder\\Z1.bmp", true, "NW1= Z "},
                 {2, "Bilder\\leer.bmp", false, " "},
                 {3, "Bilder\\OPC1.bmp", true, "NW3= OPC "},
                 {12, "Bilder\\B1.bmp", true, "NW12= BE "},
                 {32, "Bilder\\leer.bmp", false, " "}};
    for (const auto& c : cases) {
        const auto p = core::NetzwerkPosition(installation, c.n);
        EXPECT_EQ(p.Bild, c.bild) << c.n;
        EXPECT_EQ(p.Gedruckt, c.gedruckt) << c.n;
        EXPECT_EQ(p.Text, c.text) << c.n;
    }
}

// Two central panels: their positions are printed, the other thirty still get "Bilder\leer.bmp"
// loaded but are marked not printable and carry a blank text.
TEST(NetworkPage, PositionsWithoutANodeLoadTheEmptyPictureButDoNotPrintIt) {
    testing_run::EnsureApplication();
    testing_support::ScratchDir dir;
    const auto programDir = testing_support::WriteProgramFolder(dir.Path() / "programm");
    core::Installation installation;
    installation.KnotenTyp[1] = 1;
    installation.KnotenTyp[2] = 1;
    core::PageTemplates templates(programDir);
    core::Programmbilder bilder(programDir);
    core::NetzwerkSeiteFuellen(templates, installation, bilder, 1, "Anlage.xml");
    for (int n = 1; n <= core::kNetzPositionen; ++n) {
        // Position n uses PRImage(6 + n) and PRLabel(60 + n), so position 32 is PRImage38 and
        // PRLabel92.
        const auto& bild = templates.Image("PRImage" + std::to_string(6 + n));
        EXPECT_FALSE(bild.Picture().isNull()) << n;
        EXPECT_EQ(bild.Printable(), n <= 2) << n;
        const std::string text = n <= 2 ? "NW" + std::to_string(n) + "= Z " : " ";
        EXPECT_EQ(templates.Label("PRLabel" + std::to_string(60 + n)).Caption(), text) << n;
    }
    EXPECT_EQ(templates.Label("PRLabel97").Caption(), "Anlage.xml");
    EXPECT_EQ(templates.Label("PRLabel94").Caption(), "1");

    std::filesystem::remove(programDir / "Bilder" / "leer.bmp");
    // The templates were already filled once, but a new Programmbilder has to read leer.bmp again,
    // so the missing file throws instead of leaving the position silently empty.
    core::Programmbilder naechsterLauf(programDir);
    EXPECT_THROW(core::NetzwerkSeiteFuellen(templates, installation, naechsterLauf, 1, "Anlage.xml"),
                 platform::FileError);
}

} // namespace
