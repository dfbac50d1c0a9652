#pragma once
// The cover's fields, filled by the window, the command line or the project files and printed by
// the cover page.
#include <QImage>
#include <filesystem>
#include <string>

namespace core {

// Cover data as the window holds it, Windows-1252.
struct CoverData {
    std::string Kundenname;
    std::string Anlagenname;
    std::string Datum; // empty after trimming: today's date in the short date format
    std::string Erstellt;
    std::string Geprueft;
    std::string Ueberschrift1 = "Anlagendokumentation";
    std::string Ueberschrift2 = "Brandmeldeanlage";
    QImage Logo;                     // may be null: the cover then has no logo
    std::filesystem::path LogoDatei; // where the logo was read from, for messages about it
};

} // namespace core
