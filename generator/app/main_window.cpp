#include "generator/app/main_window.h"

#include "generator/app/debug_view.h"
#include "generator/app/help_window.h"
#include "generator/app/program_icons.h"
#include "generator/app/widget_dialogs.h"
#include "generator/core/cover_data.h"
#include "generator/core/cover_page.h"
#include "generator/core/export_reader.h"
#include "generator/core/output_target.h"
#include "generator/core/page_templates.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/paths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr int kClientWidth = 792;
constexpr int kClientHeight = 670;

QString Q(const std::string& cp1252) {
    return platform::FromCp1252(cp1252);
}
std::string Cp(const QString& text) {
    return platform::ToCp1252(text);
}
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Restores the cursor however the run ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// A page of the user's tabs, with the margins both share.
QVBoxLayout* NewTabPage(QWidget*& page, const char* name) {
    page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    return layout;
}

// A titled group of a tab page, its controls in a grid.
QGridLayout* NewGroup(QGroupBox*& group, QWidget* page, const char* name) {
    group = new QGroupBox(page);
    group->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(14, 16, 14, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    return grid;
}

} // namespace

// The window's side of the document run: the bar moves, the group shows after the cover, and
// pending paint events are handled between pages. User input waits until the run has ended.
// The run reports between every slot of every node; the bar (which repaints at once on every
// change) and the event loop are served every 40 ms and every 64th report, which keeps the
// window alive without the painting costing more than the run, and moves the bar on a fast
// machine too.
class MainWindow::RunProgress : public core::RunObserver {
public:
    explicit RunProgress(MainWindow& window) : window(window) { sinceEvents.start(); }
    void Progress(int position) override { pending = std::clamp(position, 0, 110); }
    void CoverPrinted() override {
        window.progressGroup->setVisible(true);
        ProcessEvents();
    }
    void KeepResponsive() override {
        // The bar takes every position at once; only the painting waits, so a run that is over
        // before the next paint still moves the bar.
        window.progress->setValue(pending);
        if (++reports % 64 == 0 || sinceEvents.elapsed() >= 40) ProcessEvents();
    }

private:
    void ProcessEvents() {
        window.progress->setValue(pending);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceEvents.restart();
    }

    MainWindow& window;
    QElapsedTimer sinceEvents;
    int pending = 0;
    int reports = 0;
};

MainWindow::MainWindow(fs::path programDir, std::unique_ptr<Dialogs> injected, QWidget* parent)
    : QMainWindow(parent), programDir(std::move(programDir)), dialogs(std::move(injected)),
      installation(std::make_unique<core::Installation>()) {
    if (!dialogs) dialogs = MakeWidgetDialogs(texts);
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(GeneratorIcon());
    setAcceptDrops(true);
    installation->ProgrammPfad = this->programDir;

    BuildActions();
    BuildMenus();
    BuildToolBar();
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("Tabs"));
    coverTab = BuildCoverTab();
    optionsTab = BuildOptionsTab();
    tabs->addTab(coverTab, QString());
    tabs->addTab(optionsTab, QString());
    setCentralWidget(tabs);
    statusBar()->setSizeGripEnabled(false);

    StartUp();

    // The client area (below the menu bar) keeps its size whatever the language's texts.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() = default;

bool MainWindow::ExportGeladen() const {
    return installation->ExportGeladen;
}

