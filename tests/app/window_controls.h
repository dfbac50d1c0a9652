#pragma once
// The main window's controls as a test reaches them: by the object names the window gives them,
// as a user's tool or a screen reader finds them, so the window keeps no accessors for its tests.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <stdexcept>
#include <string>

namespace velmora_test {

// The one child of `window` of that type and name; none or two are a fault of the window.
template <class Control> Control& Find(QObject& window, const char* name) {
    const auto found = window.findChildren<Control*>(QString::fromLatin1(name));
    if (found.size() != 1)
        throw std::runtime_error(std::to_string(found.size()) + " controls named " + std::string(name));
    return *found.front();
}

inline QTabWidget& Tabs(QObject& w) {
    return Find<QTabWidget>(w, "Tabs");
}

// "Allg. Angaben"
inline QLineEdit& KundeEdit(QObject& w) {
    return Find<QLineEdit>(w, "Kundenname");
}
inline QLineEdit& AnlageEdit(QObject& w) {
    return Find<QLineEdit>(w, "Anlagenname");
}
inline QLineEdit& DatumEdit(QObject& w) {
    return Find<QLineEdit>(w, "Datum");
}
inline QLineEdit& ErstelltEdit(QObject& w) {
    return Find<QLineEdit>(w, "Erstellt");
}
inline QLineEdit& GeprueftEdit(QObject& w) {
    return Find<QLineEdit>(w, "Geprueft");
}
inline QLabel& ProjektLabel(QObject& w) {
    return Find<QLabel>(w, "Projekt");
}
inline QLabel& EarlierExportLabel(QObject& w) {
    return Find<QLabel>(w, "Vergleich");
}
inline QPushButton& DropEarlierExportButton(QObject& w) {
    return Find<QPushButton>(w, "VergleichVerwerfen");
}
inline QGroupBox& ProgressGroup(QObject& w) {
    return Find<QGroupBox>(w, "GroupPdf");
}
inline QProgressBar& ProgressBar(QObject& w) {
    return Find<QProgressBar>(w, "Fortschritt");
}

// "Optionen"
inline QLineEdit& Ueberschrift1Edit(QObject& w) {
    return Find<QLineEdit>(w, "Ueberschrift1");
}
inline QLineEdit& Ueberschrift2Edit(QObject& w) {
    return Find<QLineEdit>(w, "Ueberschrift2");
}

// The status line's end.
inline QLabel& RunNodeLabel(QObject& w) {
    return Find<QLabel>(w, "LaufKnoten");
}
inline QProgressBar& RunWholeBar(QObject& w) {
    return Find<QProgressBar>(w, "LaufGesamt");
}
inline QPushButton& CancelButton(QObject& w) {
    return Find<QPushButton>(w, "Abbrechen");
}
inline QPushButton& OpenFolderButton(QObject& w) {
    return Find<QPushButton>(w, "OrdnerOeffnen");
}

// The menus' commands.
inline QAction& OpenAction(QObject& w) {
    return Find<QAction>(w, "actOpen");
}
inline QAction& EarlierExportAction(QObject& w) {
    return Find<QAction>(w, "actEarlierExport");
}
inline QAction& SaveCoverAction(QObject& w) {
    return Find<QAction>(w, "actSaveCover");
}
inline QAction& ExportListAction(QObject& w) {
    return Find<QAction>(w, "actExportList");
}
inline QAction& ExportRouteCardsAction(QObject& w) {
    return Find<QAction>(w, "actExportRouteCards");
}
inline QAction& ExportPlanAction(QObject& w) {
    return Find<QAction>(w, "actExportPlan");
}
inline QAction& QuitAction(QObject& w) {
    return Find<QAction>(w, "actQuit");
}
inline QAction& PdfAction(QObject& w) {
    return Find<QAction>(w, "actPdf");
}
inline QAction& HelpAction(QObject& w) {
    return Find<QAction>(w, "actHelp");
}
inline QAction& HelpTextAction(QObject& w) {
    return Find<QAction>(w, "actHelpText");
}
inline QAction& InfoAction(QObject& w) {
    return Find<QAction>(w, "actInfo");
}
inline QAction& DebugAction(QObject& w) {
    return Find<QAction>(w, "actDebug");
}
inline QAction& AboutAction(QObject& w) {
    return Find<QAction>(w, "actAbout");
}

} // namespace velmora_test
