#pragma once
// The LSN bus module page ("Busmodul"): number, type and label of an LSN module, the picture of
// its bus structure by mode and topology, and the bus parameters.
#include "generator/core/captions.h"
#include "generator/core/model.h"

#include <filesystem>
#include <string>
#include <vector>

namespace core {

class PageTemplates;

// "LSN 0300 A" for "ModLSN0300", "LSN 1500 A" for "ModLSN1500", empty for any other code.
std::string LsnTypText(const std::string& modulCode);
bool IstLsnModul(const std::string& modulCode);
// A T-tap bus is not drawn: its page carries a note instead and no bus element pages follow.
bool IstTTap(const std::string& modus);
// Whether a module's bus elements get pages of their own: it has elements and is no T-tap bus.
bool BusBildGezeichnet(const TLSNModul& bus);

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
void BusmodulSeiteFuellen(PageTemplates& templates, const std::filesystem::path& programDir,
                          const BusmodulInhalt& inhalt, int seitenNr, const std::string& dateiName);

} // namespace core
