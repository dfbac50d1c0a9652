// The position list ("posi.ini").
#include "fuzz_target.h"

#include "formats/position_list.h"
#include "platform/errors.h"

#include <string_view>

// Accepts two outcomes for any input: at most one position per line, or a ConversionError whose
// zero-based line lies within the list. Any other exception escapes and ends the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto lines =
        platform::LineList::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const auto positions = formats::PositionslisteLesen(lines, "posi.ini");
        FUZZ_CHECK(positions.size() <= lines.size());
    } catch (const platform::ConversionError& e) {
        FUZZ_CHECK(e.Line() >= 0 && e.Line() < lines.Count());
    }
    return 0;
}
