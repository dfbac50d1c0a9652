/*
 * Creates the window's widgets and actions in Build and puts the language file's words on them in
 * ApplyTexts. Build has to run first, since every other public method follows the pointers it
 * sets, and it is meant for a single call because additionBoxes only grows. The actions come
 * before the menus and the tool bar, which both add the same QAction objects, so one text, icon or
 * shortcut serves both places. The check boxes and core::Additions() are tied by index alone: the
 * options tab fills the boxes in that order, and CheckedAdditions and ShowAdditions rely on it.
 */
#include "generator/app/main_window_ui.h"

#include "generator/app/program_icons.h"
#include "generator/app/window_messages.h"
#include "generator/core/run/additions.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

namespace app {

namespace {

// A page of the user's tabs, with the margins both share.
QVBoxLayout* NewTabPage(QWidget*& page, const char* name) {
    // The page starts without a parent; it gets its owner when Build hands it to addTab. It is
    // returned through the reference because the return value is the layout, which the page owns.
    page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    return layout;
}

// A titled group of a tab page, its controls in a grid.
QGridLayout* NewGroup(QGroupBox*& group, QWidget* page, const char* name) {
    // Setting the caller's pointer here lets the controls that follow name the group as their
    // parent. The group is not yet placed on the page: the caller adds it to the page's layout,
    // and the order of those calls is the order from top to bottom.
    group = new QGroupBox(page);
    group->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(14, 16, 14, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    return grid;
}

// Alt and the title's first letter not taken yet opens a menu ("&Datei"); a title that brings
// its own "&" keeps it.
QString WithMnemonic(const QString& title, QString& taken) {
    if (title.contains(QLatin1Char('&'))) return title;
    // With "d" already taken, "Drucken" skips its first letter, takes "r" at index 1 and becomes
    // "D&rucken"; `taken` is then "dr". Digits, spaces and punctuation are passed over.
    for (qsizetype i = 0; i < title.size(); ++i) {
        // Compared in lower case, because Alt and a letter means the same key for "D" and "d".
        const QChar letter = title[i].toLower();
        if (!letter.isLetter() || taken.contains(letter)) continue;
        taken += letter;
        return title.left(i) + QLatin1Char('&') + title.mid(i);
    }
    // An empty title, or one whose letters are all taken, stays without a mnemonic.
    return title;
}

} // namespace

void MainWindowUi::Build(QMainWindow& window) {
    // Must precede the menus and the tool bar: they add the action pointers, which are null until
    // this call has set them.
    BuildActions(window);
    BuildMenus(window);
    BuildToolBar(window);
    tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("Tabs"));
    coverTab = BuildCoverTab();
    optionsTab = BuildOptionsTab();
    // The tabs get empty captions here; ApplyTexts finds each one again by its page, so their
    // order may change without touching the texts.
    tabs->addTab(coverTab, QString());
    tabs->addTab(optionsTab, QString());
    window.setCentralWidget(tabs);
    BuildStatusBar(window);
}

// All four controls are made once and stay hidden; a run only shows and hides them. GeneratePdf,
// for one, hides openFolder before it asks for a file name and shows it after a successful run.
void MainWindowUi::BuildStatusBar(QMainWindow& window) {
    QStatusBar* bar = window.statusBar();
    bar->setSizeGripEnabled(false);
    runNode = new QLabel(bar);
    runNode->setObjectName(QStringLiteral("LaufKnoten"));
    runWhole = new QProgressBar(bar);
    runWhole->setObjectName(QStringLiteral("LaufGesamt"));
    runWhole->setFixedWidth(160);
    runWhole->setTextVisible(true);
    runCancel = new QPushButton(messages::Abbrechen(), bar);
    runCancel->setObjectName(QStringLiteral("Abbrechen"));
    // Set after the caption on purpose: QPushButton derives a shortcut from each new text and
    // drops the old one, so a later setText would lose Escape. Escape acts only while the button
    // is visible and enabled, thus not between runs.
    runCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    openFolder = new QPushButton(messages::OrdnerOeffnen(), bar);
    openFolder->setObjectName(QStringLiteral("OrdnerOeffnen"));
    openFolder->setFlat(true);
    // Permanent widgets sit at the right end and are not covered by status messages, so the run's
    // display stays readable while a menu's status tip shows. They stand from left to right in the
    // order of this list.
    for (QWidget* widget : std::initializer_list<QWidget*>{runNode, runWhole, runCancel, openFolder}) {
        bar->addPermanentWidget(widget);
        // Hidden explicitly, since children not hidden themselves would appear together with the
        // window.
        widget->setVisible(false);
    }
}

void MainWindowUi::BuildActions(QMainWindow& window) {
    // The window owns each action as its parent. The text stays empty here, and the object name is
    // a fixed ASCII word that does not change with the language.
    const auto make = [&window](const char* name, const QIcon& icon) {
        auto* action = new QAction(icon, QString(), &window);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    actOpen = make("actOpen", ToolIcon(ToolGlyph::Open));
    actSaveCover = make("actSaveCover", QIcon());
    actEarlierExport = make("actEarlierExport", QIcon());
    // Not in the language file, whose entries keep the order translators rely on.
    actEarlierExport->setText(messages::MitNachfrage(messages::VergleichenMitFrueheremExport()));
    // Text and tip are complete with this; ApplyTexts does not touch this action, so its table has
    // no row for it.
    actEarlierExport->setStatusTip(messages::VergleichenStatus());
    actExportList = make("actExportList", QIcon());
    actExportRouteCards = make("actExportRouteCards", QIcon());
    actExportPlan = make("actExportPlan", QIcon());
    actQuit = make("actQuit", ToolIcon(ToolGlyph::Quit));
    // Ctrl+X as it always was, and the Ctrl+Q every other program quits with.
    actQuit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    // The platform's own sequence for opening, Ctrl+O on Windows; the shortcuts with spelled-out
    // keys are the same everywhere.
    actOpen->setShortcut(QKeySequence::Open);
    actSaveCover->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actPdf = make("actPdf", ToolIcon(ToolGlyph::Pdf));
    actPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actHelp = make("actHelp", ToolIcon(ToolGlyph::Help));
    actHelp->setShortcut(QKeySequence(Qt::Key_F1));
    actHelpText = make("actHelpText", QIcon());
    actInfo = make("actInfo", QIcon());
    actDebug = make("actDebug", QIcon());
    actAbout = make("actAbout", QIcon());
}

// The titles stay empty until ApplyTexts, which also picks the Alt letters. The order of the
// addAction calls is the order on screen.
void MainWindowUi::BuildMenus(QMainWindow& window) {
    menuDatei = window.menuBar()->addMenu(QString());
    menuDatei->addAction(actOpen);
    menuDatei->addAction(actEarlierExport);
    menuDatei->addAction(actSaveCover);
    menuDatei->addAction(actExportList);
    menuDatei->addAction(actExportRouteCards);
    menuDatei->addAction(actExportPlan);
    menuDatei->addSeparator();
    menuDatei->addAction(actQuit);
    menuBearbeiten = window.menuBar()->addMenu(QString());
    menuBearbeiten->addAction(actPdf);
    menuHilfe = window.menuBar()->addMenu(QString());
    menuHilfe->addAction(actHelp);
    menuHilfe->addAction(actHelpText);
    menuHilfe->addAction(actInfo);
    menuHilfe->addSeparator();
    menuHilfe->addAction(actDebug);
    menuHilfe->addAction(actAbout);
}

void MainWindowUi::BuildToolBar(QMainWindow& window) {
    toolBar = window.addToolBar(QString());
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // This is the entry a right click on the tool bar offers for hiding it. Disabled, it keeps the
    // user from losing the bar.
    toolBar->toggleViewAction()->setEnabled(false);
    // These four are the actions with a tool text in the table of ApplyTexts. An action added here
    // needs one there too, or its button falls back to a caption derived from the menu text.
    for (QAction* action : {actOpen, actPdf, actHelp, actQuit}) {
        toolBar->addAction(action);
        // The tool bar creates the button while adding the action, so it can be looked up only
        // afterwards.
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action)))
            button->setAutoRaise(true);
    }
}

