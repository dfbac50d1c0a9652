/*
 * Collects link targets and link spots while pages are printed and turns them into PDF annotations
 * at the end. The free functions pack a target into a 64-bit number; Verweise then records where a
 * number was drawn and, separately, which rectangle leads to which number, so either may come
 * first. Schreiben sorts the targets, looks up each spot's number with Finden and adds the
 * annotation. It needs the report's document still open, since page heights and page dictionaries
 * come from there.
 */
#include "generator/core/run/document_links.h"

#include "generator/core/model/address_key.h"
#include "pdf/canvas.h"
#include "pdf/link_annotation.h"
#include "pdf/report.h"

#include <algorithm>
#include <filesystem>

namespace core {

namespace {

// A target's number: its kind in the top byte, then its node, then what it is of that node.
enum class ZielArt : std::uint64_t {
    // Starts at 1, so no packed target equals 0. Melderliste and Laufkarte must stay next to each
    // other: GruppeAlsText tests them as a range.
    Knoten = 1,
    Modul,
    Busmodul,
    Buselemente,
    Melderliste,
    Laufkarte,
    Element
};
constexpr int kArtStelle = 56;
// Node in bits 40 to 55; below it a slot takes bits 24 to 39, a connection 16 to 23 and a place 0
// to 15. ModulZiel(3, 2) thus gives 0x0200030002000000.
constexpr int kKnotenStelle = 40;
// A group's number fills what is below its node, unless it is one of the texts numbered by the
// run, which carry this mark.
constexpr std::uint64_t kGruppenText = std::uint64_t(1) << 39;
// Links with more than one target carry this kind, the count of their choices and where these
// stand in the run's list of choices.
constexpr std::uint64_t kAuswahl = std::uint64_t(0xFF) << kArtStelle;
// The order in which targets were named, below what they show.
constexpr std::uint32_t kFolge = (std::uint32_t(1) << 30) - 1;

// Cut to 16 bits before the shift, so that a negative value such as -1 becomes 0xFFFF in its own
// field instead of setting all the bits above it.
std::uint64_t Teil(int wert, int stelle) {
    return std::uint64_t(std::uint16_t(wert)) << stelle;
}

VerweisZiel Ziel(ZielArt art, int knoten, std::uint64_t rest = 0) {
    return {(std::uint64_t(art) << kArtStelle) | Teil(knoten, kKnotenStelle) | rest, {}};
}

// A group that is a number below 2^39 goes straight into the key. Any other gets the mark and
// carries its text, and Verweise::Schluessel fills in a number later, because only the run knows
// which texts it has met.
VerweisZiel GruppenZiel(ZielArt art, int knoten, const std::string& gruppe) {
    const AdressTeil teil = AdressTeilVon(gruppe, false);
    if (teil.Klasse == 0 && teil.Zahl >= 0 && std::uint64_t(teil.Zahl) < kGruppenText)
        return Ziel(art, knoten, std::uint64_t(teil.Zahl));
    VerweisZiel ziel = Ziel(art, knoten, kGruppenText);
    ziel.Gruppe = GruppenText(gruppe);
    return ziel;
}

} // namespace

// The kind is tested too: bit 39 is also the top bit of a slot, so in the other kinds it is no
// mark.
bool VerweisZiel::GruppeAlsText() const {
    return (Schluessel & kGruppenText) != 0 &&
           (Schluessel >> kArtStelle) >= std::uint64_t(ZielArt::Melderliste) &&
           (Schluessel >> kArtStelle) <= std::uint64_t(ZielArt::Laufkarte);
}

VerweisZiel KnotenZiel(int knoten) {
    return Ziel(ZielArt::Knoten, knoten);
}

VerweisZiel ModulZiel(int knoten, int slot) {
    return Ziel(ZielArt::Modul, knoten, Teil(slot, 24));
}

VerweisZiel BusmodulZiel(int knoten, int slot) {
    return Ziel(ZielArt::Busmodul, knoten, Teil(slot, 24));
}

VerweisZiel BusseitenZiel(int knoten, int slot) {
    return Ziel(ZielArt::Buselemente, knoten, Teil(slot, 24));
}

VerweisZiel MelderlistenZiel(int knoten, const std::string& gruppe) {
    return GruppenZiel(ZielArt::Melderliste, knoten, gruppe);
}

VerweisZiel LaufkartenZiel(int knoten, const std::string& gruppe) {
    return GruppenZiel(ZielArt::Laufkarte, knoten, gruppe);
}

VerweisZiel ElementZiel(int knoten, int slot, int anschluss, int platz) {
    return Ziel(ZielArt::Element, knoten,
                Teil(slot, 24) | (std::uint64_t(std::uint8_t(anschluss)) << 16) | Teil(platz, 0));
}

VerweisZiel ElementZiel(const ElementStelle& stelle) {
    return ElementZiel(stelle.Knoten, stelle.Steckplatz, stelle.Anschluss, stelle.Platz);
}

Verweise::Verweise(pdf::TPReport& report, bool an) : report(report), an(an) {}

// Resolved when the target or link is recorded, as the page printed last changes with every
// further page.
int Verweise::Seite(int seite) const {
    return seite < 0 ? report.PageCount() - 1 : seite;
}

// Targets and links both pass through here, so a text gets the same number whichever names it
// first. Nodes and kinds share these numbers without clashing, since their own bits differ.
std::uint64_t Verweise::Schluessel(const VerweisZiel& ziel) {
    if (!ziel.GruppeAlsText()) return ziel.Schluessel;
    const auto [it, neu] = gruppenTexte.emplace(ziel.Gruppe, gruppenTexte.size());
    return ziel.Schluessel | it->second;
}

template <class T> std::unique_ptr<platform::RecordSpill<T>> Verweise::Ablage() const {
    const std::filesystem::path neben =
        report.HasDocument() ? report.Doc().SpillBeside() : std::filesystem::path();
    return std::make_unique<platform::RecordSpill<T>>(platform::ScratchFolderBeside(neben), neben);
}

void Verweise::Merken(const VerweisZiel& ziel, int seite, Zeigt art, const pdf::TRect& stelle) {
    if (!an) return;
    const std::uint64_t schluessel = Schluessel(ziel);
    // The size is tested as well, so that `zuletzt` counts only once something was recorded.
    // Repeats that are not adjacent are kept here and dropped in Schreiben.
    if (!genannt) genannt = Ablage<Ort>();
    // Rows of one group name it one after the other; only the first counts.
    if (genannt->Size() > 0 && zuletzt == schluessel) return;
    const auto folge = std::uint32_t(genannt->Size()) & kFolge;
    genannt->Add({schluessel, Seite(seite), folge | (std::uint32_t(art) << 30), stelle});
    zuletzt = schluessel;
}

void Verweise::Ziel(const VerweisZiel& ziel, int seite) {
    Merken(ziel, seite, Zeigt::Seite, {});
}

void Verweise::Ziel(const VerweisZiel& ziel, int seite, const pdf::TRect& stelle) {
    Merken(ziel, seite, Zeigt::Stelle, stelle);
}

void Verweise::ZielGezoomt(const VerweisZiel& ziel, int seite, const pdf::TRect& bereich) {
    Merken(ziel, seite, Zeigt::Bereich, bereich);
}

void Verweise::VerweisMerken(int seite, const pdf::TRect& bereich, std::uint64_t ziel) {
    if (!quellen) quellen = Ablage<Quelle>();
    quellen->Add({ziel, Seite(seite), bereich});
}

void Verweise::Verweis(const pdf::TRect& bereich, const VerweisZiel& ziel) {
    if (!an) return;
    VerweisMerken(-1, bereich, Schluessel(ziel));
}

void Verweise::Verweis(int seite, const pdf::TRect& bereich, const std::vector<VerweisZiel>& ziele) {
    if (!an || ziele.empty()) return;
    if (ziele.size() == 1) return VerweisMerken(seite, bereich, Schluessel(ziele.front()));
    // Takes the size of `auswahl` before the choices are added, which is the index of the first.
    // With 5 entries there and two targets, the link stores start 5 and count 2, and Finden tries
    // entries 5 and 6 in that order.
    const std::uint64_t wahl = kAuswahl | (std::uint64_t(ziele.size()) << kKnotenStelle) | auswahl.size();
    for (const VerweisZiel& ziel : ziele)
        auswahl.push_back(Schluessel(ziel));
    VerweisMerken(seite, bereich, wahl);
}

// The returned function holds `verweise` by reference, so that object must outlive it; `auch` is
// moved into it.
FertigeSeite ElementZellenVerweise(Verweise& verweise, FertigeSeite auch) {
    if (!verweise.An()) return {};
    return [&verweise, auch = std::move(auch)](const ListenSeite& seite) {
        for (const ElementZelle& zelle : seite.Elementzellen)
            verweise.Verweis(zelle.Bereich, ElementZiel(zelle.Element));
        if (auch) auch(seite);
    };
}

void ElementZiele(Verweise& verweise, int knoten, int slot, const BusElementTabelle& elemente,
                  const BusElementOrte* orte, int ersteSeite, const pdf::TRect& bild) {
    if (!verweise.An()) return;
    PlatzZaehler platz;
    for (int k = 1; k <= kMaxElemente && !elemente[size_t(k)].Name.empty(); ++k) {
        const int anschluss = elemente[size_t(k)].Anschluss;
        // The place is counted before the checks that skip an element, so one that was not drawn
        // still uses up its place and those after it on the connection keep theirs.
        const VerweisZiel ziel =
            ElementZiel(knoten, slot, PlatzZaehler::Anschluss(anschluss), platz.Naechster(anschluss));
        if (orte == nullptr) {
            verweise.Ziel(ziel, ersteSeite);
            continue;
        }
        if (size_t(k) >= orte->size() || (*orte)[size_t(k)].Seite < 0) continue;
        const BusElementOrt& ort = (*orte)[size_t(k)];
        // Pages and coordinates in `orte` are relative to the picture: with `ersteSeite` 12, an
        // element on its page 1 is on page index 13, and its box moves by the picture's corner.
        verweise.ZielGezoomt(
            ziel, ersteSeite + ort.Seite,
            pdf::TRect{ort.Links, ort.Oben, ort.Rechts, ort.Unten}.Offset(bild.Left, bild.Top));
    }
}

namespace {

// Around a zoomed target, so that what it shows does not touch the window's edge.
constexpr int kRand = 8;

} // namespace

// Needs `ziele` sorted and free of repeats, as Schreiben leaves it. Choices are plain target
// numbers, so the recursion goes one level deep; null means no page drew any of them.
const Verweise::Ort* Verweise::Finden(std::uint64_t ziel) const {
    if ((ziel & kAuswahl) != kAuswahl) {
        const auto it = std::lower_bound(ziele.begin(), ziele.end(), ziel,
                                         [](const Ort& ort, std::uint64_t s) { return ort.Schluessel < s; });
        return it == ziele.end() || it->Schluessel != ziel ? nullptr : &*it;
    }
    const std::size_t erste = std::size_t(ziel & ((std::uint64_t(1) << kKnotenStelle) - 1));
    const std::size_t anzahl = std::size_t((ziel >> kKnotenStelle) & 0xFFFF);
    for (std::size_t i = erste; i < erste + anzahl && i < auswahl.size(); ++i)
        if (const Ort* ort = Finden(auswahl[i])) return ort;
    return nullptr;
}

void Verweise::Schreiben() {
    if (!an || !quellen) return;
    if (genannt) {
        genannt->ForEach([this](const Ort& ort) { ziele.push_back(ort); });
        genannt.reset();
        // The order is compared without its top two bits, which hold Zeigt and would otherwise
        // outweigh it. unique keeps the first of equal numbers, hence the target named first.
        std::sort(ziele.begin(), ziele.end(), [](const Ort& a, const Ort& b) {
            return a.Schluessel != b.Schluessel ? a.Schluessel < b.Schluessel
                                                : (a.Folge & kFolge) < (b.Folge & kFolge);
        });
        ziele.erase(std::unique(ziele.begin(), ziele.end(),
                                [](const Ort& a, const Ort& b) { return a.Schluessel == b.Schluessel; }),
                    ziele.end());
    }
    const auto Seitenhoehe = [this](int seite) { return float(report.Doc().PageHeight(std::size_t(seite))); };
    quellen->ForEach([this, &Seitenhoehe](const Quelle& q) {
        const Ort* ziel = Finden(q.Ziel);
        if (ziel == nullptr) return;
        const Ort& ort = *ziel;
        pdf::TPdfDictionary* seite = report.PageAt(q.Seite);
        const pdf::TPdfDictionary* zielSeite = report.PageAt(ort.Seite);
        if (!seite || !zielSeite) return;
        pdf::TPdfDestination d;
        d.Page = zielSeite;
        d.Type = pdf::dtFit;
        if (ort.Art() == Zeigt::Stelle) {
            // From the page's left edge, a little above the spot, so its top line is not cut.
            d.Type = pdf::dtXYZ;
            d.Left = 0;
            // PDF measures y upwards from the page's foot, so heights are turned over: on a page
            // 842 high, a spot at 100 gives 842 - 96 = 746. A spot less than 4 from the top stops
            // at the page's edge.
            d.Top = Seitenhoehe(ort.Seite) - float(std::max(0, ort.Stelle.Top - 4));
        } else if (ort.Art() == Zeigt::Bereich) {
            const float zielHoehe = Seitenhoehe(ort.Seite);
            d.Type = pdf::dtFitR;
            d.Left = float(ort.Stelle.Left - kRand);
            d.Right = float(ort.Stelle.Right + kRand);
            // The margin widens the box on both sides of the flip: on a page 842 high, 100 to 120
            // becomes 750 down to 714.
            d.Top = zielHoehe - float(ort.Stelle.Top - kRand);
            d.Bottom = zielHoehe - float(ort.Stelle.Bottom + kRand);
        }
        const float h = Seitenhoehe(q.Seite);
        pdf::AddLink(report.Doc(), *seite, float(q.Bereich.Left), h - float(q.Bereich.Bottom),
                     float(q.Bereich.Right), h - float(q.Bereich.Top), d);
    });
    // Written: what the run still holds is the document.
    quellen.reset();
    // Swapped with empty containers, since clear() may keep the memory they hold.
    std::deque<Ort>().swap(ziele);
    std::unordered_map<std::string, std::uint64_t>().swap(gruppenTexte);
    std::vector<std::uint64_t>().swap(auswahl);
}

} // namespace core
