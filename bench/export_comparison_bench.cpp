// How long comparing two large exports takes: the earlier and the current export, as the
// command line and the window compare them for the Änderungsnachweis. Prints, best of 5, the
// time to read each export (lines, export reader, every LSN bus), the comparison of the two
// read states alone, and the whole from the two files to the findings; the target is the whole
// under a second for two 32-panel exports.
//
//   python3 tools/large_export/make_large_export.py /tmp/large32.xml
//   python3 tools/large_export/change_export.py /tmp/large32.xml /tmp/large32-neu.xml
//   build/bench/export_comparison_bench /tmp/large32.xml /tmp/large32-neu.xml
#include "generator/core/changes/change_record.h"
#include "generator/core/model/export_reader.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

double BestOf(int runs, const std::function<void()>& step) {
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        const auto start = Clock::now();
        step();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

core::AnlagenStand Stand(const std::filesystem::path& file, int& zeilen) {
    core::Installation installation;
    installation.ExportZeilen = platform::TrimmedLines::Load(file);
    zeilen = installation.ExportZeilen.Count();
    installation.ResetModel();
    core::ExportLesen(installation);
    return core::StandLesen(installation);
}

size_t Elemente(const core::AnlagenStand& stand) {
    size_t n = 0;
    for (const auto& knoten : stand.Knoten)
        for (const auto& [slot, modul] : knoten.Module)
            if (modul.Bus) n += modul.Bus->Elemente.size();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s EARLIER.xml CURRENT.xml [PROGRAM_DIR]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path frueher = argv[1], jetzt = argv[2];
    // The element types are named from the program folder's layout files, as in a document run.
    const std::filesystem::path programm = argc == 4 ? std::filesystem::path(argv[3]) : "build/bin";
    int zeilenFrueher = 0, zeilenJetzt = 0;
    core::AnlagenStand a, b;
    const double lesenFrueher = BestOf(5, [&] { a = Stand(frueher, zeilenFrueher); });
    const double lesenJetzt = BestOf(5, [&] { b = Stand(jetzt, zeilenJetzt); });
    core::Vergleich vergleich;
    const double vergleichen = BestOf(5, [&] { vergleich = core::Vergleichen(a, b); });
    const double ganz = BestOf(5, [&] {
        const core::FruehererExport earlier = core::FruehererExportLesen(frueher);
        core::Installation installation;
        installation.ProgrammPfad = programm;
        installation.ExportZeilen = platform::TrimmedLines::Load(jetzt);
        installation.ResetModel();
        core::ExportLesen(installation);
        vergleich = core::NachweisErstellen(earlier, installation, jetzt).Ergebnis;
    });

    std::printf("earlier export:  %d lines, %zu bus elements, read in %.3f s\n", zeilenFrueher, Elemente(a),
                lesenFrueher);
    std::printf("current export:  %d lines, %zu bus elements, read in %.3f s\n", zeilenJetzt, Elemente(b),
                lesenJetzt);
    std::printf("findings:        %zu (%d added, %d removed, %d changed)\n", vergleich.Aenderungen.size(),
                vergleich.Anzahl(core::AenderungsGruppe::Hinzugefuegt),
                vergleich.Anzahl(core::AenderungsGruppe::Entfernt),
                vergleich.Anzahl(core::AenderungsGruppe::Geaendert));
    std::printf("comparison of the read states:     %.4f s\n", vergleichen);
    std::printf("both files to the findings, whole: %.3f s   (target: under 1 s)\n", ganz);
    return 0;
}
