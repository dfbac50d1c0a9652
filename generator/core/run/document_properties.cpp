/*
 * Turns the cover data and export name into four property texts, then hands them to the report in
 * a separate step.
 */
#include "generator/core/run/document_properties.h"

#include "pdf/report.h"
#include "platform/line_list.h"

namespace core {

DokumentEigenschaften EigenschaftenAusDeckblatt(const CoverData& cover, const std::string& exportName) {
    DokumentEigenschaften eigenschaften;
    const std::string anlage = platform::TrimmedCopy(cover.Anlagenname);
    // The name is trimmed first, so a blank one leaves the bare word without a trailing space; "
    // Werk 2 " gives "Anlagendokumentation Werk 2".
    eigenschaften.Titel = anlage.empty() ? "Anlagendokumentation" : "Anlagendokumentation " + anlage;
    eigenschaften.Autor = platform::TrimmedCopy(cover.Erstellt);
    eigenschaften.Thema = platform::TrimmedCopy(cover.Kundenname);
    // Unlike the cover fields, the export name goes in untrimmed.
    eigenschaften.Stichworte = "Brandmeldeanlage; " + exportName;
    return eigenschaften;
}

void EigenschaftenSetzen(pdf::TPReport& report, const DokumentEigenschaften& eigenschaften) {
    report.SetTitle(eigenschaften.Titel);
    report.SetAuthor(eigenschaften.Autor);
    report.SetSubject(eigenschaften.Thema);
    report.SetKeywords(eigenschaften.Stichworte);
}

} // namespace core
