// The export as the document run reads it: ExportLesen, then for every LSN slot the bus reader
// and the element list, whatever the export holds. The model that ExportLesen fills and the
// element table that BusLesen fills are compared with the readers written out as plain rescans
// from each opening line, so a faster lookup in the readers cannot drift from the rules.
#include "fuzz_target.h"

#include "generator/core/model/data_error.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "platform/convert.h"
#include "platform/errors.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Carries no text, because only the fact of a refusal is compared with the reader, not its
// message.
struct Abbruch {};

// The module table as the export names its modules: opening text, then the code stored in Typ;
// the closing line is "</" + the opening text without "<" and its blank.
constexpr std::pair<std::string_view, std::string_view> kModularten[] = {
    {"<BATTERY_CONTR_", "ModBCM0000"},       {"<BCMB_MODULE", "ModBCM0000B"},
    {"<ENOT_MODULE ", "ModENO0000"},         {"<IO_8_MODULE ", "ModIOP0008"},
    {"<CONVENTIONAL_MODULE ", "ModCZM0004"}, {"<RLHV_MODULE ", "ModRMH0002"},
    {"<IO_SERIAL_MODULE ", "ModIOS0232"},    {"<IO_S20_MODULE ", "ModIOS0020"},
    {"<IO2_S20_MODULE ", "ModIOS20020"},     {"<LEDINT_MODULE ", "ModANI0016"},
    {"<LSN300_MODULE ", "ModLSN0300"},       {"<LSN1500_MODULE ", "ModLSN1500"},
    {"<RLLV_MODULE ", "ModRML0008"},         {"<NAC_MODULE ", "ModNZM0002"},
    {"<CITYTIE_MODULE ", "ModIOS0002"},
};

// ExportLesen as rescans: every panel and module reader walks on from its own opening line.
// Throws Abbruch where the reader refuses the export, after the same writes.
struct Leser {
    // Held by reference, so what was written before an Abbruch stays in the caller's model and can
    // still be compared.
    core::Installation& inst;

    std::string_view T(int i) const { return platform::Trim(inst.ExportZeilen[i]); }
    int Anzahl() const { return inst.ExportZeilen.Count(); }

    // The panel goes into slot 0 of node n, and a second panel of the same node overwrites it.
    // Without a "</ONBOARD" line the walk runs to the end of the export and Ende is left as it
    // was.
    void Panel(int n, int b) {
        core::TModul& p = inst.Module[n][0];
        p.Typ = "Panel";
        p.Start = b;
        bool kopf = true;
        for (int c = b + 1; c < Anzahl(); ++c) {
            const std::string_view t = T(c);
            if (kopf && t.starts_with("<label>")) p.Kurzinfo = core::WertAusZeile(t);
            if (t.find('/') == std::string_view::npos) {
                if (kopf) p.HeaderEnde = c - 1;
                kopf = false;
            }
            if (t.starts_with("</ONBOARD")) {
                p.Ende = c;
                return;
            }
        }
    }

    void Modul(int n, std::string_view oeffnung, std::string_view code, int i) {
        // Built without ">", as a prefix: "<IO_8_MODULE " gives "</IO_8_MODULE", and
        // "<BATTERY_CONTR_" gives "</BATTERY_CONTR_", which matches whatever follows.
        const std::string schluss = "</" + std::string(platform::Trim(oeffnung.substr(1)));
        // The module has no place in the model until a "<slot>" line names one. A label before
        // that line is lost, and a module without any slot leaves no entry.
        core::TModul* m = nullptr;
        bool kopf = true;
        for (int b = i + 1; b < Anzahl(); ++b) {
            const std::string_view t = T(b);
            if (kopf && m && t.starts_with("<label>")) m->Kurzinfo = core::WertAusZeile(t);
            if (t.starts_with("<slot>")) {
                const std::string wert = core::WertAusZeile(t);
                // Logged before the number is checked, so a slot that is refused appears in the
                // log too. GleichesModell compares the log, which makes this order matter.
                inst.Debug.SlotLog.push_back("Slot: " + wert + " -" + std::string(code));
                int s = -1;
                try {
                    s = platform::StrToInt(wert);
                } catch (const platform::ConversionError&) {
                    throw Abbruch{};
                }
                // Both ends are valid, 0 and kMaxSlot; the check has to come before the number is
                // used as an index.
                if (s < 0 || s > core::kMaxSlot) throw Abbruch{};
                // A further "<slot>" line moves on to another entry, and the earlier one gets no
                // end from this walk.
                m = &inst.Module[n][s];
                m->Typ = std::string(code);
                m->Start = i;
            }
            // The test differs from the one for panels: a line such as "<x/>" has no "</" and ends
            // a module's header, while a panel's header goes on past it.
            if (t.find("</") == std::string_view::npos) {
                if (kopf && m) m->HeaderEnde = b - 1;
                kopf = false;
            }
            if (t.starts_with(schluss)) {
                if (m) {
                    m->Ende = b;
                    // No line ended the header before the closing line, so it reaches up to the
                    // line just before that.
                    if (kopf) m->HeaderEnde = b - 1;
                }
                return;
            }
        }
    }

