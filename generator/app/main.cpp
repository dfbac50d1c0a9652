// Velmora: the documentation generator's window. An export named on the command line (as a file
// manager's "Open with" passes it) opens as if chosen in the dialog.
#include "generator/app/main_window.h"
#include "platform/paths.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("velmora"));

    app::MainWindow window(platform::ExecutableDir());
    window.show();
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty()) {
        const QString file = arguments.first();
        QTimer::singleShot(0, &window, [&window, file] { window.OpenExport(file); });
    }
    return application.exec();
}
