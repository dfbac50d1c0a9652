// How long the readers take over a large export: a network of 32 panels with LSN modules and
// other modules, about 200,000 lines, generated in memory in the line shape of real exports.
// Prints the time of each step (best of several runs) for the export as it should be and for
// the same export with every "</ONBOARD" and module closing line missing, which must not make
// the reading slower by more than a little.
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "platform/atomic_file.h"
#include "platform/line_list.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Export picks from this table and from kRaeume with e % 8, so both must keep eight entries. The
// optical detector stands in three of the eight places, and INPUT_MODULE_2 only in the last, so in
// a bus of 100 elements it comes up 12 times (e = 7, 15, ... 95).
const char* const kElementTypen[] = {"OPTICAL_DETECTOR",  "MULTI_OT_DETECTOR", "HEAT_DETECTOR",
                                     "MANUAL_CALL_POINT", "OPTICAL_DETECTOR",  "ALARM_SOUNDER",
                                     "OPTICAL_DETECTOR",  "INPUT_MODULE_2"};
// UTF-8 bytes are written as hex escapes. The literal for the kitchen is split in two because a
// hex escape takes in every hex digit that follows, and the c of "che" would become part of \xBC.
const char* const kRaeume[] = {"Flur",
                               "B\xC3\xBCro",
                               "Lager",
                               "Technik",
                               "Treppenhaus",
                               "K\xC3\xBC"
                               "che",
                               "Archiv",
                               "Besprechung"};

// Counts per panel, except elemente, which is per LSN module. The defaults give 32 * 10 * 100 =
// 32,000 bus elements. One panel comes to 6,263 lines: 606 for each LSN module, 16 for each other
// module and 11 around them, so the closed export has 200,421 lines.
struct Umfang {
    int panels = 32, lsn = 10, elemente = 100, andere = 12;
};

// With ohneSchluss set, 23 lines per panel drop out (one ONBOARD and 22 module closings), 736 of
// the 200,421; everything else stays identical, so the two exports can be compared directly.
std::string Export(const Umfang& u, bool ohneSchluss) {
    std::string out;
    // Room for 9 MiB up front spares the string most of its regrowth; a larger export still fits,
    // as the string grows by itself.
    out.reserve(9 << 20);
    auto line = [&out](const std::string& text) { out.append(text).append("\r\n"); };
    // Only closing lines passed through here can go missing. Those of the buses, elements, inputs,
    // channels, panels and nodes are written through line in both exports.
    auto schluss = [&](const std::string& text) {
        if (!ohneSchluss) line(text);
    };
    line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    line("<INSTALLATION_EXPORT version=\"3.1\">");
    line("  <NETWORK id=\"n1\">");
    // Runs on over all modules and panels, so no two elements share an id, while slot starts again
    // in each panel.
    int id = 0;
    for (int p = 1; p <= u.panels; ++p) {
        const std::string ps = std::to_string(p);
        line("    <NODE id=\"k" + ps + "\">");
        line("      <nodeTyp>FPA5000</nodeTyp>");
        line("      <label>Zentrale Geb\xC3\xA4ude " + ps + "</label>");
        line("      <PANEL id=\"z" + ps + "\">");
        line("        <label>BMZ Geb\xC3\xA4ude " + ps + "</label>");
        line("        <ONBOARD id=\"o" + ps + "\">");
        schluss("        </ONBOARD>");
        line("        <MODULES>");
        // Shared by both module loops: with the defaults the LSN modules take slots 1 to 10 and
        // the other modules 11 to 22.
        int slot = 0;
        for (int m = 0; m < u.lsn; ++m) {
            const std::string s = std::to_string(++slot);
            const std::string kind = m % 2 ? "LSN1500_MODULE" : "LSN300_MODULE";
            line("          <" + kind + " id=\"m" + ps + "_" + s + "\">");
            line("            <slot>" + s + "</slot>");
            line("            <label>Melderring " + s + "</label>");
            line("            <nrOfElements>" + std::to_string(u.elemente) + "</nrOfElements>");
            // Every third module is classic (m = 0, 3, 6, 9). As the kind alternates with m % 2,
            // both kinds occur in both modes: m = 0 is a classic LSN300, m = 3 a classic LSN1500.
            line(std::string("            <mode>") + (m % 3 ? "LSN_IMPROVED" : "LSN_CLASSIC") + "</mode>");
            line("            <topology>LSN_LOOP</topology>");
            line("            <redundantModule>0</redundantModule>");
            line("            <LSN_BUS id=\"b" + ps + "_" + s + "\">");
            for (int e = 0; e < u.elemente; ++e) {
                const std::string typ = kElementTypen[e % 8];
                const std::string si = std::to_string(++id);
                line("              <" + typ + " id=\"e" + si + "\">");
                line("                <siNumber>" + s + "</siNumber>");
                line("                <subNumber>" + std::to_string(e + 1) + "</subNumber>");
                line("                <label>" + std::string(kRaeume[e % 8]) + " " +
                     std::to_string(e / 8 + 1) + "</label>");
                // Two inputs of four lines each make this element 13 lines long instead of 5. The
                // port is one digit at the end of the id, so element 8 gets p81 and p82 and no two
                // inputs collide.
                if (typ == "INPUT_MODULE_2") {
                    for (int port = 1; port <= 2; ++port) {
                        line("                <INPUT id=\"p" + si + std::to_string(port) + "\">");
                        line("                  <port>" + std::to_string(port) + "</port>");
                        line("                  <label>Eingang " + std::to_string(port) + "</label>");
                        line("                </INPUT>");
                    }
                }
                line("              </" + typ + ">");
            }
            line("            </LSN_BUS>");
            schluss("          </" + kind + ">");
        }
        for (int m = 0; m < u.andere; ++m) {
            const std::string s = std::to_string(++slot);
            const std::string kind = m % 2 ? "IO_8_MODULE" : "NAC_MODULE";
            line("          <" + kind + " id=\"m" + ps + "_" + s + "\">");
            line("            <slot>" + s + "</slot>");
            line("            <label>Steuerung " + s + "</label>");
            for (int c = 1; c <= 4; ++c) {
                line("            <CHANNEL id=\"c" + s + "_" + std::to_string(c) + "\">");
                line("              <label>Kanal " + std::to_string(c) + "</label>");
                line("            </CHANNEL>");
            }
            schluss("          </" + kind + ">");
        }
        line("        </MODULES>");
        line("      </PANEL>");
        line("    </NODE>");
    }
    line("  </NETWORK>");
    line("</INSTALLATION_EXPORT>");
    return out;
}

