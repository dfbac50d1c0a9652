#include "generator/core/model/lsn_bus_reader.h"

#include "generator/core/model/data_error.h"
#include "generator/core/model/export_reader.h"
#include "platform/convert.h"
#include "platform/cp1252.h"
#include "platform/errors.h"

#include <algorithm>
#include <map>
#include <vector>

namespace core {

using namespace platform::literals;

namespace {

// Line i trimmed; lines outside the export read as empty, so a stale range cannot read past it.
std::string_view T(const Installation& inst, int i) {
    if (i < 0 || i >= inst.ExportZeilen.Count()) return {};
    return platform::Trim(inst.ExportZeilen[i]);
}

int Letzte(const Installation& inst) {
    return inst.ExportZeilen.Count() - 1;
}

// Where the collectors put the elements they find.
struct ElementZiel {
    BusElementTabelle& Elemente;
    int& Anzahl;
};

// The next entry of the element table; a bus with more elements than the table holds is refused
// rather than documented with elements missing.
TElement& NeuesElement(const Installation& inst, ElementZiel ziel, int modulStart) {
    if (ziel.Anzahl >= kMaxElemente)
        throw DataError("Export, Zeile " + std::to_string(modulStart + 1) + ": das LSN-Modul \"" +
                            platform::Cp1252ToUtf8(T(inst, modulStart)) + "\" hat mehr als " +
                            std::to_string(kMaxElemente) + " Buselemente",
                        {}, modulStart, platform::Cp1252ToUtf8(T(inst, modulStart)));
    return ziel.Elemente[size_t(++ziel.Anzahl)];
}

// The lines of one bus section, for "the first line at or after l that begins with P". The
// collectors ask that for every element. Near lines are looked at directly (a closing line is
// seldom far); past that the section's lines are ordered once by their text and the question
// becomes a lookup, so a section whose elements lack their closing lines does not take time
// proportional to the square of its length.
class Abschnitt {
public:
    Abschnitt(const Installation& inst, int from, int to) : inst(inst), from(std::max(from, 0)), to(to) {}

    // The first line in [a, to] that begins with the prefix, or -1.
    int Erste(std::string_view prefix, int a) {
        const int nahBis = std::min(to, a + kNah);
        for (int i = a; i <= nahBis; ++i)
            if (T(inst, i).starts_with(prefix)) return i;
        if (nahBis >= to) return -1;
        const auto& lines = Alle(prefix);
        auto it = std::lower_bound(lines.begin(), lines.end(), nahBis + 1);
        return it == lines.end() ? -1 : *it;
    }

    // The last line in [a, b] that begins with the prefix, or -1.
    int Letzte(std::string_view prefix, int a, int b) {
        if (b - a <= kNah) {
            for (int i = b; i >= a; --i)
                if (T(inst, i).starts_with(prefix)) return i;
            return -1;
        }
        const auto& lines = Alle(prefix);
        auto it = std::upper_bound(lines.begin(), lines.end(), b);
        return it != lines.begin() && *(it - 1) >= a ? *(it - 1) : -1;
    }

private:
    static constexpr int kNah = 64;

    // Line indexes, ascending, of the section's lines that begin with the prefix.
    const std::vector<int>& Alle(std::string_view prefix) {
        if (auto it = treffer.find(prefix); it != treffer.end()) return it->second;
        if (geordnet.empty()) {
            for (int i = from; i <= to; ++i)
                geordnet.emplace_back(T(inst, i), i);
            std::sort(geordnet.begin(), geordnet.end());
        }
        std::vector<int> lines;
        auto p = std::lower_bound(geordnet.begin(), geordnet.end(), prefix,
                                  [](const auto& entry, std::string_view key) { return entry.first < key; });
        for (; p != geordnet.end() && p->first.starts_with(prefix); ++p)
            lines.push_back(p->second);
        std::sort(lines.begin(), lines.end());
        return treffer.emplace(std::string(prefix), std::move(lines)).first->second;
    }

