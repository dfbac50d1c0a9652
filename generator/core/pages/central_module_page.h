#pragma once
// The central-module page ("Zentralenmodule"): one page per used slot of a node, with the
// module's number, type, label and picture, and a table of its terminals or channels: number,
// designation and function from the module text file, address and short info from the export.
// Which entry goes in which row is told in data/Module/README.md.
#include "generator/core/model/export_reader.h"
#include "generator/core/model/lsn_bus_reader.h"
#include "generator/core/model/model.h"
#include "generator/core/pages/program_pictures.h"

#include <QImage>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace core {

class PageTemplates;

constexpr int kModulZeilenMax = 32; // rows the table prints

struct ModulZeile {
    std::string Nr;
    std::string Bez;
    std::string Funktion;
};

// "Module\<code>.txt": line 1 the type name, line 2 the picture, lines 3 on one row each
// ("number;designation;function;"). Trailing empty lines are no rows.
struct ModulText {
    std::string TypName;
    std::string Bild; // as the data files name it; empty: the template's picture stays
    std::vector<ModulZeile> Zeilen;
};

// Throws platform::FileError naming the path when it is missing, platform::PlatformError naming
// it when it has more rows than the table prints.
ModulText ModulTextLesen(const std::filesystem::path& programDir, const std::string& modulCode);

// The module text files of one run, each read once: a large network shows the same few module
// types on hundreds of pages. Text throws as ModulTextLesen does, and tries again when asked again.
class ModulTexte {
public:
    explicit ModulTexte(std::filesystem::path programDir) : programDir(std::move(programDir)) {}
    const ModulText& Text(const std::string& modulCode);

private:
    std::filesystem::path programDir;
    std::map<std::string, ModulText> texte; // by module code
};

// How the rows of a module type take the entries of the export.
enum class ZeilenArt {
    Kanaele,  // row r: channel r
    Zentrale, // rows 1-5: the panel parameters, then channel r - 5
    Busmodul, // nothing: the bus has pages of its own
};
ZeilenArt ZeilenArtVon(const std::string& modulCode);

// The module's entries from its lines: numbers and label of each (entries past the table are
// counted, not stored).
struct ModulEintraege {
    int ErsterKanal = 0; // 1 when the module's own header holds a label (it ends entry 0), else 0
    int Anzahl = 0;      // entries read, the module's own included
    std::array<ElementAngaben, kDetailAnzahl> Angaben{};
    int Kanaele() const { return Anzahl - ErsterKanal; }
};
ModulEintraege ModulEintraegeLesen(const Installation& installation, const TModul& modul);

// The five panel parameters of the node from the panel's header; all empty without a panel.
TagWerte PanelParameterLesen(const Installation& installation, int knoten);

struct ZentralmodulInhalt {
    std::string Nummer;
    std::string Typ;
    std::string Kurzinfo;
    std::string Bild;
    std::vector<std::string> Nr, Bez, Funktion, Adresse, KurzInfo;
};

// Reads the module's entries (and for slot 0 the panel parameters) and builds its page. Channels
// beyond the rows of the module text get rows of their own, so none is left out; more rows than
// the page prints throw DataError.
ZentralmodulInhalt ZentralmodulSeite(Installation& installation, int knoten, int slot, const ModulText& text);

// Fills PRPage1 with its page number and footer; the remarks stay empty for handwriting. A module
// text without a picture shows `vorlageBild`, the template's own.
void ZentralmodulSeiteFuellen(PageTemplates& templates, Programmbilder& bilder,
                              const ZentralmodulInhalt& inhalt, int seitenNr, const std::string& dateiName,
                              const QImage& vorlageBild);

} // namespace core
