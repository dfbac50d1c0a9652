#pragma once
// What the document says of itself in its properties (the viewer's "Dokumenteigenschaften", an
// archive's index): title, author, subject and keywords, taken from the cover data.
#include "generator/core/pages/cover_data.h"

#include <string>

namespace pdf {
class TPReport;
}

namespace core {

// Windows-1252, as the cover data.
struct DokumentEigenschaften {
    std::string Titel;      // "Anlagendokumentation" and the installation's name
    std::string Autor;      // who made it ("Erstellt")
    std::string Thema;      // the customer
    std::string Stichworte; // "Brandmeldeanlage; " and the export's name
};

DokumentEigenschaften EigenschaftenAusDeckblatt(const CoverData& cover, const std::string& exportName);

// Before the report's document is begun.
void EigenschaftenSetzen(pdf::TPReport& report, const DokumentEigenschaften& eigenschaften);

} // namespace core
