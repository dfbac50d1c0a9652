// What breaking an over-long label costs: one word of 1.6 million characters, the same as words
// of 40 characters, wrapped to the Melderliste's label column, and the whole Melderliste set with
// that label in one row. Target: well under a second per 100,000 characters.
//
//   build/bench/text_wrap_bench [--chars N]
#include "generator/core/lists/element_list_pages.h"
#include "generator/core/pages/text_wrap.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

template <class F> double BestSeconds(int runs, F f) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto a = Clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - a).count());
    }
    return best;
}

void Print(const char* what, size_t chars, size_t lines, double seconds) {
    std::printf("%-34s %9zu chars %7zu lines %8.3f s  %8.4f s per 100,000 chars\n", what, chars, lines,
                seconds, seconds * 100000.0 / double(chars));
}

} // namespace

int main(int argc, char** argv) {
    size_t chars = 1600000;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--chars" && i + 1 < argc) chars = size_t(std::atoll(argv[++i]));

    std::string wort;
    for (size_t i = 0; i < chars; ++i)
        wort += char('a' + i % 26);
    std::string woerter = wort;
    for (size_t i = 40; i < woerter.size(); i += 41)
        woerter[i] = ' ';
    const int spalte = core::MelderlisteSpalten()[6].Breite - 6; // the label column inside its margins

    size_t zeilen = 0;
    double s = BestSeconds(3, [&] { zeilen = core::TextUmbrechen(wort, spalte, 9, false).size(); });
    Print("one word, label column", chars, zeilen, s);
    s = BestSeconds(3, [&] { zeilen = core::TextUmbrechen(woerter, spalte, 9, false).size(); });
    Print("words of 40, label column", chars, zeilen, s);

    core::Melderliste liste(1);
    liste[0] = {1, 1, "LSN 0300 A", "Ring", {}, {}};
    core::Meldepunkt p;
    p.Knoten = p.Steckplatz = p.Anschluss = p.Position = 1;
    p.Gruppe = "1";
    p.Nummer = "1";
    p.Elementtyp = "Rauchmelder";
    p.Art = "A";
    core::Zeichenvorrat labels;
    p.Bezeichnung = labels.Text(wort);
    liste[0].Punkte.push_back(p);
    size_t seiten = 0;
    s = BestSeconds(3, [&] { seiten = core::MelderlisteSetzen(liste, "Anlage.xml", 1).size(); });
    Print("Melderliste set, one such row", chars, seiten, s);
    std::printf("(the last line counts pages, not lines)\n");
    return 0;
}