void MainWindow::BuildActions() {
    const auto make = [this](const char* name, const QIcon& icon) {
        auto* action = new QAction(icon, QString(), this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    actOpen = make("actOpen", ToolIcon(ToolGlyph::Open));
    actSaveCover = make("actSaveCover", QIcon());
    actQuit = make("actQuit", ToolIcon(ToolGlyph::Quit));
    actQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    actPdf = make("actPdf", ToolIcon(ToolGlyph::Pdf));
    actHelp = make("actHelp", ToolIcon(ToolGlyph::Help));
    actHelp->setShortcut(QKeySequence(Qt::Key_F1));
    actHelpText = make("actHelpText", QIcon());
    actInfo = make("actInfo", QIcon());
    actDebug = make("actDebug", QIcon());
    actAbout = make("actAbout", QIcon());

    connect(actOpen, &QAction::triggered, this, &MainWindow::OpenExportDialog);
    connect(actSaveCover, &QAction::triggered, this, [this] { SaveCoverData(); });
    connect(actQuit, &QAction::triggered, this, &MainWindow::Quit);
    connect(actPdf, &QAction::triggered, this, &MainWindow::GeneratePdf);
    connect(actHelp, &QAction::triggered, this, [this] { ShowHelpTopic("::Velmora.htm"); });
    connect(actHelpText, &QAction::triggered, this, &MainWindow::ShowHelpText);
    connect(actInfo, &QAction::triggered, this, [this] { ShowHelpTopic("::info.htm"); });
    connect(actDebug, &QAction::triggered, this, &MainWindow::DebugCommand);
    connect(actAbout, &QAction::triggered, this, &MainWindow::ShowAbout);
}

void MainWindow::BuildMenus() {
    menuDatei = menuBar()->addMenu(QString());
    menuDatei->addAction(actOpen);
    menuDatei->addAction(actSaveCover);
    menuDatei->addSeparator();
    menuDatei->addAction(actQuit);
    menuBearbeiten = menuBar()->addMenu(QString());
    menuBearbeiten->addAction(actPdf);
    menuHilfe = menuBar()->addMenu(QString());
    menuHilfe->addAction(actHelp);
    menuHilfe->addAction(actHelpText);
    menuHilfe->addAction(actInfo);
    menuHilfe->addSeparator();
    menuHilfe->addAction(actDebug);
    menuHilfe->addAction(actAbout);
}

void MainWindow::BuildToolBar() {
    toolBar = addToolBar(QString());
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->toggleViewAction()->setEnabled(false);
    for (QAction* action : {actOpen, actPdf, actHelp, actQuit}) {
        toolBar->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action)))
            button->setAutoRaise(true);
    }
}

QWidget* MainWindow::BuildCoverTab() {
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewTabPage(page, "TabAllg");
    QGridLayout* grid = NewGroup(coverGroup, page, "GroupDeckblatt");
    const auto row = [&](int r, QLabel*& label, QLineEdit*& edit, const char* name) {
        label = new QLabel(coverGroup);
        edit = new QLineEdit(coverGroup);
        edit->setObjectName(QString::fromLatin1(name));
        label->setBuddy(edit);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1, 1, r == 2 ? 1 : 2);
    };
    row(0, kundeLabel, kunde, "Kundenname");
    row(1, anlageLabel, anlage, "Anlagenname");
    row(2, datumLabel, datum, "Datum");
    heute = new QPushButton(coverGroup);
    heute->setObjectName(QStringLiteral("Heute"));
    grid->addWidget(heute, 2, 2);
    row(3, erstelltLabel, erstellt, "Erstellt");
    row(4, geprueftLabel, geprueft, "Geprueft");
    coverHelp = new QToolButton(coverGroup);
    coverHelp->setObjectName(QStringLiteral("HilfeDeckblatt"));
    coverHelp->setText(QStringLiteral("?"));
    coverHelp->setAutoRaise(true);
    grid->addWidget(coverHelp, 0, 3, Qt::AlignTop | Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 110);
    layout->addWidget(coverGroup);
    connect(heute, &QPushButton::clicked, this, &MainWindow::FillToday);
    connect(coverHelp, &QToolButton::clicked, this, [this] { ShowHelpTopic("::Deckblatt.htm"); });

    QGridLayout* customer = NewGroup(customerGroup, page, "GroupKundendaten");
    projekt = new QLabel(customerGroup);
    projekt->setObjectName(QStringLiteral("Projekt"));
    projekt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    projekt->setMinimumHeight(22);
    // A long path is shortened in the middle rather than widening the fixed window.
    projekt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    customer->addWidget(projekt, 0, 0);
    layout->addWidget(customerGroup);

    QGridLayout* bar = NewGroup(progressGroup, page, "GroupPdf");
    mark0 = new QLabel(progressGroup);
    mark50 = new QLabel(progressGroup);
    mark100 = new QLabel(progressGroup);
    bar->addWidget(mark0, 0, 0, Qt::AlignLeft);
    bar->addWidget(mark50, 0, 1, Qt::AlignHCenter);
    bar->addWidget(mark100, 0, 2, Qt::AlignRight);
    progress = new QProgressBar(progressGroup);
    progress->setObjectName(QStringLiteral("Fortschritt"));
    progress->setRange(0, 110);
    progress->setTextVisible(false);
    bar->addWidget(progress, 1, 0, 1, 3);
    bar->setColumnStretch(0, 1);
    bar->setColumnStretch(1, 1);
    bar->setColumnStretch(2, 1);
    progressGroup->setVisible(false);
    // The group's place is kept while it is hidden, so nothing jumps when a run starts.
    QSizePolicy keep = progressGroup->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    progressGroup->setSizePolicy(keep);
    layout->addWidget(progressGroup);
    layout->addStretch(1);
    return page;
}

