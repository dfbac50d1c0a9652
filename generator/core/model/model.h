#pragma once
// The installation model: the one in-memory picture of the opened export that the readers fill
// and the page builders read. It holds the installation only, nothing of a pass over it: a pass
// takes each bus as a value (BusLesen) and the run counts its pages. One instance is owned by whoever runs
// the program (the window, the command line, a test) and passed by reference; there are no globals. All texts
// are Windows-1252, as the export's values are after TextKorrektur.
#include "platform/line_list.h"
#include "platform/trimmed_lines.h"

#include <array>
#include <filesystem>
#include <string>

namespace core {

constexpr int kMaxKnoten = 32;    // nodes 1..32; index 0 takes what stands before the first node
constexpr int kMaxSlot = 50;      // slots 0..50; slot 0 is the panel's onboard part
constexpr int kMaxElemente = 256; // bus elements 1..256; index 0 is scratch
constexpr int kDetailAnzahl = 51; // entries 0..50 of a module's or a bus element's lines

struct TModul {
    std::string Typ;      // "Panel" for slot 0, else the module code ("ModLSN0300")
    int Start = 0;        // line of the opening tag; 0 = slot empty
    int HeaderEnde = 0;   // last line of the header (the one-line children after the opening line)
    int Ende = 0;         // line of the closing tag
    std::string Kurzinfo; // the module's label
};

struct TLSNModul {
    int AnzElemente = 0;
    int Anschluss1Start = 0;
    int Anschluss2Start = 0;
    int Anschluss1Ende = 0;
    int Anschluss2Ende = 0;
    int Redundanz = 0;
    std::string Modus;
    std::string Topologie;
};

struct TElement {
    std::string Name; // tag name of the element's opening line, key into the names table
    int Start = 0;
    int Ende = 0;
    int Anschluss = 0;
};

// The elements of one LSN module, 1..kMaxElemente in bus order; index 0 is scratch.
using BusElementTabelle = std::array<TElement, kMaxElemente + 1>;

// Debug memos the readers fill; the window's debug view and velmora-cli --debug show them.
struct DebugMemos {
    platform::LineList SlotLog;   // "Slot: <n> -<code>" lines of the export reader
    platform::LineList ModelDump; // the model dump after reading
    platform::LineList LsnTrace;  // BusLesen trace and ElementeAuflisten lines, all modules of a run
};

struct Installation {
    // The export, each line trimmed as every reader reads it.
    platform::TrimmedLines ExportZeilen;
    std::filesystem::path ProgrammPfad; // program folder; data files are found below it
    int KnotenAnzahl = 0;
    std::array<int, kMaxKnoten + 1> KnotenTyp{};
    std::array<std::array<TModul, kMaxSlot + 1>, kMaxKnoten + 1> Module{};

    DebugMemos Debug;

    // Reset on opening an export: kinds 0, every slot empty. The whole slot is cleared: an
    // element without its closing line never writes its end, which must not be the previous
    // export's.
    void ResetModel() {
        KnotenTyp.fill(0);
        for (auto& knoten : Module)
            knoten.fill(TModul{});
    }
};

} // namespace core
