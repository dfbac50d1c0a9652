#include "generator/core/run/additions.h"

#include <algorithm>
#include <array>

namespace core {

namespace {
constexpr std::array kAdditions = {
    Addition{&DocumentOptions::VectorBusPictures, "--vector",
             "Busbilder als Vektorgrafik: druckscharf, Texte durchsuchbar, kleinere Datei", "Vektor",
             "Busbilder als Vektorgrafik (druckscharf, durchsuchbar)"},
    Addition{&DocumentOptions::ElementList, "--element-list",
             "Melderliste und Meldergruppenübersicht als Seiten am Ende", "Melderliste",
             "Melderliste und Meldergruppenübersicht anhängen"},
    Addition{&DocumentOptions::Bookmarks, "--bookmarks",
             "Lesezeichen im PDF: Deckblatt, Anlagenverbund, Knoten mit ihren Seiten, Listen", "Lesezeichen",
             "Lesezeichen im PDF"},
    Addition{&DocumentOptions::TestPlan, "--test-plan",
             "Prüfplan der vier Inspektionen im Jahr, jede Meldergruppe in einer; mehr Hinweise", "Pruefplan",
             "Prüfplan für die Inspektionen anhängen"},
    Addition{&DocumentOptions::RouteCards, "--route-cards",
             "Laufkarten-Datenblätter: je Meldergruppe mit Meldern eine Seite nach den Listen", "Laufkarten",
             "Laufkarten-Datenblätter anhängen"},
    Addition{&DocumentOptions::Archive, "--archive",
             "Archivform PDF/A-1b: Schriften eingebettet, sRGB-Farbprofil, Metadaten; zur Ablage", "Archiv",
             "Archivform PDF/A-1b (Schriften eingebettet)"},
    Addition{&DocumentOptions::Links, "--links",
             "Verweise im PDF: Übersicht → Knoten → Module, Listen und Änderungen → Busbilder, "
             "Meldergruppen → Laufkarten",
             "Verweise", "Verweise im PDF (Listen → Busbilder)"},
};
} // namespace

std::span<const Addition> Additions() {
    return kAdditions;
}

bool AnyAddition(const DocumentOptions& options) {
    return std::any_of(kAdditions.begin(), kAdditions.end(),
                       [&](const Addition& a) { return options.*(a.Field); });
}

std::string CheckBoxName(const Addition& addition) {
    return std::string("Zusatz") + addition.Key;
}

} // namespace core