QWidget* MainWindow::BuildOptionsTab() {
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewTabPage(page, "TabOptionen");
    QGridLayout* logoLayout = NewGroup(logoGroup, page, "GroupLogo");
    logoView = new QLabel(logoGroup);
    logoView->setObjectName(QStringLiteral("Logo"));
    // The cover prints the logo into 340 x 150 template pixels; the preview has that shape.
    logoView->setFixedSize(340, 150);
    logoView->setFrameShape(QFrame::StyledPanel);
    logoView->setAlignment(Qt::AlignCenter);
    logoView->setAutoFillBackground(true);
    QPalette white = logoView->palette();
    white.setColor(QPalette::Window, Qt::white);
    logoView->setPalette(white);
    logoLaden = new QPushButton(logoGroup);
    logoLaden->setObjectName(QStringLiteral("LogoLaden"));
    optionsHelp = new QToolButton(logoGroup);
    optionsHelp->setObjectName(QStringLiteral("HilfeOptionen"));
    optionsHelp->setText(QStringLiteral("?"));
    optionsHelp->setAutoRaise(true);
    logoLayout->addWidget(logoView, 0, 0, 2, 1);
    logoLayout->addWidget(logoLaden, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    logoLayout->addWidget(optionsHelp, 0, 2, Qt::AlignTop | Qt::AlignRight);
    logoLayout->setColumnStretch(1, 1);
    layout->addWidget(logoGroup);
    connect(logoLaden, &QPushButton::clicked, this, &MainWindow::LoadLogo);
    connect(optionsHelp, &QToolButton::clicked, this, [this] { ShowHelpTopic("::Optionen.htm"); });

    QGridLayout* grid = NewGroup(headingGroup, page, "GroupUeberschriften");
    ueberschrift1Label = new QLabel(headingGroup);
    ueberschrift2Label = new QLabel(headingGroup);
    ueberschrift1 = new QLineEdit(headingGroup);
    ueberschrift1->setObjectName(QStringLiteral("Ueberschrift1"));
    ueberschrift2 = new QLineEdit(headingGroup);
    ueberschrift2->setObjectName(QStringLiteral("Ueberschrift2"));
    ueberschrift1Label->setBuddy(ueberschrift1);
    ueberschrift2Label->setBuddy(ueberschrift2);
    grid->addWidget(ueberschrift1Label, 0, 0);
    grid->addWidget(ueberschrift1, 0, 1);
    grid->addWidget(ueberschrift2Label, 1, 0);
    grid->addWidget(ueberschrift2, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(0, 110);
    layout->addWidget(headingGroup);

    // The additions to the designed document; their texts are not in the language file, whose
    // entries keep the order translators rely on.
    QGridLayout* additions = NewGroup(additionsGroup, page, "GroupZusaetze");
    additionsGroup->setTitle(QStringLiteral("Zusätze"));
    const auto addCheckBox = [&](QCheckBox*& box, const char* name, const QString& text) {
        box = new QCheckBox(text, additionsGroup);
        box->setObjectName(QString::fromLatin1(name));
        additions->addWidget(box, additions->rowCount(), 0);
        connect(box, &QCheckBox::toggled, this, &MainWindow::SaveAdditions);
    };
    addCheckBox(zusatzVektor, "ZusatzVektor",
                QStringLiteral("Busbilder als Vektorgrafik (druckscharf, durchsuchbar)"));
    addCheckBox(zusatzMelderliste, "ZusatzMelderliste",
                QStringLiteral("Melderliste und Meldergruppenübersicht anhängen"));
    addCheckBox(zusatzLesezeichen, "ZusatzLesezeichen", QStringLiteral("Lesezeichen im PDF"));
    layout->addWidget(additionsGroup);

    auto* buttons = new QHBoxLayout;
    speichern = new QPushButton(page);
    speichern->setObjectName(QStringLiteral("Speichern"));
    buttons->addStretch(1);
    buttons->addWidget(speichern);
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(speichern, &QPushButton::clicked, this, &MainWindow::SaveOptions);
    return page;
}

void MainWindow::ApplyTexts() {
    if (!ExportGeladen()) setWindowTitle(texts.Get(T::Caption));
    tabs->setTabText(tabs->indexOf(coverTab), texts.Get(T::TabAllg));
    tabs->setTabText(tabs->indexOf(optionsTab), texts.Get(T::TabOptionen));
    coverGroup->setTitle(texts.Get(T::GroupDeckblatt));
    kundeLabel->setText(texts.Get(T::LabelKunde));
    anlageLabel->setText(texts.Get(T::LabelAnlage));
    datumLabel->setText(texts.Get(T::LabelDatum));
    erstelltLabel->setText(texts.Get(T::LabelErstellt));
    geprueftLabel->setText(texts.Get(T::LabelGeprueft));
    heute->setText(texts.Get(T::ButtonHeute));
    customerGroup->setTitle(texts.Get(T::GroupKundendaten));
    progressGroup->setTitle(texts.Get(T::GroupPdf));
    mark0->setText(texts.Get(T::Mark0));
    mark50->setText(texts.Get(T::Mark50));
    mark100->setText(texts.Get(T::Mark100));
    logoGroup->setTitle(texts.Get(T::GroupLogo));
    logoLaden->setText(texts.Get(T::ButtonLogo));
    headingGroup->setTitle(texts.Get(T::GroupUeberschriften));
    ueberschrift1Label->setText(texts.Get(T::LabelUeberschrift1));
    ueberschrift2Label->setText(texts.Get(T::LabelUeberschrift2));
    speichern->setText(texts.Get(T::ButtonSpeichern));

    kunde->setToolTip(texts.Get(T::HintKunde));
    anlage->setToolTip(texts.Get(T::HintAnlage));
    datum->setToolTip(texts.Get(T::HintDatum));
    erstellt->setToolTip(texts.Get(T::HintErstellt));
    geprueft->setToolTip(texts.Get(T::HintGeprueft));
    heute->setToolTip(texts.Get(T::HintHeute));
    projekt->setToolTip(texts.Get(T::HintProjekt));
    logoLaden->setToolTip(texts.Get(T::HintLogo));
    ueberschrift1->setToolTip(texts.Get(T::HintUeberschrift1));
    ueberschrift2->setToolTip(texts.Get(T::HintUeberschrift2));
    speichern->setToolTip(texts.Get(T::HintSpeichern));
    coverHelp->setToolTip(texts.Get(T::HintHilfeDeckblatt));
    optionsHelp->setToolTip(texts.Get(T::HintHilfeOptionen));

    menuDatei->setTitle(texts.Get(T::MenuDatei));
    menuBearbeiten->setTitle(texts.Get(T::MenuBearbeiten));
    menuHilfe->setTitle(texts.Get(T::MenuHilfe));
    struct ActionTexts {
        QAction* action;
        T menu, status;
        std::optional<T> tool;
    };
    const ActionTexts actions[] = {
        {actOpen, T::MenuOeffnen, T::StatusOeffnen, T::ToolOeffnen},
        {actSaveCover, T::MenuSpeichernDeckblatt, T::StatusSpeichernDeckblatt, std::nullopt},
        {actQuit, T::MenuBeenden, T::StatusBeenden, T::ToolBeenden},
        {actPdf, T::MenuPdf, T::StatusPdf, T::ToolPdf},
        {actHelp, T::MenuVerwenden, T::StatusVerwenden, T::ToolHilfe},
        {actHelpText, T::MenuHilfetext, T::StatusHilfetext, std::nullopt},
        {actInfo, T::MenuInfo, T::StatusInfo, std::nullopt},
        {actDebug, T::MenuDebug, T::StatusDebug, std::nullopt},
        {actAbout, T::MenuUeber, T::StatusUeber, std::nullopt},
    };
    for (const auto& a : actions) {
        a.action->setText(texts.Get(a.menu));
        a.action->setStatusTip(texts.Get(a.status));
        // The tool button shows the hint as its caption and its tool tip; the menu its own text.
        if (a.tool) {
            a.action->setIconText(texts.Get(*a.tool));
            a.action->setToolTip(texts.Get(*a.tool));
        }
    }
    ShowLogo();
    if (debugView) debugView->ApplyTexts();
    if (helpWindow) helpWindow->ApplyTexts(texts);
    if (helpTextWindow) helpTextWindow->ApplyTexts(texts);
    Status(texts.Get(T::MeldungBereit));
}

void MainWindow::StartUp() {
    LoadLanguageFile();
    captions = texts.RunCaptions();
    try {
        templates = std::make_unique<core::PageTemplates>(programDir);
        std::map<std::string, pdf::TPRLabel*, std::less<>> fixed;
        for (const std::string& page : core::PageTemplates::PageNames())
            for (pdf::TPRLabel* label : templates->FixedTextLabels(page))
                fixed[label->Name()] = label;
        texts.ForEachTemplateText([&](std::string_view name, const std::string& text) {
            if (auto it = fixed.find(name); it != fixed.end()) it->second->SetCaption(text);
        });
    } catch (const std::exception& e) {
        templates.reset();
        ReportError(texts.Get(T::FehlerStart), Utf8(e.what()));
    }
    debugView = new DebugView(templates.get(), texts, this);
    connect(&debugView->PdfModuleButton(), &QPushButton::clicked, this, &MainWindow::OpenExportDialog);
    connect(&debugView->ClearButton(), &QPushButton::clicked, this, [this] {
        installation->Debug = core::DebugMemos{};
        debugView->Refresh(*installation);
    });
    connect(&debugView->HideButton(), &QPushButton::clicked, this, [this] { debugView->Hide(*tabs); });

    installation->ExportGeladen = false;
    ApplyTexts();
    LoadWorkingLists();
    LoadOptionsFiles();
    const auto helpText = platform::FindDataFile(programDir, "Help.rtf");
    installation->HilfeRtf = helpText && platform::IsRegularFile(*helpText);
    UpdateEnabled();
}

void MainWindow::LoadLanguageFile() {
    auto file = FirstLanguageFile(programDir);
    if (!file) return;
    try {
        texts.Apply(platform::LineList::Load(*file));
    } catch (const platform::PlatformError& e) {
        ReportError(texts.Get(T::FehlerStart), Utf8(e.what()));
    }
}

void MainWindow::LoadWorkingLists() {
    for (const auto& [name, list] : {std::pair<const char*, platform::LineList*>{"LSN\\namen.kon", &namenKon},
                                     std::pair<const char*, platform::LineList*>{"posi.ini", &posi}}) {
        try {
            *list = platform::LineList::Load(platform::RequireDataFile(programDir, name));
        } catch (const platform::PlatformError& e) {
            ReportError(texts.Get(T::FehlerStart), Utf8(e.what()));
        }
    }
}

void MainWindow::LoadOptionsFiles() {
    core::CoverData defaults;
    defaults.Ueberschrift1 = texts.Raw(static_cast<int>(T::UeberschriftStandard1));
    defaults.Ueberschrift2 = texts.Raw(static_cast<int>(T::UeberschriftStandard2));
    try {
        core::LeseOptionen(programDir, defaults);
    } catch (const platform::PlatformError& e) {
        ReportError(texts.Get(T::FehlerLogo), Utf8(e.what()));
    }
    logo = defaults.Logo;
    ueberschrift1->setText(Q(defaults.Ueberschrift1));
    ueberschrift2->setText(Q(defaults.Ueberschrift2));
    ShowLogo();

    core::DocumentOptions additions;
    try {
        additions = core::ReadDocumentOptions(programDir);
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerOptionen), Utf8(e.what()));
    }
    // Showing what was read is no change to save.
    for (auto [box, on] : {std::pair{zusatzVektor, additions.VectorBusPictures},
                           std::pair{zusatzMelderliste, additions.ElementList},
                           std::pair{zusatzLesezeichen, additions.Bookmarks}}) {
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    }
}

