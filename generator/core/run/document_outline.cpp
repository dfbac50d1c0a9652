/*
 * Builds the bookmark tree under the report's outline root while pages are printed. Three pointers
 * hold the current top-level, node and module item, and each call hangs its item below one of them
 * or the root. So order matters: Oben before Unter, Knoten before Modul, Modul before Seiten; a
 * call without its parent does nothing.
 */
#include "generator/core/run/document_outline.h"

#include "pdf/canvas.h"
#include "pdf/outlines.h"
#include "pdf/report.h"

namespace core {

Gliederung::Gliederung(pdf::TPReport& report) : report(report) {}

const pdf::TPdfDictionary* Gliederung::SeiteBei(int index) const {
    return report.PageAt(index);
}

pdf::TPdfOutlineEntry& Gliederung::Eintrag(pdf::TPdfOutlineEntry& parent, const std::string& titel,
                                           const pdf::TPdfDictionary* seite) {
    pdf::TPdfOutlineEntry& eintrag = pdf::TPdfOutlineEntry::CreateEntry(&parent, titel);
    // Without a page the item still appears, but has no destination.
    if (seite) {
        pdf::TPdfDestination ziel;
        ziel.Page = seite;
        ziel.Type = pdf::dtFit;
        eintrag.SetDest(ziel);
    }
    return eintrag;
}

void Gliederung::Oben(const std::string& titel, int seite) {
    if (!report.OutlineRoot()) return;
    obenEintrag =
        &Eintrag(report.OutlineRoot()->Root(), titel, SeiteBei(seite < 0 ? report.PageCount() - 1 : seite));
    // Forgetting the node keeps later Modul and Seiten calls from landing under it, and lets the
    // same node number start a new item.
    knotenEintrag = modulEintrag = nullptr;
    knoten = -1;
}

void Gliederung::Unter(const std::string& titel, int seite) {
    if (!report.OutlineRoot() || !obenEintrag) return;
    obenEintrag->SetOpened(false); // a card each: the viewer shows them when asked
    Eintrag(*obenEintrag, titel, SeiteBei(seite));
}

void Gliederung::Knoten(int n, const std::string& titel) {
    if (!report.OutlineRoot() || n == knoten) return;
    knoten = n;
    knotenEintrag = &Eintrag(report.OutlineRoot()->Root(), titel, SeiteBei(report.PageCount() - 1));
    // From here Unter does nothing until the next Oben.
    obenEintrag = nullptr;
    knotenEintrag->SetOpened(false);
    modulEintrag = nullptr;
}

void Gliederung::Modul(const std::string& titel) {
    if (!report.OutlineRoot() || !knotenEintrag) return;
    modulEintrag = &Eintrag(*knotenEintrag, titel, SeiteBei(report.PageCount() - 1));
    modulEintrag->SetOpened(false);
}

void Gliederung::Seiten(const std::string& titel, int erste, int ersteNummer) {
    if (!report.OutlineRoot() || !modulEintrag) return;
    const int letzte = report.PageCount() - 1;
    // With erste 7, ten pages printed and ersteNummer 12, the items read Seite 12, 13 and 14; if
    // erste lies past the last page, none are made.
    for (int i = erste; i <= letzte; ++i)
        Eintrag(*modulEintrag,
                erste == letzte ? titel : titel + ", Seite " + std::to_string(ersteNummer + i - erste),
                SeiteBei(i));
}

} // namespace core
