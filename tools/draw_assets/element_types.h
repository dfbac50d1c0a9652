#pragma once
// The LSN element types the program ships: one row each ties the export's tag name to its
// layout file, its picture, its texts and the height the bus picture reserves for it.
#include <QString>
#include <string>
#include <vector>

namespace tools {

enum class Symbol {
    Optisch,
    Waerme,
    OptischWaerme,
    OptischWaermeGas,
    Kanal,
    Flamme,
    Linienmelder,
    Handmelder,
    Signalgeber,
    Blitzleuchte,
    SignalgeberBlitz,
    Sockelsirene,
    Eingabe,
    Ausgabe,
    EinAusgabe,
    Relais,
    KonvSchnittstelle,
    KonvMelder,
    Trennelement,
    Abzweig,
    Parallelanzeige,
    Unbekannt,
};

struct InfoZeile {
    int zeile;        // line of the layout file, 4..36; its text prints 11 * (zeile - 1) below the top
    QString text;     // printed before the value
    std::string port; // "SUBELEMENT;port" as the export names it
};

struct ElementTyp {
    std::string tag;    // tag name in the export (empty: the "unbekannt" fallback)
    std::string layout; // layout file in "LSN\"
    std::string bild;   // picture file in "LSN\"
    Symbol symbol;
    QString ueberschrift; // bold heading, at most ~110 pixels wide
    QString beschreibung; // the editor's description field
    QString zeile3;       // line 3: shown by the editor only
    std::vector<InfoZeile> infos;
    bool nak = false;         // opens a side line
    bool gestrichelt = false; // no LSN on the side line: drawn dotted
};

const std::vector<ElementTyp>& ElementTypen();
const ElementTyp& UnbekanntTyp();

// The picture is as tall as the element's texts: the heading starts 2 pixels above the top,
// info line t (with its green label in the row below) ends 11 * t + 14 pixels below it, and
// the next element's heading may begin 2 pixels above the bottom.
int BildHoehe(const ElementTyp& typ);
constexpr int kElementBreite = 34; // texts start 35 pixels right of the picture's left edge

} // namespace tools
