#pragma once
// The editor's one window: a layout file as a grid of 37 rows beside its element picture drawn
// at three times its size, the file's lines as saved, and the names table as free text. The
// controls are EditorWindowUi's; this class holds the commands and the state behind them.
#include "editor/editor_dialogs.h"
#include "editor/editor_window_ui.h"
#include "formats/layout_file.h"
#include "platform/data_folders.h"

#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace editor {

class HelpWindow;

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    // The folder written into (the program folder, or the user's data folder of an installed
    // program) is where the program starts its work, the first Arbeitsordner; the program folder
    // holds the help pages.
    EditorWindow(platform::DataFolders folders, std::unique_ptr<EditorDialogs> dialogs,
                 QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The commands, as menu and tool bar run them.
    void New();
    void Open();
    // A layout file named on the command line or dropped onto the window, opened as "Open" does
    // (after the question when there are unsaved changes); false when it was not opened.
    bool OpenFile(const std::filesystem::path& file);
    void OpenArguments(const QStringList& arguments);
    void SaveAllAs();
    void SaveNamenKon();
    void LoadBitmap();
    void ShowHelpTopic(const char* topic);
    void ShowInfo();

    const std::filesystem::path& Arbeitsordner() const { return arbeitsordner; }
    const platform::LineList& FileView() const { return fileView; }
    const std::string& BitmapName() const { return bitmapName; }
    const QImage& Picture() const { return picture; }
    LayoutGrid GridFromWidgets() const;
    HelpWindow* Help() const { return helpWindow; }

    bool HasUnsavedChanges() const { return gridChanged || namesChanged; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ConnectCommands();
    void FitNamesTable();
    int NamesPanelWidth() const;
    void WidenNamesPanel();
    bool LoadFile(const std::filesystem::path& file);
    void GridEdited();
    void MarkSaved(bool grid, bool names);
    void UpdateCaption();
    bool MayDiscardChanges(); // asks when something is not saved; false keeps it
    void ShowFileView();
    void ShowGrid(const LayoutGrid& grid);
    void Einlesen(const QString& note = {}); // note: told with what the file view could not show
    std::filesystem::path DialogStart() const;
    QStringList NamesTableNotes(const std::filesystem::path& layoutToBeSaved) const;
    void LoadNamesTable();
    void SaveNamesTable();
    std::optional<std::string> NamesTableOnDisk() const; // nullopt: none in Arbeitsordner
    void ClearPicture();
    void SetPicture(QImage image);
    QString WidgetTexts() const;

    platform::DataFolders folders;
    std::unique_ptr<EditorDialogs> dialogs;
    std::filesystem::path arbeitsordner;
    std::filesystem::path pictureDir; // start folder of the picture dialog
    std::filesystem::path saveFile;   // the save dialog's proposal
    std::filesystem::path shownFile;  // named in the caption
    bool gridChanged = false;
    bool namesChanged = false;
    std::optional<std::string> namesSeen; // the names table file as last loaded or saved here
    platform::LineList fileView;
    std::string bitmapName;
    QImage picture;

    EditorWindowUi ui;
    HelpWindow* helpWindow = nullptr;
};

} // namespace editor
