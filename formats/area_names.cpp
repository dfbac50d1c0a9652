/*
 * Reads word lists from a file and finds their words in label texts. AusZeilen sorts each
 * "key:words" line into the list for its key, where WoerterLesen stores the words in folded form,
 * and stops with an exception at the first faulty line. The queries walk along a text with
 * LaengsterTreffer and Treffer, which fold the text character by character as they compare. Both
 * sides must keep to the same Klein and the same idea of a blank, or words stop matching.
 */
#include "formats/area_names.h"

#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"

#include <algorithm>
#include <charconv>

namespace formats {

namespace {

using namespace platform::literals;

constexpr const char* kDatei = "LSN\\bereichsnamen.kon";
constexpr int kAnzeigelaengeMax = 200;

// Letters of Windows-1252 as well as ASCII: "Süd" is one word, "EG" does not begin inside "WEG".
bool IstZeichen(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    // 0xD7 and 0xF7 are the multiplication and division signs, the only non-letters from 0xC0 up.
    if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
    return c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
}

// Capitals from 0xC0 up lie 0x20 below their small letters, so "Ü" 0xDC becomes 0xFC; the three in
// the 0x80 block lie only 0x10 below, and 0x9F pairs with 0xFF. "ß" 0xDF stays as it is.
unsigned char Klein(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 0x10;
    if (c == 0x9F) return 0xFF;
    return c;
}

bool IstLeer(char c) {
    return c == ' ' || c == '\t';
}

// " 1.  OG " becomes "1. og". No blank is left at either end, so Treffer can compare a word's
// first character directly.
std::string KleinOhneDoppelteLeerzeichen(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (IstLeer(c)) {
            if (!result.empty() && result.back() != ' ') result += ' ';
            continue;
        }
        result += char(Klein(static_cast<unsigned char>(c)));
    }
    if (!result.empty() && result.back() == ' ') result.pop_back();
    return result;
}

// The length of the text the word covers from pos, 0 when it does not stand there.
size_t Treffer(std::string_view text, size_t pos, const Bereichsnamen::Wort& wort) {
    // Most words differ from the text at their first character: asked first, it spares the rest.
    if (Klein(static_cast<unsigned char>(text[pos])) != static_cast<unsigned char>(wort.Vergleich.front()))
        return 0;
    if (wort.BeginntMitZeichen && pos > 0 && IstZeichen(static_cast<unsigned char>(text[pos - 1]))) return 0;
    size_t t = pos;
    for (char w : wort.Vergleich) {
        if (w == ' ') {
            // "1. og" covers 4 characters of "1.OG" and 6 of "1.  OG"; the result counts the text,
            // not the word, so that Geschosse can skip exactly what matched.
            while (t < text.size() && IstLeer(text[t]))
                ++t;
            continue;
        }
        if (t >= text.size() || Klein(static_cast<unsigned char>(text[t])) != static_cast<unsigned char>(w))
            return 0;
        ++t;
    }
    if (wort.EndetMitZeichen && t < text.size() && IstZeichen(static_cast<unsigned char>(text[t]))) return 0;
    return t - pos;
}

// The longest word standing at pos, nullptr for none; its length in laenge.
const Bereichsnamen::Wort* LaengsterTreffer(std::string_view text, size_t pos,
                                            const std::vector<Bereichsnamen::Wort>& woerter, size_t& laenge) {
    const Bereichsnamen::Wort* best = nullptr;
    laenge = 0;
    for (const Bereichsnamen::Wort& wort : woerter) {
        const size_t n = Treffer(text, pos, wort);
        // Strictly greater, so a 0 from Treffer never counts as a find and the earlier word wins a
        // tie.
        if (n > laenge) {
            laenge = n;
            best = &wort;
        }
    }
    return best;
}

// Stops at the first word found; false for an empty list, as a default-constructed object has.
bool Nennt(std::string_view text, const std::vector<Bereichsnamen::Wort>& woerter) {
    size_t laenge = 0;
    for (size_t pos = 0; pos < text.size(); ++pos)
        if (LaengsterTreffer(text, pos, woerter, laenge)) return true;
    return false;
}

// zeile counts from 0, the message from 1; wert holds Windows-1252 bytes and is converted to
// UTF-8.
[[noreturn]] void Fehler(const std::filesystem::path& file, int zeile, const std::string& was,
                         std::string_view wert) {
    throw platform::PlatformError(platform::DisplayPath(file) + ", Zeile " + std::to_string(zeile + 1) +
                                  ": " + was + " \"" + platform::Cp1252ToUtf8(wert) + "\"");
}

// The words of one line, separated by ",", the first naming the line.
void WoerterLesen(std::string_view liste, std::vector<Bereichsnamen::Wort>& woerter,
                  const std::filesystem::path& file, int zeile) {
    std::string name;
    size_t start = 0;
    // With "<=" a trailing comma gets one more round: after "EG," start is 3, the size of the
    // list, and the empty word there is refused. An empty list fails the same way.
    while (start <= liste.size()) {
        size_t komma = liste.find(',', start);
        if (komma == std::string_view::npos) komma = liste.size();
        const std::string_view geschrieben = platform::Trim(liste.substr(start, komma - start));
        if (geschrieben.empty()) Fehler(file, zeile, "leeres Wort", liste);
        Bereichsnamen::Wort wort;
        wort.Vergleich = KleinOhneDoppelteLeerzeichen(geschrieben);
        // All words of a line carry its first word as Name, so in "1. OG, Obergeschoss 1" both
        // report "1. OG".
        if (name.empty()) name = std::string(geschrieben);
        wort.Name = name;
        wort.BeginntMitZeichen = IstZeichen(static_cast<unsigned char>(geschrieben.front()));
        wort.EndetMitZeichen = IstZeichen(static_cast<unsigned char>(geschrieben.back()));
        // The list also holds the words of earlier lines with the same key. Folded forms are
        // compared, so "EG" and "eg" clash.
        const bool doppelt = std::any_of(woerter.begin(), woerter.end(), [&](const Bereichsnamen::Wort& w) {
            return w.Vergleich == wort.Vergleich;
        });
        if (doppelt) Fehler(file, zeile, "Wort doppelt", geschrieben);
        woerter.push_back(std::move(wort));
        start = komma + 1;
    }
}

} // namespace

