/*
 * Prepares Qt's fonts in two steps, one on each side of creating the application object: first the
 * engine, through an environment variable, then the font files, through QFontDatabase.
 */
#include "platform/shipped_fonts.h"

#include "platform/paths.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

void ChooseFontEngine() {
#ifdef _WIN32
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "windows")
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

int LoadShippedFonts(const fs::path& programDir) {
    // With the error code given, a missing folder makes an empty loop instead of an exception, and
    // the result is 0.
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(programDir / "fonts", ec)) {
        std::string extension = entry.path().extension().string();
        // Setting bit 0x20 turns ".TTF" into ".ttf"; the dot, 0x2E, has that bit already.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return char(c | 0x20); });
        if (extension == ".ttf") files.push_back(entry.path());
    }
    // In the order of their names, so the same family is found first whatever the folder lists.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    // addApplicationFont gives -1 for a file it cannot load; that file is not counted and the next
    // is still tried.
    for (const fs::path& file : files)
        if (QFontDatabase::addApplicationFont(ToQString(file)) >= 0) ++loaded;
    return loaded;
}

} // namespace platform
