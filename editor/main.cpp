#include "editor/editor_window.h"
#include "platform/paths.h"
#include "platform/qt_translations.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraEdit"));
    platform::LoadQtGermanTranslations(app, platform::ExecutableDir());
    editor::EditorWindow window(platform::ExecutableDir(), std::make_unique<editor::StandardDialogs>());
    window.show();
    // A layout file named on the command line (as a file manager's "Open with" passes it).
    const QStringList arguments = QApplication::arguments().mid(1);
    QTimer::singleShot(0, &window, [&window, arguments] { window.OpenArguments(arguments); });
    return app.exec();
}
