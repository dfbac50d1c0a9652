/*
 * Collects table lines in a buffer, moves each full piece to the spill or to memory, and finally
 * writes those pieces ahead of the unfinished one.
 */
#include "pdf/xref_lines.h"

#include "pdf/number_format.h"

namespace pdf {

namespace {

constexpr std::size_t kPiece = 32 * 1024;

} // namespace

void XrefLines::Add(std::int64_t offset, int generation, char type) {
    // A line takes 10+1+5+1+1+2 = 20 bytes, so the last one fits without regrowth.
    if (piece.capacity() < kPiece + 20) piece.reserve(kPiece + 20);
    AppendPadded(piece, offset, 10);
    piece += ' ';
    AppendPadded(piece, generation, 5);
    piece += ' ';
    piece += type;
    piece += "\r\n";
    if (piece.size() >= kPiece) PieceFull();
}

void XrefLines::PieceFull() {
    if (spill == nullptr) {
        kept += piece;
    } else {
        const ObjectSpill::Range range = spill->AppendBytes(piece);
        // Only the first piece sets the start.
        if (spilled.Length == 0) spilled.Offset = range.Offset;
        spilled.Length += range.Length; // nothing else is spilled while the file is written
    }
    piece.clear();
}

void XrefLines::WriteTo(OutputStream& out) {
    if (spilled.Length > 0) spill->CopyTo(spilled, out);
    out.Write(kept);
    out.Write(piece);
}

} // namespace pdf
