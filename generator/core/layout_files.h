#pragma once
// The three data files that say how each LSN element is drawn: the names table ("namen.kon",
// element type -> layout file), the element layout files ("*.dat", 37 lines) and the position
// list ("posi.ini").
#include "platform/line_list.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The layout file named for an element type (compared without regard to case, first match wins,
// value kept exactly as written after the first ":"); "unbekannt.dat" when there is none.
// The result is relative to the "LSN\" folder.
std::string LayoutDateiName(const platform::LineList& namenKon, std::string_view elementTyp);

struct InfoZeile {
    int Zeile = 0;          // line index t (4..36)
    std::string Text;       // text before "#"
    std::string Schluessel; // trimmed text after "#" (at most 255 characters), "Section;Port"
};

struct ElementLayout {
    platform::LineList Zeilen; // the file as read
    std::string Bitmap;        // text before the first ";" of line 0
    std::string Beschreibung;
    std::string F2, F3, F4, F5;   // fields of line 0; a field not followed by ";" reads as empty
    std::string Ueberschrift;     // line 1 before "#" (the whole line when it has none)
    std::string NummerText;       // line 2 without its last character
    std::vector<InfoZeile> Infos; // lines 4.. with a key, in file order (none when NurKopf())

    bool NurKopf() const { return !F2.empty() && F2[0] == 'e'; }        // "write head only"
    bool OeffnetNak() const { return !F3.empty() && F3[0] == 'a'; }     // opens a side line
    bool GleicheZeile() const { return !F4.empty() && F4[0] == 'g'; }   // info and value in one row
    bool NakGestrichelt() const { return !F5.empty() && F5[0] == 'X'; } // side line dotted
};

ElementLayout ParseLayout(platform::LineList lines);
// Throws platform::FileError naming the path when the file is missing.
ElementLayout LeseLayoutDatei(const std::filesystem::path& file);

struct Position {
    int X = 0;
    int Y = 0;
};

// One position a line, "X,Y". Throws platform::ConversionError naming the line and value.
std::vector<Position> LesePositionsliste(const platform::LineList& posi,
                                         const std::filesystem::path& file = {});

} // namespace core
