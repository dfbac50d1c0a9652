// The real dialogs, answered by a timer as a user would click: the file dialogs are Qt's own, so
// their labels are the window's language and nothing is remembered in the desktop's settings.
#include "generator/app/language_file.h"
#include "generator/app/widget_dialogs.h"
#include "generator/app/window_messages.h"
#include "tests/support/qt_project_registry.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

using namespace velmora_test;

namespace {

TEST(WidgetDialogs, FileDialogsAreQtsOwnWithTheWindowsLabels) {
    Application();
    const testing_support::ScratchDir dir;
    const QString folder = ToQString(dir.Path());
    const QString file = QDir(folder).filePath(QStringLiteral("Anlage.xml"));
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
            // selectFile() leaves the name field alone once that field has the focus, which
            // the dialog gives it at a moment of its own: the name is typed as a user would.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(chosen);
            else
                dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        };
    };

    const bool registryBefore = testing_support::QtProjectInRegistry(true);
    Seen open;
    WhenModal(look(open, file));
    EXPECT_EQ(dialogs->OpenFileName(nullptr, texts.Get(app::T::DlgOeffnenTitel),
                                    texts.Get(app::T::DlgOeffnenFilter), folder),
              file);
    // Qt's own German (its mnemonics included) without a language file.
    EXPECT_TRUE(open.own);
    EXPECT_EQ(QString(open.fileNameLabel).remove('&'), QStringLiteral("Dateiname:"));
    EXPECT_EQ(QString(open.acceptLabel).remove('&'), QString::fromUtf8("Öffnen"));

    Seen save;
    const QString pdf = QDir(folder).filePath(QStringLiteral("Anlage.pdf"));
    WhenModal(look(save, pdf));
    EXPECT_EQ(
        dialogs->SaveFileName(nullptr, texts.Get(app::T::DlgPdfTitel), texts.Get(app::T::DlgPdfFilter), pdf),
        pdf);
    EXPECT_TRUE(save.own);
    EXPECT_EQ(QString(save.acceptLabel).remove('&'), QStringLiteral("Speichern"));

    // A language file's labels win over Qt's.
    std::vector<std::string> lines(app::kLanguageEntries);
    lines[static_cast<size_t>(app::T::DlgDateiname)] = "File name:";
    app::LanguageTexts english;
    english.Apply(platform::LineList(lines));
    const auto englishDialogs = app::MakeWidgetDialogs(english);
    Seen translated;
    WhenModal(look(translated, file));
    englishDialogs->OpenFileName(nullptr, QString(), texts.Get(app::T::DlgOeffnenFilter), folder);
    EXPECT_EQ(translated.fileNameLabel, QStringLiteral("File name:"));
    EXPECT_EQ(QString(translated.acceptLabel).remove('&'), QString::fromUtf8("Öffnen"));

    // Qt's own memory of them went nowhere: on Windows it would be the "FileDialog" group of the
    // "QtProject" key in the registry (scripts/windows/run-tests looks for the key itself once
    // every test has ended).
    if (!registryBefore) {
        EXPECT_FALSE(testing_support::QtProjectInRegistry(true));
    }
}

// Questions stand on one line and answer with the window's button texts, as does the input box;
// a screenshot of each goes to the temporary folder for a look.
TEST(WidgetDialogs, QuestionsAndTheInputBoxUseTheWindowsButtons) {
    Application();
    app::LanguageTexts texts;
    const auto dialogs = app::MakeWidgetDialogs(texts);
    const QString shots = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR", QDir::tempPath());

    struct Case {
        const char* name;
        app::Dialogs::Buttons buttons;
        app::T question, title;
        const char* click; // UTF-8
        std::vector<const char*> shown;
        bool expected;
    };
    const Case cases[] = {
        {"beenden",
         app::Dialogs::Buttons::YesNo,
         app::T::FrageBeenden,
         app::T::FrageBeendenTitel,
         "Ja",
         {"Ja", "Nein"},
         true},
        {"optionen",
         app::Dialogs::Buttons::OkCancel,
         app::T::FrageOptionen,
         app::T::FrageOptionenTitel,
         "Abbrechen",
         {"OK", "Abbrechen"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        int questionLines = 0;
        WhenModal([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box) return;
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == texts.Get(c.question))
                    questionLines = label->height() / label->fontMetrics().lineSpacing();
            box->grab().save(QDir(shots).filePath(QStringLiteral("velmora_frage_%1.png").arg(c.name)));
            for (QAbstractButton* button : box->buttons()) {
                shown << button->text();
                if (button->text() == QString::fromUtf8(c.click))
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            }
        });
        EXPECT_EQ(dialogs->Ask(nullptr, texts.Get(c.title), texts.Get(c.question), c.buttons), c.expected);
        QStringList expected;
        for (const char* text : c.shown)
            expected << QString::fromUtf8(text);
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(questionLines, 1) << "the question on one line";
    }

    QString prompt;
    WhenModal([&](QWidget& modal) {
        auto* input = qobject_cast<QInputDialog*>(&modal);
        if (!input) return;
        prompt = input->labelText();
        input->setTextValue(QStringLiteral("Diagnose"));
        input->grab().save(QDir(shots).filePath(QStringLiteral("velmora_debug_kommando.png")));
        QMetaObject::invokeMethod(input, "accept", Qt::QueuedConnection);
    });
    EXPECT_EQ(dialogs->AskText(nullptr, texts.Get(app::T::DebugTitel), texts.Get(app::T::DebugPrompt)),
              QStringLiteral("Diagnose"));
    EXPECT_EQ(prompt, QStringLiteral("Command:"));
}

// "siehe Details" points at Qt's details button, which holds them; any other message shows its
// cause at once.
TEST(WidgetDialogs, AMessageThatSaysSieheDetailsHasThemBehindTheDetailsButton) {
    Application();
    app::LanguageTexts texts;
    const auto dialogs = app::MakeWidgetDialogs(texts);
    struct Case {
        QString text;
        bool behindButton;
    };
    const QString detail = QStringLiteral("Erste Warnung\nZweite Warnung");
    for (const Case& c : {Case{app::messages::NichtWieVorgesehen(2), true},
                          Case{QStringLiteral("Fehler bei der PDF-Erstellung!"), false}}) {
        SCOPED_TRACE(c.text.toStdString());
        QString detailed, informative, buttons;
        WhenModal([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box) return;
            detailed = box->detailedText();
            informative = box->informativeText();
            for (QAbstractButton* button : box->buttons())
                buttons += button->text() + u'|';
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        });
        dialogs->Tell(nullptr, app::Dialogs::Level::Warning, QStringLiteral("Hinweis"), c.text, detail);
        EXPECT_EQ(detailed, c.behindButton ? detail : QString());
        EXPECT_EQ(informative, c.behindButton ? QString() : detail);
        EXPECT_EQ(buttons.contains(QStringLiteral("Details")), c.behindButton) << buttons.toStdString();
    }
}

} // namespace
