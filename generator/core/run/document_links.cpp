#include "generator/core/run/document_links.h"

#include "generator/core/model/address_key.h"
#include "pdf/canvas.h"
#include "pdf/link_annotation.h"
#include "pdf/report.h"

#include <algorithm>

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

std::string MelderlistenZiel(int knoten, const std::string& gruppe) {
    return "Melderliste " + std::to_string(knoten) + "/" + GruppenText(gruppe);
}

std::string LaufkartenZiel(int knoten, const std::string& gruppe) {
    return "Laufkarte " + std::to_string(knoten) + "/" + GruppenText(gruppe);
}

std::string ElementZiel(int knoten, int slot, int anschluss, int platz) {
    return "Element " + std::to_string(knoten) + "/" + std::to_string(slot) + "/" +
           std::to_string(anschluss) + "/" + std::to_string(platz);
}

std::string ElementZiel(const ElementStelle& stelle) {
    return ElementZiel(stelle.Knoten, stelle.Steckplatz, stelle.Anschluss, stelle.Platz);
}

Verweise::Verweise(pdf::TPReport& report, bool an) : report(report), an(an) {}

int Verweise::Seite(int seite) const {
    return seite < 0 ? report.PageCount() - 1 : seite;
}

void Verweise::Ziel(const std::string& ziel, int seite) {
    if (!an) return;
    ziele.emplace(ziel, Ort{Seite(seite), Zeigt::Seite, {}});
}

void Verweise::Ziel(const std::string& ziel, int seite, const pdf::TRect& stelle) {
    if (!an) return;
    ziele.emplace(ziel, Ort{Seite(seite), Zeigt::Stelle, stelle});
}

void Verweise::ZielGezoomt(const std::string& ziel, int seite, const pdf::TRect& bereich) {
    if (!an) return;
    ziele.emplace(ziel, Ort{Seite(seite), Zeigt::Bereich, bereich});
}

void Verweise::Verweis(const pdf::TRect& bereich, const std::string& ziel) {
    if (!an) return;
    quellen.push_back({Seite(-1), bereich, {ziel}});
}

void Verweise::Verweis(int seite, const pdf::TRect& bereich, std::vector<std::string> ziele) {
    if (!an) return;
    quellen.push_back({Seite(seite), bereich, std::move(ziele)});
}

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
        const std::string ziel =
            ElementZiel(knoten, slot, PlatzZaehler::Anschluss(anschluss), platz.Naechster(anschluss));
        if (orte == nullptr) {
            verweise.Ziel(ziel, ersteSeite);
            continue;
        }
        if (size_t(k) >= orte->size() || (*orte)[size_t(k)].Seite < 0) continue;
        const BusElementOrt& ort = (*orte)[size_t(k)];
        verweise.ZielGezoomt(
            ziel, ersteSeite + ort.Seite,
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
        auto ziel = ziele.end();
        for (const std::string& name : q.Ziele)
            if ((ziel = ziele.find(name)) != ziele.end()) break;
        if (ziel == ziele.end()) continue;
        const Ort& ort = ziel->second;
        pdf::TPdfDictionary* seite = report.PageAt(q.Seite);
        const pdf::TPdfDictionary* zielSeite = report.PageAt(ort.Seite);
        if (!seite || !zielSeite) continue;
        pdf::TPdfDestination d;
        d.Page = zielSeite;
        d.Type = pdf::dtFit;
        if (ort.Art == Zeigt::Stelle) {
            // From the page's left edge, a little above the spot, so its top line is not cut.
            d.Type = pdf::dtXYZ;
            d.Left = 0;
            d.Top = Seitenhoehe(*zielSeite) - float(std::max(0, ort.Stelle.Top - 4));
        } else if (ort.Art == Zeigt::Bereich) {
            const float zielHoehe = Seitenhoehe(*zielSeite);
            d.Type = pdf::dtFitR;
            d.Left = float(ort.Stelle.Left - kRand);
            d.Right = float(ort.Stelle.Right + kRand);
            d.Top = zielHoehe - float(ort.Stelle.Top - kRand);
            d.Bottom = zielHoehe - float(ort.Stelle.Bottom + kRand);
        }
        const float h = Seitenhoehe(*seite);
        pdf::AddLink(report.Doc(), *seite, float(q.Bereich.Left), h - float(q.Bereich.Bottom),
                     float(q.Bereich.Right), h - float(q.Bereich.Top), d);
    }
}

} // namespace core
