#pragma once
// A font of the document: its registered name ("Arial", "Times-Bold", ...) and its dictionary.
#include "pdf/dictionary_wrapper.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pdf {

class TPdfFont : public TPdfDictionaryWrapper {
public:
    TPdfFont(TPdfObjectMgr& registry, std::string name) : registry(&registry), name(std::move(name)) {}
    const std::string& Name() const { return name; }
    // Width of the character at the 1-based position, in thousandths of the font size.
    virtual std::int32_t CharWidth(std::string_view text, std::int32_t position) const;

protected:
    TPdfObjectMgr* registry;

private:
    std::string name;
};

} // namespace pdf