void MainWindow::UpdateEnabled() {
    const bool loaded = ExportGeladen();
    actPdf->setEnabled(loaded && !running);
    actSaveCover->setEnabled(loaded && !running);
    actOpen->setEnabled(!running);
    actQuit->setEnabled(!running);
    actHelpText->setEnabled(installation->HilfeRtf);
}

core::CoverData MainWindow::CollectCover() const {
    core::CoverData cover;
    cover.Kundenname = Cp(kunde->text());
    cover.Anlagenname = Cp(anlage->text());
    cover.Datum = Cp(datum->text());
    cover.Erstellt = Cp(erstellt->text());
    cover.Geprueft = Cp(geprueft->text());
    cover.Ueberschrift1 = Cp(ueberschrift1->text());
    cover.Ueberschrift2 = Cp(ueberschrift2->text());
    cover.Logo = logo;
    return cover;
}

void MainWindow::ShowCover(const core::CoverData& cover) {
    kunde->setText(Q(cover.Kundenname));
    anlage->setText(Q(cover.Anlagenname));
    datum->setText(Q(cover.Datum));
    erstellt->setText(Q(cover.Erstellt));
    geprueft->setText(Q(cover.Geprueft));
}

void MainWindow::ShowProjectFile(const QString& path) {
    // The window has a fixed size, so the label's width is known before it is first laid out.
    const int width = kClientWidth - 80;
    projekt->setText(projekt->fontMetrics().elidedText(path, Qt::ElideMiddle, width));
    projekt->setToolTip(texts.Get(T::HintProjekt) + QLatin1Char('\n') + path);
}

