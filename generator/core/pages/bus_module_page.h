#pragma once
// The LSN bus module page ("Busmodul"): number, type and label of an LSN module, the picture of
// its bus structure by mode and topology, and the bus parameters.
#include "generator/core/model/lsn_module_kind.h"
#include "generator/core/model/model.h"
#include "generator/core/pages/captions.h"
#include "generator/core/pages/program_pictures.h"

#include <filesystem>
#include <string>
#include <vector>

namespace core {

class PageTemplates;

struct BusmodulInhalt {
    std::string Nummer;
    std::string Typ;
    std::string Kurzinfo;
    std::vector<std::string> Parameter; // seven lines beside the four parameter labels
    std::string Hinweis;                // empty unless the mode is T-tap
    std::string Bild;                   // bus structure picture as the data files name it
};

BusmodulInhalt BusmodulSeite(const TLSNModul& lsn, int slot, const std::string& typText,
                             const std::string& kurzinfo, const Captions& captions);

// Fills PRPage3 (the picture loaded from the program folder) with its page number and footer.
void BusmodulSeiteFuellen(PageTemplates& templates, Programmbilder& bilder, const BusmodulInhalt& inhalt,
                          int seitenNr, const std::string& dateiName);

} // namespace core
