/*
 * Builds a module's page from two sources: a text file per module code, which gives type name,
 * picture and fixed rows, and the export, which gives addresses and labels. ModulTexte keeps texts
 * already read, ModulEintraegeLesen collects the export's entries, and ZentralmodulSeite joins
 * both row by row. The module's ZeilenArt decides whether a row takes a panel parameter, a channel
 * or nothing from the export. Both sources are checked against kModulZeilenMax before
 * ZentralmodulSeiteFuellen writes the finished content into the template.
 */
#include "generator/core/pages/central_module_page.h"

#include "generator/core/model/data_error.h"
#include "generator/core/model/export_reader.h"
#include "generator/core/pages/page_columns.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/pages/template_objects.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/line_list.h"

#include <algorithm>

namespace core {

namespace {
constexpr int kPanelParameter = 5;
// The order is the row order on the panel's page: ZentralmodulSeite takes the value for row r from
// index r - 1.
constexpr std::array<std::string_view, kPanelParameter> kPanelTags = {
    "<networkAddress>", "<ipAddress>", "<language>", "<softwareVersion>", "<serialNumber>"};

// substr clamps the length, so a text shorter than the prefix compares unequal instead of reading
// past its end.
bool BeginntMit(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// "number;designation;function;": the three fields, each followed by ";".
ModulZeile ZeileAus(std::string_view line) {
    // Missing fields stay empty and anything after the third is ignored: "7; Ausgang" gives "7",
    // "Ausgang" and "".
    std::string felder[3];
    size_t start = 0;
    for (auto& feld : felder) {
        const size_t cut = line.find(';', start);
        feld = platform::TrimmedCopy(
            line.substr(start, cut == std::string_view::npos ? line.npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    return {felder[0], felder[1], felder[2]};
}

// Line 2 of a module text: "Pa..." is the panel's display picture; a bare name lies in "Module\".
std::string BildName(std::string_view wert) {
    // The separator test comes before the extension is added, so a value with a folder is returned
    // untouched, while "Relais" becomes "Module\Relais.bmp".
    if (wert.empty()) return {};
    if (BeginntMit(wert, "Pa")) return "Module\\Display2.bmp";
    std::string name(wert);
    if (name.find_first_of("\\/") != std::string::npos) return name;
    if (name.find('.') == std::string::npos) name += ".bmp";
    return "Module\\" + name;
}

} // namespace

// The first line is the type name, the second the picture, and rows begin at the third. Shorter
// files are accepted and leave the missing parts empty.
ModulText ModulTextLesen(const std::filesystem::path& programDir, const std::string& modulCode) {
    const std::filesystem::path file = platform::RequireDataFile(programDir, "Module\\" + modulCode + ".txt");
    const platform::LineList lines = platform::LineList::Load(file);
    ModulText text;
    if (lines.Count() > 0) text.TypName = platform::TrimmedCopy(lines[0]);
    if (lines.Count() > 1) text.Bild = BildName(platform::Trim(lines[1]));
    int last = lines.Count();
    // Blank lines at the end would otherwise count as rows and push a text over the limit; blank
    // lines between rows are kept as empty rows. The bound of 2 protects the two heading lines.
    while (last > 2 && platform::Trim(lines[size_t(last) - 1]).empty())
        --last;
    for (int i = 2; i < last; ++i)
        text.Zeilen.push_back(ZeileAus(lines[size_t(i)]));
    if (int(text.Zeilen.size()) > kModulZeilenMax)
        throw DataError("Modultext mit " + std::to_string(text.Zeilen.size()) +
                            " Zeilen, die Modulseite fasst " + std::to_string(kModulZeilenMax) + ": " +
                            platform::DisplayPath(file),
                        file);
    return text;
}

const ModulText& ModulTexte::Text(const std::string& modulCode) {
    // The lookup goes first because emplace's argument would read the file again even for a known
    // code. When reading throws, nothing is stored and the next call tries again.
    if (const auto gefunden = texte.find(modulCode); gefunden != texte.end()) return gefunden->second;
    return texte.emplace(modulCode, ModulTextLesen(programDir, modulCode)).first->second;
}

ZeilenArt ZeilenArtVon(const std::string& modulCode) {
    if (modulCode == "Panel") return ZeilenArt::Zentrale;
    if (modulCode == "ModLSN0300" || modulCode == "ModLSN1500") return ZeilenArt::Busmodul;
    return ZeilenArt::Kanaele;
}

// A "<label" line closes an entry, so the numbers standing before it belong to it. With the
// module's own label in the header and two labelled channels after it, Anzahl is 3 and ErsterKanal
// 1; without the own label the channels start at entry 0.
ModulEintraege ModulEintraegeLesen(const Installation& installation, const TModul& modul) {
    ModulEintraege eintraege;
    auto& angaben = eintraege.Angaben;
    const auto& zeilen = installation.ExportZeilen;
    // Clamped to the last stored line, since the loop indexes the export directly; an empty export
    // gives -1 and no pass.
    int bis = std::min(modul.Ende, zeilen.Count() - 1);
    if (bis < modul.Start) bis = std::min(modul.HeaderEnde, zeilen.Count() - 1); // no closing line
    int eintrag = 0;
    bool eigenesEtikett = false;
    for (int l = modul.Start; l <= bis; ++l) {
        const std::string_view t = platform::Trim(zeilen[size_t(l)]);
        // Labels below the bus belong to its elements and would be counted as channels of the
        // module.
        if (BeginntMit(t, "<LSN_BUS")) break;
        // Past the table nothing is stored, but labels are still counted, so the row check in
        // ZentralmodulSeite sees the full number.
        if (eintrag >= kDetailAnzahl) {
            if (BeginntMit(t, "<label")) ++eintrag;
        } else if (BeginntMit(t, "<siNumber")) {
            angaben[size_t(eintrag)].SiNummer = WertAusZeile(t);
        } else if (BeginntMit(t, "<subNumber")) {
            angaben[size_t(eintrag)].SubNummer = WertAusZeile(t);
        } else if (BeginntMit(t, "<label")) {
            angaben[size_t(eintrag)].Bezeichnung = WertAusZeile(t);
            // Only a first label inside the header is the module's own; one found further down
            // already names a channel.
            if (eintrag == 0 && l <= modul.HeaderEnde) eigenesEtikett = true;
            ++eintrag;
        }
    }
    eintraege.ErsterKanal = eigenesEtikett ? 1 : 0;
    eintraege.Anzahl = eintrag;
    return eintraege;
}

TagWerte PanelParameterLesen(const Installation& installation, int knoten) {
    const TModul& panel = installation.Module[size_t(knoten)][0];
    // A node without a panel gives default values, and the scan is skipped because Start 0 marks
    // an empty slot, not a line.
    if (panel.Start == 0) return {};
    return TagScan(installation, panel.Start + 1,
                   std::min(panel.HeaderEnde, installation.ExportZeilen.Count() - 1), " ", kPanelTags);
}

ZentralmodulInhalt ZentralmodulSeite(Installation& installation, int knoten, int slot,
                                     const ModulText& text) {
    const TModul& modul = installation.Module[size_t(knoten)][size_t(slot)];
    const ZeilenArt art = ZeilenArtVon(modul.Typ);
    const ModulEintraege eintraege = ModulEintraegeLesen(installation, modul);
    const TagWerte panel =
        art == ZeilenArt::Zentrale ? PanelParameterLesen(installation, knoten) : TagWerte{};
    // On the panel the five parameters take rows 1 to 5, so channel 1 stands in row 6; elsewhere
    // it stands in row 1.
    const int ersteKanalZeile = art == ZeilenArt::Zentrale ? kPanelParameter + 1 : 1;
    int zeilen = int(text.Zeilen.size());
    // The longer of text and channels decides: a panel text of 5 rows with 8 channels gives max(5,
    // 6 - 1 + 8) = 13 rows. A bus module shows its text rows alone.
    if (art != ZeilenArt::Busmodul) zeilen = std::max(zeilen, ersteKanalZeile - 1 + eintraege.Kanaele());
    if (zeilen > kModulZeilenMax)
        throw DataError("Modul mit " + std::to_string(eintraege.Kanaele()) +
                            " Kanälen, die Modulseite fasst " + std::to_string(kModulZeilenMax) + " Zeilen",
                        {}, modul.Start, modul.Typ);

    ZentralmodulInhalt inhalt;
    inhalt.Nummer = std::to_string(slot);
    inhalt.Typ = text.TypName;
    inhalt.Kurzinfo = modul.Kurzinfo;
    inhalt.Bild = text.Bild;
    for (int r = 1; r <= zeilen; ++r) {
        // A channel the module text has no row for is numbered on.
        const ModulZeile zeile =
            r <= int(text.Zeilen.size()) ? text.Zeilen[size_t(r) - 1] : ModulZeile{std::to_string(r), "", ""};
        inhalt.Nr.push_back(zeile.Nr);
        inhalt.Bez.push_back(zeile.Bez);
        inhalt.Funktion.push_back(zeile.Funktion);
        std::string adresse, kurzinfo;
        int kanal = 0; // 0: the row shows no channel
        // A bus module matches neither case and keeps 0, which leaves address and label empty in
        // its rows.
        if (art == ZeilenArt::Kanaele) kanal = r;
        if (art == ZeilenArt::Zentrale) {
            if (r <= kPanelParameter)
                kurzinfo = panel[size_t(r) - 1];
            else
                kanal = r - kPanelParameter;
        }
        if (kanal > 0) {
            // Skips the module's own label: panel row 7 is channel 2, and with ErsterKanal 1 it
            // reads entry 2.
            const int e = eintraege.ErsterKanal + kanal - 1;
            // Channels counted beyond the table have no stored entry; their rows appear with
            // number only or text, without address and label.
            if (e < kDetailAnzahl) {
                adresse = eintraege.Angaben[size_t(e)].Adresse();
                kurzinfo = eintraege.Angaben[size_t(e)].Bezeichnung;
            }
        }
        // Appended even when empty, since the columns are separate texts and line up only if each
        // has one entry per row.
        inhalt.Adresse.push_back(adresse);
        inhalt.KurzInfo.push_back(kurzinfo);
    }
    return inhalt;
}

void ZentralmodulSeiteFuellen(PageTemplates& templates, Programmbilder& bilder,
                              const ZentralmodulInhalt& inhalt, int seitenNr, const std::string& dateiName,
                              const QImage& vorlageBild) {
    templates.Label(ZentralmodulObjekte::Nummer).SetCaption(inhalt.Nummer);
    templates.Label(ZentralmodulObjekte::Typ).SetCaption(inhalt.Typ);
    templates.Label(ZentralmodulObjekte::Kurzinfo).SetCaption(inhalt.Kurzinfo);
    auto& bild = templates.Image(ZentralmodulObjekte::Bild);
    // Without a picture name the passed template picture is put back, so the one of a module shown
    // earlier does not remain.
    if (inhalt.Bild.empty())
        bild.SetPicture(vorlageBild);
    else
        BildLaden(bild, bilder, inhalt.Bild);
    templates.Text(ZentralmodulObjekte::NrSpalte).SetText(SpaltenText(inhalt.Nr));
    templates.Text(ZentralmodulObjekte::BezSpalte).SetText(SpaltenText(inhalt.Bez));
    templates.Text(ZentralmodulObjekte::FunktionSpalte).SetText(SpaltenText(inhalt.Funktion));
    templates.Text(ZentralmodulObjekte::AdresseSpalte).SetText(SpaltenText(inhalt.Adresse));
    templates.Text(ZentralmodulObjekte::KurzinfoSpalte).SetText(SpaltenText(inhalt.KurzInfo));
    // The remarks have no source in the content and are emptied on every fill.
    templates.Text(ZentralmodulObjekte::Bemerkungen).SetText({});
    templates.Label(ZentralmodulObjekte::SeitenNr).SetCaption(std::to_string(seitenNr));
    templates.Label(ZentralmodulObjekte::DateiName).SetCaption(dateiName);
}

} // namespace core
