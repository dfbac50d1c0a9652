/*
 * Turns small nested structs into the text lines of an installation export, ready for the export
 * reader. Export walks the nodes, their modules and each module's bus sections, and ElementZeilen
 * writes one element, calling itself for the elements of a nested bus. Both draw on one running
 * number for the ids, so no two of the tags they number share one. Texts go in as given, without
 * escaping, so a label must not hold XML markup characters.
 */
#pragma once
// Small exports for the list tests, written line by line as the export is: nodes holding LSN
// modules holding elements, each element with its address, label and ports.
#include <string>
#include <vector>

namespace testing_lists {

struct Port {
    std::string Tag, Nummer, Si, Sub, Label;
};

struct Element {
    std::string Tag, Si, Sub, Label;
    // The defaults from here on let a test stop its braces after the label.
    std::vector<Port> Ports = {};
    // The elements of a nested bus after the ports, under a line of this tag ("LSN_BUS_ZONE").
    std::string UnterbusTag = {};
    std::vector<Element> Unterbus = {};
};

struct Modul {
    int Slot = 2;
    std::vector<Element> Elemente;
    // Left empty, it writes no second LSN_BUS.
    std::vector<Element> Anschluss2 = {}; // a second bus section
    std::string Modus = "LSN_IMPROVED";
    std::string Label = "Ring";
};

using Knoten = std::vector<Modul>;

// id is taken by reference, so the count runs on through ports and nested elements and back into
// the caller.
inline void ElementZeilen(std::vector<std::string>& z, const Element& e, int& id) {
    z.push_back("<" + e.Tag + " id=\"e" + std::to_string(++id) + "\">");
    // An element with neither number gets no address tags; with just one of them both tags are
    // written, one of them empty.
    if (!e.Si.empty() || !e.Sub.empty()) {
        z.push_back("<siNumber>" + e.Si + "</siNumber>");
        z.push_back("<subNumber>" + e.Sub + "</subNumber>");
    }
    z.push_back("<label>" + e.Label + "</label>");
    for (const Port& p : e.Ports) {
        z.push_back("<" + p.Tag + " id=\"p" + std::to_string(++id) + "\">");
        z.push_back("<port>" + p.Nummer + "</port>");
        z.push_back("<siNumber>" + p.Si + "</siNumber>");
        z.push_back("<subNumber>" + p.Sub + "</subNumber>");
        z.push_back("<label>" + p.Label + "</label>");
        z.push_back("</" + p.Tag + ">");
    }
    if (!e.UnterbusTag.empty()) {
        z.push_back("<" + e.UnterbusTag + " id=\"b" + std::to_string(++id) + "\">");
        for (const Element& unter : e.Unterbus)
            ElementZeilen(z, unter, id);
        z.push_back("</" + e.UnterbusTag + ">");
    }
    z.push_back("</" + e.Tag + ">");
}

inline std::vector<std::string> Export(const std::vector<Knoten>& knoten) {
    std::vector<std::string> z = {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                  "<INSTALLATION_EXPORT version=\"3.1\">", "<NETWORK id=\"n1\">"};
    int id = 0;
    for (const Knoten& k : knoten) {
        z.push_back("<NODE id=\"k" + std::to_string(++id) + "\">");
        z.push_back("<nodeTyp>FPA5000</nodeTyp>");
        z.push_back("<PANEL id=\"z" + std::to_string(++id) + "\">");
        z.push_back("<label>BMZ</label>");
        z.push_back("<MODULES>");
        for (const Modul& m : k) {
            z.push_back("<LSN300_MODULE id=\"m" + std::to_string(++id) + "\">");
            z.push_back("<slot>" + std::to_string(m.Slot) + "</slot>");
            z.push_back("<label>" + m.Label + "</label>");
            // Counts the elements of both sections, but not those inside a nested bus.
            z.push_back("<nrOfElements>" + std::to_string(m.Elemente.size() + m.Anschluss2.size()) +
                        "</nrOfElements>");
            z.push_back("<mode>" + m.Modus + "</mode>");
            z.push_back("<topology>LSN_STUB</topology>");
            z.push_back("<redundantModule>0</redundantModule>");
            // The sections are walked by pointer so that the second is known by its address; an
            // empty first section still gets its LSN_BUS.
            for (const auto* abschnitt : {&m.Elemente, &m.Anschluss2}) {
                if (abschnitt == &m.Anschluss2 && m.Anschluss2.empty()) continue;
                z.push_back("<LSN_BUS id=\"b" + std::to_string(++id) + "\">");
                for (const Element& e : *abschnitt)
                    ElementZeilen(z, e, id);
                z.push_back("</LSN_BUS>");
            }
            z.push_back("</LSN300_MODULE>");
        }
        z.push_back("</MODULES>");
        z.push_back("</PANEL>");
        z.push_back("</NODE>");
    }
    z.push_back("</NETWORK>");
    z.push_back("</INSTALLATION_EXPORT>");
    return z;
}

} // namespace testing_lists