void MainWindow::ShowLogo() {
    if (logo.isNull()) {
        logoView->setPixmap(QPixmap());
        logoView->setText(texts.Get(T::KeinLogo));
        return;
    }
    logoView->setPixmap(QPixmap::fromImage(
        logo.scaled(logoView->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void MainWindow::ReportError(const QString& text, const QString& cause) {
    dialogs->Tell(this, Dialogs::Level::Critical, texts.Get(T::FehlerTitel), text, cause);
}

void MainWindow::Status(const QString& text) {
    statusBar()->showMessage(text);
}

void MainWindow::OpenExportDialog() {
    if (running) return;
    QString start = exportFile.isEmpty() ? QString() : QFileInfo(exportFile).absolutePath();
    const QString file =
        dialogs->OpenFileName(this, texts.Get(T::DlgOeffnenTitel), texts.Get(T::DlgOeffnenFilter), start);
    if (file.isEmpty()) return;
    OpenExport(file);
}

void MainWindow::ResetToNoExport() {
    installation->ExportGeladen = false;
    exportFile.clear();
    pdfPreset.clear();
    projekt->clear();
    projekt->setToolTip(texts.Get(T::HintProjekt));
    setWindowTitle(texts.Get(T::Caption));
    UpdateEnabled();
}

bool MainWindow::OpenExport(const QString& file) {
    if (running) return false;
    const QFileInfo info(file);
    const QString name = info.fileName();
    const fs::path path = platform::FromQString(info.absoluteFilePath());
    setWindowTitle(texts.Get(T::CaptionExport, texts.Get(T::Caption), name));
    pdfPreset = platform::ToQString(core::DefaultOutputName(path)); // as the command line names it
    projekt->clear();
    projekt->setToolTip(texts.Get(T::HintProjekt));
    installation->ExportGeladen = true;
    exportFile = info.absoluteFilePath();
    UpdateEnabled();

    installation->ResetModel();
    installation->Debug.SlotLog.clear();
    installation->Debug.ModelDump.clear();
    try {
        installation->ExportZeilen = platform::LineList::Load(path);
        const fs::path project = core::ProjektDatei(programDir, path);
        core::CoverData cover = CollectCover();
        if (core::LeseProjektDatei(project, cover)) {
            ShowProjectFile(platform::ToQString(project));
            ShowCover(cover);
        }
        core::ExportLesen(*installation);
    } catch (const std::exception& e) {
        // Nothing half-read stays open: the commands that need an export are off again.
        installation->ResetModel();
        installation->ExportZeilen.clear();
        ResetToNoExport();
        debugView->Refresh(*installation);
        ReportError(texts.Get(T::FehlerExport), Utf8(e.what()));
        return false;
    }
    debugView->Refresh(*installation);
    Status(texts.Get(T::MeldungExportGeladen, QString::number(installation->KnotenAnzahl)));
    return true;
}

void MainWindow::GeneratePdf() {
    if (running || !ExportGeladen()) return;
    const QString chosen =
        dialogs->SaveFileName(this, texts.Get(T::DlgPdfTitel), texts.Get(T::DlgPdfFilter), pdfPreset);
    if (chosen.isEmpty()) {
        progressGroup->setVisible(false);
        return;
    }
    const fs::path output = core::OutputName(platform::FromQString(chosen));
    const QString outputName = platform::ToQString(output);
    pdfPreset = outputName;
    if (const auto refused = core::OutputOverwritesExport(platform::FromQString(exportFile), output)) {
        ReportError(Q(captions.FehlerPdf), Utf8(*refused));
        return;
    }
    if (platform::IsRegularFile(output) &&
        !dialogs->Ask(this, texts.Get(T::DlgPdfTitel), texts.Get(T::FrageErsetzen, outputName),
                      Dialogs::Buttons::YesNo))
        return;
    if (!templates) {
        ReportError(Q(captions.FehlerPdf), texts.Get(T::VorlageFehlt));
        return;
    }

    core::CoverData cover = CollectCover();
    const std::string exportName = Cp(QFileInfo(exportFile).fileName());
    RunProgress observer(*this);
    core::RunOutcome outcome;
    running = true;
    UpdateEnabled();
    progress->setValue(0);
    Status(texts.Get(T::MeldungLaeuft));
    {
        WaitCursor wait;
        try {
            outcome = core::DocumentRun(*installation, *templates, captions, cover, exportName, output,
                                        observer, CollectAdditions());
        } catch (const std::exception& e) {
            outcome.Ok = false;
            outcome.Message = captions.FehlerPdf;
            outcome.Cause = e.what();
        }
    }
    running = false;
    progressGroup->setVisible(false);
    UpdateEnabled();
    datum->setText(Q(cover.Datum)); // the run fills an empty date with today's
    debugView->Refresh(*installation);

    if (!outcome.Ok) {
        Status(QString());
        ReportError(Q(outcome.Message.empty() ? captions.FehlerPdf : outcome.Message), Utf8(outcome.Cause));
        return;
    }
    Status(texts.Get(T::MeldungPdfFertig, outputName, QString::number(outcome.Pages)));
    bool shown = false;
    {
        WaitCursor wait;
        shown = dialogs->ShowDocument(outcome.Output.empty() ? output : outcome.Output);
    }
    if (!shown) ReportError(Q(captions.FehlerAnzeige), outputName);
}

bool MainWindow::SaveCoverData() {
    if (!ExportGeladen()) return true;
    const fs::path project = core::ProjektDatei(programDir, platform::FromQString(exportFile));
    try {
        core::SchreibeProjektDatei(project, CollectCover());
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerDeckblatt), Utf8(e.what()));
        return false;
    }
    ShowProjectFile(platform::ToQString(project));
    Status(texts.Get(T::MeldungDeckblattGespeichert, platform::ToQString(project)));
    return true;
}

void MainWindow::SaveOptions() {
    if (!dialogs->Ask(this, texts.Get(T::FrageOptionenTitel), texts.Get(T::FrageOptionen),
                      Dialogs::Buttons::OkCancel))
        return;
    try {
        core::SchreibeOptionen(programDir, CollectCover());
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerOptionen), Utf8(e.what()));
        return;
    }
    Status(texts.Get(T::MeldungOptionenGespeichert));
}