    void Lesen() {
        inst.KnotenAnzahl = 0;
        // Panel and Modul do not move i, so the lines they walked over are visited again here and
        // openings nested in them are found as well.
        for (int i = 0; i < Anzahl(); ++i) {
            const std::string_view t = T(i);
            if (t.starts_with("<NODE ")) {
                // Checked before counting, so the index never passes kMaxKnoten. Index 0 takes
                // what stands before the first "<NODE " line.
                if (inst.KnotenAnzahl == core::kMaxKnoten) throw Abbruch{};
                ++inst.KnotenAnzahl;
            }
            if (t.starts_with("<nodeTyp")) {
                const std::string v = core::WertAusZeile(t);
                inst.KnotenTyp[inst.KnotenAnzahl] = v == "FPA5000"      ? 1
                                                    : v == "FPA5000_RK" ? 2
                                                    : v == "OPC_SERVER" ? 3
                                                                        : 0;
            }
            if (t.starts_with("<PANEL ")) Panel(inst.KnotenAnzahl, i);
            for (const auto& [oeffnung, code] : kModularten)
                if (t.starts_with(oeffnung)) Modul(inst.KnotenAnzahl, oeffnung, code, i);
        }
    }
};

// Compares nodes and slots from 0 up to and including their maximum, so an entry written to the
// wrong place shows up as well as a wrong value.
bool GleichesModell(const core::Installation& a, const core::Installation& b) {
    if (a.KnotenAnzahl != b.KnotenAnzahl || a.KnotenTyp != b.KnotenTyp ||
        a.Debug.SlotLog.Lines() != b.Debug.SlotLog.Lines())
        return false;
    for (int n = 0; n <= core::kMaxKnoten; ++n)
        for (int s = 0; s <= core::kMaxSlot; ++s) {
            const core::TModul& x = a.Module[n][s];
            const core::TModul& y = b.Module[n][s];
            if (x.Typ != y.Typ || x.Start != y.Start || x.HeaderEnde != y.HeaderEnde || x.Ende != y.Ende ||
                x.Kurzinfo != y.Kurzinfo)
                return false;
        }
    return true;
}

using Tabelle = std::array<core::TElement, core::kMaxElemente + 1>;

// Thrown by Neu when the table is full; it leaves the nested loops at once, whichever connection
// is being read.
struct Voll {};

// Rebuilds the element table of a bus by plain scanning. Einfach serves the ordinary modes and
// TTap the mode "LSN_TTAP"; both connections add to the same table through Neu, so anzahl runs on
// from the first to the second.
struct Sammler {
    const core::Installation& inst;
    Tabelle elemente;
    int anzahl;

    std::string_view T(int i) const {
        // An index outside the export gives an empty line, which matches none of the prefixes
        // searched for.
        if (i < 0 || i >= inst.ExportZeilen.Count()) return {};
        return platform::Trim(inst.ExportZeilen[i]);
    }
    core::TElement& Neu() {
        // Entries are counted from 1, so entry 0 stays unused and the last valid index is
        // kMaxElemente. The array does not move, so a reference handed out here remains valid
        // while more are added.
        if (anzahl >= core::kMaxElemente) throw Voll{};
        return elemente[++anzahl];
    }

