#pragma once
// The output intent of an archive-form document: the colours of its pages (DeviceRGB) are meant
// as sRGB, and the profile that says what sRGB is travels in the file.
#include "pdf/objects.h"

#include <string_view>

namespace pdf {

// The ICC profile (version 2, as PDF 1.4 knows them) built into the program: "sRGB.icc" of
// Debian's icc-profiles-free, under the zlib licence, which allows shipping it in a program.
std::string_view SrgbProfile();

// Puts "OutputIntents" with the one GTS_PDFA1 intent into the catalog, the profile as a
// compressed stream of its own.
void AddSrgbOutputIntent(TPdfDictionary& catalog, TPdfObjectMgr& registry);

} // namespace pdf