void MainWindow::SaveAdditions() {
    try {
        core::WriteDocumentOptions(programDir, CollectAdditions());
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerOptionen), Utf8(e.what()));
    }
}

core::DocumentOptions MainWindow::CollectAdditions() const {
    core::DocumentOptions options;
    options.VectorBusPictures = zusatzVektor->isChecked();
    options.ElementList = zusatzMelderliste->isChecked();
    options.Bookmarks = zusatzLesezeichen->isChecked();
    return options;
}

void MainWindow::LoadLogo() {
    const QString start = platform::ToQString(platform::DataFilePath(programDir, "Velm"));
    const QString file =
        dialogs->OpenFileName(this, texts.Get(T::DlgLogoTitel), texts.Get(T::DlgLogoFilter), start);
    if (file.isEmpty()) return;
    try {
        logo = core::LadeLogo(platform::FromQString(file));
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerLogo), Utf8(e.what()));
        return;
    }
    ShowLogo();
    Status(texts.Get(T::MeldungLogoGeladen, file));
}

void MainWindow::FillToday() {
    // The very form the run puts into an empty date field, so both read alike on the cover.
    datum->setText(platform::FromCp1252(core::HeutigesDatum()));
}

bool MainWindow::ConfirmQuit() {
    if (running) {
        Status(texts.Get(T::FehlerLaeuft));
        return false;
    }
    if (!dialogs->Ask(this, texts.Get(T::FrageBeendenTitel), texts.Get(T::FrageBeenden),
                      Dialogs::Buttons::YesNo))
        return false;
    return SaveCoverData();
}

