#pragma once
// What a document needs to be PDF/A-1b beyond its pages, added just before it is written.
#include "pdf/document_views.h"
#include "pdf/font.h"

#include <memory>
#include <string>
#include <vector>

namespace pdf {

// The header of an archive-form file: version 1.4 and the comment of four bytes above 127 that
// tells transfer programs the file is binary.
inline constexpr std::string_view kArchiveHeader = "%PDF-1.4\r\n%\xE2\xE3\xCF\xD3\r\n";

// The fonts add their programs, the catalog gets the sRGB output intent and the XMP metadata
// (built from the information dictionary, whose empty texts are dropped first: XMP would have
// nothing to mirror them with).
void PrepareArchiveForm(TPdfCatalog& root, TPdfInfo& info,
                        const std::vector<std::unique_ptr<TPdfFont>>& fonts, TPdfObjectMgr& registry);

// The trailer's "ID": the digest twice, as a new file has it.
std::unique_ptr<TPdfObject> FileIdentifier(const std::string& hexDigest);

} // namespace pdf
