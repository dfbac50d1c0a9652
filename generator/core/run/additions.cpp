/*
 * Holds the constant table that ties each addition's option field to its texts, and the few
 * functions that read it. Each row carries two plain function pointers, one to read the field and
 * one to set it, so callers handle a bool flag and the enum of the bus pictures alike. The table
 * keeps no state of a run: the choice itself lives in the DocumentOptions passed in.
 */
#include "generator/core/run/additions.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

// The field is a template argument, not a captured value, so the lambdas capture nothing and
// convert to the plain pointers in Addition. Flag<&DocumentOptions::Links>, for example, gives a
// row whose On reads o.Links and whose Set writes it.
template <bool DocumentOptions::*Field>
constexpr Addition Flag(const char* option, const char* help, const char* key, const char* caption) {
    return Addition{[](const DocumentOptions& o) { return o.*Field; },
                    [](DocumentOptions& o, bool on) { o.*Field = on; },
                    option,
                    help,
                    key,
                    caption};
}

// The array's length follows from its rows. The first is written out because BusBilder is an enum,
// which Flag cannot take; switching it off selects Bitmap.
constexpr std::array kAdditions = {
    Addition{
        [](const DocumentOptions& o) { return o.BusBilder == BusBildForm::Vektor; },
        [](DocumentOptions& o, bool on) { o.BusBilder = on ? BusBildForm::Vektor : BusBildForm::Bitmap; },
        "--vector", "Busbilder als Vektorgrafik: druckscharf, Texte durchsuchbar, kleinere Datei", "Vektor",
        "Busbilder als Vektorgrafik (druckscharf, durchsuchbar)"},
    Flag<&DocumentOptions::ElementList>("--element-list",
                                        "Melderliste und Meldergruppenübersicht als Seiten am Ende",
                                        "Melderliste", "Melderliste und Meldergruppenübersicht anhängen"),
    Flag<&DocumentOptions::Bookmarks>(
        "--bookmarks", "Lesezeichen im PDF: Deckblatt, Anlagenverbund, Knoten mit ihren Seiten, Listen",
        "Lesezeichen", "Lesezeichen im PDF"),
    Flag<&DocumentOptions::TestPlan>(
        "--test-plan", "Prüfplan der vier Inspektionen im Jahr, jede Meldergruppe in einer; mehr Hinweise",
        "Pruefplan", "Prüfplan für die Inspektionen anhängen"),
    Flag<&DocumentOptions::RouteCards>(
        "--route-cards", "Laufkarten-Datenblätter: je Meldergruppe mit Meldern eine Seite nach den Listen",
        "Laufkarten", "Laufkarten-Datenblätter anhängen"),
    Flag<&DocumentOptions::Archive>(
        "--archive", "Archivform PDF/A-1b: Schriften eingebettet, sRGB-Farbprofil, Metadaten; zur Ablage",
        "Archiv", "Archivform PDF/A-1b (Schriften eingebettet)"),
    Flag<&DocumentOptions::Links>(
        "--links",
        "Verweise im PDF: Übersicht → Knoten → Module, Listen und Änderungen → Busbilder, "
        "Meldergruppen → Laufkarten",
        "Verweise", "Verweise im PDF (Listen → Busbilder)"),
};
} // namespace

// The span stays valid for the whole run, as the table has static storage.
std::span<const Addition> Additions() {
    return kAdditions;
}

bool AnyAddition(const DocumentOptions& options) {
    return std::any_of(kAdditions.begin(), kAdditions.end(),
                       [&](const Addition& a) { return a.On(options); });
}

std::string CheckBoxName(const Addition& addition) {
    return std::string("Zusatz") + addition.Key;
}

} // namespace core
