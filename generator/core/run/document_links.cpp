#include "generator/core/run/document_links.h"

#include "pdf/canvas.h"
#include "pdf/link_annotation.h"
#include "pdf/report.h"

namespace core {

std::string KnotenZiel(int knoten) {
    return "Knoten " + std::to_string(knoten);
}

std::string ModulZiel(int knoten, int slot) {
    return "Modul " + std::to_string(knoten) + "/" + std::to_string(slot);
}

std::string BusmodulZiel(int knoten, int slot) {
    return "Busmodul " + std::to_string(knoten) + "/" + std::to_string(slot);
}

std::string BusseitenZiel(int knoten, int slot) {
    return "Buselemente " + std::to_string(knoten) + "/" + std::to_string(slot);
}

std::string ElementZiel(int knoten, int slot, int anschluss, int platz) {
    return "Element " + std::to_string(knoten) + "/" + std::to_string(slot) + "/" +
           std::to_string(anschluss) + "/" + std::to_string(platz);
}

std::string ElementZiel(const ElementStelle& stelle) {
    return ElementZiel(stelle.Knoten, stelle.Steckplatz, stelle.Anschluss, stelle.Platz);
}

Verweise::Verweise(pdf::TPReport& report, bool an) : report(report), an(an) {}

void Verweise::Ziel(const std::string& ziel, int seite) {
    if (!an) return;
    ziele.emplace(ziel, Stelle{seite < 0 ? report.PageCount() - 1 : seite, false, {}});
}

void Verweise::Ziel(const std::string& ziel, int seite, const pdf::TRect& bereich) {
    if (!an) return;
    ziele.emplace(ziel, Stelle{seite < 0 ? report.PageCount() - 1 : seite, true, bereich});
}

void Verweise::Verweis(const pdf::TRect& bereich, const std::string& ziel, int seite) {
    if (!an) return;
    quellen.push_back({seite < 0 ? report.PageCount() - 1 : seite, bereich, ziel});
}

void ElementZellenVerweise(Verweise& verweise, const ListenSeite& seite) {
    for (const ElementZelle& zelle : seite.Elementzellen)
        verweise.Verweis(zelle.Bereich, ElementZiel(zelle.Element));
}

void ElementZiele(Verweise& verweise, int knoten, int slot, const BusElementTabelle& elemente,
                  const BusElementOrte* orte, int ersteSeite, const pdf::TRect& bild) {
    if (!verweise.An()) return;
    PlatzZaehler platz;
    for (int k = 1; k <= kMaxElemente && !elemente[size_t(k)].Name.empty(); ++k) {
        const int anschluss = elemente[size_t(k)].Anschluss;
        const std::string ziel =
            ElementZiel(knoten, slot, PlatzZaehler::Anschluss(anschluss), platz.Naechster(anschluss));
        if (orte == nullptr) {
            verweise.Ziel(ziel, ersteSeite);
            continue;
        }
        if (size_t(k) >= orte->size() || (*orte)[size_t(k)].Seite < 0) continue;
        const BusElementOrt& ort = (*orte)[size_t(k)];
        verweise.Ziel(ziel, ersteSeite + ort.Seite,
                      pdf::TRect{ort.Links, ort.Oben, ort.Rechts, ort.Unten}.Offset(bild.Left, bild.Top));
    }
}

namespace {

// Around a zoomed target, so that what it shows does not touch the window's edge.
constexpr int kRand = 8;

float Seitenhoehe(const pdf::TPdfDictionary& seite) {
    const pdf::TPdfArray* box = seite.FindArray("MediaBox");
    const auto* hoehe = box ? dynamic_cast<const pdf::TPdfNumber*>(box->Items(3)) : nullptr;
    return hoehe ? static_cast<float>(hoehe->Value()) : 0.0F;
}

} // namespace

void Verweise::Schreiben() {
    if (!an) return;
    for (const Quelle& q : quellen) {
        const auto ziel = ziele.find(q.Ziel);
        if (ziel == ziele.end()) continue;
        pdf::TPdfDictionary* seite = report.PageAt(q.Seite);
        const pdf::TPdfDictionary* zielSeite = report.PageAt(ziel->second.Seite);
        if (!seite || !zielSeite) continue;
        pdf::TPdfDestination d;
        d.Page = zielSeite;
        d.Type = pdf::dtFit;
        const Stelle& stelle = ziel->second;
        if (stelle.Gezoomt) {
            const float zielHoehe = Seitenhoehe(*zielSeite);
            d.Type = pdf::dtFitR;
            d.Left = float(stelle.Bereich.Left - kRand);
            d.Right = float(stelle.Bereich.Right + kRand);
            d.Top = zielHoehe - float(stelle.Bereich.Top - kRand);
            d.Bottom = zielHoehe - float(stelle.Bereich.Bottom + kRand);
        }
        const float h = Seitenhoehe(*seite);
        pdf::AddLink(report.Doc(), *seite, float(q.Bereich.Left), h - float(q.Bereich.Bottom),
                     float(q.Bereich.Right), h - float(q.Bereich.Top), d);
    }
}

} // namespace core
