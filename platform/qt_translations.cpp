#include "platform/qt_translations.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool LoadQtGermanTranslations(QCoreApplication& application, const std::filesystem::path& programDir) {
    auto* translator = new QTranslator(&application); // lives as long as the application
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), ToQString(programDir / "translations")}) {
        // "qt_de" gathers the German catalogues of every Qt module, qtbase's among them, and loads
        // only where all of them lie; a program folder carries qtbase's alone.
        for (const QString& catalogue : {QStringLiteral("qt_de"), QStringLiteral("qtbase_de")})
            if (translator->load(catalogue, folder) && QCoreApplication::installTranslator(translator))
                return true;
    }
    delete translator;
    return false;
}

} // namespace platform
