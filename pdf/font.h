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
    // Where each code's width alone is CharWidth's answer: those widths, by code; else nullptr.
    // Texts are measured a character at a time, and a table read is cheaper than a call.
    virtual const std::uint16_t* CodeWidths() const { return nullptr; }
    // Every text shown with the font passes here; the bytes returned are what the page shows
    // (`kept` may hold them). The standard fonts show each byte as it is.
    virtual std::string_view Shown(std::string_view text, std::string& kept);
    // Once, just before the document is written: a font that embeds its program adds it now.
    virtual void BeforeSave() {}

protected:
    TPdfObjectMgr* registry;

private:
    std::string name;
};

} // namespace pdf
