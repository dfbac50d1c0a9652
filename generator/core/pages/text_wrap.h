#pragma once
// Word wrapping for the table cells of the list and change pages: greedy, at blanks, a word
// wider than its column broken where it reaches the edge, so nothing is ever cut off. Widths
// are summed word by word, and a word too wide once more piece by piece, so a label of a million
// characters wraps in time proportional to its length.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A standard font at one size: the widths of the codes 32..255 in thousandths of the size.
struct Schriftmass {
    const std::uint16_t* Breiten;
    float Groesse;

    static Schriftmass Helvetica(float groesse, bool fett);
};

// The lines `text` takes in `breite` points: broken at blanks (runs of blanks count as one, and
// none begins or ends a line), a word wider than the column at a character. An empty text takes
// one (empty) line.
std::vector<std::string> TextUmbrechen(std::string_view text, float breite, const Schriftmass& mass);
// The same lines appended to `zeilen`, for a cell of several paragraphs.
void TextUmbrechen(std::string_view text, float breite, const Schriftmass& mass,
                   std::vector<std::string>& zeilen);

// The same in Helvetica at `groesse` (bold with `fett`), the font of every table.
std::vector<std::string> TextUmbrechen(const std::string& text, int breite, float groesse, bool fett);

} // namespace core
