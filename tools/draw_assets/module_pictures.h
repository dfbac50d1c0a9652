#pragma once
// The central-module pictures (233 x 329, the picture of the central-module page): one per
// module code, the panel's operating unit and the page's default module.
#include <filesystem>

namespace tools {

void ModulBilderSchreiben(const std::filesystem::path& datenOrdner);

} // namespace tools
