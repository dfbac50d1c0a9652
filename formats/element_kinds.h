#pragma once
// The kind of each LSN element type for the Melderliste and the Meldergruppenübersicht, from
// "LSN\elementarten.kon": one "TYPE:Kind" a line, the type as the export's tag (compared
// without regard to case), the kind one of A, M, St, E and "-". Lines that are empty or begin
// with ";" are comments. The format is described in data/LSN/README.md.
#include "platform/cp1252.h"
#include "platform/data_folders.h"
#include "platform/line_list.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace formats {

// The kinds as the lists show them (Windows-1252).
namespace art {
using namespace platform::literals;
inline constexpr const char* Automatisch = "A";
inline constexpr const char* Handmelder = "M";
inline constexpr const char* Steuerung = "St";
inline constexpr const char* Eingang = "E";
inline constexpr const char* OhneMeldefunktion = "–"_cp1252;
inline constexpr const char* Unbekannt = "?";
} // namespace art

class ElementArten {
public:
    ElementArten() = default; // knows no type: every kind is "?"

    // Throws platform::FileError when "LSN\elementarten.kon" is missing, platform::PlatformError
    // naming file, line and value for a line that is not "TYPE:Kind", an unknown kind or a
    // type given twice.
    static ElementArten Lesen(const platform::DataFolders& folders);
    static ElementArten AusZeilen(const platform::LineList& lines, const std::filesystem::path& file);

    // The kind of a type, "?" for a type without a line.
    std::string Art(std::string_view elementTyp) const;
    bool Kennt(std::string_view elementTyp) const;

private:
    std::map<std::string, std::string> arten; // type in lower case -> kind
};

} // namespace formats
