#pragma once
// The network overview page ("Anlagenverbund"): nodes 1..32 as positions around the ellipse,
// each with a picture of the node's kind and a short text.
#include "generator/core/model/model.h"
#include "generator/core/pages/program_pictures.h"
#include "pdf/report_item.h"

#include <array>
#include <filesystem>
#include <string>

namespace core {

class PageTemplates;

constexpr int kNetzPositionen = 32;

struct NetzPosition {
    std::string Bild;     // loaded in any case, as the data files name it
    bool Gedruckt = true; // false: the picture is loaded but not printed (no node there)
    std::string Text;     // "NW3= Z "
};

// Position n (1..32) shows node n.
NetzPosition NetzwerkPosition(const Installation& installation, int knoten);

// Fills PRPage6; every picture is loaded from the program folder (a missing one throws
// platform::FileError naming it, also "Bilder\leer.bmp" where there is no node).
void NetzwerkSeiteFuellen(PageTemplates& templates, const Installation& installation, Programmbilder& bilder,
                          int seitenNr, const std::string& dateiName);

// Where position n (1..32) prints on the page: its picture and its text together.
pdf::TRect NetzPositionBereich(const PageTemplates& templates, int knoten);

} // namespace core
