#pragma once
// The main window of Velmora: the commands behind the controls of MainWindowUi (the cover data and
// options tabs, the menus and tool bar). It collects input, calls the core and shows the results;
// the run, the readers and the files are the core's. The commands live in main_window_files.cpp
// (export, project and options files, logo, quit) and main_window_run.cpp ("PDF erzeugen").
#include "generator/app/dialog_folders.h"
#include "generator/app/dialogs.h"
#include "generator/app/language_file.h"
#include "generator/app/main_window_ui.h"
#include "generator/core/changes/change_record.h"
#include "generator/core/run/document_run.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace core {
class PageTemplates;
}

namespace app {

class DebugView;
class RunProgress;
class HelpTextWindow;
class HelpWindow;

// The word the "Debug" command asks for (compared without regard to case).
inline constexpr const char* kDebugWord = "Diagnose";

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up in the window's order: language file, names table and position file,
    // options, help text. Missing files are reported through `dialogs`; the window opens anyway.
    // Without `dialogs` the window uses modal dialogs and message boxes.
    explicit MainWindow(std::filesystem::path programDir, std::unique_ptr<Dialogs> dialogs = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The commands, as the menus, buttons, command line and drops call them.
    void OpenExportDialog();
    // "Vergleichen mit früherem Export…": the earlier export, read whole at once, is compared
    // with the open export at every "PDF erzeugen" until it is dropped or another export opens.
    // False (reported) when it cannot be read; an earlier choice then stays.
    void ChooseEarlierExportDialog();
    bool ChooseEarlierExport(const QString& file);
    void DropEarlierExport();
    const core::FruehererExport* EarlierExport() const { return earlier.get(); }
    // True when the export was read; a failure is reported and leaves no export open.
    bool OpenExport(const QString& file);
    // The program's arguments (without the program name): an export named there, as a file
    // manager's "Open with" passes it, opens as if chosen in the dialog.
    void OpenArguments(const QStringList& arguments);
    // A file dropped onto the window: an export opens as if chosen in the dialog.
    bool OpenDropped(const QMimeData& data);
    void GeneratePdf();
    // "Melderliste exportieren…": the list of every addressed point as CSV, without a PDF.
    void ExportElementList();
    // "Laufkarten-Daten exportieren…": a row per route card as CSV, without a PDF.
    void ExportRouteCards();
    // "Prüfplan exportieren…": the plan of the four inspections as CSV, without a PDF.
    void ExportTestPlan();
    // During a run: ends it at its next page, nothing is written ("Abbrechen").
    void CancelRun();
    // After a run: the folder of the document in the desktop's file manager.
    void OpenOutputFolder();
    bool SaveCoverData(); // false (reported) when the project file cannot be written
    void SaveOptions();
    void SaveAdditions();
    void LoadLogo();
    void Quit();
    void FillToday();
    void ShowHelpTopic(const char* topic);
    void ShowHelpText();
    void ShowAbout();
    void DebugCommand();
    void ShowDebugView();

    bool ExportGeladen() const;
    bool Running() const { return running; }
    core::Installation& Model() { return *installation; }
    const core::PageTemplates* Templates() const { return templates.get(); }
    const core::Captions& RunCaptions() const { return captions; }
    core::CoverData CollectCover() const;
    // Marks the cover fields whose text the cover cannot show whole (property "zuLang", a tinted
    // field, how much fits in its tool tip and, when it happens while typing, the status line).
    void CheckCoverFit();
    core::DocumentOptions CollectAdditions() const;

    // The child windows, for tests and screenshots; the controls are found by their object names.
    DebugView& Debug() { return *debugView; }
    HelpWindow& Help();
    HelpTextWindow& HelpText();
    const QImage& Logo() const { return logo; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ConnectCommands();
    void ApplyTexts();
    void StartUp();
    void LoadLanguageFile();
    void LoadWorkingLists();
    void LoadOptionsFiles();
    void UpdateEnabled();
    void ShowCover(const core::CoverData& cover);
    void ShowLogo();
    void ShowProjectFile(const QString& path);
    void ShowEarlierExport();
    void ResetToNoExport();
    void ReportError(const QString& text, const QString& cause);
    std::optional<std::filesystem::path> ChooseOutput(); // nullopt: cancelled or refused
    // Why `output` may not be written by a run of the open export (UTF-8): it is one of the run's
    // inputs or no file that can be written. The command line asks the same rule.
    std::optional<std::string> OutputRefused(const std::string& name,
                                             const std::filesystem::path& output) const;
    std::vector<int> NodesOfTheRun() const;
    struct ListExport; // a list the Datei menu writes as CSV (main_window_lists.cpp)
    void ExportList(const ListExport& list);
    void ShowInViewer(const std::filesystem::path& file, bool isDocument);
    void Status(const QString& text);
    bool ConfirmQuit();     // asks, saves; false keeps the program open
    bool SaveCoverAtQuit(); // false keeps the program open
    bool CoverFieldsFilled() const;
    std::array<QString, 5> CoverFields() const; // customer, installation, date, author, checker
    bool CoverChanged() const;                  // since the export was opened or its cover saved
    bool MayLeaveCover();                       // "Deckblatt speichern?"; false keeps the export

    std::filesystem::path programDir;
    std::unique_ptr<Dialogs> dialogs;
    DialogFolders dialogFolders;
    LanguageTexts texts;
    core::Captions captions;
    std::unique_ptr<core::Installation> installation;
    bool exportGeladen = false; // an export is open: its lines and model are the installation's
    bool hilfeRtf = false;      // Help.rtf was there at start: the help text command is offered
    std::unique_ptr<core::PageTemplates> templates;
    platform::LineList namenKon; // the working lists of start-up; the run reads its own copies
    platform::LineList posi;
    QImage logo;
    std::shared_ptr<const core::FruehererExport>
        earlier;                    // for the Änderungsnachweis, see ChooseEarlierExport
    std::filesystem::path logoFile; // named when the logo cannot be drawn
    QString exportFile;             // full path of the opened export
    QString pdfPreset;              // the save dialog's next default
    bool running = false;
    RunProgress* activeRun = nullptr;  // while running
    std::filesystem::path lastOutput;  // of the last successful run
    bool coverCarriedOver = false;     // the cover fields are the previous export's
    std::array<QString, 5> coverSaved; // CoverFields as opened or last saved
    std::string anlage;                // the open export's core::AnlagenKennung
    bool quitConfirmed = false;

    MainWindowUi ui;
    DebugView* debugView = nullptr;
    HelpWindow* helpWindow = nullptr; // child windows, created when first shown
    HelpTextWindow* helpTextWindow = nullptr;
};

} // namespace app
