#pragma once
// The main window of Velmora: the cover data and options tabs, the menus and tool bar, and the
// commands behind them. It collects input, calls the core and shows the results; the run, the
// readers and the files are the core's.
#include "generator/app/dialogs.h"
#include "generator/app/language_file.h"
#include "generator/core/document_run.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QMenu;
class QToolBar;
class QGroupBox;
class QLabel;
class QMimeData;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace core {
class PageTemplates;
}

namespace app {

class DebugView;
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
    // True when the export was read; a failure is reported and leaves no export open.
    bool OpenExport(const QString& file);
    // The program's arguments (without the program name): an export named there, as a file
    // manager's "Open with" passes it, opens as if chosen in the dialog.
    void OpenArguments(const QStringList& arguments);
    // A file dropped onto the window: an export opens as if chosen in the dialog.
    bool OpenDropped(const QMimeData& data);
    void GeneratePdf();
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
    core::DocumentOptions CollectAdditions() const;

    // Controls, for tests and screenshots.
    QTabWidget& Tabs() { return *tabs; }
    QLineEdit& KundeEdit() { return *kunde; }
    QLineEdit& AnlageEdit() { return *anlage; }
    QLineEdit& DatumEdit() { return *datum; }
    QLineEdit& ErstelltEdit() { return *erstellt; }
    QLineEdit& GeprueftEdit() { return *geprueft; }
    QLineEdit& Ueberschrift1Edit() { return *ueberschrift1; }
    QLineEdit& Ueberschrift2Edit() { return *ueberschrift2; }
    QLabel& ProjektLabel() { return *projekt; }
    QGroupBox& ProgressGroup() { return *progressGroup; }
    QProgressBar& ProgressBar() { return *progress; }
    QAction& OpenAction() { return *actOpen; }
    QAction& SaveCoverAction() { return *actSaveCover; }
    QAction& QuitAction() { return *actQuit; }
    QAction& PdfAction() { return *actPdf; }
    QAction& HelpAction() { return *actHelp; }
    QAction& HelpTextAction() { return *actHelpText; }
    QAction& InfoAction() { return *actInfo; }
    QAction& DebugAction() { return *actDebug; }
    QAction& AboutAction() { return *actAbout; }
    DebugView& Debug() { return *debugView; }
    HelpWindow& Help();
    HelpTextWindow& HelpText();
    const QImage& Logo() const { return logo; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class RunProgress;

    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildCoverTab();
    QWidget* BuildOptionsTab();
    void ApplyTexts();
    void StartUp();
    void LoadLanguageFile();
    void LoadWorkingLists();
    void LoadOptionsFiles();
    void UpdateEnabled();
    void ShowCover(const core::CoverData& cover);
    void ShowLogo();
    void ShowProjectFile(const QString& path);
    void ResetToNoExport();
    void ReportError(const QString& text, const QString& cause);
    void Status(const QString& text);
    bool ConfirmQuit(); // asks, saves; false keeps the program open

    std::filesystem::path programDir;
    std::unique_ptr<Dialogs> dialogs;
    LanguageTexts texts;
    core::Captions captions;
    std::unique_ptr<core::Installation> installation;
    std::unique_ptr<core::PageTemplates> templates;
    platform::LineList namenKon; // the working lists of start-up; the run reads its own copies
    platform::LineList posi;
    QImage logo;
    QString exportFile; // full path of the opened export
    QString pdfPreset;  // the save dialog's next default
    bool running = false;
    bool quitConfirmed = false;

    QTabWidget* tabs = nullptr;
    QWidget* coverTab = nullptr;
    QWidget* optionsTab = nullptr;
    QGroupBox* coverGroup = nullptr;
    QGroupBox* customerGroup = nullptr;
    QGroupBox* progressGroup = nullptr;
    QGroupBox* logoGroup = nullptr;
    QGroupBox* headingGroup = nullptr;
    QGroupBox* additionsGroup = nullptr;
    QCheckBox* zusatzVektor = nullptr;
    QCheckBox* zusatzMelderliste = nullptr;
    QCheckBox* zusatzLesezeichen = nullptr;
    QLabel* kundeLabel = nullptr;
    QLabel* anlageLabel = nullptr;
    QLabel* datumLabel = nullptr;
    QLabel* erstelltLabel = nullptr;
    QLabel* geprueftLabel = nullptr;
    QLabel* ueberschrift1Label = nullptr;
    QLabel* ueberschrift2Label = nullptr;
    QLineEdit* kunde = nullptr;
    QLineEdit* anlage = nullptr;
    QLineEdit* datum = nullptr;
    QLineEdit* erstellt = nullptr;
    QLineEdit* geprueft = nullptr;
    QLineEdit* ueberschrift1 = nullptr;
    QLineEdit* ueberschrift2 = nullptr;
    QPushButton* heute = nullptr;
    QPushButton* logoLaden = nullptr;
    QPushButton* speichern = nullptr;
    QToolButton* coverHelp = nullptr;
    QToolButton* optionsHelp = nullptr;
    QLabel* projekt = nullptr;
    QLabel* logoView = nullptr;
    QLabel* mark0 = nullptr;
    QLabel* mark50 = nullptr;
    QLabel* mark100 = nullptr;
    QProgressBar* progress = nullptr;
    QMenu* menuDatei = nullptr;
    QMenu* menuBearbeiten = nullptr;
    QMenu* menuHilfe = nullptr;
    QToolBar* toolBar = nullptr;
    QAction* actOpen = nullptr;
    QAction* actSaveCover = nullptr;
    QAction* actQuit = nullptr;
    QAction* actPdf = nullptr;
    QAction* actHelp = nullptr;
    QAction* actHelpText = nullptr;
    QAction* actInfo = nullptr;
    QAction* actDebug = nullptr;
    QAction* actAbout = nullptr;
    DebugView* debugView = nullptr;
    HelpWindow* helpWindow = nullptr; // child windows, created when first shown
    HelpTextWindow* helpTextWindow = nullptr;
};

} // namespace app
