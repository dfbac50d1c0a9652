#include "generator/core/model/export_reader.h"

#include "generator/core/model/data_error.h"
#include "platform/convert.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

namespace core {

namespace {

struct ModulArt {
    std::string_view Oeffnung; // searched at the start of the trimmed line
    std::string_view Schluss;  // "</" + element name
    std::string_view Code;     // stored in TModul::Typ
};

// Two opening texts end without a blank, as the export writes those elements.
constexpr std::array<ModulArt, 15> kModulTabelle = {{
    {"<BATTERY_CONTR_", "</BATTERY_CONTR_", "ModBCM0000"},
    {"<BCMB_MODULE", "</BCMB_MODULE", "ModBCM0000B"},
    {"<ENOT_MODULE ", "</ENOT_MODULE", "ModENO0000"},
    {"<IO_8_MODULE ", "</IO_8_MODULE", "ModIOP0008"},
    {"<CONVENTIONAL_MODULE ", "</CONVENTIONAL_MODULE", "ModCZM0004"},
    {"<RLHV_MODULE ", "</RLHV_MODULE", "ModRMH0002"},
    {"<IO_SERIAL_MODULE ", "</IO_SERIAL_MODULE", "ModIOS0232"},
    {"<IO_S20_MODULE ", "</IO_S20_MODULE", "ModIOS0020"},
    {"<IO2_S20_MODULE ", "</IO2_S20_MODULE", "ModIOS20020"},
    {"<LEDINT_MODULE ", "</LEDINT_MODULE", "ModANI0016"},
    {"<LSN300_MODULE ", "</LSN300_MODULE", "ModLSN0300"},
    {"<LSN1500_MODULE ", "</LSN1500_MODULE", "ModLSN1500"},
    {"<RLLV_MODULE ", "</RLLV_MODULE", "ModRML0008"},
    {"<NAC_MODULE ", "</NAC_MODULE", "ModNZM0002"},
    {"<CITYTIE_MODULE ", "</CITYTIE_MODULE", "ModIOS0002"},
}};

constexpr int kKeine = std::numeric_limits<int>::max();

// The second bytes of the modules' opening texts: most lines of an export open an element or a
// value that is none of them, and are passed by one look at that byte.
constexpr std::array<bool, 256> ModulZweiteZeichen() {
    std::array<bool, 256> zweite{};
    for (const ModulArt& art : kModulTabelle)
        zweite[static_cast<unsigned char>(art.Oeffnung[1])] = true;
    return zweite;
}
constexpr std::array<bool, 256> kModulZweite = ModulZweiteZeichen();

// The export read once into the lines each reader looks for. The panel and module readers
// then jump between these lines instead of rescanning the text, so an export whose elements
// lack their closing lines still reads in time proportional to its length.
struct ZeilenIndex {
    const platform::TrimmedLines& t;                            // the export's lines
    std::vector<int> label;                                     // begins with "<label>"
    std::vector<int> slot;                                      // begins with "<slot>"
    std::vector<int> ohneSchluss;                               // contains no "</"
    std::vector<int> ohneSchraegstrich;                         // contains no "/"
    std::vector<int> onboard;                                   // begins with "</ONBOARD"
    std::array<std::vector<int>, kModulTabelle.size()> schluss; // begins with "</" + element name
    // The value of each "<slot>" line, read when first asked for: a module without its closing
    // line meets every later slot line, and so do all modules before it.
    std::vector<std::optional<std::string>> slotWert;

    explicit ZeilenIndex(const platform::TrimmedLines& zeilen) : t(zeilen) {
        for (int i = 0; i < zeilen.Count(); ++i) {
            const std::string_view line = zeilen[size_t(i)];
            if (line.starts_with("<label>"))
                label.push_back(i);
            else if (line.starts_with("<slot>"))
                slot.push_back(i);
            if (line.find('/') == std::string_view::npos) {
                ohneSchraegstrich.push_back(i);
                ohneSchluss.push_back(i);
                continue;
            }
            if (line.find("</") == std::string_view::npos) {
                ohneSchluss.push_back(i);
                continue;
            }
            if (!line.starts_with("</")) continue;
            if (line.starts_with("</ONBOARD")) onboard.push_back(i);
            for (size_t r = 0; r < kModulTabelle.size(); ++r)
                if (line.starts_with(kModulTabelle[r].Schluss)) schluss[r].push_back(i);
        }
        slotWert.resize(slot.size());
    }

    const std::string& SlotWert(size_t si) {
        if (!slotWert[si]) slotWert[si] = WertAusZeile(t[size_t(slot[si])]);
        return *slotWert[si];
    }

