/*
 * Turns each node's kind into a picture, a print flag and a caption, then writes these into
 * template objects whose names are computed from the node number.
 */
#include "generator/core/network_page.h"

#include "generator/core/page_columns.h"
#include "generator/core/page_templates.h"

namespace core {

NetzPosition NetzwerkPosition(const Installation& installation, int knoten) {
    // Node 3 of kind 2 gives the caption "NW3= BE ".
    const std::string nw = "NW" + std::to_string(knoten) + "= ";
    switch (installation.KnotenTyp[knoten]) {
    case 1:
        return {"Bilder\\Z1.bmp", true, nw + "Z "};
    case 2:
        return {"Bilder\\B1.bmp", true, nw + "BE "};
    case 3:
        return {"Bilder\\OPC1.bmp", true, nw + "OPC "};
    // Kind 0, which ResetModel writes for every node, lands here, so an unused position prints no
    // picture and shows a blank.
    default:
        return {"Bilder\\leer.bmp", false, " "};
    }
}

void NetzwerkSeiteFuellen(PageTemplates& templates, const Installation& installation,
                          const std::filesystem::path& programDir, int seitenNr,
                          const std::string& dateiName) {
    for (int n = 1; n <= kNetzPositionen; ++n) {
        const NetzPosition position = NetzwerkPosition(installation, n);
        // Object numbers run in step with the node: position 1 fills PRImage7 and PRLabel61.
        auto& bild = templates.Image("PRImage" + std::to_string(6 + n));
        BildLaden(bild, programDir, position.Bild);
        bild.SetPrintable(position.Gedruckt);
        templates.Label("PRLabel" + std::to_string(60 + n)).SetCaption(position.Text);
    }
    templates.Label("PRLabel97").SetCaption(dateiName);
    templates.Label("PRLabel94").SetCaption(std::to_string(seitenNr));
}

} // namespace core
