/*
 * Checks the lookup of a layout file's name by element type in a list of "type:file" lines.
 * LayoutDateiName compares types without regard to case, takes the first match and falls back to
 * "unbekannt.dat" when there is none.
 */
#include "formats/names_table.h"
#include "platform/cp1252.h"

#include <gtest/gtest.h>

using namespace platform::literals;
using platform::LineList;

TEST(LayoutDateiName, LooksUpTheElementTypeWithoutRegardToCase) {
    // Blanks are trimmed at the ends of a line but not around its ":". A line without ":" never
    // matches, not even when asked for by its full text, and ":leer.dat" belongs to the empty
    // type.
    const LineList namen({"  OPTICAL_DETECTOR:Melder.dat  ", "heat_detector:Waerme.DAT", "ohne Doppelpunkt",
                          "MANUAL_CALL_POINT : Handmelder.dat", "MANUAL_CALL_POINT:Handmelder.dat",
                          "INPUT_MODULE_2:Ein:Aus.dat", "Heat_Detector:zweiter.dat", "TÜR:Tuer.dat"_cp1252,
                          ":leer.dat"});
    struct Case {
        std::string_view typ, datei;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"OPTICAL_DETECTOR", "Melder.dat"},
             {"optical_detector", "Melder.dat"},
             {"HEAT_DETECTOR", "Waerme.DAT"},           // the first match wins, the value as written
             {"MANUAL_CALL_POINT", "Handmelder.dat"},   // "MANUAL_CALL_POINT " is another key
             {"MANUAL_CALL_POINT ", " Handmelder.dat"}, // ... whose value keeps its blank
             {"INPUT_MODULE_2", "Ein:Aus.dat"},         // split at the first ":"
             {"tür"_cp1252, "Tuer.dat"},
             {"ohne Doppelpunkt", "unbekannt.dat"},
             {"ALARM_SOUNDER", "unbekannt.dat"},
             {"", "leer.dat"}})
        EXPECT_EQ(formats::LayoutDateiName(namen, c.typ), c.datei) << c.typ;
    EXPECT_EQ(formats::LayoutDateiName(LineList(), "X"), "unbekannt.dat");
}
