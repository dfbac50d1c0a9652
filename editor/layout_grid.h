#pragma once
// One element layout file as the editor's grid shows it, and the two directions between the
// file's 37 lines and the grid. All texts are Windows-1252, as the file holds them.
#include "platform/line_list.h"

#include <array>
#include <string>

namespace editor {

class LayoutGrid {
public:
    static constexpr int ZeilenAnzahl = 37;     // lines 0..36 of a layout file
    static constexpr int ErsteInfoZeile = 4;    // lines 4..36 carry a key after "#"
    static constexpr int TextZeilen = 36;       // text column: lines 1..36
    static constexpr int SchluesselZeilen = 33; // key column: lines 4..36

    std::string BitmapName;     // picture file name without folder
    std::string Beschreibung;   // "Description:"
    bool NurKopf = false;       // "write head only"       -> ";e;" in line 0
    bool Nak = false;           // "&NAK"                  -> "a;"
    bool InfoInZeile = false;   // "Info in same  line"    -> "g;"
    bool KeinLsnBeiNak = false; // "no LSN on NAK"         -> "X;"

    // Text of line 1..36 and key of line 4..36.
    std::string& Text(int line) { return texte.at(line - 1); }
    const std::string& Text(int line) const { return texte.at(line - 1); }
    std::string& Schluessel(int line) { return schluessel.at(line - ErsteInfoZeile); }
    const std::string& Schluessel(int line) const { return schluessel.at(line - ErsteInfoZeile); }

    // File view to grid. The options are read as "the letter anywhere in its field", which
    // agrees with the generator's "first letter" for every file the editor wrote. A file of
    // fewer than 37 lines fills what it has; the rest of the grid stays empty.
    static LayoutGrid Einlesen(const platform::LineList& fileView);

    // Grid to file view: always 37 lines, every text trimmed.
    platform::LineList Zusammenstellen() const;

    // The grid as Zusammenstellen writes it: every text trimmed.
    LayoutGrid Getrimmt() const;

    bool operator==(const LayoutGrid&) const = default;

private:
    std::array<std::string, TextZeilen> texte;
    std::array<std::string, SchluesselZeilen> schluessel;
};

} // namespace editor
