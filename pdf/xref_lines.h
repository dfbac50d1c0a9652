#pragma once
// The lines of the cross-reference table, made while the objects are written and handed on after
// them. Made in pieces; with a spill each piece waits there, as a document with many links has a
// table of megabytes.
#include "pdf/object_spill.h"
#include "pdf/output_stream.h"

#include <cstdint>
#include <string>

namespace pdf {

class XrefLines {
public:
    explicit XrefLines(ObjectSpill* spill) : spill(spill) {}

    // "oooooooooo ggggg t": the object's offset, its generation and its type ('n', or 'f').
    void Add(std::int64_t offset, int generation, char type);
    // Every line added, in the order added.
    void WriteTo(OutputStream& out);

private:
    void PieceFull();

    ObjectSpill* spill;
    std::string piece;
    std::string kept;             // without a spill
    ObjectSpill::Range spilled{}; // with one: the pieces written there, one after the other
};

} // namespace pdf
