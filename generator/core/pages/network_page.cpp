/*
 * Fills the network overview from the node kinds of the installation. NetzwerkPosition decides
 * picture, visibility and text for one node, NetzwerkSeiteFuellen applies that to the 32
 * positions, and NetzPositionBereich reports where a position lies on the page.
 */
#include "generator/core/pages/network_page.h"

#include "generator/core/pages/page_columns.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/pages/template_objects.h"

namespace core {

// An unknown kind is treated like no node: a blank picture that is not printed and a blank text.
// Node 3 of kind 1 gives "NW3= Z ".
NetzPosition NetzwerkPosition(const Installation& installation, int knoten) {
    const std::string nw = "NW" + std::to_string(knoten) + "= ";
    switch (installation.KnotenTyp[knoten]) {
    case 1:
        return {"Bilder\\Z1.bmp", true, nw + "Z "};
    case 2:
        return {"Bilder\\B1.bmp", true, nw + "BE "};
    case 3:
        return {"Bilder\\OPC1.bmp", true, nw + "OPC "};
    default:
        return {"Bilder\\leer.bmp", false, " "};
    }
}

void NetzwerkSeiteFuellen(PageTemplates& templates, const Installation& installation, Programmbilder& bilder,
                          int seitenNr, const std::string& dateiName) {
    for (int n = 1; n <= kNetzPositionen; ++n) {
        const NetzPosition position = NetzwerkPosition(installation, n);
        // Nodes count from 1, the template arrays from 0.
        auto& bild = templates.Image(NetzwerkObjekte::KnotenBild[size_t(n - 1)]);
        BildLaden(bild, bilder, position.Bild);
        // Set on both outcomes, because the template object keeps the state of an earlier filling.
        bild.SetPrintable(position.Gedruckt);
        templates.Label(NetzwerkObjekte::KnotenText[size_t(n - 1)]).SetCaption(position.Text);
    }
    templates.Label(NetzwerkObjekte::DateiName).SetCaption(dateiName);
    templates.Label(NetzwerkObjekte::SeitenNr).SetCaption(std::to_string(seitenNr));
}

pdf::TRect NetzPositionBereich(const PageTemplates& templates, int knoten) {
    // The smallest rectangle around both. For position 1 the picture spans 416,32 to 456,92 and
    // the text 416,96 to 456,111, together 416,32 to 456,111.
    const pdf::TRect bild =
        PageTemplates::PlatzAufSeite(templates.Image(NetzwerkObjekte::KnotenBild[size_t(knoten - 1)]));
    const pdf::TRect text =
        PageTemplates::PlatzAufSeite(templates.Label(NetzwerkObjekte::KnotenText[size_t(knoten - 1)]));
    return {std::min(bild.Left, text.Left), std::min(bild.Top, text.Top), std::max(bild.Right, text.Right),
            std::max(bild.Bottom, text.Bottom)};
}

} // namespace core