// The step is run again on whatever the run before left, so it must reset its own results. The
// smallest time is kept, as the one least disturbed by other work on the machine; runs must be at
// least 1, or the starting value 1e30 comes back.
double Millis(const std::function<void()>& step, int runs) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return best;
}

// The three steps build on each other: loading fills ExportZeilen, ExportLesen fills Module from
// it, and the bus step reads the slots found there. Each step works on what the last run of the
// step before left.
void Messen(const char* what, const std::string& text) {
    constexpr int kRuns = 7;
    auto inst = std::make_unique<core::Installation>();
    const auto file = std::filesystem::temp_directory_path() / "velmora_reader_bench.xml";
    platform::WriteFileAtomically(file, text);
    const double laden = Millis([&] { inst->ExportZeilen = platform::TrimmedLines::Load(file); }, kRuns);
    // The steps below read from ExportZeilen, not from the file.
    std::filesystem::remove(file);
    const double lesen = Millis(
        [&] {
            // Resetting belongs to the timed step, so each run reads into a fresh model and its
            // cost is part of the figure.
            inst->ResetModel();
            inst->Debug = {};
            core::ExportLesen(*inst);
        },
        kRuns);
    int module = 0, elemente = 0;
    const double bus = Millis(
        [&] {
            // Without this the counts would add up over the runs: 320 LSN modules would be printed
            // as 2,240 after seven.
            module = elemente = 0;
            inst->Debug.LsnTrace.clear();
            for (int n = 0; n <= core::kMaxKnoten; ++n) {
                for (const auto& slot : inst->Module[n]) {
                    // The other module types are passed over, so they weigh on ExportLesen but not
                    // on the bus figure.
                    if (slot.Start == 0 || (slot.Typ != "ModLSN0300" && slot.Typ != "ModLSN1500")) continue;
                    const core::GelesenerBus bus =
                        core::BusLesen(*inst, slot.Start, slot.HeaderEnde, slot.Ende, &inst->Debug.LsnTrace);
                    core::ElementeAuflisten(inst->Debug.LsnTrace, bus.Elemente);
                    ++module;
                    elemente += bus.ElementAnzahl;
                }
            }
        },
        kRuns);
    std::printf("%s: %d lines, %.1f MB, %d nodes, %d LSN modules, %d bus elements\n", what,
                inst->ExportZeilen.Count(), text.size() / 1e6, inst->KnotenAnzahl, module, elemente);
    std::printf("  LineList::Load             %8.2f ms\n", laden);
    std::printf("  ExportLesen                %8.2f ms\n", lesen);
    std::printf("  BusLesen + ElementeAuflisten %6.2f ms\n", bus);
    // The sum of the three best times, which may come from different runs.
    std::printf("  readers together           %8.2f ms (best of %d runs)\n", laden + lesen + bus, kRuns);
}

// One T-tap module whose bus holds 200,000 element lines none of which is closed: every element
// looks for its closing line in vain.
std::string OffeneTTapElemente(int anzahl) {
    // The header announces one element whatever anzahl is. The bus and the module do get their
    // closing lines; only the elements lack theirs.
    std::string out = "<NODE id=\"1\">\r\n<LSN300_MODULE id=\"m\">\r\n<slot>1</slot>\r\n"
                      "<nrOfElements>1</nrOfElements>\r\n<mode>LSN_TTAP</mode>\r\n"
                      "<redundantModule>0</redundantModule>\r\n<LSN_BUS id=\"b\">\r\n";
    // The tag names repeat after a thousand, so element 1000 is again OPTICAL_DETECTOR_0.
    for (int i = 0; i < anzahl; ++i)
        out += "<OPTICAL_DETECTOR_" + std::to_string(i % 1000) + " id=\"e\">\r\n";
    out += "</LSN_BUS>\r\n</LSN300_MODULE>\r\n";
    return out;
}

} // namespace

// The times are only printed, not checked against a limit, so a slow reader does not change the
// exit code.
int main() {
    const Umfang umfang;
    Messen("export", Export(umfang, false));
    Messen("same export without </ONBOARD and module closing lines", Export(umfang, true));
    Messen("T-tap bus of unclosed elements", OffeneTTapElemente(200000));
    return 0;
}
