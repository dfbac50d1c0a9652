#pragma once
// The document's outline (bookmarks), built while a run prints: each item points at the page
// printed last, or at a page given by its index. Items a viewer shows first: Deckblatt,
// Anlagenverbund, the nodes (closed, their module pages below them), Melderliste,
// Meldergruppenübersicht.
#include <string>

namespace pdf {
class TPReport;
class TPdfOutlineEntry;
class TPdfDictionary;
} // namespace pdf

namespace core {

class Gliederung {
public:
    // `report` runs with UseOutlines; without them every call does nothing.
    explicit Gliederung(pdf::TPReport& report);

    // A top-level item at the page of that index (0-based, in print order); -1: the page
    // printed last.
    void Oben(const std::string& titel, int seite = -1);
    // An item below the top-level item made last, at the page of that index.
    void Unter(const std::string& titel, int seite);
    // The node's item, made at its first page (the node page or, without one, its first module
    // page); later calls for the same node do nothing.
    void Knoten(int knoten, const std::string& titel);
    // An item below the current node at the page printed last; it becomes the parent of Seiten().
    void Modul(const std::string& titel);
    // Items below the last module, one for each page from index `erste` (0-based, in print
    // order) to the last page printed: "titel" for a single page, else "titel, Seite n" with
    // n counted from `ersteNummer`.
    void Seiten(const std::string& titel, int erste, int ersteNummer);

private:
    const pdf::TPdfDictionary* SeiteBei(int index) const;
    pdf::TPdfOutlineEntry& Eintrag(pdf::TPdfOutlineEntry& parent, const std::string& titel,
                                   const pdf::TPdfDictionary* seite);

    pdf::TPReport& report;
    pdf::TPdfOutlineEntry* obenEintrag = nullptr;
    pdf::TPdfOutlineEntry* knotenEintrag = nullptr;
    pdf::TPdfOutlineEntry* modulEintrag = nullptr;
    int knoten = -1;
};

} // namespace core
