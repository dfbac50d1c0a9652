/*
 * Checks that an element list read beside a run, from buses handed over one module at a time,
 * equals the list read all at once. The fixture builds an installation from a generated export,
 * and Uebergeben plays the part of the run: it walks the nodes in order, passes each LSN module's
 * bus to the MelderlisteNebenher and, if asked, calls Ende to wait for the result. The list and
 * the text store belong to the test and are declared before the reader, so they outlive it.
 */
#include "generator/core/lists/element_list_beside.h"

#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_modules.h"
#include "tests/core/lists/list_export_builder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace testing_lists;

namespace {

const fs::path kProgramm = VELMORA_PROGRAM_DIR;

// Three nodes of modules, a T-tap bus and second connections among them: more modules than wait
// to be read at any time.
std::vector<Knoten> Anlage() {
    std::vector<Knoten> anlage;
    for (int k = 0; k < 3; ++k) {
        Knoten knoten;
        // Slots 2 to 5 on three nodes make the 12 modules the tests count on. The group numbers 10
        // * k + s differ between modules, for example 13 for k = 1 and s = 3, so entries put under
        // the wrong module show up in the comparison.
        for (int s = 2; s <= 5; ++s) {
            const std::string g = std::to_string(10 * k + s);
            Modul modul{s,
                        {{"OPTICAL_DETECTOR", g, "2", "Flur " + g}, {"MANUAL_CALL_POINT", g, "1", "Ausgang"}},
                        {{"OPTICAL_DETECTOR", g + "0", "1", "Lager"}}};
            if (s == 3) modul.Modus = "LSN_TTAP";
            knoten.push_back(modul);
        }
        anlage.push_back(knoten);
    }
    return anlage;
}

class ElementListBesideTest : public ::testing::Test {
protected:
    void SetUp() override {
        installation.ProgrammPfad = kProgramm;
        // The lines must be in place before ExportLesen, which is given nothing but the
        // installation.
        installation.ExportZeilen = platform::LineList(Export(Anlage()));
        installation.ResetModel();
        core::ExportLesen(installation);
    }
    // Hands every LSN module's bus on in the run's order; with `ende`, waits for the list.
    void Uebergeben(core::MelderlisteNebenher& nebenher, bool ende) {
        // One Stelle goes through all the calls, and a Knoten of -1 at the end means that no
        // module failed.
        core::MelderlisteNebenher::Stelle stelle;
        for (int knoten = 0; knoten <= core::kMaxKnoten; ++knoten)
            for (const core::LsnSteckplatz& platz : core::LsnModule(installation, knoten)) {
                const core::TModul& modul = *platz.Modul;
                nebenher.Lesen(knoten, platz.Slot, modul.Typ,
                               core::BusLesen(installation, modul.Start, modul.HeaderEnde, modul.Ende),
                               stelle);
            }
        if (ende) nebenher.Ende(stelle);
        EXPECT_EQ(stelle.Knoten, -1) << "no module failed";
    }
    core::Installation installation;
};

TEST_F(ElementListBesideTest, ReadBesideTheRunAsReadAllAtOnce) {
    core::BusElementBibliothek bibliothek(kProgramm);
    const formats::ElementArten arten = formats::ElementArten::Lesen(kProgramm);
    const core::Melderliste erwartet = core::MelderlisteLesen(installation, bibliothek, arten);
    // Three nodes with four modules each. Without this check two empty lists would also pass as
    // equal.
    ASSERT_EQ(erwartet.size(), 12u);

    core::Melderliste liste;
    core::Textvorrat vorrat;
    {
        core::MelderlisteNebenher nebenher(installation, bibliothek, arten, vorrat, liste);
        Uebergeben(nebenher, true);
    }
    ASSERT_EQ(liste.size(), erwartet.size());
    for (size_t m = 0; m < liste.size(); ++m) {
        EXPECT_EQ(liste[m].Knoten, erwartet[m].Knoten);
        EXPECT_EQ(liste[m].Steckplatz, erwartet[m].Steckplatz);
        EXPECT_EQ(liste[m].ModulTyp, erwartet[m].ModulTyp);
        // This has to stop the test when the sizes differ, because the loop below indexes both
        // lists with the same i.
        ASSERT_EQ(liste[m].Punkte.size(), erwartet[m].Punkte.size()) << m;
        for (size_t i = 0; i < liste[m].Punkte.size(); ++i) {
            const core::Meldepunkt& p = liste[m].Punkte[i];
            const core::Meldepunkt& q = erwartet[m].Punkte[i];
            EXPECT_EQ(p.Adresse(), q.Adresse()) << m << " " << i;
            EXPECT_EQ(p.Anschluss, q.Anschluss) << m << " " << i;
            EXPECT_EQ(p.Position, q.Position) << m << " " << i;
            EXPECT_EQ(p.Elementtyp, q.Elementtyp) << m << " " << i;
            EXPECT_EQ(p.Art, q.Art) << m << " " << i;
            EXPECT_EQ(p.Bezeichnung, q.Bezeichnung) << m << " " << i;
        }
    }
}

// A run that stops midway (cancelled, or failed elsewhere) lets the reading go with it.
TEST_F(ElementListBesideTest, GoneBeforeTheEndDropsWhatIsNotReadYet) {
    core::BusElementBibliothek bibliothek(kProgramm);
    const formats::ElementArten arten = formats::ElementArten::Lesen(kProgramm);
    core::Melderliste liste;
    core::Textvorrat vorrat;
    {
        core::MelderlisteNebenher nebenher(installation, bibliothek, arten, vorrat, liste);
        Uebergeben(nebenher, false);
    }
    // How far the reading got depends on timing, so anything from no module to all 12 is right.
    // What matters is that the reader can be destroyed without Ende having been called.
    EXPECT_LE(liste.size(), 12u);
}

} // namespace
