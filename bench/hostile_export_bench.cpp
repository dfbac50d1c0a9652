// How the readers fare with two corrupt export shapes that once grew with the square of their
// size: many modules none of which is closed (every module's slot search runs to the end of the
// export and logs each later slot line), and an LSN bus section of nothing but self-closing
// "<LSN_BUS .../>" lines (each one looked for its first element line through all later lines).
// Prints the time of the reader over each shape, the lines the slot log keeps and the peak
// memory of the process. Run one shape per process, so the peak is that shape's own:
//   hostile_export_bench unclosed-modules [count]     (default 8,000)
//   hostile_export_bench self-closing-buses [count]   (default 150,000)
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "platform/line_list.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

platform::LineList Lines(std::vector<std::string> lines) {
    return platform::LineList(std::move(lines));
}

// One panel whose modules each open and hold a slot, and none of them ends.
platform::LineList UnclosedModules(int count) {
    std::vector<std::string> lines = {"<NODE id=\"k1\">", "<PANEL id=\"z1\">", "</ONBOARD>", "<MODULES>"};
    for (int m = 0; m < count; ++m) {
        lines.push_back("<IO_8_MODULE id=\"m" + std::to_string(m) + "\">");
        lines.push_back("<slot>" + std::to_string(m % 50 + 1) + "</slot>");
        lines.push_back("<label>Steuerung " + std::to_string(m) + "</label>");
    }
    return Lines(std::move(lines));
}

// One LSN module whose bus section is self-closing bus lines only, then its closing lines.
platform::LineList SelfClosingBuses(int count) {
    std::vector<std::string> lines = {"<NODE id=\"k1\">",
                                      "<PANEL id=\"z1\">",
                                      "</ONBOARD>",
                                      "<MODULES>",
                                      "<LSN300_MODULE id=\"m1\">",
                                      "<slot>1</slot>",
                                      "<nrOfElements>0</nrOfElements>",
                                      "<mode>LSN_CLASSIC</mode>",
                                      "<topology>LSN_LOOP</topology>",
                                      "<redundantModule>0</redundantModule>"};
    for (int b = 0; b < count; ++b)
        lines.push_back("<LSN_BUS id=\"b" + std::to_string(b) + "\"/>");
    lines.push_back("</LSN300_MODULE>");
    lines.push_back("</MODULES>");
    return Lines(std::move(lines));
}

int Usage() {
    std::fprintf(stderr, "usage: hostile_export_bench unclosed-modules|self-closing-buses [count]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string_view shape = argv[1];
    const bool unclosed = shape == "unclosed-modules";
    if (!unclosed && shape != "self-closing-buses") return Usage();
    const int count = argc > 2 ? std::atoi(argv[2]) : unclosed ? 8000 : 150000;

    auto installation = std::make_unique<core::Installation>();
    installation->ExportZeilen = unclosed ? UnclosedModules(count) : SelfClosingBuses(count);
    std::printf("%s: %d, %d lines\n", argv[1], count, installation->ExportZeilen.Count());

    auto start = std::chrono::steady_clock::now();
    core::ExportLesen(*installation);
    std::printf("  ExportLesen                    %8.3f s, slot log %d lines\n", SecondsSince(start),
                installation->Debug.SlotLog.Count());
    if (installation->Debug.SlotLog.Count() > 0)
        std::printf("  its last line: %s\n",
                    installation->Debug.SlotLog[installation->Debug.SlotLog.size() - 1].c_str());

    if (!unclosed) {
        const core::TModul& modul = installation->Module[1][1];
        start = std::chrono::steady_clock::now();
        auto& spur = installation->Debug.LsnTrace;
        const auto bus = std::make_unique<core::GelesenerBus>(
            core::BusLesen(*installation, modul.Start, modul.HeaderEnde, modul.Ende, &spur));
        core::ElementeAuflisten(spur, bus->Elemente);
        std::printf("  BusLesen + ElementeAuflisten   %8.3f s, %d elements\n", SecondsSince(start),
                    bus->ElementAnzahl);
    }
    std::printf("  peak memory                    %8.1f MB (target: a few seconds, a few hundred MB)\n",
                PeakMegabytes());
    return 0;
}
