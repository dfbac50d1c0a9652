#pragma once
// An array that holds references only, such as the Annots of a page with hundreds of links: kept
// as runs of consecutive object numbers, a few bytes a run, where an array keeps an object for
// each reference. Written as an array of the same references is written.
#include "pdf/objects.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pdf {

class TPdfReferenceList final : public TPdfObject {
public:
    // Appends a reference to an indirect object; a direct one is refused with EPdfInvalidValue
    // "internal error. wrong object.", as TPdfArray refuses it.
    void Add(const TPdfObject& indirect);
    std::size_t Count() const { return count; }
    // The object number of the reference at that index, or -1.
    std::int32_t Number(std::size_t index) const;

    void WriteValue(OutputStream& out) const override;

private:
    struct Run {
        std::int32_t First;
        std::int32_t Count;
    };
    std::vector<Run> runs;
    std::size_t count = 0;
};

} // namespace pdf
