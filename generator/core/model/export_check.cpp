#include "generator/core/model/export_check.h"

#include "platform/errors.h"

#include <string_view>

namespace core {

void ExportPruefen(const Installation& installation, const std::filesystem::path& exportFile) {
    const auto& zeilen = installation.ExportZeilen;
    if (!zeilen.empty()) {
        const std::string_view first = zeilen[0];
        if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF"))
            throw platform::PlatformError(platform::DisplayPath(exportFile) +
                                          " ist als UTF-16 gespeichert; der Export wird als 8-Bit-Text "
                                          "(UTF-8 oder Windows-1252) gelesen");
    }
    if (installation.KnotenAnzahl == 0)
        throw platform::PlatformError(platform::DisplayPath(exportFile) +
                                      " enthält keinen Knoten – ist es ein Export der Anlage?");
}

} // namespace core
