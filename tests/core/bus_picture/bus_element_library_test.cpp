#include "generator/core/bus_picture/bus_element_library.h"

#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Layout;
using testing_support::Lines;

testing_support::LayoutParts Headed(const std::string& ueberschrift) {
    return {.bitmap = "bild.bmp", .heading = ueberschrift, .number = "Nr.: ", .editorLine = ""};
}

TEST(BusElementLibrary, AnElementTypeIsNamedByItsOwnLayoutsHeadingElseByItsTag) {
    testing_support::ScratchDir dir;
    const auto lsn = dir.Path() / "LSN";
    Lines(lsn / "namen.kon",
          {"OPTICAL_DETECTOR:MelderO.dat", "GHOST_DETECTOR:Fehlt.dat", "BLANK_DETECTOR:Leer.dat"});
    Layout(lsn / "MelderO.dat", Headed("Rauchmelder"));
    Layout(lsn / "Leer.dat", Headed(""));
    // The bus page of a type without an entry is headed by this one; a list reads better with the tag.
    Layout(lsn / "unbekannt.dat", Headed("Unbekannt"));

    core::BusElementBibliothek bibliothek(dir.Path());
    const struct {
        const char* typ;
        const char* name;
    } cases[] = {
        {"OPTICAL_DETECTOR", "Rauchmelder"},
        {"optical_detector", "Rauchmelder"},  // the names table is looked up without regard to case
        {"HEAT_DETECTOR", "HEAT_DETECTOR"},   // no entry in the names table
        {"GHOST_DETECTOR", "GHOST_DETECTOR"}, // its layout file is missing
        {"BLANK_DETECTOR", "BLANK_DETECTOR"}, // its layout file has no heading
    };
    for (const auto& c : cases)
        EXPECT_EQ(bibliothek.Elementtyp(c.typ), c.name) << c.typ;

    // A folder without a names table names every type by its tag rather than failing.
    testing_support::ScratchDir leer;
    EXPECT_EQ(core::BusElementBibliothek(leer.Path()).Elementtyp("OPTICAL_DETECTOR"), "OPTICAL_DETECTOR");
}

} // namespace
