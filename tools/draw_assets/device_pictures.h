#pragma once
// Node pictures (panel housing, remote operating panel, OPC server), the small network
// pictures, the cover's device picture and the default logo.
#include <filesystem>

namespace tools {

void GeraeteBilderSchreiben(const std::filesystem::path& datenOrdner);

} // namespace tools