    const Installation& inst;
    const int from, to;
    std::vector<std::pair<std::string_view, int>> geordnet;
    std::map<std::string, std::vector<int>, std::less<>> treffer;
};

void EinfachSammeln(const Installation& inst, ElementZiel ziel, int modulStart, int c, int from, int to) {
    to = std::min(to, Letzte(inst));
    Abschnitt abschnitt(inst, from, to);
    int l = from;
    while (l < to) {
        while (l <= to && T(inst, l).starts_with("</"))
            ++l;
        // Only closing lines were left: no entry, so a second connection's elements follow on.
        if (l > to) return;
        TElement& e = NeuesElement(inst, ziel, modulStart);
        e.Name = TagName(T(inst, l));
        e.Start = l;
        e.Anschluss = c;
        const int m = abschnitt.Erste("</" + e.Name, l);
        if (m >= 0) {
            e.Ende = m;
            // The elements of a nested sub-bus follow their parent as entries of their own: go on
            // from the last sub-bus line inside the element.
            const int unterBus = abschnitt.Letzte("<LSN_BUS_", l, m);
            l = unterBus >= 0 ? unterBus : m;
        }
        ++l;
    }
}

void TTapSammeln(const Installation& inst, ElementZiel ziel, int modulStart, int c, int from, int to) {
    to = std::min(to, Letzte(inst));
    Abschnitt abschnitt(inst, from, to);
    std::vector<std::string_view> arbeit; // closing lines, in the order of their elements' openings
    for (int l = from; l < to;) {
        const int m = abschnitt.Erste("</" + TagName(T(inst, l)), l);
        if (m < 0) {
            ++l;
            continue;
        }
        int n = 0;
        while (m + n + 1 <= to && T(inst, m + n + 1).starts_with("</"))
            ++n;
        for (int w = m + n; w >= l && T(inst, w).starts_with("</"); --w)
            // Neither the section's end nor that of a nested sub-bus ("</LSN_BUS_CONVENTIONAL>")
            // closes an element: the sub-bus line is no element of its own, as in the plain
            // collector, and would stand in the Melderliste as an unknown one without address.
            if (T(inst, w).find("</LSN_BUS>") == std::string_view::npos &&
                !T(inst, w).starts_with("</LSN_BUS_"))
                arbeit.push_back(T(inst, w));
        for (std::string_view kein : {"</RELAY>", "</AUXPOWER>", "</LSNRELAY>"})
            if (!arbeit.empty() && arbeit.back().starts_with(kein)) arbeit.pop_back();
        l = m + n + 1;
    }

    // Entries of this connection only: the first one closes nothing of the other connection.
    TElement* vorher = nullptr;
    int l = from;
    for (std::string_view schluss : arbeit) {
        std::string oeffnung(schluss);
        if (oeffnung.size() > 1) oeffnung.erase(1, 1);
        oeffnung = oeffnung.substr(0, oeffnung.find('>')) + " ";
        const int m = abschnitt.Erste(oeffnung, l);
        if (m < 0) continue;
        if (vorher) vorher->Ende = m - 1;
        TElement& e = NeuesElement(inst, ziel, modulStart);
        e.Name = TagName(T(inst, m));
        e.Start = m;
        e.Anschluss = c;
        vorher = &e;
        l = m + 1;
    }
    if (vorher) vorher->Ende = to;
}

int Ganzzahl(const std::string& wert, int zeile) {
    return platform::StrToInt(wert, {}, zeile);
}

} // namespace

std::string TagName(std::string_view line) {
    std::string_view rest = platform::Trim(line);
    if (rest.empty()) return {};
    rest.remove_prefix(1);
    if (auto blank = rest.find(' '); blank != std::string_view::npos)
        return std::string(rest.substr(0, blank));
    if (!rest.empty()) rest.remove_suffix(1);
    return std::string(rest);
}

int ErsteElementZeile(const Installation& installation, int a, int b) {
    const int bis = std::min(b, Letzte(installation));
    for (int i = std::max(a + 1, 0); i <= bis; ++i) {
        std::string_view t = T(installation, i);
        if (t.find("</") == std::string_view::npos && t.find("/>") == std::string_view::npos) return i;
    }
    return b;
}

TLSNModul BusParameterLesen(const Installation& installation, int start, int headerEnde, int ende) {
    const Installation& inst = installation;
    TLSNModul bus;
    const TagWerte werte = TagScan(inst, start + 1, headerEnde, " ",
                                   {"<nrOfElements>", "<mode>", "<topology>", "<redundantModule>", ""});
    // The conversion error names the line of the value, or the module's line when it is missing.
    auto zeileVon = [&](std::string_view tag) {
        int found = start;
        for (int l = std::max(start + 1, 0); l <= std::min(headerEnde, Letzte(inst)); ++l)
            if (T(inst, l).starts_with(tag)) found = l;
        return found;
    };
    try {
        bus.AnzElemente = Ganzzahl(werte[0], -1);
    } catch (const platform::ConversionError&) {
        Ganzzahl(werte[0], zeileVon("<nrOfElements>"));
    }
    try {
        bus.Redundanz = Ganzzahl(werte[3], -1);
    } catch (const platform::ConversionError&) {
        Ganzzahl(werte[3], zeileVon("<redundantModule>"));
    }
    bus.Modus = werte[1];
    bus.Topologie = werte[2];

    // The first element line after a bus line, asked for at every "<LSN_BUS " line: an answer
    // still lies after the next question unless an element line came between, so a section of
    // many self-closing bus lines is looked through once rather than once for each of them.
    int gefragt = -1, antwort = -1;
    auto ersteElementZeile = [&](int a) {
        if (!(gefragt < a && a < antwort)) antwort = ErsteElementZeile(inst, a, ende);
        gefragt = a;
        return antwort;
    };
    int l = std::max(headerEnde, 0);
    const int bis = std::min(ende, Letzte(inst) + 1);
    for (; l < bis; ++l) {
        std::string_view t = T(inst, l);
        if (t.starts_with("<LSN_BUS ")) bus.Anschluss1Start = ersteElementZeile(l);
        if (t.starts_with("</LSN_BUS>")) {
            bus.Anschluss1Ende = l;
            break;
        }
    }
    for (; l < bis; ++l) {
        std::string_view t = T(inst, l);
        if (t.starts_with("<LSN_BUS ")) bus.Anschluss2Start = ersteElementZeile(l);
        if (t.starts_with("</LSN_BUS>")) bus.Anschluss2Ende = l;
    }
    return bus;
}

namespace {

void ElementeSammeln(const Installation& inst, const TLSNModul& bus, int start, ElementZiel ziel) {
    auto sammeln = bus.Modus == "LSN_TTAP" ? TTapSammeln : EinfachSammeln;
    if (bus.Anschluss1Start > 0) sammeln(inst, ziel, start, 1, bus.Anschluss1Start, bus.Anschluss1Ende);
    if (bus.Anschluss2Start > 0) sammeln(inst, ziel, start, 2, bus.Anschluss2Start, bus.Anschluss2Ende);
}

} // namespace

GelesenerBus BusLesen(const Installation& installation, int start, int headerEnde, int ende,
                      platform::LineList* spur) {
    GelesenerBus gelesen;
    TLSNModul& bus = gelesen.Modul;
    bus = BusParameterLesen(installation, start, headerEnde, ende);
    if (spur) {
        platform::LineList& trace = *spur;
        trace.push_back(" ");
        trace.push_back("Anz.Elemente: " + std::to_string(bus.AnzElemente));
        trace.push_back("Modus: " + bus.Modus);
        trace.push_back("Topologie: " + bus.Topologie);
        trace.push_back("Anschluß1: "_cp1252 + std::to_string(bus.Anschluss1Start) + "-" +
                        std::to_string(bus.Anschluss1Ende));
        trace.push_back("Anschluß2: "_cp1252 + std::to_string(bus.Anschluss2Start) + "-" +
                        std::to_string(bus.Anschluss2Ende));
        trace.push_back("+++++");
    }
    ElementeSammeln(installation, bus, start, {gelesen.Elemente, gelesen.ElementAnzahl});
    return gelesen;
}

ElementAngaben ElementAngabenLesen(const Installation& installation, const TElement& e) {
    const TagWerte werte = TagScan(installation, e.Start, ErsteElementZeile(installation, e.Start, e.Ende),
                                   " ", {"<siNumber>", "<subNumber>", "<label>", "", ""});
    return {werte[0], werte[1], werte[2]};
}

ElementPorts ElementPortsLesen(const Installation& installation, const TElement& e) {
    ElementPorts ports;
    int i = 0;
    const int letzte = std::min(e.Ende, installation.ExportZeilen.Count() - 1);
    for (int l = ErsteElementZeile(installation, e.Start, e.Ende); l <= letzte; ++l) {
        const std::string_view t = platform::Trim(installation.ExportZeilen[l]);
        if (t.starts_with("<LSN_BUS")) break;
        if (t.starts_with("<siNumber")) {
            ports[i].SiNummer = WertAusZeile(t);
        } else if (t.starts_with("<subNumber")) {
            ports[i].SubNummer = WertAusZeile(t);
        } else if (t.starts_with("<label")) {
            ports[i].Bezeichnung = WertAusZeile(t);
        } else if (t.starts_with("<port")) {
            ports[i].Port = WertAusZeile(t);
        } else if (t.find("</") == std::string_view::npos) {
            if (i + 1 >= kDetailAnzahl) break;
            ++i;
            ports[i].Name = TagName(t);
        }
    }
    return ports;
}

void ElementeAuflisten(platform::LineList& spur, const BusElementTabelle& elemente) {
    auto& trace = spur;
    for (int k = 1; k <= kMaxElemente && !elemente[k].Name.empty(); ++k) {
        const TElement& e = elemente[k];
        trace.push_back("An : " + std::to_string(e.Anschluss) + " Nr: " + std::to_string(k) + "; " + e.Name);
        trace.push_back("        Start: " + std::to_string(e.Start) + "  Ende: " + std::to_string(e.Ende));
        trace.push_back("---");
    }
}

} // namespace core
