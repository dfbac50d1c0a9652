#pragma once
// Views onto dictionaries the registry owns: the catalog, the information dictionary, fonts,
// outline items. A view never owns its dictionary.
#include "pdf/objects.h"

#include <span>

namespace pdf {

class TPdfDictionaryWrapper {
public:
    virtual ~TPdfDictionaryWrapper() = default;
    virtual void SetData(TPdfDictionary* dictionary) { data = dictionary; }
    TPdfDictionary* Data() const { return data; }
    bool HasData() const { return data != nullptr; }

    // Puts each key with a name of its value, in table order.
    static void AddNameTable(TPdfDictionary& dictionary, std::span<const TPDF_STR_TBL> table);
    // Puts each key with a number, in table order.
    static void AddIntegerTable(TPdfDictionary& dictionary, std::span<const TPDF_INT_TBL> table);

protected:
    TPdfDictionary* data = nullptr;
};

} // namespace pdf
