/*
 * Module codes are compared whole against two spellings, and the empty type text doubles as the
 * answer no, so IstLsnModul holds for just the codes LsnTypText names.
 */
#include "generator/core/model/lsn_module_kind.h"

namespace core {

std::string LsnTypText(const std::string& modulCode) {
    if (modulCode == "ModLSN0300") return "LSN 0300 A";
    if (modulCode == "ModLSN1500") return "LSN 1500 A";
    return {};
}

bool IstLsnModul(const std::string& modulCode) {
    return !LsnTypText(modulCode).empty();
}

bool IstTTap(const std::string& modus) {
    return modus.find("TTAP") != std::string::npos;
}

bool BusBildGezeichnet(const TLSNModul& bus) {
    return bus.AnzElemente > 0 && !IstTTap(bus.Modus);
}

} // namespace core