Bereichsnamen Bereichsnamen::Lesen(const platform::DataFolders& folders) {
    const std::filesystem::path file = platform::RequireDataFile(folders, kDatei);
    return AusZeilen(platform::LineList::Load(file), file);
}

Bereichsnamen Bereichsnamen::AusZeilen(const platform::LineList& lines, const std::filesystem::path& file) {
    Bereichsnamen result;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view t = platform::Trim(lines[size_t(i)]);
        if (t.empty() || t.starts_with(';')) continue;
        const size_t doppelpunkt = t.find(':');
        if (doppelpunkt == std::string_view::npos || doppelpunkt == 0)
            Fehler(file, i, "keine Zeile \"Schlüssel:Wörter\"", t);
        const std::string_view schluessel = platform::Trim(t.substr(0, doppelpunkt));
        const std::string_view wert = platform::Trim(t.substr(doppelpunkt + 1));
        // Folded like the words, so the key's case does not matter. The bytes stay Windows-1252,
        // which is why the literal with "ä" below is given in that encoding.
        const std::string klein = KleinOhneDoppelteLeerzeichen(schluessel);
        if (klein == "geschoss") {
            WoerterLesen(wert, result.geschosse, file, i);
        } else if (klein == "treppenhaus") {
            WoerterLesen(wert, result.treppenhaeuser, file, i);
        } else if (klein == "verdeckt") {
            WoerterLesen(wert, result.verdeckt, file, i);
        } else if (klein == "parallelanzeige") {
            WoerterLesen(wert, result.parallelanzeigen, file, i);
        } else if (klein == "anzeigelänge"_cp1252) {
            int laenge = 0;
            const auto [end, ec] = std::from_chars(wert.data(), wert.data() + wert.size(), laenge);
            // end must reach the end of the value, or "20 Zeichen" would pass as 20; an empty
            // value fails through ec.
            if (ec != std::errc() || end != wert.data() + wert.size() || laenge < 1 ||
                laenge > kAnzeigelaengeMax)
                Fehler(file, i, "Anzeigelänge ist keine Zahl von 1 bis 200", wert);
            // The flag is needed because the default of 20 cannot be told from a 20 in the file.
            if (result.anzeigelaengeGesetzt) Fehler(file, i, "Anzeigelänge doppelt", wert);
            result.anzeigelaenge = laenge;
            result.anzeigelaengeGesetzt = true;
        } else {
            Fehler(file, i,
                   "unbekannter Schlüssel (erlaubt: Geschoss, Treppenhaus, verdeckt, Parallelanzeige, "
                   "Anzeigelänge)",
                   schluessel);
        }
    }
    return result;
}

// Moves on one character where no word stands, but past the whole word after a find: with "EG",
// "1. OG" and "OG" listed on lines of their own, "1. OG Flur" names only "1. OG". Repeated floors
// are dropped, so "EG, 1.OG, eg" gives "EG" and "1. OG".
std::vector<std::string> Bereichsnamen::Geschosse(std::string_view text) const {
    std::vector<std::string> result;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t laenge = 0;
        const Wort* wort = LaengsterTreffer(text, pos, geschosse, laenge);
        if (!wort) {
            ++pos;
            continue;
        }
        if (std::find(result.begin(), result.end(), wort->Name) == result.end()) result.push_back(wort->Name);
        pos += laenge;
    }
    return result;
}

bool Bereichsnamen::NenntTreppenhausOderSchacht(std::string_view text) const {
    return Nennt(text, treppenhaeuser);
}

bool Bereichsnamen::NenntVerdecktenBereich(std::string_view text) const {
    return Nennt(text, verdeckt);
}

bool Bereichsnamen::NenntParallelanzeige(std::string_view text) const {
    return Nennt(text, parallelanzeigen);
}

} // namespace formats
