#pragma once
// The element layout file ("LSN\*.dat"), written by the editor and read by both programs:
// 37 lines, all Windows-1252.
//   line 0      six fields, each closed by ";": picture, description, and the four options
//               as the letters "e", "a", "g", "X" (or empty)
//   lines 1..3  heading, number label, a line only the editor shows; each text + "#"
//   lines 4..36 info text + "#" + key ("Section;Port")
// The two programs read line 0 differently on purpose: Velmora tests an option's first letter
// and takes a field only when a ";" closes it, the editor reading a file back finds the letter
// anywhere in its field. For every file the editor writes both agree. Each reading below is
// named for the program that uses it.
#include "platform/line_list.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr int LayoutZeilen = 37;  // lines 0..36
inline constexpr int ErsteInfoZeile = 4; // lines 4..36 carry a key after "#"
inline constexpr size_t SchluesselMax = 255;

// Line 0, one name per field whoever reads it.
struct LayoutKopf {
    std::string Bitmap;          // picture file name in "LSN\", without folder
    std::string Beschreibung;    // "Description:", shown by the editor only
    bool NurKopf = false;        // "e", "write head only": the info lines are not drawn
    bool OeffnetNak = false;     // "a", "&NAK": the element opens a side line
    bool GleicheZeile = false;   // "g", "Info in same  line": info text and value in one row
    bool NakGestrichelt = false; // "X", "no LSN on NAK": the side line is drawn dotted

    bool operator==(const LayoutKopf&) const = default;
};

// Velmora's reading of line 0: a field counts only when a ";" closes it, an option when its
// field begins with its letter.
LayoutKopf KopfFuerVelmora(std::string_view zeile0);
// The editor's reading of line 0: the line trimmed, the last field counts without its ";",
// an option when its letter is anywhere in its field.
LayoutKopf KopfFuerEditor(std::string_view zeile0);
// Line 0 as the editor writes it: picture and description trimmed, every field closed by ";".
std::string KopfZeile(const LayoutKopf& kopf);

// ---- Velmora: what the bus picture draws from a layout file.

struct InfoZeile {
    int Zeile = 0;          // line index t (4..36)
    std::string Text;       // text before "#"
    std::string Schluessel; // trimmed text after "#" (at most SchluesselMax characters), "Section;Port"
};

struct ElementLayout : LayoutKopf {
    platform::LineList Zeilen;    // the file as read
    std::string Ueberschrift;     // line 1 before "#" (the whole line when it has none)
    std::string NummerText;       // line 2 without its last character
    std::vector<InfoZeile> Infos; // lines 4.. with a key, in file order (none when NurKopf)
};

ElementLayout LayoutLesen(platform::LineList lines);
// Throws platform::FileError naming the path when the file is missing.
ElementLayout LayoutDateiLesen(const std::filesystem::path& file);

// ---- The editor: the file as its grid shows it, and the two directions between them.

class LayoutGrid : public LayoutKopf {
public:
    static constexpr int ZeilenAnzahl = LayoutZeilen;
    static constexpr int ErsteInfoZeile = formats::ErsteInfoZeile;
    static constexpr int TextZeilen = 36;       // text column: lines 1..36
    static constexpr int SchluesselZeilen = 33; // key column: lines 4..36

    // Text of line 1..36 and key of line 4..36.
    std::string& Text(int line) { return texte.at(line - 1); }
    const std::string& Text(int line) const { return texte.at(line - 1); }
    std::string& Schluessel(int line) { return schluessel.at(line - ErsteInfoZeile); }
    const std::string& Schluessel(int line) const { return schluessel.at(line - ErsteInfoZeile); }

    // File view to grid, line 0 by KopfFuerEditor. A file of fewer than 37 lines fills what it
    // has; the rest of the grid stays empty.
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

} // namespace formats
