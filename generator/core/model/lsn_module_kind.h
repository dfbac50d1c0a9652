#pragma once
// What kind of module a slot holds and whether its bus is drawn: asked by the model's readers, the
// bus pictures drawn ahead, the lists and the pages alike, so each spells the condition once.
#include "generator/core/model/model.h"

#include <string>

namespace core {

// "LSN 0300 A" for "ModLSN0300", "LSN 1500 A" for "ModLSN1500", empty for any other code.
std::string LsnTypText(const std::string& modulCode);
bool IstLsnModul(const std::string& modulCode);
// A T-tap bus is not drawn: its page carries a note instead and no bus element pages follow.
bool IstTTap(const std::string& modus);
// Whether a module's bus elements get pages of their own: it has elements and is no T-tap bus.
bool BusBildGezeichnet(const TLSNModul& bus);

} // namespace core
