// The real dialogs, answered by a timer as a user would click: the file dialogs are Qt's own, so
// their labels are the window's language and nothing is remembered in the desktop's settings.
#include "generator/app/language_file.h"
#include "generator/app/widget_dialogs.h"
#include "window_fixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>
#include <functional>

using namespace velmora_test;

namespace {

// Runs `answer` on the modal dialog as soon as it shows.
void WhenModal(std::function<void(QWidget&)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(*modal);
        }
    });
    poll->start();
}

TEST(WidgetDialogs, FileDialogsAreQtsOwnWithTheWindowsLabels) {
    Application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = QDir(dir.path()).filePath(QStringLiteral("Anlage.xml"));
    QFile(file).open(QIODevice::WriteOnly);
    app::LanguageTexts texts;
    const auto dialogs = app::MakeWidgetDialogs(texts);

    struct Seen {
        bool own = false;
        QString fileNameLabel, acceptLabel;
    };
    const auto look = [](Seen& seen, const QString& chosen) {
        return [&seen, chosen](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (!dialog) return;
            seen.own = dialog->testOption(QFileDialog::DontUseNativeDialog);
            seen.fileNameLabel = dialog->labelText(QFileDialog::FileName);
            seen.acceptLabel = dialog->labelText(QFileDialog::Accept);
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        };
    };

    Seen open;
    WhenModal(look(open, file));
    EXPECT_EQ(dialogs->OpenFileName(nullptr, texts.Get(app::T::DlgOeffnenTitel),
                                    texts.Get(app::T::DlgOeffnenFilter), dir.path()),
              file);
    EXPECT_TRUE(open.own);
    EXPECT_EQ(open.fileNameLabel, QStringLiteral("Dateiname:"));
    EXPECT_EQ(open.acceptLabel, QString::fromUtf8("\xC3\x96"
                                                  "ffnen"));

    Seen save;
    const QString pdf = QDir(dir.path()).filePath(QStringLiteral("Anlage.pdf"));
    WhenModal(look(save, pdf));
    EXPECT_EQ(
        dialogs->SaveFileName(nullptr, texts.Get(app::T::DlgPdfTitel), texts.Get(app::T::DlgPdfFilter), pdf),
        pdf);
    EXPECT_TRUE(save.own);
    EXPECT_EQ(save.acceptLabel, QStringLiteral("Speichern"));
}

} // namespace
