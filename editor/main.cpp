#include "editor/editor_window.h"
#include "platform/paths.h"
#include "platform/qt_translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraEdit"));
    platform::LoadQtGermanTranslations(app, platform::ExecutableDir());
    editor::EditorWindow window(platform::ExecutableDir(), std::make_unique<editor::StandardDialogs>());
    window.show();
    return app.exec();
}
