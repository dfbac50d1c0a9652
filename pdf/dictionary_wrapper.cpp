/*
 * Fills the dictionary passed in from key tables, strings as names and integers as numbers; an
 * empty table changes nothing.
 */
#include "pdf/dictionary_wrapper.h"

namespace pdf {

void TPdfDictionaryWrapper::AddNameTable(TPdfDictionary& dictionary, std::span<const TPDF_STR_TBL> table) {
    for (const auto& entry : table)
        dictionary.PutName(entry.Key, entry.Val);
}

void TPdfDictionaryWrapper::AddIntegerTable(TPdfDictionary& dictionary, std::span<const TPDF_INT_TBL> table) {
    for (const auto& entry : table)
        dictionary.PutNumber(entry.Key, entry.Val);
}

} // namespace pdf
