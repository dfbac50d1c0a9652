#pragma once
// The bus structure pictures of the bus module page (313 x 313): ring, two stubs, and both with
// T-taps, plus the page's default.
#include <filesystem>

namespace tools {

void BusstrukturBilderSchreiben(const std::filesystem::path& datenOrdner);

} // namespace tools
