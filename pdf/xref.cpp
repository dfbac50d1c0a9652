#include "pdf/xref.h"

namespace pdf {

TPdfXref::TPdfXref() {
    entries.reserve(64);
    entries.push_back(TPdfXrefEntry{'f', -1, 65535, nullptr});
}

TPdfObject& TPdfXref::AddObject(std::unique_ptr<TPdfObject> object) {
    if (object == nullptr || object->Kind() != okDirect)
        throw EPdfInvalidOperation("AddObject --wrong object type.");
    TPdfObject& added = *object;
    added.SetIndirect(static_cast<std::int32_t>(entries.size()));
    entries.push_back(TPdfXrefEntry{'n', -1, added.GenerationNumber(), std::move(object)});
    return added;
}

TPdfObject* TPdfXref::ObjectByNumber(std::int32_t number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= entries.size()) return nullptr;
    return entries[static_cast<std::size_t>(number)].Value.get();
}

} // namespace pdf