    // Takes elements one after another: skip closing lines, open an entry, search for its closing
    // line and go on behind it. If no closing line is found, Ende stays unset and the search
    // continues on the next line.
    void Einfach(int c, int from, int to) {
        to = std::min(to, inst.ExportZeilen.Count() - 1);
        // The last line does not start a round itself, but skipping closing lines can still carry
        // l onto it.
        for (int l = from; l < to; ++l) {
            while (l <= to && T(l).starts_with("</"))
                ++l;
            if (l > to) return;
            auto& e = Neu();
            e.Name = core::TagName(T(l));
            e.Start = l;
            e.Anschluss = c;
            int sub = -1;
            for (int m = l; m <= to; ++m) {
                if (T(m).starts_with("<LSN_BUS_")) sub = m;
                if (T(m).starts_with("</" + e.Name)) {
                    e.Ende = m;
                    // An element that holds a further bus is not skipped whole: the search resumes
                    // after its last "<LSN_BUS_" line, so that the elements inside are collected
                    // too. With an element from 20 to 40 and such a line at 25, Ende is 40 and the
                    // next round starts at 26.
                    l = sub >= 0 ? sub : m;
                    break;
                }
            }
        }
    }

    // Works in two passes: the first gathers closing lines into arbeit, the second finds the
    // opening line for each and creates the entries in that order.
    void TTap(int c, int from, int to) {
        to = std::min(to, inst.ExportZeilen.Count() - 1);
        // The views point into the export's lines, which therefore must not change while the list
        // is in use.
        std::vector<std::string_view> arbeit;
        for (int l = from; l < to;) {
            const std::string schluss = "</" + core::TagName(T(l));
            int m = l;
            while (m <= to && !T(m).starts_with(schluss))
                ++m;
            if (m > to) {
                ++l;
                continue;
            }
            // Counts the closing lines that directly follow the one found, so m + n is the last
            // line of the run.
            int n = 0;
            while (m + n + 1 <= to && T(m + n + 1).starts_with("</"))
                ++n;
            // Walks the run backwards, which puts the outermost element first, in the order in
            // which nested elements were opened. Closing lines of buses are left out.
            for (int w = m + n; w >= l && T(w).starts_with("</"); --w)
                if (T(w).find("</LSN_BUS>") == std::string_view::npos && !T(w).starts_with("</LSN_BUS_"))
                    arbeit.push_back(T(w));
            // The names are tried in this order, each against the entry that is then last, so one
            // round can remove more than one.
            for (std::string_view kein : {"</RELAY>", "</AUXPOWER>", "</LSNRELAY>"})
                if (!arbeit.empty() && arbeit.back().starts_with(kein)) arbeit.pop_back();
            // Continues behind the whole run, so no closing line is gathered twice.
            l = m + n + 1;
        }
        core::TElement* vorher = nullptr;
        int l = from;
        for (std::string_view schluss : arbeit) {
            std::string oeffnung(schluss);
            // Turns the closing line back into an opening prefix: "</RELAY>" becomes "<RELAY>", is
            // cut at ">" and gets a blank, giving "<RELAY ". An opening line without anything
            // after the name is therefore not found.
            if (oeffnung.size() > 1) oeffnung.erase(1, 1);
            oeffnung = oeffnung.substr(0, oeffnung.find('>')) + " ";
            int m = l;
            while (m <= to && !T(m).starts_with(oeffnung))
                ++m;
            // An entry without an opening line is dropped, and l stays put so that the next one
            // searches from the same place.
            if (m > to) continue;
            // Elements are not ended by their closing lines here but by the next opening: with
            // openings at 12 and 20 and to = 35, the ranges are 12 to 19 and 20 to 35.
            if (vorher) vorher->Ende = m - 1;
            auto& e = Neu();
            e.Name = core::TagName(T(m));
            e.Start = m;
            e.Anschluss = c;
            vorher = &e;
            l = m + 1;
        }
        if (vorher) vorher->Ende = to;
    }
};

