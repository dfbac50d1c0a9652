// The export as the document run reads it: ExportLesen, then for every LSN slot the bus reader
// and the element list, whatever the export holds.
#include "fuzz_target.h"

#include "generator/core/export_reader.h"
#include "generator/core/lsn_bus_reader.h"
#include "platform/errors.h"

#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto inst = std::make_unique<core::Installation>();
    inst->ExportZeilen =
        platform::LineList::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    const int count = inst->ExportZeilen.Count();
    try {
        core::ExportLesen(*inst);
    } catch (const platform::PlatformError&) {
        // Refused exports keep what was read; the bus reader must cope with that too.
    }
    FUZZ_CHECK(inst->KnotenAnzahl >= 0 && inst->KnotenAnzahl <= core::kMaxKnoten);
    for (int n = 0; n <= core::kMaxKnoten; ++n) {
        for (const auto& slot : inst->Module[n]) {
            if (slot.Start == 0) continue;
            FUZZ_CHECK(slot.Start > 0 && slot.Start < count);
            if (slot.Typ != "ModLSN0300" && slot.Typ != "ModLSN1500") continue;
            inst->ResetElemente();
            try {
                core::BusLesen(*inst, slot.Start, slot.HeaderEnde, slot.Ende);
            } catch (const platform::PlatformError&) {
            }
            FUZZ_CHECK(inst->ElementAnzahl >= 0 && inst->ElementAnzahl <= core::kMaxElemente);
            for (int k = 1; k <= inst->ElementAnzahl; ++k)
                FUZZ_CHECK(inst->Elemente[k].Name.empty() ||
                           (inst->Elemente[k].Start >= 0 && inst->Elemente[k].Start < count));
            core::ElementeAuflisten(*inst);
        }
    }
    return 0;
}
