// Velmora: the documentation generator's window. An export named on the command line (as a file
// manager's "Open with" passes it) opens as if chosen in the dialog.
#include "generator/app/main_window.h"
#include "platform/interrupts.h"
#include "platform/paths.h"
#include "platform/qt_translations.h"
#include "platform/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QTimer>

int main(int argc, char* argv[]) {
    // A save interrupted or past the file size limit leaves no temporary file and is reported.
    platform::InstallInterruptHandlers();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));

    // Velmora keeps nothing outside its program folder. Qt's file dialog remembers its last folder
    // through QSettings ("QtProject.conf"); where that is a file (Linux and other Unix systems)
    // it is put into the program folder as well.
    const std::filesystem::path programDir = platform::ExecutableDir();
    platform::LoadQtGermanTranslations(application, programDir);
    for (auto scope : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::NativeFormat, scope, platform::ToQString(programDir));

    app::MainWindow window(programDir);
    // In the middle of the screen, where its dialogs and help windows then open over it.
    const QRect screen = window.screen()->availableGeometry();
    window.move(platform::PlacedOver(screen, window.frameSize(), screen).topLeft());
    window.show();
    // Once the window shows, so that a message about the export appears over it.
    const QStringList arguments = QApplication::arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, arguments] { window.OpenArguments(arguments); });
    return application.exec();
}
