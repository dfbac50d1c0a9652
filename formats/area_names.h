#pragma once
// The words of element labels that name where a point is, from "LSN\bereichsnamen.kon": floors,
// stairwells and shafts, concealed areas (false ceiling, raised floor) and remote indicators,
// and the longest label the fire brigade's display shows. The lists, the Prüfplan and the route
// cards ask it; the format is described in data/LSN/README.md.
#include "platform/data_folders.h"
#include "platform/line_list.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace formats {

inline constexpr int kAnzeigelaengeStandard = 20;

class Bereichsnamen {
public:
    Bereichsnamen() = default; // knows no word; the display shows 20 characters

    // Throws platform::FileError when "LSN\bereichsnamen.kon" is missing, platform::PlatformError
    // naming file, line and value for a line that is not "Schlüssel:Wörter", an unknown key, an
    // empty word, a word given twice under one key or a display length that is no number from 1
    // to 200 or is given twice.
    static Bereichsnamen Lesen(const platform::DataFolders& folders);
    static Bereichsnamen AusZeilen(const platform::LineList& lines, const std::filesystem::path& file);

    // The floors a text names, each by the first word of its line, in the order they are first
    // named, each once ("1. OG", "EG").
    std::vector<std::string> Geschosse(std::string_view text) const;
    bool NenntTreppenhausOderSchacht(std::string_view text) const;
    bool NenntVerdecktenBereich(std::string_view text) const;
    bool NenntParallelanzeige(std::string_view text) const;

    int Anzeigelaenge() const { return anzeigelaenge; }

    // A word written in a line, compared without regard to case; a blank in it stands for any
    // number of blanks, none included ("1. OG" also finds "1.OG").
    struct Wort {
        std::string Vergleich;          // lower case, each run of blanks one blank
        std::string Name;               // what the line names: its first word as written
        bool BeginntMitZeichen = false; // begins / ends with a letter or digit: that end must
        bool EndetMitZeichen = false;   // not run on into one in the text
    };

private:
    std::vector<Wort> geschosse;
    std::vector<Wort> treppenhaeuser;
    std::vector<Wort> verdeckt;
    std::vector<Wort> parallelanzeigen;
    int anzeigelaenge = kAnzeigelaengeStandard;
    bool anzeigelaengeGesetzt = false;
};

} // namespace formats
