#include "editor/editor_window.h"
#include "platform/paths.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelmoraEdit"));
    editor::EditorWindow window(platform::ExecutableDir(), std::make_unique<editor::StandardDialogs>());
    window.show();
    return app.exec();
}
