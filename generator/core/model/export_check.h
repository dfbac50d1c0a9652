#pragma once
// Whether what was read is an export of a panel network at all. The reader takes any text (its
// line rules ask for no header), so a wrong file would otherwise give a document of one cover
// page and no word of why.
#include "generator/core/model/model.h"

#include <filesystem>

namespace core {

// After ExportLesen: throws platform::PlatformError naming `exportFile` when it is UTF-16 (its
// byte order mark says so; the reader takes 8-bit text only) or when the reader found no node in
// it (an empty file, another file, an export without line breaks).
// Then ExportVollstaendigPruefen.
void ExportPruefen(const Installation& installation, const std::filesystem::path& exportFile);

// A copy broken off (a full stick, a download cut short) reads as an export with fewer nodes or
// elements and would be documented as if complete. Throws platform::FileError "Export
// unvollständig: endet vor </ROOT>" naming `exportFile` when the first element of `zeilen` is
// never closed. Lines before it that are no element (declaration, comments) and a text that
// opens no element at all are not judged here.
void ExportVollstaendigPruefen(const platform::TrimmedLines& zeilen, const std::filesystem::path& exportFile);

} // namespace core
