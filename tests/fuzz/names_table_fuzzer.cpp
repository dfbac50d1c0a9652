// The names table lookup: the first line of the input is the element type, the rest the table.
#include "fuzz_target.h"

#include "formats/names_table.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto newline = text.find('\n');
    const std::string_view typ = newline == std::string_view::npos ? text : text.substr(0, newline);
    const auto table =
        platform::LineList::FromText(newline == std::string_view::npos ? "" : text.substr(newline + 1));
    const std::string datei = formats::LayoutDateiName(table, typ);
    // The value is a part of one table line, or the fallback.
    bool found = datei == "unbekannt.dat";
    for (const auto& line : table)
        found = found || line.find(datei) != std::string::npos;
    FUZZ_CHECK(found);
    return 0;
}
