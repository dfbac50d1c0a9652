/*
 * Brings up the main window and connects its controls to the commands. StartUp loads the language
 * file, page templates, working lists and options in that order; load errors it catches are shown
 * in a dialog, and the window opens with what it has. From then on the flags for a loaded export
 * and a running generation decide, through UpdateEnabled, which commands can be triggered. Cover
 * data pass between the input fields, as QString, and core::CoverData, as Windows-1252.
 */
#include "generator/app/main_window.h"

#include "generator/app/debug_view.h"
#include "generator/app/help_window.h"
#include "generator/app/program_icons.h"
#include "generator/app/widget_dialogs.h"
#include "generator/app/window_text.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/run/project_files.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/paths.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolButton>
#include <map>

namespace app {

namespace fs = std::filesystem;

namespace {

// Pixels inside the frame, without the menu bar. ShowProjectFile derives the room for the path
// from the width.
constexpr int kClientWidth = 792;
constexpr int kClientHeight = 670;

} // namespace

// The parameter programDir hides the member of the same name and is moved from here, hence
// this->programDir from then on. Members are initialised in the order of their declaration, so
// programDir must be declared before dialogFolders, which reads it.
MainWindow::MainWindow(fs::path programDir, std::unique_ptr<Dialogs> injected, QWidget* parent)
    : QMainWindow(parent), programDir(std::move(programDir)), dialogs(std::move(injected)),
      dialogFolders(this->programDir), installation(std::make_unique<core::Installation>()) {
    // Needed before StartUp, which already reports errors through the dialogs.
    if (!dialogs) dialogs = MakeWidgetDialogs(texts);
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(GeneratorIcon());
    setAcceptDrops(true);
    installation->ProgrammPfad = this->programDir;

    // The order matters: ConnectCommands uses the controls in ui, and StartUp fills them with
    // texts and values.
    ui.Build(*this);
    ConnectCommands();

    StartUp();
    ui.kunde->setFocus(); // the first field of the first tab, ready for typing

    // The client area (below the menu bar) keeps its size whatever the language's texts.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

// Defined here, where the types held by the unique_ptr members are complete, as their deletion
// requires.
MainWindow::~MainWindow() = default;

bool MainWindow::ExportGeladen() const {
    return exportGeladen;
}

// Called once, since a second call would make each click run its command twice. The buttons of the
// debug view are connected in StartUp, where that view is made.
void MainWindow::ConnectCommands() {
    connect(ui.actOpen, &QAction::triggered, this, &MainWindow::OpenExportDialog);
    connect(ui.actSaveCover, &QAction::triggered, this, [this] { SaveCoverData(); });
    connect(ui.actEarlierExport, &QAction::triggered, this, &MainWindow::ChooseEarlierExportDialog);
    connect(ui.dropEarlierExport, &QPushButton::clicked, this, &MainWindow::DropEarlierExport);
    connect(ui.actQuit, &QAction::triggered, this, &MainWindow::Quit);
    connect(ui.actPdf, &QAction::triggered, this, &MainWindow::GeneratePdf);
    connect(ui.actExportList, &QAction::triggered, this, &MainWindow::ExportElementList);
    connect(ui.actExportRouteCards, &QAction::triggered, this, &MainWindow::ExportRouteCards);
    connect(ui.actExportPlan, &QAction::triggered, this, &MainWindow::ExportTestPlan);
    connect(ui.actHelp, &QAction::triggered, this, [this] { ShowHelpTopic("::Velmora.htm"); });
    connect(ui.actHelpText, &QAction::triggered, this, &MainWindow::ShowHelpText);
    connect(ui.actInfo, &QAction::triggered, this, [this] { ShowHelpTopic("::info.htm"); });
    connect(ui.actDebug, &QAction::triggered, this, &MainWindow::DebugCommand);
    connect(ui.actAbout, &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(ui.heute, &QPushButton::clicked, this, &MainWindow::FillToday);
    connect(ui.coverHelp, &QToolButton::clicked, this, [this] { ShowHelpTopic("::Deckblatt.htm"); });
    connect(ui.logoLaden, &QPushButton::clicked, this, &MainWindow::LoadLogo);
    connect(ui.optionsHelp, &QToolButton::clicked, this, [this] { ShowHelpTopic("::Optionen.htm"); });
    connect(ui.speichern, &QPushButton::clicked, this, &MainWindow::SaveOptions);
    connect(ui.runCancel, &QPushButton::clicked, this, &MainWindow::CancelRun);
    // textChanged is emitted for setText too, so the check also runs when ShowCover or
    // LoadOptionsFiles fills the fields, not just while the user types.
    for (QLineEdit* field :
         {ui.ueberschrift1, ui.ueberschrift2, ui.kunde, ui.anlage, ui.datum, ui.erstellt, ui.geprueft})
        connect(field, &QLineEdit::textChanged, this, &MainWindow::CheckCoverFit);
    connect(ui.openFolder, &QPushButton::clicked, this, &MainWindow::OpenOutputFolder);
    // toggled is emitted for changes made by code as well; filling the boxes from stored options
    // would lead to a save unless the signal is held back.
    for (QCheckBox* box : ui.additionBoxes)
        connect(box, &QCheckBox::toggled, this, &MainWindow::SaveAdditions);
}

// Can be called again at any time. The title is left alone while an export is loaded, and the
// debug and help windows are served only if they exist by now; the help windows made later fetch
// their texts when created.
void MainWindow::ApplyTexts() {
    if (!ExportGeladen()) setWindowTitle(texts.Get(T::Caption));
    ui.ApplyTexts(texts);
    ShowLogo();
    if (debugView) debugView->ApplyTexts();
    if (helpWindow) helpWindow->ApplyTexts(texts);
    if (helpTextWindow) helpTextWindow->ApplyTexts(texts);
    CheckCoverFit();
    Status(texts.Get(T::MeldungBereit));
}

void MainWindow::StartUp() {
    // First of all, because the captions, the template texts, the debug view and the wording of
    // later error messages all come from these texts.
    LoadLanguageFile();
    captions = texts.RunCaptions();
    try {
        templates = std::make_unique<core::PageTemplates>(programDir);
        // Labels of all the pages by object name, so that the table's template texts can be put in
        // whatever page they belong to. std::less<> lets find take the string_view without
        // building a string. The pointers lead into templates and are used only inside this block.
        std::map<std::string, pdf::TPRLabel*, std::less<>> fixed;
        for (const std::string& page : core::PageTemplates::PageNames())
            for (pdf::TPRLabel* label : templates->FixedTextLabels(page))
                fixed[label->Name()] = label;
        texts.ForEachTemplateText([&](std::string_view name, const std::string& text) {
            // A table entry whose name no label bears is skipped without a message.
            if (auto it = fixed.find(name); it != fixed.end()) it->second->SetCaption(text);
        });
    } catch (const std::exception& e) {
        // No half-prepared templates are kept: after an error the pointer is null, and the debug
        // view below is handed that null.
        templates.reset();
        ReportError(texts.Get(T::FehlerStart), Utf8(e.what()));
    }
    debugView = new DebugView(templates.get(), texts, this);
    connect(&debugView->PdfModuleButton(), &QPushButton::clicked, this, &MainWindow::OpenExportDialog);
    connect(&debugView->ClearButton(), &QPushButton::clicked, this, [this] {
        // Only the memos are emptied; the rest of the installation stays loaded.
        installation->Debug = core::DebugMemos{};
        debugView->Refresh(*installation);
    });
    connect(&debugView->HideButton(), &QPushButton::clicked, this, [this] { debugView->Hide(*ui.tabs); });

    // Set before ApplyTexts, which reads it to decide about the window title.
    exportGeladen = false;
    ApplyTexts();
    LoadWorkingLists();
    LoadOptionsFiles();
    const auto helpText = platform::FindDataFile(programDir, "Help.rtf");
    // Must be known before UpdateEnabled, which offers the help text only when the file was found.
    // A folder of that name does not count.
    hilfeRtf = helpText && platform::IsRegularFile(*helpText);
    UpdateEnabled();
}

void MainWindow::LoadLanguageFile() {
    auto file = FirstLanguageFile(programDir);
    if (!file) return;
    try {
        // Loading throws before Apply begins, so an unreadable file leaves the German texts
        // complete.
        texts.Apply(platform::LineList::Load(*file));
    } catch (const platform::PlatformError& e) {
        ReportError(texts.Get(T::FehlerStart), Utf8(e.what()));
    }
}

void MainWindow::LoadWorkingLists() {
    for (const auto& [name, list] : {std::pair<const char*, platform::LineList*>{"LSN\\namen.kon", &namenKon},
                                     std::pair<const char*, platform::LineList*>{"posi.ini", &posi}}) {
        // Each file has its own try, so that a missing one is reported and the other still gets
        // loaded. The list of the failed file keeps its former content.
        try {
            *list = platform::LineList::Load(platform::RequireDataFile(programDir, name));
        } catch (const platform::PlatformError& e) {
            ReportError(texts.Get(T::FehlerStart), Utf8(e.what()));
        }
    }
}

void MainWindow::LoadOptionsFiles() {
    // The headings of the window's language go in first. Whatever the object holds after the call,
    // even after a caught error, is taken over into the window.
    core::CoverData defaults;
    defaults.Ueberschrift1 = texts.Raw(static_cast<int>(T::UeberschriftStandard1));
    defaults.Ueberschrift2 = texts.Raw(static_cast<int>(T::UeberschriftStandard2));
    try {
        core::OptionenLesen(programDir, defaults);
    } catch (const platform::PlatformError& e) {
        ReportError(texts.Get(T::FehlerLogo), Utf8(e.what()));
    }
    // Logo and file name have no input field, so these members hold them until CollectCover needs
    // them.
    logo = defaults.Logo;
    logoFile = defaults.LogoDatei;
    ui.ueberschrift1->setText(platform::FromCp1252(defaults.Ueberschrift1));
    ui.ueberschrift2->setText(platform::FromCp1252(defaults.Ueberschrift2));
    ShowLogo();

    // Stays at its defaults when reading fails, and the boxes then show those.
    core::DocumentOptions additions;
    try {
        additions = core::ReadDocumentOptions(programDir);
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerOptionen), Utf8(e.what()));
    }
    // Showing what was read is no change to save.
    ui.ShowAdditions(additions);
}

// Nothing here follows the flags by itself: whoever changes the loaded export, the running state
// or hilfeRtf has to call this afterwards.
void MainWindow::UpdateEnabled() {
    const bool loaded = ExportGeladen();
    ui.actPdf->setEnabled(loaded && !running);
    ui.actSaveCover->setEnabled(loaded && !running);
    ui.actEarlierExport->setEnabled(loaded && !running);
    ui.dropEarlierExport->setEnabled(!running);
    ui.actExportList->setEnabled(loaded && !running);
    ui.actExportRouteCards->setEnabled(loaded && !running);
    ui.actExportPlan->setEnabled(loaded && !running);
    ui.actOpen->setEnabled(!running);
    ui.actQuit->setEnabled(!running);
    ui.actHelpText->setEnabled(hilfeRtf && !running);
    // A run handles the window's events so that "Abbrechen" can be clicked; nothing else may
    // start meanwhile (a dialog, a change of the model the run reads).
    for (QAction* action : {ui.actHelp, ui.actInfo, ui.actDebug, ui.actAbout})
        action->setEnabled(!running);
    // Disabling a widget disables its children too, so the cancel button can work during a run
    // only if it lies outside the tabs.
    ui.tabs->setEnabled(!running);
    for (QWidget* widget : std::initializer_list<QWidget*>{ui.runNode, ui.runWhole, ui.runCancel})
        widget->setVisible(running);
}

core::CoverData MainWindow::CollectCover() const {
    core::CoverData cover;
    cover.Kundenname = platform::ToCp1252(ui.kunde->text());
    cover.Anlagenname = platform::ToCp1252(ui.anlage->text());
    cover.Datum = platform::ToCp1252(ui.datum->text());
    cover.Erstellt = platform::ToCp1252(ui.erstellt->text());
    cover.Geprueft = platform::ToCp1252(ui.geprueft->text());
    cover.Ueberschrift1 = platform::ToCp1252(ui.ueberschrift1->text());
    cover.Ueberschrift2 = platform::ToCp1252(ui.ueberschrift2->text());
    cover.Logo = logo;
    cover.LogoDatei = logoFile;
    return cover;
}

// Fills the five customer fields only. Headings and logo of the given cover are not shown; those
// in the window come from the options.
void MainWindow::ShowCover(const core::CoverData& cover) {
    ui.kunde->setText(platform::FromCp1252(cover.Kundenname));
    ui.anlage->setText(platform::FromCp1252(cover.Anlagenname));
    ui.datum->setText(platform::FromCp1252(cover.Datum));
    ui.erstellt->setText(platform::FromCp1252(cover.Erstellt));
    ui.geprueft->setText(platform::FromCp1252(cover.Geprueft));
}

void MainWindow::ShowProjectFile(const QString& path) {
    // The window has a fixed size, so the label's width is known before it is first laid out.
    const int width = kClientWidth - 80;
    // 792 - 80 leaves 712 pixels. A longer path loses its middle, so that its start and the file
    // name stay readable, and the tool tip carries it whole.
    ui.projekt->setText(ui.projekt->fontMetrics().elidedText(path, Qt::ElideMiddle, width));
    ui.projekt->setToolTip(texts.Get(T::HintProjekt) + QLatin1Char('\n') + path);
}

void MainWindow::ShowLogo() {
    if (logo.isNull()) {
        ui.logoView->setPixmap(QPixmap());
        ui.logoView->setText(texts.Get(T::KeinLogo));
        return;
    }
    // Only the preview is scaled; the logo for the cover keeps its size. In a label of 204 x 104
    // pixels a logo of 400 x 100 becomes 200 x 50, and a smaller one is enlarged likewise.
    ui.logoView->setPixmap(QPixmap::fromImage(
        logo.scaled(ui.logoView->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void MainWindow::ReportError(const QString& text, const QString& cause) {
    dialogs->Tell(this, Dialogs::Level::Critical, texts.Get(T::FehlerTitel), text, cause);
}

void MainWindow::Status(const QString& text) {
    statusBar()->showMessage(text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window frame asks and saves as "Beenden" does.
    if (quitConfirmed || ConfirmQuit()) {
        // Remembers the answer, so that a further close event does not ask again.
        quitConfirmed = true;
        if (helpWindow) helpWindow->close();
        if (helpTextWindow) helpTextWindow->close();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const auto urls = event->mimeData()->urls();
    // Qt delivers the drop only if the drag was accepted here. The file's extension is not looked
    // at yet; OpenDropped decides about the content.
    if (!running && urls.size() == 1 && urls.first().isLocalFile()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (OpenDropped(*event->mimeData())) event->acceptProposedAction();
}

HelpWindow& MainWindow::Help() {
    // Made on first use and then kept, owned by this window. It missed the ApplyTexts of the
    // start, so it gets its texts here.
    if (!helpWindow) {
        helpWindow = new HelpWindow(this);
        helpWindow->setWindowIcon(windowIcon());
        helpWindow->ApplyTexts(texts);
    }
    return *helpWindow;
}

HelpTextWindow& MainWindow::HelpText() {
    if (!helpTextWindow) {
        helpTextWindow = new HelpTextWindow(this);
        helpTextWindow->setWindowIcon(windowIcon());
        helpTextWindow->ApplyTexts(texts);
    }
    return *helpTextWindow;
}

void MainWindow::ShowHelpTopic(const char* topic) {
    const auto page = platform::HelpTopicFile(programDir, topic);
    if (!page) {
        std::string name = topic;
        // Only for the message: "::Deckblatt.htm" becomes "Deckblatt.htm", shown with its path in
        // the help folder.
        if (auto sep = name.rfind("::"); sep != std::string::npos) name = name.substr(sep + 2);
        ReportError(texts.Get(T::FehlerHilfe),
                    platform::ToQString(platform::DataFilePath(programDir, "help\\" + name)));
        return;
    }
    Help().ShowTopic(*page);
}

void MainWindow::ShowHelpText() {
    // Looked up again, as the file may have gone since the start; then nothing happens.
    const auto file = platform::FindDataFile(programDir, "Help.rtf");
    if (!hilfeRtf || !file) return;
    try {
        // Loaded before showing, so a file that cannot be read opens no window. HelpText() has
        // created the window by then, which the Show below relies on.
        HelpText().Load(*file);
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerHilfe), Utf8(e.what()));
        return;
    }
    helpTextWindow->Show();
}

void MainWindow::ShowAbout() {
    // VELMORA_VERSION must be a string literal, as QStringLiteral accepts nothing else; it takes
    // the place of %1.
    dialogs->Tell(this, Dialogs::Level::Information, texts.Get(T::UeberTitel),
                  texts.Get(T::UeberText, QStringLiteral(VELMORA_VERSION)), texts.Get(T::UeberZusatz));
}

void MainWindow::DebugCommand() {
    const auto word = dialogs->AskText(this, texts.Get(T::DebugTitel), texts.Get(T::DebugPrompt));
    // Cancelling and a blank entry end without a word; only a wrong command is answered, in the
    // status line.
    if (!word || word->trimmed().isEmpty()) return;
    if (word->trimmed().compare(QLatin1String(kDebugWord), Qt::CaseInsensitive) != 0) {
        Status(texts.Get(T::DebugUnbekannt));
        return;
    }
    ShowDebugView();
}

void MainWindow::ShowDebugView() {
    // Refreshed first, so that the tabs appear with the present state of the installation.
    debugView->Refresh(*installation);
    debugView->Show(*ui.tabs);
    Status(texts.Get(T::MeldungDebugAn));
}

} // namespace app
