#pragma once
// The pages of the Melderliste and the Meldergruppenübersicht: one block per node and module (per
// node for the groups), an empty "geprüft" box in every row of the Melderliste.
#include "generator/core/lists/element_list.h"
#include "generator/core/pages/table_typesetter.h"
#include "generator/core/pages/text_wrap.h"

#include <functional>
#include <string>
#include <vector>

namespace core {

const std::vector<ListenSpalte>& MelderlisteSpalten();
const std::vector<ListenSpalte>& MeldergruppenSpalten();

// "Knoten 1 – Steckplatz 2: LSN 0300 A – Ring Nord": the heading of a module's block.
std::string MelderlisteBlockTitel(const MelderlisteModul& modul);

// The form of the list tables: the Melderliste's, the groups' and the Prüfplan's.
Tabellenform Listenform(std::string titel, const std::vector<ListenSpalte>& spalten, std::string leer);

// The pages set with page numbers from ersteSeite on; the footer reads dateiName.
std::vector<ListenSeite> MelderlisteSetzen(const Melderliste& liste, const std::string& dateiName,
                                           int ersteSeite);
std::vector<ListenSeite> MeldergruppenSetzen(const std::vector<Meldergruppe>& gruppen,
                                             const std::string& dateiName, int ersteSeite);

// The same pages printed into the running document as each is set, each then handed to
// `gedruckt`; return how many. A Melderliste block is a module of `liste`, a row one of its
// points; the groups' rows are `gruppen` in order. The Melderliste's address cells name their
// elements (ListenSeite::Elementzellen).
int MelderlisteDrucken(pdf::TPReport& report, const Melderliste& liste, const std::string& dateiName,
                       int ersteSeite, const FertigeSeite& gedruckt = {});
int MeldergruppenDrucken(pdf::TPReport& report, const std::vector<Meldergruppe>& gruppen,
                         const std::string& dateiName, int ersteSeite, const FertigeSeite& gedruckt = {});
// The groups of `liste` (Meldergruppen, with `pruefung` as there) printed so, each made when its
// row is set and then handed to `gesetzt`, which may take its hints: a large list has them by the
// ten thousand, and so holds those of one group at a time.
int MeldergruppenDrucken(pdf::TPReport& report, const Melderliste& liste,
                         const formats::Bereichsnamen* pruefung, const std::string& dateiName, int ersteSeite,
                         const FertigeSeite& gedruckt, const std::function<void(Meldergruppe&)>& gesetzt);

// Prints pages of a list table into the running document.
void ListenSeitenDrucken(pdf::TPReport& report, const std::vector<ListenSeite>& seiten);

} // namespace core
