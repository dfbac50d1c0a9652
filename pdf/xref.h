#pragma once
// The object registry and cross-reference table: object n is number n. A document has an entry
// for every object, hundreds of thousands with many links, so each is one number, where its
// bytes wait in the document's spill; only the objects still held keep more.
#include "pdf/objects.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

namespace pdf {

class TPdfXref final : public TPdfObjectMgr {
public:
    TPdfXref(); // with the free entry 0, which holds nothing

    TPdfObject& AddObject(std::unique_ptr<TPdfObject> object) override;
    // The object held under that number, or nullptr (also once it was dropped).
    TPdfObject* ObjectByNumber(std::int32_t number) const override;

    std::size_t ItemCount() const { return places.size(); }

    struct SpillPlace {
        std::int64_t Offset = 0;
        std::int64_t Length = 0; // 0: the object's bytes are not in the spill
    };
    // Where the bytes of object `number` wait in the document's spill.
    SpillPlace Spilled(std::size_t number) const;
    // Notes where the bytes of object `number` wait; false, noting nothing, for a place beyond
    // what an entry holds (a terabyte into the spill, or an object of 16 MB and more), whose
    // object is then kept in memory.
    bool SetSpilled(std::size_t number, SpillPlace place);
    // Frees the object held under that number, whose bytes wait in the spill; references to it
    // stay good.
    void Drop(std::size_t number);

private:
    std::deque<std::uint64_t> places; // the offset above, the length below kLengthBits; 0: none
    std::unordered_map<std::int32_t, std::unique_ptr<TPdfObject>> held;
};

} // namespace pdf
