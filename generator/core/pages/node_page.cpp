/*
 * Builds the node page in two steps: KnotenSeite collects the contents from the installation, and
 * KnotenSeiteFuellen writes them into the templates. KnotenZeilenBereiche takes the same contents
 * and works out where their rows lie on the page, so both must be given the same
 * KnotenSeitenInhalt. Within a table, number, type and label are parallel columns matched by row
 * index.
 */
#include "generator/core/pages/node_page.h"

#include "generator/core/pages/page_columns.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/pages/template_objects.h"
#include "platform/line_list.h"

namespace core {

namespace {
constexpr int kLinksBis = 23;  // slots of the left table: 0..23
constexpr int kRechtsBis = 46; // right table: 24..46; slots 47..50 only get their module pages

// Adds one cell to each of the three columns, which keeps them equally long and their rows
// aligned.
void Zeile(KnotenSeitenInhalt& inhalt, int tabelle, int slot, const TModul& modul) {
    inhalt.Nr[tabelle].push_back(std::to_string(slot));
    inhalt.Typ[tabelle].push_back(TypOhneMod(modul.Typ));
    // An empty slot's label is left over from an earlier export; only a used slot shows one.
    std::string bezeichnung = modul.Start != 0 ? platform::TrimmedCopy(modul.Kurzinfo) : std::string();
    // A dot stands for a missing label, so the row is not blank in this column.
    inhalt.Bezeichnung[tabelle].push_back(bezeichnung.empty() ? "." : bezeichnung);
}
} // namespace

std::string TypOhneMod(std::string_view typ) {
    // At most ten characters follow the prefix, so a longer code is cut; "Mod" alone gives an
    // empty string.
    if (typ.substr(0, 3) == "Mod") return std::string(typ.substr(3, 10));
    return std::string(typ);
}

std::optional<KnotenSeitenInhalt> KnotenSeite(const Installation& installation, int knoten,
                                              const Captions& captions) {
    const auto& module = installation.Module[knoten];
    KnotenSeitenInhalt inhalt;
    switch (installation.KnotenTyp[knoten]) {
    case 1:
        inhalt.ArtText = captions.Zentrale;
        inhalt.Bild = "Bilder\\Geh6Start.bmp";
        for (int s = 0; s <= kLinksBis; ++s)
            Zeile(inhalt, 0, s, module[s]);
        for (int s = kLinksBis + 1; s <= kRechtsBis; ++s)
            Zeile(inhalt, 1, s, module[s]);
        break;
    case 2:
        inhalt.ArtText = captions.Bedienfeld;
        inhalt.Bild = "Module\\BE.bmp";
        // A panel shows just its slot 0; the right table stays empty.
        Zeile(inhalt, 0, 0, module[0]);
        break;
    case 3:
        inhalt.ArtText = captions.OpcServer;
        inhalt.Bild = "Bilder\\OPC.bmp";
        // No rows at all for this kind.
        break;
    default:
        return std::nullopt;
    }
    return inhalt;
}

void KnotenSeiteFuellen(PageTemplates& templates, Programmbilder& bilder, const KnotenSeitenInhalt& inhalt,
                        int knoten, int seitenNr, const std::string& dateiName) {
    // Both tables are written even when empty, which removes the rows of a node filled in before.
    for (size_t t = 0; t < 2; ++t) {
        templates.Text(KnotenObjekte::NrSpalte[t]).SetText(SpaltenText(inhalt.Nr[t]));
        templates.Text(KnotenObjekte::TypSpalte[t]).SetText(SpaltenText(inhalt.Typ[t]));
        templates.Text(KnotenObjekte::BezeichnungSpalte[t]).SetText(SpaltenText(inhalt.Bezeichnung[t]));
    }
    templates.Label(KnotenObjekte::KnotenArt).SetCaption(inhalt.ArtText);
    templates.Label(KnotenObjekte::KnotenNr).SetCaption(std::to_string(knoten));
    BildLaden(templates.Image(KnotenObjekte::Bild), bilder, inhalt.Bild);
    templates.Label(KnotenObjekte::SeitenNr).SetCaption(std::to_string(seitenNr));
    templates.Label(KnotenObjekte::DateiName).SetCaption(dateiName);
}

std::vector<std::pair<int, pdf::TRect>> KnotenZeilenBereiche(const PageTemplates& templates,
                                                             const KnotenSeitenInhalt& inhalt) {
    std::vector<std::pair<int, pdf::TRect>> zeilen;
    for (size_t t = 0; t < 2; ++t) {
        const pdf::TPRText& nr = templates.Text(KnotenObjekte::NrSpalte[t]);
        const pdf::TRect spalte = PageTemplates::PlatzAufSeite(nr);
        const pdf::TRect bezeichnung =
            PageTemplates::PlatzAufSeite(templates.Text(KnotenObjekte::BezeichnungSpalte[t]));
        const float zeile = nr.Leading();
        for (size_t i = 0; i < inhalt.Nr[t].size(); ++i) {
            // Both edges are computed from the row index instead of being added up, so cutting to
            // whole pixels does not build up. With top 152, leading 14 and height 377, row 25 ends
            // at 516 and fits, while row 26 would end at 530, past 529, and ends the loop.
            const int oben = spalte.Top + int(float(i) * zeile);
            const int unten = spalte.Top + int(float(i + 1) * zeile);
            if (unten > spalte.Bottom) break;
            // Reads back the slot number that Zeile wrote as text: the first row of the right
            // table gives 24.
            zeilen.emplace_back(std::stoi(inhalt.Nr[t][i]),
                                pdf::TRect{spalte.Left, oben, bezeichnung.Right, unten});
        }
    }
    return zeilen;
}

} // namespace core
