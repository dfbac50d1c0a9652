#include "editor/editor_window.h"
#include "platform/data_folders.h"
#include "platform/interrupts.h"
#include "platform/paths.h"
#include "platform/qt_translations.h"
#include "platform/shipped_fonts.h"
#include "platform/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[]) {
    // A save interrupted or past the file size limit leaves no temporary file and is reported.
    platform::InstallInterruptHandlers();
    platform::ChooseFontEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraEdit"));
    platform::LoadQtGermanTranslations(app, platform::ExecutableDir());
    platform::LoadShippedFonts(platform::ExecutableDir());
    // Installed where the user may not write, the layouts are edited in the user's own data folder.
    editor::EditorWindow window(platform::PrepareDataFolders(platform::ExecutableDir()),
                                std::make_unique<editor::StandardDialogs>());
    // In the middle of the screen, where its dialogs and help window then open over it.
    const QRect screen = window.screen()->availableGeometry();
    window.move(platform::PlacedOver(screen, window.frameSize(), screen).topLeft());
    window.show();
    // A layout file named on the command line (as a file manager's "Open with" passes it).
    const QStringList arguments = QApplication::arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, arguments] { window.OpenArguments(arguments); });
    return app.exec();
}
