#pragma once
// Texts of the run that the language file may replace (Windows-1252). The defaults are German,
// and they read as the documents and language files out there know them, odd forms included
// ("LSN- Improved", "LSN-TTapp", "Error bei PDF-Anzeige!"): do not correct them.
#include "platform/cp1252.h"

#include <string>

namespace core {

using namespace platform::literals;

struct Captions {
    std::string Zentrale = "Zentrale";
    std::string Bedienfeld = "Bedienfeld";
    std::string OpcServer = "OPC-Server";
    std::string LsnClassic = "LSN-Classic";
    std::string LsnTTapp = "LSN-TTapp";
    std::string LsnImproved = "LSN- Improved";
    std::string LsnRing = "LSN-Ring";
    std::string LsnStich = "LSN-Stich";
    std::string TTapHinweis = "Die Darstellung dieser Betriebsart wird momentan nicht unterstützt !"_cp1252;
    std::string FehlerPdf = "Fehler bei der PDF-Erstellung!";
    std::string FehlerAnzeige = "Error bei PDF-Anzeige!";
};

} // namespace core