    // First entry of `lines` at or after `from`, or kKeine.
    static int Erste(const std::vector<int>& lines, int from) {
        auto it = std::lower_bound(lines.begin(), lines.end(), from);
        return it == lines.end() ? kKeine : *it;
    }
    static size_t Pos(const std::vector<int>& lines, int from) {
        return static_cast<size_t>(std::lower_bound(lines.begin(), lines.end(), from) - lines.begin());
    }
};

std::string Zeile(int index) {
    return "Zeile " + std::to_string(index + 1);
}

void PanelLesen(Installation& inst, const ZeilenIndex& index, int n, int b) {
    TModul& panel = inst.Module[n][0];
    panel.Typ = "Panel";
    panel.Start = b;
    const int letzte = static_cast<int>(index.t.size()) - 1;
    const int ende = ZeilenIndex::Erste(index.onboard, b + 1);
    const int kopfEnde = ZeilenIndex::Erste(index.ohneSchraegstrich, b + 1);
    // The header runs to the first line without "/"; a label there still counts.
    int labelBis = std::min(ende, letzte);
    if (kopfEnde < ende && kopfEnde <= letzte) {
        panel.HeaderEnde = kopfEnde - 1;
        labelBis = kopfEnde;
    }
    auto it = std::upper_bound(index.label.begin(), index.label.end(), labelBis);
    if (it != index.label.begin() && *(it - 1) > b) panel.Kurzinfo = WertAusZeile(index.t[*(it - 1)]);
    if (ende != kKeine) panel.Ende = ende;
}

// The slot log is a debug view: past this many lines it only counts what it leaves out. A real
// export logs a line for each of its modules, a few thousand at most.
constexpr int kSlotLogZeilen = 20000;

struct SlotLog {
    platform::LineList& zeilen;
    long long ausgelassen = 0;

    void Zeile(const std::string& wert, std::string_view code) {
        if (zeilen.Count() < kSlotLogZeilen)
            zeilen.push_back("Slot: " + wert + " -" + std::string(code));
        else
            ++ausgelassen;
    }
    void Abschliessen() {
        if (ausgelassen > 0)
            zeilen.push_back("... " + std::to_string(ausgelassen) + " weitere Zeilen ausgelassen");
    }
};

void ModulLesen(Installation& inst, ZeilenIndex& index, SlotLog& log, int n, size_t art, int i) {
    const ModulArt& modul = kModulTabelle[art];
    const int letzte = static_cast<int>(index.t.size()) - 1;
    const int ende = ZeilenIndex::Erste(index.schluss[art], i + 1);
    const int bis = std::min(ende, letzte);
    const int kopfEnde = ZeilenIndex::Erste(index.ohneSchluss, i + 1);
    const int labelBis = std::min(kopfEnde, ende);

    // Lines before the module's "<slot>" line have nowhere to go and write nothing.
    TModul* slot = nullptr;
    bool kopf = true;
    size_t li = ZeilenIndex::Pos(index.label, i + 1);
    size_t si = ZeilenIndex::Pos(index.slot, i + 1);
    for (;;) {
        const int nextLabel =
            kopf && li < index.label.size() && index.label[li] <= labelBis ? index.label[li] : kKeine;
        const int nextSlot = si < index.slot.size() && index.slot[si] <= bis ? index.slot[si] : kKeine;
        const int nextKopf = kopf && kopfEnde <= bis ? kopfEnde : kKeine;
        const int b = std::min({nextLabel, nextSlot, nextKopf});
        if (b == kKeine) break;
        if (b == nextLabel) {
            if (slot) slot->Kurzinfo = WertAusZeile(index.t[b]);
            ++li;
        }
        if (b == nextSlot) {
            const std::string& wert = index.SlotWert(si);
            log.Zeile(wert, modul.Code);
            const int s = platform::StrToInt(wert, {}, b);
            if (s < 0 || s > kMaxSlot)
                throw DataError("Export, " + Zeile(b) + ": Steckplatz " + std::to_string(s) +
                                    " liegt außerhalb von 0.." + std::to_string(kMaxSlot),
                                {}, b);
            slot = &inst.Module[n][s];
            slot->Typ = modul.Code;
            slot->Start = i;
            ++si;
        }
        if (b == nextKopf) {
            if (slot) slot->HeaderEnde = b - 1;
            kopf = false;
        }
    }
    if (ende != kKeine && slot) {
        slot->Ende = ende;
        if (kopf) slot->HeaderEnde = ende - 1;
    }
}

// "text" + number (+ "tail"), built in place: the dump has 8,448 lines.
std::string Text(std::string_view text, int number, std::string_view tail = {}) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    std::string line;
    line.reserve(text.size() + static_cast<size_t>(end - digits) + tail.size());
    line.append(text).append(digits, end).append(tail);
    return line;
}

void ModellAusgeben(Installation& inst) {
    auto& dump = inst.Debug.ModelDump.Lines();
    dump.clear();
    dump.reserve((kMaxKnoten + 1) * (1 + (kMaxSlot + 1) * 5));
    for (int n = 0; n <= kMaxKnoten; ++n) {
        dump.push_back(Text("Zentrale: ", n, " Typ: ") + std::to_string(inst.KnotenTyp[n]));
        for (int s = 0; s <= kMaxSlot; ++s) {
            const TModul& m = inst.Module[n][s];
            dump.push_back(Text("Modul : ", s, "  Typ: ").append(m.Typ));
            dump.push_back(Text("    Start: ", m.Start));
            dump.push_back(Text("    Header bis: ", m.HeaderEnde));
            dump.push_back(std::string("    KI : ").append(m.Kurzinfo));
            dump.push_back(Text("    Ende: ", m.Ende));
        }
    }
}

int KnotenArt(std::string_view wert) {
    if (wert == "FPA5000") return 1;
    if (wert == "FPA5000_RK") return 2;
    if (wert == "OPC_SERVER") return 3;
    return 0;
}

} // namespace