void MainWindow::Quit() {
    if (!ConfirmQuit()) return;
    quitConfirmed = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window frame asks and saves as "Beenden" does.
    if (quitConfirmed || ConfirmQuit()) {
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
    if (!running && urls.size() == 1 && urls.first().isLocalFile()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (OpenDropped(*event->mimeData())) event->acceptProposedAction();
}

void MainWindow::OpenArguments(const QStringList& arguments) {
    if (!arguments.isEmpty() && !arguments.first().isEmpty()) OpenExport(arguments.first());
}

bool MainWindow::OpenDropped(const QMimeData& data) {
    const auto urls = data.urls();
    if (running || urls.size() != 1 || !urls.first().isLocalFile()) return false;
    const QString file = urls.first().toLocalFile();
    if (!file.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive)) {
        Status(texts.Get(T::FehlerDrop));
        return false;
    }
    return OpenExport(file);
}

HelpWindow& MainWindow::Help() {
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
        if (auto sep = name.rfind("::"); sep != std::string::npos) name = name.substr(sep + 2);
        ReportError(texts.Get(T::FehlerHilfe),
                    platform::ToQString(platform::DataFilePath(programDir, "help\\" + name)));
        return;
    }
    Help().ShowTopic(*page);
}

void MainWindow::ShowHelpText() {
    const auto file = platform::FindDataFile(programDir, "Help.rtf");
    if (!installation->HilfeRtf || !file) return;
    try {
        HelpText().Load(*file);
    } catch (const std::exception& e) {
        ReportError(texts.Get(T::FehlerHilfe), Utf8(e.what()));
        return;
    }
    helpTextWindow->show();
    helpTextWindow->raise();
}

void MainWindow::ShowAbout() {
    dialogs->Tell(this, Dialogs::Level::Information, texts.Get(T::UeberTitel),
                  texts.Get(T::UeberText, QStringLiteral(VELMORA_VERSION)), texts.Get(T::UeberZusatz));
}

void MainWindow::DebugCommand() {
    const auto word = dialogs->AskText(this, texts.Get(T::DebugTitel), texts.Get(T::DebugPrompt));
    if (!word || word->trimmed().isEmpty()) return;
    if (word->trimmed().compare(QLatin1String(kDebugWord), Qt::CaseInsensitive) != 0) {
        Status(texts.Get(T::DebugUnbekannt));
        return;
    }
    ShowDebugView();
}

void MainWindow::ShowDebugView() {
    debugView->Refresh(*installation);
    debugView->Show(*tabs);
    Status(texts.Get(T::MeldungDebugAn));
}

} // namespace app
