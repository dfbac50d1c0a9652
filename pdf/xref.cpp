#include "pdf/xref.h"

namespace pdf {

TPdfXref::TPdfXref() {
    TPdfXrefEntry free;
    free.EntryType = 'f';
    free.GenerationNumber = 65535;
    entries.push_back(std::move(free));
}

TPdfObject& TPdfXref::AddObject(std::unique_ptr<TPdfObject> object) {
    if (object == nullptr || object->Kind() != okDirect)
        throw EPdfInvalidOperation("AddObject --wrong object type.");
    TPdfObject& added = *object;
    added.SetIndirect(static_cast<std::int32_t>(entries.size()));
    TPdfXrefEntry entry;
    entry.GenerationNumber = static_cast<std::uint16_t>(added.GenerationNumber());
    entry.Value = std::move(object);
    entries.push_back(std::move(entry));
    return added;
}

TPdfObject* TPdfXref::ObjectByNumber(std::int32_t number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= entries.size()) return nullptr;
    return entries[static_cast<std::size_t>(number)].Value.get();
}

} // namespace pdf
