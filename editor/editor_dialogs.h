#pragma once
// Everything the editor window asks or tells the user in a modal dialog. The window talks only
// to this interface, so tests drive every command with answers of their own.
#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace editor {

struct FileChoice {
    QString caption;
    QString filter;        // Qt form: "LSN-Element (*.dat);;alle Dateien (*.*)"
    QString defaultSuffix; // appended when the user types a name without one; may be empty
    std::filesystem::path startDir;
    std::filesystem::path selectedFile; // may be empty
};

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // Empty when the user cancels.
    virtual std::optional<std::filesystem::path> OpenFile(QWidget* parent, const FileChoice& choice) = 0;
    virtual std::optional<std::filesystem::path> SaveFile(QWidget* parent, const FileChoice& choice) = 0;
    virtual void Information(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void Warning(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void Error(QWidget* parent, const QString& caption, const QString& text) = 0;
    // True for "Ja".
    virtual bool Ask(QWidget* parent, const QString& caption, const QString& question) = 0;
};

// QFileDialog and QMessageBox.
class StandardDialogs : public EditorDialogs {
public:
    std::optional<std::filesystem::path> OpenFile(QWidget* parent, const FileChoice& choice) override;
    std::optional<std::filesystem::path> SaveFile(QWidget* parent, const FileChoice& choice) override;
    void Information(QWidget* parent, const QString& caption, const QString& text) override;
    void Warning(QWidget* parent, const QString& caption, const QString& text) override;
    void Error(QWidget* parent, const QString& caption, const QString& text) override;
    bool Ask(QWidget* parent, const QString& caption, const QString& question) override;
};

} // namespace editor
