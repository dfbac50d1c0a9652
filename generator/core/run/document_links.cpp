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

Verweise::Verweise(pdf::TPReport& report, bool an) : report(report), an(an) {}

int Verweise::Seite(int seite) const {
    return seite < 0 ? report.PageCount() - 1 : seite;
}

void Verweise::Ziel(const std::string& ziel, int seite) {
    if (!an) return;
    ziele.emplace(ziel, Ort{Seite(seite), false, {}});
}

void Verweise::Ziel(const std::string& ziel, int seite, const pdf::TRect& stelle) {
    if (!an) return;
    ziele.emplace(ziel, Ort{Seite(seite), true, stelle});
}

void Verweise::Verweis(const pdf::TRect& bereich, const std::string& ziel) {
    if (!an) return;
    quellen.push_back({Seite(-1), bereich, {ziel}});
}

void Verweise::Verweis(int seite, const pdf::TRect& bereich, std::vector<std::string> ziele) {
    if (!an) return;
    quellen.push_back({Seite(seite), bereich, std::move(ziele)});
}

namespace {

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
        if (ort.AnStelle) {
            // From the page's left edge, a little above the spot, so its top line is not cut.
            d.Type = pdf::dtXYZ;
            d.Left = 0;
            d.Top = Seitenhoehe(*zielSeite) - float(std::max(0, ort.Stelle.Top - 4));
        }
        const float h = Seitenhoehe(*seite);
        pdf::AddLink(report.Doc(), *seite, float(q.Bereich.Left), h - float(q.Bereich.Bottom),
                     float(q.Bereich.Right), h - float(q.Bereich.Top), d);
    }
}

} // namespace core
