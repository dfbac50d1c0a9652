// The shipped pair of example exports: Beispielanlage-vorher.xml is an earlier state of
// Beispielanlage.xml, and the demo's Änderungsnachweis must show exactly what was changed between
// them, no more: three elements added, a relabelled room, a module of another type and a
// renumbered group; each element named as its bus page heads it.
#include "generator/core/bus_picture/bus_element_library.h"
#include "generator/core/changes/change_csv.h"
#include "generator/core/changes/change_record.h"
#include "generator/core/changes/changed_groups.h"
#include "generator/core/lists/route_cards.h"
#include "generator/core/model/export_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kBeispiele = fs::path(VELMORA_SOURCE_DIR) / "data" / "examples";

TEST(ShippedPair, TheChangeRecordIsExactlyWhatWasChanged) {
    const core::FruehererExport frueher =
        core::FruehererExportLesen(kBeispiele / "Beispielanlage-vorher.xml");
    core::Installation jetzt;
    jetzt.ProgrammPfad = VELMORA_PROGRAM_DIR;
    jetzt.ExportZeilen = platform::LineList::Load(kBeispiele / "Beispielanlage.xml");
    jetzt.ResetModel();
    core::ExportLesen(jetzt);
    const core::Aenderungsnachweis nachweis =
        core::NachweisErstellen(frueher, jetzt, kBeispiele / "Beispielanlage.xml");
    EXPECT_TRUE(nachweis.Ergebnis.GemeinsamerKnoten);
    EXPECT_EQ(nachweis.Frueher.Name, "Beispielanlage-vorher.xml");

    const std::vector<platform::CsvRow> expected = {
        {"Knoten", "Steckplatz", "Adresse", "Änderung", "vorher", "nachher"},
        {"1", "2", "15/2", "Element hinzugefügt", "", "Kanalmelder: Abluft RLT 1"},
        {"1", "3", "30/1", "Adresse geändert (Rauchmelder: OG Flur West)", "20/1", "30/1"},
        {"1", "3", "30/2", "Adresse geändert (Rauchmelder: OG Zimmer 101)", "20/2", "30/2"},
        {"1", "3", "30/3", "Adresse geändert (Rauchmelder: OG Zimmer 102)", "20/3", "30/3"},
        {"1", "3", "30/4", "Adresse geändert (Rauchmelder: OG Zimmer 103)", "20/4", "30/4"},
        {"1", "3", "30/5", "Adresse geändert (Sockelsirene: OG Zimmer 104)", "20/5", "30/5"},
        {"1", "3", "35/1", "Element hinzugefügt", "", "Signal + Blitz: OG Flur Signal"},
        {"1", "6", "", "Modultyp geändert", "RMH0002", "RML0008"},
        {"2", "3", "59/4", "Element hinzugefügt", "", "Parallelanzeige: Doppelboden EDV"},
        {"2", "4", "61/4", "Bezeichnung geändert (OTC-Melder: Kantine)", "Speiseraum", "Kantine"},
    };
    EXPECT_EQ(core::AenderungsTabelle(nachweis.Ergebnis), expected);
    EXPECT_EQ(nachweis.Ergebnis.Anzahl(core::AenderungsGruppe::Hinzugefuegt), 3);
    EXPECT_EQ(nachweis.Ergebnis.Anzahl(core::AenderungsGruppe::Entfernt), 0);
    EXPECT_EQ(nachweis.Ergebnis.Anzahl(core::AenderungsGruppe::Geaendert), 7);
}

// The route cards to renew are those of the groups whose elements changed: the groups of the
// added detectors (15, 59; the added sounder's group 35 holds no detector and has no card), the
// renumbered group 30 and the relabelled room's group 61. Compared with itself, none.
TEST(ShippedPair, RenewalMarksAreExactlyOnTheChangedGroupsCards) {
    auto marks = [](const fs::path& earlier) {
        core::Installation jetzt;
        jetzt.ProgrammPfad = VELMORA_PROGRAM_DIR;
        jetzt.ExportZeilen = platform::LineList::Load(kBeispiele / "Beispielanlage.xml");
        jetzt.ResetModel();
        core::ExportLesen(jetzt);
        const core::Aenderungsnachweis nachweis = core::NachweisErstellen(
            core::FruehererExportLesen(earlier), jetzt, kBeispiele / "Beispielanlage.xml");
        core::BusElementBibliothek bibliothek(jetzt.ProgrammPfad);
        const core::Melderliste liste =
            core::MelderlisteLesen(jetzt, bibliothek, formats::ElementArten::Lesen(jetzt.ProgrammPfad));
        std::vector<std::string> marked;
        for (const core::Laufkarte& karte :
             core::Laufkarten(liste, formats::Bereichsnamen::Lesen(jetzt.ProgrammPfad), "", true,
                              core::GeaenderteGruppen(nachweis.Ergebnis)))
            if (!karte.Erneuern.empty()) marked.push_back(std::to_string(karte.Knoten) + ":" + karte.Gruppe);
        return marked;
    };
    EXPECT_EQ(marks(kBeispiele / "Beispielanlage-vorher.xml"),
              (std::vector<std::string>{"1:15", "1:30", "2:59", "2:61"}));
    EXPECT_EQ(marks(kBeispiele / "Beispielanlage.xml"), std::vector<std::string>{});
}

} // namespace
