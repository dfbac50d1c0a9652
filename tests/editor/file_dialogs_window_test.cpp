// The editor's real file dialogs, answered by a timer as a user would: they open in the folder
// and with the file the window asks for, and Qt's memory of them goes nowhere (on Windows it
// would be a key in the registry).
#include "editor/editor_dialogs.h"
#include "platform/paths.h"
#include "tests/support/qt_project_registry.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <fstream>

namespace fs = std::filesystem;

namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "file_dialogs_window_test";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

// The first modal dialog to show is handed to answer, which must close it.
void WhenModal(std::function<void(QFileDialog&)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start();
}

TEST(EditorFileDialogs, OpenInTheAskedFolderAndLeaveNothingInTheRegistry) {
    Application();
    const testing_support::ScratchDir dir;
    const fs::path layout = dir.Path() / "M1.dat";
    std::ofstream(layout) << "\n";
    const bool registryBefore = testing_support::QtProjectInRegistry(true);
    editor::StandardDialogs dialogs;
    const editor::FileChoice choice{QStringLiteral("Element öffnen"),
                                    QStringLiteral("LSN-Element (*.dat)"),
                                    QStringLiteral("dat"),
                                    dir.Path(),
                                    {}};

    QString shownFolder, shownCaption;
    WhenModal([&](QFileDialog& dialog) {
        shownFolder = dialog.directory().absolutePath();
        shownCaption = dialog.windowTitle();
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(platform::ToQString(layout));
        else
            dialog.selectFile(platform::ToQString(layout));
        QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
    });
    const auto opened = dialogs.OpenFile(nullptr, choice);
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(platform::SameFile(*opened, layout));
    EXPECT_TRUE(platform::SameFile(platform::FromQString(shownFolder), dir.Path()))
        << shownFolder.toStdString();
    EXPECT_EQ(shownCaption, choice.caption);

    WhenModal(
        [](QFileDialog& dialog) { QMetaObject::invokeMethod(&dialog, "reject", Qt::QueuedConnection); });
    EXPECT_FALSE(dialogs.SaveFile(nullptr, choice).has_value());

    if (!registryBefore) {
        EXPECT_FALSE(testing_support::QtProjectInRegistry(true));
    }
}

} // namespace
