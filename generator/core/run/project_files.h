#pragma once
// The cover data on disk: one project file per export ("Projekte\<name>.velm": customer,
// installation, date, author, checker) and one options set for all documents ("Velm\Logo1.bmp",
// "Velm\Logo1.txt": logo and the two heading lines). Every write replaces its file atomically.
#include "generator/core/pages/cover_data.h"
#include "platform/line_list.h"
#include "platform/trimmed_lines.h"

#include <QImage>
#include <filesystem>
#include <string>

namespace core {

// The export's file name without folder up to its first "." ("anlage.v2.xml" -> "anlage").
std::filesystem::path ProjektName(const std::filesystem::path& exportFile);

// Where the project file of an export lives below the program folder (an existing file is found
// whatever the case of its name; otherwise the path where it would be written).
std::filesystem::path ProjektDatei(const std::filesystem::path& programDir,
                                   const std::filesystem::path& exportFile);

// Which installation a project file belongs to, since two exports of one file name may be two
// installations: the export's "<exportName>", else the export's path. Written after the six
// designed lines ("#Anlage", then this), which every reader of the six lines passes over.
std::string AnlagenKennung(const platform::TrimmedLines& exportZeilen,
                           const std::filesystem::path& exportFile);

// Lines 2..6 fill customer, installation, date, author and checker; line 1 is not examined and a
// shorter file fills the fields it has lines for. False (cover untouched) when the file is missing.
// `anlage`, when given, receives the installation the file was saved for (empty in a file saved
// before it was remembered).
bool ProjektDateiLesen(const std::filesystem::path& file, CoverData& cover, std::string* anlage = nullptr);

// "#KDaten" and the five fields, then, when `anlage` is not empty, "#Anlage" and `anlage`; CR LF,
// Windows-1252. A missing "Projekte" folder throws platform::FileError naming the path, as does
// any failed write (the earlier file then stays).
void ProjektDateiSchreiben(const std::filesystem::path& file, const CoverData& cover,
                           const std::string& anlage = {});

// Logo from "Velm\Logo1.bmp" and heading lines from "Velm\Logo1.txt" where they exist; a missing
// file or line keeps what cover holds. Throws platform::PictureError when the logo does not load;
// the heading lines are taken all the same.
void OptionenLesen(const std::filesystem::path& programDir, CoverData& cover);

// Writes both options files (the logo only when cover holds one).
void OptionenSchreiben(const std::filesystem::path& programDir, const CoverData& cover);

// A logo picture as a user names it. Throws platform::FileError / PictureError naming the file.
QImage LogoLaden(const std::filesystem::path& file);

} // namespace core