// Runs over the whole table and not just the counted entries, so a stray write behind the last
// element is noticed.
bool Gleich(const Tabelle& a, const Tabelle& b) {
    for (int k = 1; k <= core::kMaxElemente; ++k)
        if (a[k].Name != b[k].Name || a[k].Start != b[k].Start || a[k].Ende != b[k].Ende ||
            a[k].Anschluss != b[k].Anschluss)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto inst = std::make_unique<core::Installation>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    inst->ExportZeilen = platform::TrimmedLines::FromText(text);
    // Split and trimmed in one pass as the list of lines splits and the readers trim them.
    const platform::LineList liste = platform::LineList::FromText(text);
    // The sizes must agree first, because the loop below uses the index of one list for the other.
    FUZZ_CHECK(inst->ExportZeilen.size() == liste.size());
    for (size_t i = 0; i < liste.size(); ++i)
        FUZZ_CHECK(inst->ExportZeilen[i] == platform::Trim(liste[i]));
    const int count = inst->ExportZeilen.Count();
    auto referenz = std::make_unique<core::Installation>();
    // Copied before ExportLesen runs, so both readers start from the same lines and an otherwise
    // fresh model.
    referenz->ExportZeilen = inst->ExportZeilen;
    bool abgelehnt = false, referenzAbgelehnt = false;
    try {
        core::ExportLesen(*inst);
    } catch (const core::DataError&) {
        // Refused exports keep what was read; the bus reader must cope with that too.
        abgelehnt = true;
    } catch (const platform::PlatformError&) {
        abgelehnt = true;
    }
    try {
        Leser{*referenz}.Lesen();
    } catch (const Abbruch&) {
        referenzAbgelehnt = true;
    }
    FUZZ_CHECK(abgelehnt == referenzAbgelehnt);
    // Compared after refusals as well, so both sides must also have stopped at the same point.
    FUZZ_CHECK(GleichesModell(*inst, *referenz));
    FUZZ_CHECK(inst->KnotenAnzahl >= 0 && inst->KnotenAnzahl <= core::kMaxKnoten);
    for (int n = 0; n <= core::kMaxKnoten; ++n) {
        for (const auto& slot : inst->Module[n]) {
            // A start of 0 means that no module was read into this slot; one that opens on the
            // very first line is passed over with it.
            if (slot.Start == 0) continue;
            FUZZ_CHECK(slot.Start > 0 && slot.Start < count);
            if (slot.Typ != "ModLSN0300" && slot.Typ != "ModLSN1500") continue;
            auto sammler = std::make_unique<Sammler>(Sammler{*inst, {}, 0});
            auto gelesen = std::make_unique<core::GelesenerBus>();
            bool voll = false;
            try {
                *gelesen = core::BusLesen(*inst, slot.Start, slot.HeaderEnde, slot.Ende);
            } catch (const platform::ConversionError&) {
                continue; // the parameters are refused before any element is looked for
            } catch (const core::DataError&) {
                voll = true;
            } catch (const platform::PlatformError&) {
                voll = true;
            }
            // Stands outside the try blocks: BusLesen has already got past the parameters with the
            // same arguments, so an exception here leaves the target as a failure.
            const core::TLSNModul bus =
                core::BusParameterLesen(*inst, slot.Start, slot.HeaderEnde, slot.Ende);
            bool sammlerVoll = false;
            try {
                const bool ttap = bus.Modus == "LSN_TTAP";
                // A connection whose start is not above 0 is skipped. The first must be read
                // before the second, as the entries are compared in order.
                if (bus.Anschluss1Start > 0)
                    ttap ? sammler->TTap(1, bus.Anschluss1Start, bus.Anschluss1Ende)
                         : sammler->Einfach(1, bus.Anschluss1Start, bus.Anschluss1Ende);
                if (bus.Anschluss2Start > 0)
                    ttap ? sammler->TTap(2, bus.Anschluss2Start, bus.Anschluss2Ende)
                         : sammler->Einfach(2, bus.Anschluss2Start, bus.Anschluss2Ende);
            } catch (const Voll&) {
                sammlerVoll = true;
            }
            FUZZ_CHECK(voll == sammlerVoll);
            if (voll) continue; // refused whole: no table to compare
            FUZZ_CHECK(gelesen->ElementAnzahl == sammler->anzahl);
            FUZZ_CHECK(Gleich(gelesen->Elemente, sammler->elemente));
            FUZZ_CHECK(gelesen->ElementAnzahl >= 0 && gelesen->ElementAnzahl <= core::kMaxElemente);
            // The listing is not compared with anything; it only has to cope with whatever table
            // came out.
            core::ElementeAuflisten(inst->Debug.LsnTrace, gelesen->Elemente);
        }
    }
    return 0;
}