std::string TextKorrektur(std::string_view text) {
    if (text.starts_with("MP_SI_")) return std::string(text.substr(6, 25));
    std::string_view t = platform::Trim(text);
    if (std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(t);
    // A value written as Windows-1252 is not UTF-8 and is already what the pages print.
    if (!platform::IsValidUtf8(t)) return std::string(t);
    return std::string(platform::Trim(platform::Utf8ToCp1252(t)));
}

namespace {

// The raw text between the first ">" and the next "<"; nullopt without a "<".
std::optional<std::string_view> RohWert(std::string_view line) {
    if (line.empty()) return std::nullopt;
    std::string_view rest = line.substr(1);
    if (auto gt = rest.find('>'); gt != std::string_view::npos) rest.remove_prefix(gt + 1);
    auto lt = rest.find('<');
    if (lt == std::string_view::npos) return std::nullopt;
    return rest.substr(0, lt);
}

} // namespace

std::string WertAusZeile(std::string_view line) {
    const auto roh = RohWert(line);
    return roh ? TextKorrektur(*roh) : std::string();
}

std::string Utf8WertAusZeile(std::string_view line) {
    const auto roh = RohWert(line);
    if (!roh) return {};
    const std::string_view t = platform::Trim(*roh);
    if (roh->starts_with("MP_SI_") || !platform::IsValidUtf8(t))
        return platform::Cp1252ToUtf8(TextKorrektur(*roh));
    return std::string(t);
}

TagWerte TagScan(const Installation& installation, int from, int to, std::string_view endName,
                 const std::array<std::string_view, 5>& tags) {
    TagWerte werte;
    const auto& zeilen = installation.ExportZeilen;
    const std::string schluss = "</" + std::string(endName);
    from = std::max(from, 0);
    to = std::min(to, zeilen.Count() - 1);
    // Every element's numbers and label are found so: a tag's last byte is looked at before the
    // whole of it, which tells most lines apart ("<siNumber>" and "<subNumber>1<...").
    const auto beginntMit = [](std::string_view t, std::string_view tag) {
        return t.size() >= tag.size() && t[tag.size() - 1] == tag.back() && t.starts_with(tag);
    };
    for (int l = from; l <= to; ++l) {
        std::string_view t = platform::Trim(zeilen[l]);
        for (int k = 0; k < 5; ++k)
            if (!tags[k].empty() && beginntMit(t, tags[k])) werte[k] = WertAusZeile(t);
        if (beginntMit(t, schluss)) break;
    }
    return werte;
}

void ExportLesen(Installation& installation) {
    Installation& inst = installation;
    ZeilenIndex index(inst.ExportZeilen);
    SlotLog log{inst.Debug.SlotLog};
    inst.KnotenAnzahl = 0;
    try {
        for (int i = 0; i < static_cast<int>(index.t.size()); ++i) {
            std::string_view t = index.t[i];
            if (!t.starts_with('<')) continue;
            if (t.starts_with("<NODE ")) {
                if (inst.KnotenAnzahl == kMaxKnoten)
                    throw DataError("Export, " + Zeile(i) + ": Knoten " + std::to_string(kMaxKnoten + 1) +
                                        " (\"" + platform::Cp1252ToUtf8(t) + "\"), höchstens " +
                                        std::to_string(kMaxKnoten) + " Knoten werden unterstützt",
                                    {}, i);
                ++inst.KnotenAnzahl;
            }
            if (t.starts_with("<nodeTyp")) inst.KnotenTyp[inst.KnotenAnzahl] = KnotenArt(WertAusZeile(t));
            if (t.starts_with("<PANEL ")) PanelLesen(inst, index, inst.KnotenAnzahl, i);
            if (t.size() < 2 || !kModulZweite[static_cast<unsigned char>(t[1])]) continue;
            for (size_t r = 0; r < kModulTabelle.size(); ++r)
                if (t.starts_with(kModulTabelle[r].Oeffnung))
                    ModulLesen(inst, index, log, inst.KnotenAnzahl, r, i);
        }
    } catch (...) {
        log.Abschliessen(); // what was read before the failure stays, its count too
        throw;
    }
    log.Abschliessen();
    ModellAusgeben(inst);
}

} // namespace core
