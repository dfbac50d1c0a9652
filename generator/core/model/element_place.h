#pragma once
// Where an element stands in the installation, as the change record, the lists and the links name
// it: node, slot, bus connection and its place along that connection. The place counts every
// element of the connection from 1 in bus order, a conventional zone's detectors too, so each
// element the bus picture draws has one of its own; a port stands where its element stands.

namespace core {

struct ElementStelle {
    int Knoten = -1; // -1: no element
    int Steckplatz = -1;
    int Anschluss = 0; // 1 or 2
    int Platz = 0;
    bool Gesetzt() const { return Knoten >= 0; }
    friend bool operator==(const ElementStelle&, const ElementStelle&) = default;
};

// Counts the places of a bus's elements as they come in bus order; a connection other than 2
// counts as 1.
class PlatzZaehler {
public:
    // The connection an element of `anschluss` is counted on.
    static int Anschluss(int anschluss) { return anschluss == 2 ? 2 : 1; }
    // The place of the next element on `anschluss`.
    int Naechster(int anschluss) { return ++plaetze[Anschluss(anschluss)]; }

private:
    int plaetze[3] = {0, 0, 0};
};

} // namespace core
