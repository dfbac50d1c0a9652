// The export as the document run reads it: ExportLesen, then for every LSN slot the bus reader
// and the element list, whatever the export holds. The element table that BusLesen fills is
// compared with the collectors written out as plain line scans, so a faster lookup in the
// reader cannot drift from the rules.
#include "fuzz_target.h"

#include "generator/core/export_reader.h"
#include "generator/core/lsn_bus_reader.h"
#include "platform/errors.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using Tabelle = std::array<core::TElement, core::kMaxElemente + 1>;

struct Voll {};

struct Sammler {
    const core::Installation& inst;
    Tabelle elemente;
    int anzahl;

    std::string_view T(int i) const {
        if (i < 0 || i >= inst.ExportZeilen.Count()) return {};
        return platform::Trim(inst.ExportZeilen[i]);
    }
    core::TElement& Neu() {
        if (anzahl >= core::kMaxElemente) throw Voll{};
        return elemente[++anzahl];
    }

    void Einfach(int c, int from, int to) {
        to = std::min(to, inst.ExportZeilen.Count() - 1);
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
                    l = sub >= 0 ? sub : m;
                    break;
                }
            }
        }
    }

    void TTap(int c, int from, int to) {
        to = std::min(to, inst.ExportZeilen.Count() - 1);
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
            int n = 0;
            while (m + n + 1 <= to && T(m + n + 1).starts_with("</"))
                ++n;
            for (int w = m + n; w >= l && T(w).starts_with("</"); --w)
                if (T(w).find("</LSN_BUS>") == std::string_view::npos) arbeit.push_back(T(w));
            for (std::string_view kein : {"</RELAY>", "</AUXPOWER>", "</LSNRELAY>"})
                if (!arbeit.empty() && arbeit.back().starts_with(kein)) arbeit.pop_back();
            l = m + n + 1;
        }
        core::TElement* vorher = nullptr;
        int l = from;
        for (std::string_view schluss : arbeit) {
            std::string oeffnung(schluss);
            if (oeffnung.size() > 1) oeffnung.erase(1, 1);
            oeffnung = oeffnung.substr(0, oeffnung.find('>')) + " ";
            int m = l;
            while (m <= to && !T(m).starts_with(oeffnung))
                ++m;
            if (m > to) continue;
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
    inst->ExportZeilen =
        platform::LineList::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    const int count = inst->ExportZeilen.Count();
    try {
        core::ExportLesen(*inst);
    } catch (const platform::PlatformError&) {
        // Refused exports keep what was read; the bus reader must cope with that too.
    }
    FUZZ_CHECK(inst->KnotenAnzahl >= 0 && inst->KnotenAnzahl <= core::kMaxKnoten);
    for (int n = 0; n <= core::kMaxKnoten; ++n) {
        for (const auto& slot : inst->Module[n]) {
            if (slot.Start == 0) continue;
            FUZZ_CHECK(slot.Start > 0 && slot.Start < count);
            if (slot.Typ != "ModLSN0300" && slot.Typ != "ModLSN1500") continue;
            inst->ResetElemente();
            auto sammler = std::make_unique<Sammler>(Sammler{*inst, inst->Elemente, 0});
            bool voll = false;
            try {
                core::BusLesen(*inst, slot.Start, slot.HeaderEnde, slot.Ende);
            } catch (const platform::ConversionError&) {
            } catch (const platform::PlatformError&) {
                voll = true;
            }
            const auto& bus = inst->LSNModul;
            bool sammlerVoll = false;
            try {
                const bool ttap = bus.Modus == "LSN_TTAP";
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
            FUZZ_CHECK(inst->ElementAnzahl == sammler->anzahl);
            FUZZ_CHECK(Gleich(inst->Elemente, sammler->elemente));
            FUZZ_CHECK(inst->ElementAnzahl >= 0 && inst->ElementAnzahl <= core::kMaxElemente);
            core::ElementeAuflisten(*inst);
        }
    }
    return 0;
}
