#pragma once
// What the main window asks of the user and of the desktop: file names, questions, messages and
// the viewer. The window owns one implementation; the real one (modal dialogs, message boxes) lives
// in widget_dialogs.cpp, and tests pass a scripted one so that no modal dialog ever blocks them.
#include "platform/viewer.h"

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace app {

class Dialogs {
public:
    // YesNoDefaultNo: "Nein" is the default button, for a question a stray Enter must not answer.
    enum class Buttons { YesNo, OkCancel, YesNoDefaultNo };
    enum class Answer { Yes, No, Cancel };
    enum class Level { Information, Warning, Critical };

    virtual ~Dialogs() = default;

    // Empty when the user cancels.
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& start) = 0;
    // The dialog does not ask about an existing file: the window asks itself, for the name the
    // extension rule really produces.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& preset) = 0;
    // True for Yes / OK.
    virtual bool Ask(QWidget* parent, const QString& title, const QString& question, Buttons buttons) = 0;
    // "Ja", "Nein", "Abbrechen"; closing the box is Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& title, const QString& question) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& prompt) = 0;
    // A message; `detail` (may be empty) tells the cause.
    virtual void Tell(QWidget* parent, Level level, const QString& title, const QString& text,
                      const QString& detail) = 0;
    // Hands a finished document to the desktop's viewer; not Ok, with the cause, when it refuses.
    virtual platform::ViewerOutcome ShowDocument(const std::filesystem::path& file) = 0;
};

} // namespace app
