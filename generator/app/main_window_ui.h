#pragma once
// The main window's controls: the two user tabs, the menus and the tool bar, built once and given
// the texts of the language file. It runs no command and holds none of the program's state; the
// window connects its commands to these controls and reads and fills them.
#include "generator/app/language_file.h"
#include "generator/core/run/document_options.h"

#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QWidget;

namespace app {

struct MainWindowUi {
    // Creates every control as a child of `window`: menu bar, tool bar and the tabs as its
    // central widget. Texts stay empty until ApplyTexts.
    void Build(QMainWindow& window);
    // Captions, hints, menu texts and tool texts from `texts`; the window's caption, the status
    // line and the child windows are the window's own.
    void ApplyTexts(const LanguageTexts& texts);
    // The additions as the check boxes show them, and back; showing emits no toggled signal.
    core::DocumentOptions CheckedAdditions() const;
    void ShowAdditions(const core::DocumentOptions& options);

    QTabWidget* tabs = nullptr;
    QWidget* coverTab = nullptr;
    QWidget* optionsTab = nullptr;

    // "Allg. Angaben"
    QGroupBox* coverGroup = nullptr;
    QLabel* kundeLabel = nullptr;
    QLabel* anlageLabel = nullptr;
    QLabel* datumLabel = nullptr;
    QLabel* erstelltLabel = nullptr;
    QLabel* geprueftLabel = nullptr;
    QLineEdit* kunde = nullptr;
    QLineEdit* anlage = nullptr;
    QLineEdit* datum = nullptr;
    QLineEdit* erstellt = nullptr;
    QLineEdit* geprueft = nullptr;
    QPushButton* heute = nullptr;
    QToolButton* coverHelp = nullptr;
    QGroupBox* customerGroup = nullptr;
    QLabel* projekt = nullptr;
    QLabel* earlierExport = nullptr;          // the earlier export chosen for the Änderungsnachweis
    QPushButton* dropEarlierExport = nullptr; // drops it again
    QGroupBox* progressGroup = nullptr;
    QLabel* mark0 = nullptr;
    QLabel* mark50 = nullptr;
    QLabel* mark100 = nullptr;
    QProgressBar* progress = nullptr;

    // The status line's end: during a run the node among all, a bar over the whole run and
    // "Abbrechen", whichever tab is open; after a run the way to the document's folder.
    QLabel* runNode = nullptr;
    QProgressBar* runWhole = nullptr;
    QPushButton* runCancel = nullptr;
    QPushButton* openFolder = nullptr;

    // "Optionen"
    QGroupBox* logoGroup = nullptr;
    QLabel* logoView = nullptr;
    QPushButton* logoLaden = nullptr;
    QToolButton* optionsHelp = nullptr;
    QGroupBox* headingGroup = nullptr;
    QLabel* ueberschrift1Label = nullptr;
    QLabel* ueberschrift2Label = nullptr;
    QLineEdit* ueberschrift1 = nullptr;
    QLineEdit* ueberschrift2 = nullptr;
    QGroupBox* additionsGroup = nullptr;
    std::vector<QCheckBox*> additionBoxes; // one a row of core::Additions(), in its order
    QPushButton* speichern = nullptr;

    // Menus and tool bar; the tool bar's buttons are the menus' actions.
    QMenu* menuDatei = nullptr;
    QMenu* menuBearbeiten = nullptr;
    QMenu* menuHilfe = nullptr;
    QToolBar* toolBar = nullptr;
    QAction* actOpen = nullptr;
    QAction* actSaveCover = nullptr;
    QAction* actEarlierExport = nullptr;
    QAction* actExportList = nullptr;       // "Melderliste exportieren…", the list as CSV
    QAction* actExportPlan = nullptr;       // "Prüfplan exportieren…", the plan as CSV
    QAction* actExportRouteCards = nullptr; // "Laufkarten-Daten exportieren…", a row per card
    QAction* actQuit = nullptr;
    QAction* actPdf = nullptr;
    QAction* actHelp = nullptr;
    QAction* actHelpText = nullptr;
    QAction* actInfo = nullptr;
    QAction* actDebug = nullptr;
    QAction* actAbout = nullptr;

private:
    void BuildActions(QMainWindow& window);
    void BuildMenus(QMainWindow& window);
    void BuildToolBar(QMainWindow& window);
    void BuildStatusBar(QMainWindow& window);
    QWidget* BuildCoverTab();
    QWidget* BuildOptionsTab();
};

} // namespace app
