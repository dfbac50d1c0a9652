/*
 * Stores references as runs of consecutive object numbers, and expands the runs again to look one
 * up or to write the array.
 */
#include "pdf/reference_list.h"

#include "pdf/number_format.h"
#include "pdf/output_stream.h"

namespace pdf {

void TPdfReferenceList::Add(const TPdfObject& indirect) {
    if (!indirect.IsIndirect()) throw EPdfInvalidValue("internal error. wrong object.");
    const std::int32_t number = indirect.ObjectNumber();
    // Only the last run can grow, which keeps the order of adding: 7, 8, 9, 12 become {7, 3} and
    // {12, 1}.
    if (!runs.empty() && runs.back().First + runs.back().Count == number)
        ++runs.back().Count;
    else
        runs.push_back({number, 1});
    ++count;
}

std::int32_t TPdfReferenceList::Number(std::size_t index) const {
    for (const Run& run : runs) {
        if (index < std::size_t(run.Count)) return run.First + std::int32_t(index);
        // In that example index 3 passes the first run, becomes 0 and finds 12.
        index -= std::size_t(run.Count);
    }
    return -1;
}

void TPdfReferenceList::WriteValue(OutputStream& out) const {
    // As TPdfArray writes references: each "n 0 R" and a space.
    std::string text = "[";
    for (const Run& run : runs) {
        for (std::int32_t n = run.First; n < run.First + run.Count; ++n) {
            AppendInteger(text, n);
            text += " 0 R ";
        }
        // Handing text over between runs keeps the string from growing with the whole list.
        if (text.size() >= 4096) {
            out.Write(text);
            text.clear();
        }
    }
    text += ']';
    out.Write(text);
}

} // namespace pdf
