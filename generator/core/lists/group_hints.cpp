/*
 * Looks through the points of one detector group and words what is worth checking as a list of
 * hints. A first pass gathers floors and areas from the automatic detectors, a second sorts out
 * labels that are blank or too long, and the numbers are searched for gaps last. Bereichsnamen
 * supplies the words to look for and the display's length; nothing is kept between calls.
 */
#include "generator/core/lists/group_hints.h"

#include "platform/cp1252.h"
#include "platform/line_list.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace core {

using namespace platform::literals;

namespace {

bool Automatisch(const Meldepunkt* p) {
    return p->Art == formats::art::Automatisch;
}

// "(Nr. 3, 5)" for the points a hint is about; a point without a number is named by its place.
std::string Nummern(const std::vector<const Meldepunkt*>& punkte) {
    std::vector<std::string> teile;
    for (const Meldepunkt* p : punkte)
        teile.push_back(p->Nummer.empty() ? "Steckplatz " + std::to_string(p->Steckplatz) + ", Pos. " +
                                                std::to_string(p->Position)
                                          : p->Nummer);
    return "(Nr. " + platform::Joined(teile, ", ") + ")";
}

// True when the whole text is a number that fits. "12a" is refused although `zahl` is then already
// 12, so it may be used only after a true result.
bool Zahl(const std::string& text, long long& zahl) {
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    return !text.empty() && fehler == std::errc() && ende == text.data() + text.size();
}

// "Nummer 4 fehlt", "Nummern 4, 7–9 fehlen": the numbers between the lowest and the highest that
// no point holds.
std::string FehlendeNummern(const std::vector<const Meldepunkt*>& punkte) {
    // The set sorts the numbers and merges equal ones, so "3" and "03" count once; points whose
    // number is not numeric are passed over.
    std::set<long long> da;
    for (const Meldepunkt* p : punkte)
        if (long long n = 0; Zahl(p->Nummer, n)) da.insert(n);
    // One number has no gap, and with an empty set std::next(begin) below would not be valid.
    if (da.size() < 2) return {};
    std::vector<std::string> luecken;
    long long fehlend = 0;
    for (auto it = da.begin(); std::next(it) != da.end(); ++it) {
        // For 3, 5, 6, 10 the gaps are 4 to 4, then 6 to 5, which is none, then 7 to 9.
        const long long von = *it + 1, bis = *std::next(it) - 1;
        if (von > bis) continue;
        fehlend += bis - von + 1;
        // Two missing numbers are listed singly, as "4, 5"; the dash begins at three.
        luecken.push_back(von == bis       ? std::to_string(von)
                          : von + 1 == bis ? std::to_string(von) + ", " + std::to_string(bis)
                                           : std::to_string(von) + "–"_cp1252 + std::to_string(bis));
    }
    if (luecken.empty()) return {};
    // Goes by how many numbers are missing, not by the entries: "7–9" is one entry but needs the
    // plural.
    return fehlend == 1 ? "Nummer " + luecken.front() + " fehlt"
                        : "Nummern " + platform::Joined(luecken, ", ") + " fehlen";
}

} // namespace

std::vector<std::string> Pruefhinweise(const std::vector<const Meldepunkt*>& punkte,
                                       const formats::Bereichsnamen& bereiche) {
    std::vector<std::string> hinweise;
    std::vector<std::string> geschosse;
    bool treppenhaus = false, verdeckt = false, raum = false, parallelanzeige = false;
    for (const Meldepunkt* p : punkte) {
        // Asked before the filter on automatic detectors, so that an indicator which is a point of
        // another kind counts too.
        if (bereiche.NenntParallelanzeige(p->Elementtyp) || bereiche.NenntParallelanzeige(p->Bezeichnung))
            parallelanzeige = true;
        // From here on automatic detectors alone count; each is either concealed or a room
        // detector, so a group without any sets neither flag.
        if (!Automatisch(p)) continue;
        // Each floor is kept once, in the order first named, since the count decides on the hint.
        for (std::string& g : bereiche.Geschosse(p->Bezeichnung))
            if (std::find(geschosse.begin(), geschosse.end(), g) == geschosse.end())
                geschosse.push_back(std::move(g));
        treppenhaus = treppenhaus || bereiche.NenntTreppenhausOderSchacht(p->Bezeichnung);
        (bereiche.NenntVerdecktenBereich(p->Bezeichnung) ? verdeckt : raum) = true;
    }
    if (geschosse.size() > 1 && !treppenhaus)
        hinweise.push_back("mehrere Geschosse (" + platform::Joined(geschosse, ", ") + ")");
    if (verdeckt && raum) hinweise.push_back("verdeckte Melder und Raummelder in einer Gruppe");
    if (verdeckt && !parallelanzeige) hinweise.push_back("verdeckte Melder ohne Parallelanzeige");

    std::vector<const Meldepunkt*> leer, lang;
    for (const Meldepunkt* p : punkte) {
        // A label of blanks counts as empty. Otherwise its untrimmed length is compared, one byte
        // per character in Windows-1252; a label of exactly the display's length still fits.
        if (platform::Trim(p->Bezeichnung).empty())
            leer.push_back(p);
        else if (int(p->Bezeichnung.size()) > bereiche.Anzeigelaenge())
            lang.push_back(p);
    }
    if (!leer.empty()) hinweise.push_back("Bezeichnung fehlt " + Nummern(leer));
    if (!lang.empty())
        hinweise.push_back("Bezeichnung länger als "_cp1252 + std::to_string(bereiche.Anzeigelaenge()) +
                           " Zeichen " + Nummern(lang));
    if (std::string luecke = FehlendeNummern(punkte); !luecke.empty()) hinweise.push_back(std::move(luecke));
    return hinweise;
}

} // namespace core
