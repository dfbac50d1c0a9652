#pragma once
// Qt's own texts (the file dialogs' columns and buttons, standard buttons, the image readers'
// messages) in German, as the programs' own texts are.
#include <filesystem>

class QCoreApplication;

namespace platform {

// Installs Qt's German translations from Qt's translations folder, else from "translations" in
// `programDir` (where a deployed program carries them). False when neither has them; Qt then
// speaks English.
bool LoadQtGermanTranslations(QCoreApplication& application, const std::filesystem::path& programDir);

} // namespace platform
