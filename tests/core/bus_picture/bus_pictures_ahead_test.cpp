// Bus pictures drawn ahead on threads of their own: the pages the run would draw itself, module by
// module, whatever the number of threads and whichever modules the run passes over; a module
// that cannot be drawn fails when it is asked for, not before.
#include "generator/core/bus_picture/bus_pictures_ahead.h"

#include "generator/core/bus_picture/bus_picture.h"
#include "generator/core/bus_picture/bus_picture_palette.h"
#include "generator/core/bus_picture/qpainter_bus_canvas.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/lsn_modules.h"
#include "generator/core/pages/bus_module_page.h"
#include "platform/errors.h"
#include "platform/line_list.h"
#include "tests/core/bus_picture/bus_test_support.h"
#include "tests/support/program_folder.h"
#include "tests/support/run_test_support.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

struct Gezeichnet {
    int knoten = 0, slot = 0;
    std::vector<QImage> seiten; // as the run draws them itself
};

// Every module the run draws a bus picture for, drawn as the run draws it.
std::vector<Gezeichnet> WieDerLauf(core::Installation& in) {
    core::BusElementBibliothek bibliothek(in.ProgrammPfad);
    std::vector<Gezeichnet> module;
    for (int knoten = 0; knoten <= core::kMaxKnoten; ++knoten)
        for (const core::LsnSteckplatz& platz : core::LsnModule(in, knoten)) {
            const core::TModul& modul = *platz.Modul;
            const core::GelesenerBus bus = core::BusLesen(in, modul.Start, modul.HeaderEnde, modul.Ende);
            if (!core::BusBildGezeichnet(bus.Modul)) continue;
            Gezeichnet g{knoten, platz.Slot, {}};
            core::QPainterBusCanvas canvas(core::kBusBildBreite, core::kBusBildHoehe);
            bustest::BildSammler sammler(core::BusBildPalette);
            core::BusBild(in, bus.Elemente, bibliothek, canvas, sammler, bus.Modul.Topologie);
            g.seiten = std::move(sammler.bilder);
            module.push_back(std::move(g));
        }
    return module;
}

class BusPicturesAheadTest : public ::testing::Test {
protected:
    BusPicturesAheadTest()
        : in(testing_run::ReadExport(testing_support::ShippedExample("Beispielanlage.xml"),
                                     testing_support::kShippedData)) {
        testing_run::EnsureApplication();
    }

    core::Installation in;
};

TEST_F(BusPicturesAheadTest, ThePagesAreTheRunsOwnWhateverTheThreadsAndTheModulesPassedOver) {
    const std::vector<Gezeichnet> erwartet = WieDerLauf(in);
    ASSERT_GE(erwartet.size(), 4u) << "the example draws the buses of several modules";
    for (const int zeichner : {0, 1, 3})
        for (const size_t schritt : {size_t(1), size_t(2)}) {
            SCOPED_TRACE("threads " + std::to_string(zeichner) + ", every " + std::to_string(schritt));
            core::BusElementBibliothek bibliothek(in.ProgrammPfad);
            core::BusBilderVoraus voraus(in, bibliothek, zeichner);
            EXPECT_EQ(voraus.Zeichner(), zeichner);
            for (size_t m = 0; m < erwartet.size(); m += schritt) {
                const std::vector<QImage> seiten = voraus.Seiten(erwartet[m].knoten, erwartet[m].slot);
                ASSERT_EQ(seiten.size(), erwartet[m].seiten.size()) << "module " << m;
                for (size_t s = 0; s < seiten.size(); ++s) {
                    EXPECT_EQ(seiten[s].format(), QImage::Format_Indexed8);
                    EXPECT_TRUE(seiten[s] == erwartet[m].seiten[s]) << "module " << m << ", page " << s;
                }
            }
        }
}

TEST_F(BusPicturesAheadTest, AModuleThatCannotBeDrawnFailsWhenItsTurnComes) {
    const std::vector<Gezeichnet> erwartet = WieDerLauf(in);
    // The last module's first element becomes a type of its own, whose layout file is missing.
    const size_t kaputt = erwartet.size() - 1;
    const core::TModul& modul = in.Module[size_t(erwartet[kaputt].knoten)][size_t(erwartet[kaputt].slot)];
    const core::TElement erstes = core::BusLesen(in, modul.Start, modul.HeaderEnde, modul.Ende).Elemente[1];
    std::vector<std::string> zeilen(in.ExportZeilen.begin(), in.ExportZeilen.end());
    for (const int zeile : {erstes.Start, erstes.Ende}) {
        std::string& text = zeilen[size_t(zeile)];
        text.replace(text.find(erstes.Name), erstes.Name.size(), "OHNE_LAYOUT");
    }
    in.ExportZeilen = platform::LineList(std::move(zeilen));
    const std::string typ = "OHNE_LAYOUT";

    ScratchDir dir;
    const fs::path programm = testing_support::CopyShippedProgramFolder(dir.Path() / "Programm");
    platform::LineList namen = platform::LineList::Load(programm / "LSN" / "namen.kon");
    namen.Lines().insert(namen.Lines().begin(), typ + ":fehlt.dat");
    namen.Save(programm / "LSN" / "namen.kon");
    in.ProgrammPfad = programm;

    core::BusElementBibliothek bibliothek(programm);
    core::BusBilderVoraus voraus(in, bibliothek, 3);
    for (size_t m = 0; m < kaputt; ++m)
        EXPECT_EQ(voraus.Seiten(erwartet[m].knoten, erwartet[m].slot).size(), erwartet[m].seiten.size());
    try {
        voraus.Seiten(erwartet[kaputt].knoten, erwartet[kaputt].slot);
        FAIL() << "no error for the missing layout file";
    } catch (const platform::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("fehlt.dat"), std::string::npos) << e.what();
    }
    // The modules still being drawn are left behind: the destructor must not wait for takers.
}

} // namespace
