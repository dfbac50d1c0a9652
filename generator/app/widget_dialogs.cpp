/*
 * Carries out the Dialogs interface with Qt's widgets; the class stays hidden behind
 * MakeWidgetDialogs. The methods that ask or tell build their dialog on the stack, run it with
 * exec and turn the outcome into a plain value, so no widget outlives its call. exec runs an event
 * loop of its own, which means that timers and other events of the program can be handled before
 * the method returns. The message boxes take their button texts from the LanguageTexts, while the
 * two file dialogs share Prepare for their labels.
 */
#include "generator/app/widget_dialogs.h"

#include "generator/app/language_file.h"
#include "platform/qt_dialog_state.h"
#include "platform/viewer.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace app {

namespace fs = std::filesystem;

namespace {

// Wide enough for a question on one line and for a file path, which would otherwise break at
// every folder.
void Widen(QMessageBox& box) {
    // A message box sets its own size from its layout, so the width is forced from inside: a
    // spacer 460 wide in an extra row across all columns. The grid takes ownership of it. With any
    // other layout the box keeps its usual width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(460, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                      0, 1, grid->columnCount());
}

class WidgetDialogs : public Dialogs {
public:
    explicit WidgetDialogs(const LanguageTexts& texts) : texts(texts) {}

    QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& start) override {
        // Declared before the dialog and so destroyed after it: it spans everything Qt does while
        // the dialog runs and closes.
        const platform::QtDialogStateUndone undone;
        QFileDialog dialog(parent, title, start, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        Prepare(dialog, T::DlgKnopfOeffnen);
        // A null string tells the caller that nothing was chosen.
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    }

    QString SaveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& preset) override {
        const platform::QtDialogStateUndone undone;
        QFileDialog dialog(parent, title, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Qt hands back the path of an existing file without a question; a caller that wants one
        // must ask it itself.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Added when the typed name has no suffix: "Haus" comes back as "Haus.pdf".
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(preset);
        Prepare(dialog, T::DlgKnopfSpeichern);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    }

    // True only when Yes or OK was clicked. Escape and closing the window count as the escape
    // button, No or Cancel, and give false.
    bool Ask(QWidget* parent, const QString& title, const QString& question, Buttons buttons) override {
        QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
        QAbstractButton* yes = nullptr;
        if (buttons != Buttons::OkCancel) {
            yes = box.addButton(texts.Get(T::KnopfJa), QMessageBox::YesRole);
            QPushButton* no = box.addButton(texts.Get(T::KnopfNein), QMessageBox::NoRole);
            // Enter presses the default button, so with YesNoDefaultNo it declines. The cast is
            // valid because addButton made a QPushButton; the variable has the base type that
            // clickedButton returns.
            box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? no : static_cast<QPushButton*>(yes));
            box.setEscapeButton(no);
        } else {
            // With OK and Cancel the text is a notice to confirm, so the question icon set above
            // is replaced.
            box.setIcon(QMessageBox::Information);
            yes = box.addButton(texts.Get(T::KnopfOk), QMessageBox::AcceptRole);
            box.setDefaultButton(static_cast<QPushButton*>(yes));
            box.setEscapeButton(box.addButton(texts.Get(T::KnopfAbbrechen), QMessageBox::RejectRole));
        }
        Widen(box);
        box.exec();
        return box.clickedButton() == yes;
    }

    // Escape and closing the window give Cancel, and so does any outcome that is neither Yes nor
    // No; a caller can rely on No having been clicked.
    Answer AskYesNoCancel(QWidget* parent, const QString& title, const QString& question) override {
        QMessageBox box(QMessageBox::Question, title, question, QMessageBox::NoButton, parent);
        QPushButton* yes = box.addButton(texts.Get(T::KnopfJa), QMessageBox::YesRole);
        QPushButton* no = box.addButton(texts.Get(T::KnopfNein), QMessageBox::NoRole);
        QPushButton* cancel = box.addButton(texts.Get(T::KnopfAbbrechen), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(cancel);
        Widen(box);
        box.exec();
        if (box.clickedButton() == yes) return Answer::Yes;
        if (box.clickedButton() == no) return Answer::No;
        return Answer::Cancel;
    }

    // Keeps two cases apart: OK on an empty field gives an empty string, cancelling gives nullopt.
    std::optional<QString> AskText(QWidget* parent, const QString& title, const QString& prompt) override {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextEchoMode(QLineEdit::Normal);
        dialog.setOkButtonText(texts.Get(T::KnopfOk));
        dialog.setCancelButtonText(texts.Get(T::KnopfAbbrechen));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    }

    void Tell(QWidget* parent, Level level, const QString& title, const QString& text,
              const QString& detail) override {
        const auto icon = level == Level::Critical  ? QMessageBox::Critical
                          : level == Level::Warning ? QMessageBox::Warning
                                                    : QMessageBox::Information;
        QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
        box.addButton(texts.Get(T::KnopfOk), QMessageBox::AcceptRole);
        // A message that refers to its details (a list of findings) has them behind Qt's
        // "Details einblenden…" button, however long the list; otherwise the cause is what the
        // installer has to fix, so it is shown at once, not behind a button.
        if (!detail.isEmpty() && text.contains(QStringLiteral("siehe Details"))) {
            box.setDetailedText(detail);
            Widen(box);
        } else if (!detail.isEmpty()) {
            box.setInformativeText(detail);
            // Widened only after the text is set, because setting it can build the box's grid
            // anew, and the spacer would be lost with the old one.
            Widen(box);
        }
        // Lets the user mark and copy the message, for instance a path or an error text.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        box.exec();
    }

    // No dialog of its own: the viewer's outcome goes back unchanged, and the caller decides what
    // to tell the user.
    platform::ViewerOutcome ShowDocument(const fs::path& file) override {
        return platform::OpenInViewer(file);
    }

private:
    // Qt's own dialog: a desktop's native one keeps its history and settings in the user's
    // profile, outside the program folder (and Qt's own, on Windows, is kept out of the registry
    // by QtDialogStateUndone). Its texts are Qt's German; a language file's labels
    // win where it gives them.
    void Prepare(QFileDialog& dialog, T accept) const {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Only the accept button differs between opening and saving, so its text is a parameter;
        // the other four labels are shared.
        const std::pair<QFileDialog::DialogLabel, T> labels[] = {
            {QFileDialog::LookIn, T::DlgSuchenIn},    {QFileDialog::FileName, T::DlgDateiname},
            {QFileDialog::FileType, T::DlgDateityp},  {QFileDialog::Accept, accept},
            {QFileDialog::Reject, T::KnopfAbbrechen},
        };
        for (const auto& [label, text] : labels)
            if (texts.FromFile(text)) dialog.setLabelText(label, texts.Get(text));
    }

    const LanguageTexts& texts;
};

} // namespace

// The caller owns the result, which keeps a reference to the texts; they must live at least as
// long as the dialogs.
std::unique_ptr<Dialogs> MakeWidgetDialogs(const LanguageTexts& texts) {
    return std::make_unique<WidgetDialogs>(texts);
}

} // namespace app
