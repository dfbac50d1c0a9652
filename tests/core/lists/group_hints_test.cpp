/*
 * Checks which hints follow from the labels, kinds and numbers of a group and what name the group
 * gets from its labels. Tables of cases feed core::Pruefhinweise and core::GruppenBezeichnung with
 * points built in memory, so no export is read. Both take pointers to the points, whose vector
 * must therefore stay unchanged until they return.
 */
#include "generator/core/lists/group_hints.h"

#include "platform/cp1252.h"
#include "tests/core/lists/kept_labels.h"

#include <gtest/gtest.h>

using namespace platform::literals;

namespace {

// The label "Flur 1.OG" has to match the entry "1. OG" despite the missing blank, and the hint
// quotes the spelling given here. The last line sets the 20 characters that the length hint
// measures against.
const formats::Bereichsnamen& Woerter() {
    static const formats::Bereichsnamen woerter = formats::Bereichsnamen::AusZeilen(
        platform::LineList({"Geschoss:EG, Erdgeschoss", "Geschoss:OG, Obergeschoss", "Geschoss:1. OG",
                            "Treppenhaus:Treppenhaus, TRH", "verdeckt:Zwischendecke, ZD",
                            "verdeckt:Doppelboden", "Parallelanzeige:Parallelanzeige",
                            "Anzeigelänge:20"_cp1252}),
        "bereichsnamen.kon");
    return woerter;
}

struct Punkt {
    std::string Nummer, Art, Bezeichnung, Elementtyp = "Rauchmelder";
};

// Puts all points into group 10 in one slot, so a case states just what the hints depend on.
std::vector<std::string> Hinweise(const std::vector<Punkt>& punkte) {
    std::vector<core::Meldepunkt> daten;
    for (const Punkt& p : punkte) {
        core::Meldepunkt m;
        m.Knoten = 1;
        m.Steckplatz = 2;
        m.Position = int(daten.size()) + 1;
        m.Gruppe = "10";
        m.Nummer = p.Nummer;
        m.Art = p.Art;
        m.Bezeichnung = Beschriftung(p.Bezeichnung);
        m.Elementtyp = p.Elementtyp;
        daten.push_back(m);
    }
    // The pointers need a second loop: push_back may move daten to new memory and leave addresses
    // taken earlier dangling.
    std::vector<const core::Meldepunkt*> zeiger;
    for (const auto& m : daten)
        zeiger.push_back(&m);
    return core::Pruefhinweise(zeiger, Woerter());
}

TEST(GroupHints, EachFaultGivesItsHint) {
    struct Case {
        const char* name;
        std::vector<Punkt> punkte;
        std::vector<std::string> hinweise;
    };
    // A floor named by a call point does not count, and a stairwell may span several floors. A
    // label of exactly 20 characters passes, one of 25 does not, and one of blanks counts as
    // missing. With 1, 3, 6 and 10 present, two missing neighbours stay "4, 5" while three become
    // "7–9".
    const Case cases[] = {
        {"a clean group", {{"1", "A", "Flur EG"}, {"2", "A", "Lager EG"}, {"3", "M", "Ausgang"}}, {}},
        {"two floors",
         {{"1", "A", "Flur EG"}, {"2", "A", "Flur OG"}, {"3", "A", "Flur 1.OG"}},
         {"mehrere Geschosse (EG, OG, 1. OG)"}},
        {"two floors in a stairwell", {{"1", "A", "Treppenhaus EG"}, {"2", "A", "Treppenhaus OG"}}, {}},
        {"a floor named by a call point only", {{"1", "A", "Flur EG"}, {"2", "M", "Ausgang OG"}}, {}},
        {"concealed and room detectors",
         {{"1", "A", "Flur EG"}, {"2", "A", "Flur EG ZD"}, {"3", "St", "Parallelanzeige Flur"}},
         {"verdeckte Melder und Raummelder in einer Gruppe"}},
        {"concealed without remote indicator",
         {{"1", "A", "Zwischendecke Lager"}, {"2", "A", "Doppelboden Lager"}},
         {"verdeckte Melder ohne Parallelanzeige"}},
        {"concealed with a remote indicator element",
         {{"1", "A", "Zwischendecke Lager"}, {"2", "St", "Lager Tür", "Parallelanzeige"}},
         {}},
        {"concealed, the indicator named in a label", {{"1", "A", "ZD, Parallelanzeige"}}, {}},
        {"empty labels",
         {{"1", "A", "Lager"}, {"2", "A", ""}, {"3", "A", " "}},
         {"Bezeichnung fehlt (Nr. 2, 3)"}},
        {"labels longer than the display",
         {{"1", "A", "Lager"}, {"2", "A", "Lager hinten links am Tor"}, {"3", "A", "12345678901234567890"}},
         {"Bezeichnung länger als 20 Zeichen (Nr. 2)"_cp1252}},
        {"one number missing",
         {{"1", "A", "a"}, {"2", "A", "b"}, {"3", "A", "c"}, {"5", "A", "d"}},
         {"Nummer 4 fehlt"}},
        {"several numbers missing",
         {{"1", "A", "a"}, {"3", "A", "b"}, {"6", "A", "c"}, {"10", "A", "d"}},
         {"Nummern 2, 4, 5, 7–9 fehlen"_cp1252}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hinweise(c.punkte), c.hinweise) << c.name;
}

// The common beginning loses its trailing blank: "Versand 1" and "Versand 2" give "Versand". Empty
// labels are left out of the comparison, and labels with nothing in common, such as "Regalgang 1"
// and "Büro Lagerleitung", fall back to the first.
TEST(GroupHints, AGroupIsNamedByTheCommonBeginningOfItsLabels) {
    struct Case {
        std::vector<std::string> labels;
        std::string name;
    };
    const Case cases[] = {
        {{"Zimmer B.01", "Zimmer B.02", "Zimmer B.15"}, "Zimmer B."},
        {{"Versand 1", "Versand 2"}, "Versand"},
        {{"Lager Nord", "Lager Süd"_cp1252}, "Lager"},
        {{"Regalgang 1", "Büro Lagerleitung"_cp1252}, "Regalgang 1"},
        {{"Flur 1", "Flur 2"}, "Flur"},
        {{"Gang 1", "Gang 2"}, "Gang"},
        {{"Bad 1", "Bad 2"}, "Bad 1"}, // shorter than 4 characters: the first label
        {{"", "Halle Ost", "Halle West"}, "Halle"},
        {{"Technikraum"}, "Technikraum"},
    };
    for (const Case& c : cases) {
        // Has its full size from the start, so the addresses collected while the texts are filled
        // in stay valid.
        std::vector<core::Meldepunkt> daten(c.labels.size());
        std::vector<const core::Meldepunkt*> zeiger;
        for (size_t i = 0; i < c.labels.size(); ++i) {
            daten[i].Bezeichnung = Beschriftung(c.labels[i]);
            zeiger.push_back(&daten[i]);
        }
        EXPECT_EQ(core::GruppenBezeichnung(zeiger), c.name) << c.labels.front();
    }
}

} // namespace
