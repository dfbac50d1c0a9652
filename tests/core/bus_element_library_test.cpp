#include "generator/core/bus_element_library.h"

#include "tests/support/run_program_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using testing_run::Lines;
using testing_run::Path;

std::vector<std::string> Layout(const std::string& ueberschrift) {
    std::vector<std::string> lines = {"bild.bmp;Beschreibung;;;;;", ueberschrift, "Nr.: #", "#"};
    while (lines.size() < 37)
        lines.push_back("#");
    return lines;
}

TEST(BusElementLibrary, AnElementTypeIsNamedByItsOwnLayoutsHeadingElseByItsTag) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto lsn = Path(dir) / "LSN";
    Lines(lsn / "namen.kon",
          {"OPTICAL_DETECTOR:MelderO.dat", "GHOST_DETECTOR:Fehlt.dat", "BLANK_DETECTOR:Leer.dat"});
    Lines(lsn / "MelderO.dat", Layout("Rauchmelder#"));
    Lines(lsn / "Leer.dat", Layout("#"));
    // The bus page of a type without an entry is headed by this one; a list reads better with the tag.
    Lines(lsn / "unbekannt.dat", Layout("Unbekannt#"));

    core::BusElementBibliothek bibliothek(Path(dir));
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
    QTemporaryDir leer;
    ASSERT_TRUE(leer.isValid());
    EXPECT_EQ(core::BusElementBibliothek(Path(leer)).Elementtyp("OPTICAL_DETECTOR"), "OPTICAL_DETECTOR");
}

} // namespace