QWidget* MainWindowUi::BuildCoverTab() {
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewTabPage(page, "TabAllg");
    QGridLayout* grid = NewGroup(coverGroup, page, "GroupDeckblatt");
    // Makes one labelled field: the label in column 0, the field from column 1 on. Fields span
    // columns 1 and 2, except in row 2, where the date leaves column 2 to the "Heute" button.
    // Column 3 stays free for the help button.
    const auto row = [&](int r, QLabel*& label, QLineEdit*& edit, const char* name) {
        label = new QLabel(coverGroup);
        edit = new QLineEdit(coverGroup);
        edit->setObjectName(QString::fromLatin1(name));
        // A mnemonic in the label's text then moves the focus to this field.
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
    coverHelp->setText(messages::HilfeKnopf());
    coverHelp->setAutoRaise(true);
    grid->addWidget(coverHelp, 0, 3, Qt::AlignTop | Qt::AlignRight);
    // Only the fields' column takes the spare width; the labels and buttons keep their own.
    grid->setColumnStretch(1, 1);
    // The same minimum as in the headings group of the options tab, so short labels leave the
    // fields of both tabs starting at the same distance.
    grid->setColumnMinimumWidth(0, 110);
    layout->addWidget(coverGroup);

    QGridLayout* customer = NewGroup(customerGroup, page, "GroupKundendaten");
    projekt = new QLabel(customerGroup);
    projekt->setObjectName(QStringLiteral("Projekt"));
    projekt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps the row's height while no path is shown.
    projekt->setMinimumHeight(22);
    // A long path is shortened in the middle rather than widening the fixed window.
    projekt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    customer->addWidget(projekt, 0, 0, 1, 2);
    earlierExport = new QLabel(customerGroup);
    earlierExport->setObjectName(QStringLiteral("Vergleich"));
    earlierExport->setTextInteractionFlags(Qt::TextSelectableByMouse);
    earlierExport->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    dropEarlierExport = new QPushButton(messages::NichtVergleichen(), customerGroup);
    dropEarlierExport->setObjectName(QStringLiteral("VergleichVerwerfen"));
    dropEarlierExport->setToolTip(messages::NichtVergleichenHinweis());
    customer->addWidget(earlierExport, 1, 0);
    customer->addWidget(dropEarlierExport, 1, 1);
    customer->setColumnStretch(0, 1);
    // The second row appears only when the window shows it; until then label and button take no
    // room in the grid.
    earlierExport->setVisible(false);
    dropEarlierExport->setVisible(false);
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
    // The bar spans the columns of all three marks. Their equal stretch below gives each a third
    // of the width, which puts the centred mark over the middle of the bar.
    bar->addWidget(progress, 1, 0, 1, 3);
    bar->setColumnStretch(0, 1);
    bar->setColumnStretch(1, 1);
    bar->setColumnStretch(2, 1);
    progressGroup->setVisible(false);
    // The group's place is kept while it is hidden, so nothing jumps when a run starts.
    QSizePolicy keep = progressGroup->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    // sizePolicy() gave a copy, so the change takes effect only once it is set back.
    progressGroup->setSizePolicy(keep);
    layout->addWidget(progressGroup);
    // Takes the height left over, so the groups stay together at the top.
    layout->addStretch(1);
    return page;
}

QWidget* MainWindowUi::BuildOptionsTab() {
    QWidget* page = nullptr;
    QVBoxLayout* layout = NewTabPage(page, "TabOptionen");
    QGridLayout* logoLayout = NewGroup(logoGroup, page, "GroupLogo");
    logoView = new QLabel(logoGroup);
    logoView->setObjectName(QStringLiteral("Logo"));
    // The cover prints the logo into 340 x 150 template pixels; the preview has that shape.
    logoView->setFixedSize(340, 150);
    logoView->setFrameShape(QFrame::StyledPanel);
    logoView->setAlignment(Qt::AlignCenter);
    // A label does not paint its background by itself; without this the white set in the palette
    // below would not show.
    logoView->setAutoFillBackground(true);
    QPalette white = logoView->palette();
    white.setColor(QPalette::Window, Qt::white);
    logoView->setPalette(white);
    logoLaden = new QPushButton(logoGroup);
    logoLaden->setObjectName(QStringLiteral("LogoLaden"));
    optionsHelp = new QToolButton(logoGroup);
    optionsHelp->setObjectName(QStringLiteral("HilfeOptionen"));
    optionsHelp->setText(messages::HilfeKnopf());
    optionsHelp->setAutoRaise(true);
    // The preview spans two rows, so the two buttons aligned to the top of row 0 stand level with
    // its upper edge.
    logoLayout->addWidget(logoView, 0, 0, 2, 1);
    logoLayout->addWidget(logoLaden, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    logoLayout->addWidget(optionsHelp, 0, 2, Qt::AlignTop | Qt::AlignRight);
    logoLayout->setColumnStretch(1, 1);
    layout->addWidget(logoGroup);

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
    // Set once here and not in ApplyTexts, so a change of language leaves it as it is.
    additionsGroup->setTitle(messages::Zusaetze());
    // Box i belongs to row i of core::Additions(). A new row there gets its check box without a
    // change here, but a box pushed from elsewhere would shift the pairs.
    for (const core::Addition& a : core::Additions()) {
        auto* box = new QCheckBox(QString::fromUtf8(a.Caption), additionsGroup);
        box->setObjectName(QString::fromStdString(core::CheckBoxName(a)));
        // An empty grid already counts one row, so the first box goes into row 1, the second into
        // row 2 and so on; each box added raises the count for the next.
        additions->addWidget(box, additions->rowCount(), 0);
        additionBoxes.push_back(box);
    }
    layout->addWidget(additionsGroup);

    auto* buttons = new QHBoxLayout;
    speichern = new QPushButton(page);
    speichern->setObjectName(QStringLiteral("Speichern"));
    buttons->addStretch(1);
    buttons->addWidget(speichern);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

// Starts from default options and lets each row write its own box's state, checked or not. What no
// row writes keeps its default, so settings without a check box have to be added by the caller.
core::DocumentOptions MainWindowUi::CheckedAdditions() const {
    core::DocumentOptions options;
    for (size_t i = 0; i < additionBoxes.size(); ++i)
        core::Additions()[i].Set(options, additionBoxes[i]->isChecked());
    return options;
}

void MainWindowUi::ShowAdditions(const core::DocumentOptions& options) {
    for (size_t i = 0; i < additionBoxes.size(); ++i) {
        // Lives for one pass of the loop: the box is silent while it is set and reports the user's
        // clicks again right after.
        const QSignalBlocker quiet(additionBoxes[i]);
        additionBoxes[i]->setChecked(core::Additions()[i].On(options));
    }
}

// May be called again for another language: it replaces texts and creates nothing. Fields'
// contents, check marks and visibility are left alone.
void MainWindowUi::ApplyTexts(const LanguageTexts& texts) {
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

    // Empty at each call, so a new language chooses its letters afresh instead of finding those of
    // the last one taken.
    QString taken;
    // The order decides who chooses first: a letter given to menuDatei is no longer free for the
    // two after it.
    for (auto [menu, title] :
         {std::pair{menuDatei, T::MenuDatei}, std::pair{menuBearbeiten, T::MenuBearbeiten},
          std::pair{menuHilfe, T::MenuHilfe}})
        menu->setTitle(WithMnemonic(texts.Get(title), taken));
    // One row an action; `tool` is empty for actions that have no button on the tool bar.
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
    // An addition to the designed window: its texts are not among the language file's entries.
    actExportList->setText(messages::MitNachfrage(messages::MelderlisteExportieren()));
    actExportList->setStatusTip(messages::MelderlisteStatus());
    actExportRouteCards->setText(messages::MitNachfrage(messages::LaufkartenExportieren()));
    actExportRouteCards->setStatusTip(messages::LaufkartenStatus());
    actExportPlan->setText(messages::MitNachfrage(messages::PruefplanExportieren()));
    actExportPlan->setStatusTip(messages::PruefplanStatus());
    for (const auto& a : actions) {
        a.action->setText(texts.Get(a.menu));
        a.action->setStatusTip(texts.Get(a.status));
        // The tool button shows the hint as its caption and its tool tip; the menu its own text.
        if (a.tool) {
            a.action->setIconText(texts.Get(*a.tool));
            a.action->setToolTip(texts.Get(*a.tool));
        }
    }
}

} // namespace app
