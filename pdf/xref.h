#pragma once
// The object registry and cross-reference table: entry n holds object number n.
#include "pdf/objects.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace pdf {

// Small, as a document has one for every object: hundreds of thousands with many links.
struct TPdfXrefEntry {
    char EntryType = 'n';               // 'n' in use, 'f' the free entry 0
    std::uint16_t GenerationNumber = 0; // 65535 at most, as the table writes five digits
    // With SpillOffset: how many bytes of the document's spill are the object's.
    std::uint32_t SpillLength = 0;
    std::int64_t ByteOffset = -1; // 64-bit: the table has room for 10 digits
    // Where the object's bytes wait in the document's spill once they were written there early
    // (Value is then gone, or a stand-in for those who still refer to it); -1 before.
    std::int64_t SpillOffset = -1;
    std::unique_ptr<TPdfObject> Value; // owned by an 'n' entry
};

class TPdfXref final : public TPdfObjectMgr {
public:
    TPdfXref(); // with the free entry 0: 'f', generation 65535, offset -1

    TPdfObject& AddObject(std::unique_ptr<TPdfObject> object) override;
    TPdfObject* ObjectByNumber(std::int32_t number) const override;

    std::size_t ItemCount() const { return entries.size(); }
    TPdfXrefEntry& Items(std::size_t index) { return entries.at(index); }
    const TPdfXrefEntry& Items(std::size_t index) const { return entries.at(index); }

private:
    std::deque<TPdfXrefEntry> entries; // grows without moving what it holds
};

} // namespace pdf
