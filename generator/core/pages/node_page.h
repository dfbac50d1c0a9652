#pragma once
// The node page ("Netzwerkknoten"): the kind of a network node, its picture and the modules in
// its slots, slots 0..23 in the left table, 24..46 in the right one.
#include "generator/core/model/model.h"
#include "generator/core/pages/captions.h"
#include "generator/core/pages/program_pictures.h"
#include "pdf/report_item.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class PageTemplates;

// The module code as the node page shows it: "ModLSN0300" -> "LSN0300"; a type that does not
// begin with "Mod" ("Panel") stays as it is.
std::string TypOhneMod(std::string_view typ);

struct KnotenSeitenInhalt {
    std::string ArtText; // "Zentrale", "Bedienfeld", "OPC-Server"
    std::string Bild;    // picture as the data files name it
    // [0] the left table, [1] the right one; one cell per row.
    std::vector<std::string> Nr[2], Typ[2], Bezeichnung[2];
};

// The contents of the page of node n, or nothing for a node without a page (kind 0).
std::optional<KnotenSeitenInhalt> KnotenSeite(const Installation& installation, int knoten,
                                              const Captions& captions);

// Fills PRPage5 of the templates; the picture is loaded from the program folder.
void KnotenSeiteFuellen(PageTemplates& templates, Programmbilder& bilder, const KnotenSeitenInhalt& inhalt,
                        int knoten, int seitenNr, const std::string& dateiName);

// The rows of the node page's module tables as they print, each with its slot: from the number
// column's left to the label column's right, one line of the number column high. Rows the
// column has no room for are left out.
std::vector<std::pair<int, pdf::TRect>> KnotenZeilenBereiche(const PageTemplates& templates,
                                                             const KnotenSeitenInhalt& inhalt);

} // namespace core
