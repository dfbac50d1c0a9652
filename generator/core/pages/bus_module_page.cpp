/*
 * Works in two steps: BusmodulSeite turns a module's bus parameters into plain texts and a picture
 * name, without touching a template, and BusmodulSeiteFuellen writes that value into the page
 * objects. Mode and topology are recognised by substrings of the export's values, and whatever
 * matches none of them falls back to the improved mode and the stub line.
 */
#include "generator/core/pages/bus_module_page.h"

#include "generator/core/pages/page_columns.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/pages/template_objects.h"

namespace core {

namespace {
bool Enthaelt(const std::string& text, const char* teil) {
    return text.find(teil) != std::string::npos;
}
} // namespace

BusmodulInhalt BusmodulSeite(const TLSNModul& lsn, int slot, const std::string& typText,
                             const std::string& kurzinfo, const Captions& captions) {
    BusmodulInhalt inhalt;
    inhalt.Nummer = std::to_string(slot);
    inhalt.Typ = typText;
    inhalt.Kurzinfo = kurzinfo;

    // The order decides when a mode holds both parts: "_CLASSIC" wins over "_TTAP" for this text,
    // while the note and picture below ask IstTTap on their own.
    std::string modus = captions.LsnImproved;
    if (Enthaelt(lsn.Modus, "_CLASSIC"))
        modus = captions.LsnClassic;
    else if (Enthaelt(lsn.Modus, "_TTAP"))
        modus = captions.LsnTTapp;
    const bool ring = Enthaelt(lsn.Topologie, "_LOOP");
    inhalt.Parameter = {modus,
                        " ",
                        ring ? captions.LsnRing : captions.LsnStich,
                        " ",
                        std::to_string(lsn.AnzElemente),
                        " ",
                        lsn.Redundanz > 0 ? std::to_string(lsn.Redundanz) : "-"};

    // The picture follows "LOOP" anywhere in the topology, the bus type "_LOOP".
    const bool loop = Enthaelt(lsn.Topologie, "LOOP");
    if (IstTTap(lsn.Modus)) {
        inhalt.Hinweis = captions.TTapHinweis;
        inhalt.Bild = loop ? "Module\\LSNAnschlTTap.bmp" : "Module\\LSNAnschlTTapStich.bmp";
    } else {
        inhalt.Bild = loop ? "Module\\LSNAnschlRing.bmp" : "Module\\LSNAnschl2Stich.bmp";
    }
    return inhalt;
}

// Every object is set on each call, the note even when empty, so no text of a module filled in
// before stays on the page.
void BusmodulSeiteFuellen(PageTemplates& templates, Programmbilder& bilder, const BusmodulInhalt& inhalt,
                          int seitenNr, const std::string& dateiName) {
    templates.Label(BusmodulObjekte::Nummer).SetCaption(inhalt.Nummer);
    templates.Label(BusmodulObjekte::Typ).SetCaption(inhalt.Typ);
    templates.Label(BusmodulObjekte::Kurzinfo).SetCaption(inhalt.Kurzinfo);
    templates.Text(BusmodulObjekte::Parameter).SetText(SpaltenText(inhalt.Parameter));
    templates.Text(BusmodulObjekte::Hinweis).SetText(inhalt.Hinweis);
    BildLaden(templates.Image(BusmodulObjekte::Busstruktur), bilder, inhalt.Bild);
    templates.Label(BusmodulObjekte::SeitenNr).SetCaption(std::to_string(seitenNr));
    templates.Label(BusmodulObjekte::DateiName).SetCaption(dateiName);
}

} // namespace core
