#pragma once
// What the window tests share: an application, a scratch copy of the program folder, and
// dialogs that answer from a script and record what the window told the user.
#include "generator/app/dialogs.h"
#include "generator/app/main_window.h"
#include "platform/paths.h"
#include "platform/qt_translations.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"
#include "window_controls.h"

#include <QApplication>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora_test {

namespace fs = std::filesystem;

inline QApplication& Application() {
    static int argc = 1;
    static char name[] = "app_test";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        // Offscreen unless asked otherwise (xvfb-run with QT_QPA_PLATFORM=xcb for screenshots).
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        platform::LoadQtGermanTranslations(*app, VELMORA_PROGRAM_DIR); // as the program starts
        return app;
    }();
    return *application;
}

struct Told {
    app::Dialogs::Level Level;
    QString Title, Text, Detail;
};

struct Script {
    std::deque<QString> OpenFiles; // answers of the open dialog; empty: cancel
    std::deque<QString> SaveFiles;
    std::deque<bool> Answers;                        // Yes/OK or No/Cancel; none left: Yes
    std::deque<QString> TextAnswers;                 // a null QString: cancel
    std::deque<app::Dialogs::Answer> Choices;        // Ja / Nein / Abbrechen; none left: Ja
    std::vector<app::Dialogs::Buttons> AskedButtons; // of each Ask, in order
    std::vector<QString> Questions;
    std::vector<Told> Messages;
    std::vector<fs::path> Shown;
    std::vector<QString> OpenTitles, OpenFilters, OpenStarts, SaveFilters, SavePresets;
    bool ViewerWorks = true;
    std::string ViewerCause = "kein Betrachter für PDF"; // told when the viewer does not work
};

class ScriptedDialogs : public app::Dialogs {
public:
    explicit ScriptedDialogs(std::shared_ptr<Script> script) : script(std::move(script)) {}
    QString OpenFileName(QWidget*, const QString& title, const QString& filter,
                         const QString& start) override {
        script->OpenTitles.push_back(title);
        script->OpenFilters.push_back(filter);
        script->OpenStarts.push_back(start);
        return Next(script->OpenFiles);
    }
    QString SaveFileName(QWidget*, const QString&, const QString& filter, const QString& preset) override {
        script->SaveFilters.push_back(filter);
        script->SavePresets.push_back(preset);
        return Next(script->SaveFiles);
    }
    bool Ask(QWidget*, const QString&, const QString& question, Buttons buttons) override {
        script->Questions.push_back(question);
        script->AskedButtons.push_back(buttons);
        if (script->Answers.empty()) return true;
        bool answer = script->Answers.front();
        script->Answers.pop_front();
        return answer;
    }
    Answer AskYesNoCancel(QWidget*, const QString&, const QString& question) override {
        script->Questions.push_back(question);
        if (script->Choices.empty()) return Answer::Yes;
        const Answer answer = script->Choices.front();
        script->Choices.pop_front();
        return answer;
    }
    std::optional<QString> AskText(QWidget*, const QString&, const QString& prompt) override {
        script->Questions.push_back(prompt);
        const QString answer = Next(script->TextAnswers);
        if (answer.isNull()) return std::nullopt;
        return answer;
    }
    void Tell(QWidget*, Level level, const QString& title, const QString& text,
              const QString& detail) override {
        script->Messages.push_back({level, title, text, detail});
    }
    platform::ViewerOutcome ShowDocument(const fs::path& file) override {
        script->Shown.push_back(file);
        if (script->ViewerWorks) return {true, {}};
        return {false, script->ViewerCause};
    }

private:
    static QString Next(std::deque<QString>& queue) {
        if (queue.empty()) return {};
        QString answer = queue.front();
        queue.pop_front();
        return answer;
    }
    std::shared_ptr<Script> script;
};

// A scratch program folder, a copy of the shipped one, and a work folder beside it.
class ProgramFolder {
public:
    ProgramFolder() {
        root = testing_support::CopyShippedProgramFolder(dir.Path() / "Programm");
        work = dir.Path() / "Arbeit";
        fs::create_directories(work);
    }
    const fs::path& Root() const { return root; }
    const fs::path& Work() const { return work; } // a folder for exports and PDFs
    // A shipped example export (the one-node Kleinanlage unless named) copied into the work folder.
    fs::path Export(const std::string& name = "Kleinanlage.xml",
                    const std::string& example = "Kleinanlage.xml") const {
        const fs::path target = work / name;
        fs::copy_file(testing_support::ShippedExample(example), target, fs::copy_options::overwrite_existing);
        return target;
    }

private:
    testing_support::ScratchDir dir;
    fs::path root;
    fs::path work;
};

struct WindowUnderTest {
    explicit WindowUnderTest(const fs::path& programDir) : script(std::make_shared<Script>()) {
        Application();
        window = std::make_unique<app::MainWindow>(programDir, std::make_unique<ScriptedDialogs>(script));
    }
    std::shared_ptr<Script> script;
    std::unique_ptr<app::MainWindow> window;
};

// Runs `answer` on the modal dialog as soon as it shows.
inline void WhenModal(std::function<void(QWidget&)> answer) {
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

// Paths handed to the window as its dialogs would give them.
using platform::ToQString;

} // namespace velmora_test
