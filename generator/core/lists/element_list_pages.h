#pragma once
// The pages of the Melderliste and the Meldergruppenübersicht: landscape as every page, the
// frame and footer of the bus pages (title, export file name, page number continuing the
// document's), one block per node and module (per node for the groups), the column heads
// repeated on every page and after every block heading, long texts wrapped, never cut.
// Setting the pages (pure data, so the page breaks can be looked at) is apart from printing.
#include "generator/core/lists/element_list.h"
#include "pdf/report_item.h"

#include <string>
#include <vector>

namespace pdf {
class TPReport;
}

namespace core {

struct ListenObjekt {
    enum class Art { Rahmen, Linie, Text, Kasten };
    Art Typ = Art::Text;
    pdf::TRect Rect;                 // template pixels on the page
    std::vector<std::string> Zeilen; // Text: the lines as printed
    float Groesse = 9;
    bool Fett = false;
    float Linienbreite = 1;
    pdf::TColor Fuellung = pdf::clNone;
};

struct ListenSeite {
    std::vector<ListenObjekt> Objekte; // frame and footer first, then the table
    int Zeilen = 0;                    // table rows (or parts of rows) begun on the page
};

struct ListenSpalte {
    const char* Kopf;
    int Breite;
};

// The lines a text takes in a column of that width, at the table's font size: broken at blanks,
// a word wider than the column at a character. An empty text takes one (empty) line.
std::vector<std::string> TextUmbrechen(const std::string& text, int breite, float groesse, bool fett);

const std::vector<ListenSpalte>& MelderlisteSpalten();
const std::vector<ListenSpalte>& MeldergruppenSpalten();

// The pages set with page numbers from ersteSeite on; the footer reads `titel` and dateiName.
std::vector<ListenSeite> MelderlisteSetzen(const Melderliste& liste, const std::string& dateiName,
                                           int ersteSeite);
std::vector<ListenSeite> MeldergruppenSetzen(const std::vector<Meldergruppe>& gruppen,
                                             const std::string& dateiName, int ersteSeite);

// Prints each page into the running document.
void ListenSeitenDrucken(pdf::TPReport& report, const std::vector<ListenSeite>& seiten);

} // namespace core
