// Velmora: the documentation generator's window. An export named on the command line (as a file
// manager's "Open with" passes it) opens as if chosen in the dialog.
#include "generator/app/language_file.h"
#include "generator/app/main_window.h"
#include "generator/app/program_start.h"
#include "generator/app/widget_dialogs.h"
#include "platform/data_folders.h"
#include "platform/interrupts.h"
#include "platform/paths.h"
#include "platform/shipped_fonts.h"
#include "platform/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <QTimer>

int main(int argc, char* argv[]) {
    // A save interrupted or past the file size limit leaves no temporary file and is reported.
    platform::InstallInterruptHandlers();
    platform::ChooseFontEngine();
    QApplication application(argc, argv);
    const std::filesystem::path programDir = platform::ExecutableDir();
    app::PrepareApplication(application, programDir);
    platform::LoadShippedFonts(programDir);
    // Installed where the user may not write, the data go into the user's own folder.
    const platform::DataFolders folders = platform::PrepareDataFolders(programDir);
    const app::LanguageTexts texts;
    const auto lock = app::ClaimProgramFolder(folders, *app::MakeWidgetDialogs(texts));
    if (!lock) return 1;

    app::MainWindow window(folders);
    // In the middle of the screen, where its dialogs and help windows then open over it.
    const QRect screen = window.screen()->availableGeometry();
    window.move(platform::PlacedOver(screen, window.frameSize(), screen).topLeft());
    window.show();
    // Once the window shows, so that a message about the export appears over it.
    const QStringList arguments = QApplication::arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, arguments] { window.OpenArguments(arguments); });
    return application.exec();
}
