// An element layout file as Velmora reads it.
#include "fuzz_target.h"

#include "formats/layout_file.h"

#include <string_view>

// Parses the input as a layout and checks what later code may rely on: lines kept unchanged, no
// infos with a header only, keys of 1 to 255 bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto lines = platform::LineList::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto layout = formats::LayoutLesen(lines);
    FUZZ_CHECK(layout.Zeilen.Lines() == lines.Lines());
    if (layout.NurKopf) FUZZ_CHECK(layout.Infos.empty());
    // Infos start at index 4 at the earliest, and strictly rising indices rule out two for one
    // line.
    int previous = 3;
    for (const auto& info : layout.Infos) {
        FUZZ_CHECK(info.Zeile > previous && info.Zeile < lines.Count());
        FUZZ_CHECK(!info.Schluessel.empty() && info.Schluessel.size() <= 255);
        FUZZ_CHECK(info.Text.size() < lines[static_cast<size_t>(info.Zeile)].size());
        previous = info.Zeile;
    }
    (void)layout.OeffnetNak;
    (void)layout.GleicheZeile;
    (void)layout.NakGestrichelt;
    return 0;
}
