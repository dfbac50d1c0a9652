/*
 * Puts the editor's dialogs on screen with Qt's modal file and message boxes. Opening and saving
 * share one helper that differs only in the accept mode, and a cancelled dialog comes back as an
 * empty optional.
 */
#include "editor/editor_dialogs.h"

#include "platform/paths.h"
#include "platform/qt_dialog_state.h"

#include <QFileDialog>
#include <QMessageBox>

namespace editor {

namespace {
// Builds the dialog from the choice, runs it and returns the first selected path. Empty suffix and
// file fields are left out, so Qt's defaults hold for them.
std::optional<std::filesystem::path> RunFileDialog(QWidget* parent, const FileChoice& choice,
                                                   QFileDialog::AcceptMode mode) {
    const platform::QtDialogStateUndone undone; // outlives the dialog, which writes as it goes
    QFileDialog dialog(parent, choice.caption, platform::ToQString(choice.startDir), choice.filter);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving must also take a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!choice.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(choice.defaultSuffix);
    if (!choice.selectedFile.empty()) dialog.selectFile(platform::ToQString(choice.selectedFile));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return platform::FromQString(dialog.selectedFiles().constFirst());
}
} // namespace

std::optional<std::filesystem::path> StandardDialogs::OpenFile(QWidget* parent, const FileChoice& choice) {
    return RunFileDialog(parent, choice, QFileDialog::AcceptOpen);
}

std::optional<std::filesystem::path> StandardDialogs::SaveFile(QWidget* parent, const FileChoice& choice) {
    return RunFileDialog(parent, choice, QFileDialog::AcceptSave);
}

void StandardDialogs::Information(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::information(parent, caption, text);
}

void StandardDialogs::Warning(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::warning(parent, caption, text);
}

void StandardDialogs::Error(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::critical(parent, caption, text);
}

bool StandardDialogs::Ask(QWidget* parent, const QString& caption, const QString& question) {
    // "No" is the default button, so pressing Enter at once does not agree to anything. Only an
    // explicit "Yes" gives true.
    return QMessageBox::question(parent, caption, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace editor
