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

Verweise::Verweise(pdf::TPReport& report, bool an) : report(report), an(an) {}

void Verweise::Ziel(const std::string& ziel, int seite) {
    if (!an) return;
    ziele.emplace(ziel, seite < 0 ? report.PageCount() - 1 : seite);
}

void Verweise::Verweis(const pdf::TRect& bereich, const std::string& ziel) {
    if (!an) return;
    quellen.push_back({report.PageCount() - 1, bereich, ziel});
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
        const auto ziel = ziele.find(q.Ziel);
        if (ziel == ziele.end()) continue;
        pdf::TPdfDictionary* seite = report.PageAt(q.Seite);
        const pdf::TPdfDictionary* zielSeite = report.PageAt(ziel->second);
        if (!seite || !zielSeite) continue;
        pdf::TPdfDestination d;
        d.Page = zielSeite;
        d.Type = pdf::dtFit;
        const float h = Seitenhoehe(*seite);
        pdf::AddLink(report.Doc(), *seite, float(q.Bereich.Left), h - float(q.Bereich.Bottom),
                     float(q.Bereich.Right), h - float(q.Bereich.Top), d);
    }
}

} // namespace core
