#include "editor/editor_window_ui.h"

#include "editor/grid_geometry.h"
#include "editor/picture_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace editor {

using namespace geometry;

namespace {

QLabel* ColumnHead(QWidget* parent, const QString& text, int x, int y, int width) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 18);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

void EditorWindowUi::Build(QMainWindow& window) {
    BuildActions(window);
    BuildMenus(window);
    BuildToolBar(window);
    BuildCentral(window);
}

void EditorWindowUi::BuildActions(QMainWindow& window) {
    auto* style = QApplication::style();
    auto make = [&](const QString& text, const char* name, const QString& hint, QStyle::StandardPixmap icon) {
        auto* action = new QAction(text, &window);
        action->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty()) {
            action->setToolTip(hint);
            action->setStatusTip(hint);
        }
        if (icon != QStyle::SP_CustomBase) action->setIcon(style->standardIcon(icon));
        return action;
    };
    newAction = make(QStringLiteral("New"), "MenuNew", QStringLiteral("Neues, leeres Layout beginnen"),
                     QStyle::SP_FileIcon);
    openAction = make(QStringLiteral("Open"), "MenuOpen", QStringLiteral("Layout-Datei öffnen"),
                      QStyle::SP_DialogOpenButton);
    const QString saveHint =
        QStringLiteral("Layout-Datei unter neuem Namen speichern, dazu die Namenstabelle");
    saveAllAsAction =
        make(QStringLiteral("Save all as"), "MenuSaveAllAs", saveHint, QStyle::SP_DialogSaveButton);
    saveAsAction = make(QStringLiteral("Save as"), "SaveAs", saveHint, QStyle::SP_DialogSaveButton);
    saveNamenKonAction =
        make(QStringLiteral("Save NAMEN.KON"), "MenuSaveNamenKon", {}, QStyle::SP_CustomBase);
    exitAction = make(QStringLiteral("Exit"), "MenuExit", QStringLiteral("Programm beenden"),
                      QStyle::SP_DialogCloseButton);
    useAction = make(QStringLiteral("use"), "MenuUse", {}, QStyle::SP_CustomBase);
    useAction->setShortcut(QKeySequence(Qt::Key_F1));
    infoAction = make(QStringLiteral("Info"), "MenuInfo", {}, QStyle::SP_CustomBase);
    layoutHelpAction =
        make(QStringLiteral("Help"), "LayoutHelp", QStringLiteral("Hilfe zum Aufbau einer Layout-Datei"),
             QStyle::SP_DialogHelpButton);
}

void EditorWindowUi::BuildMenus(QMainWindow& window) {
    auto* fileMenu = window.menuBar()->addMenu(QStringLiteral("File"));
    fileMenu->addAction(newAction);
    fileMenu->addAction(openAction);
    fileMenu->addAction(saveAllAsAction);
    fileMenu->addAction(saveNamenKonAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAction);
    auto* helpMenu = window.menuBar()->addMenu(QStringLiteral("Help"));
    helpMenu->addAction(useAction);
    helpMenu->addAction(infoAction);
}

void EditorWindowUi::BuildToolBar(QMainWindow& window) {
    auto* toolBar = window.addToolBar(QStringLiteral("CoolBar1"));
    toolBar->setObjectName(QStringLiteral("CoolBar1"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const std::pair<QAction*, const char*> buttons[] = {
        {newAction, "SpeedButton1"},        {openAction, "SpeedButton2"}, {saveAsAction, "SpeedButton3"},
        {layoutHelpAction, "SpeedButton4"}, {exitAction, "SpeedButton6"},
    };
    for (const auto& [action, name] : buttons) {
        toolBar->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action))) {
            button->setObjectName(QString::fromLatin1(name));
            button->setAutoRaise(true);
        }
    }
}

void EditorWindowUi::BuildCentral(QMainWindow& window) {
    // A splitter, so that long names table entries can be given room at the grid's expense.
    auto* central = new QSplitter(Qt::Horizontal, &window);
    central->setChildrenCollapsible(false);
    central->setContentsMargins(4, 4, 4, 4);

    scrollArea = new QScrollArea(central);
    scrollArea->setObjectName(QStringLiteral("ScrollBox1"));
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget;
    content->setFixedSize(ContentWidth, ContentHeight);
    BuildGrid(content);
    BuildFileView(content);
    scrollArea->setWidget(content);
    central->addWidget(scrollArea);

    QWidget* side = BuildNamesPanel(central);
    central->addWidget(side);
    central->setStretchFactor(0, 1);
    central->setStretchFactor(1, 0);
    const int scrollWidth =
        ContentWidth + 2 * scrollArea->frameWidth() + scrollArea->verticalScrollBar()->sizeHint().width();
    central->setSizes({scrollWidth, std::max(120, window.width() - scrollWidth - 20)});
    window.setCentralWidget(central);
}

void EditorWindowUi::BuildGrid(QWidget* content) {
    auto* group = new QGroupBox(QStringLiteral(" Layout : "), content);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(GroupX, GroupY, GroupWidth, GroupHeight);
    ColumnHead(group, QStringLiteral("Bitmap:"), Margin, HeadY, PictureWidth);
    ColumnHead(group, QStringLiteral("Text:"), TextX, HeadY, TextWidth);
    ColumnHead(group, QStringLiteral("Section ; Port : "), KeyX, HeadY, KeyWidth);
    ColumnHead(group, QStringLiteral("Option:"), OptionX, HeadY, OptionWidth);

    // Line 0: the picture's name; the description and the options of line 0 are in "Option:".
    loadBitmap = new QPushButton(QStringLiteral("&Load Bitmap"), group);
    loadBitmap->setObjectName(QStringLiteral("Button1"));
    loadBitmap->setGeometry(Margin, EditTop(0), PictureWidth, EditHeight);
    bitmapLabel = new QLabel(group);
    bitmapLabel->setObjectName(QStringLiteral("BitmapName"));
    bitmapLabel->setGeometry(TextX, EditTop(0), TextWidth + Margin + KeyWidth, EditHeight);

    picturePanel = new PicturePanel(group);
    picturePanel->setGeometry(Margin, GridTop, PictureWidth, PictureHeight);

    for (int line = 1; line < LayoutGrid::ZeilenAnzahl; ++line) {
        auto* text = new QLineEdit(group);
        text->setObjectName(QStringLiteral("Edit%1").arg(line));
        text->setGeometry(TextX, EditTop(line), TextWidth, EditHeight);
        textEdits[line - 1] = text;
        if (line >= LayoutGrid::ErsteInfoZeile) {
            auto* key = new QLineEdit(group);
            const int index = line - LayoutGrid::ErsteInfoZeile;
            key->setObjectName(QStringLiteral("Edit%1").arg(37 + index));
            key->setGeometry(KeyX, EditTop(line), KeyWidth, EditHeight);
            keyEdits[index] = key;
        }
    }

    auto option = [group](const QString& text, const char* name, int line) {
        auto* box = new QCheckBox(text, group);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(OptionX, EditTop(line), OptionWidth, EditHeight);
        return box;
    };
    nurKopf = option(QStringLiteral("write head only"), "NurKopf", 1);
    nak = option(QStringLiteral("&NAK"), "Nak", 2);
    keinLsnBeiNak = option(QStringLiteral("no LSN on NAK"), "KeinLsnBeiNak", 3);
    infoInZeile = option(QStringLiteral("Info in same  line"), "InfoInZeile", 4);
    auto* descriptionLabel = new QLabel(QStringLiteral("Description:"), group);
    descriptionLabel->setGeometry(OptionX, EditTop(5), OptionWidth, EditHeight);
    description = new QLineEdit(group);
    description->setObjectName(QStringLiteral("Edit70"));
    description->setGeometry(OptionX, EditTop(6), OptionWidth, EditHeight);
}

void EditorWindowUi::BuildFileView(QWidget* content) {
    // "ZNr." and the file's lines, on the very rows of the grid.
    ColumnHead(content, QStringLiteral("ZNr."), NumberX - 6, GroupY + HeadY, NumberWidth + 12);
    ColumnHead(content, QStringLiteral("Layout-File"), ViewX + 4, GroupY + HeadY, ViewWidth - 4);
    for (int line = 0; line < LayoutGrid::ZeilenAnzahl; ++line) {
        auto* number = new QLabel(QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0')), content);
        number->setObjectName(QStringLiteral("ZNr%1").arg(line));
        number->setGeometry(NumberX, GroupY + EditTop(line), NumberWidth, EditHeight);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    fileViewEdit = new QTextEdit(content);
    fileViewEdit->setObjectName(QStringLiteral("Memo1"));
    fileViewEdit->setReadOnly(true);
    fileViewEdit->setLineWrapMode(QTextEdit::NoWrap);
    fileViewEdit->setAcceptRichText(false);
    fileViewEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fileViewEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fileViewEdit->setFrameShape(QFrame::NoFrame);
    fileViewEdit->setToolTip(QStringLiteral("Die Zeilen der Datei, wie sie gespeichert sind"));
    // A row taller than the lines, so that the view itself never has anything to scroll.
    fileViewEdit->setGeometry(ViewX, GroupY + Row0Top, ViewWidth, (LayoutGrid::ZeilenAnzahl + 1) * RowPitch);
    fileViewEdit->lower(); // beneath the column head, should the view be moved up into it
}

QWidget* EditorWindowUi::BuildNamesPanel(QSplitter* central) {
    auto* side = new QWidget(central);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* namesLabel = new QLabel(QStringLiteral("LSN-Element : Layout-File"), side);
    QFont bold = namesLabel->font();
    bold.setBold(true);
    namesLabel->setFont(bold);
    namesEdit = new QPlainTextEdit(side);
    namesEdit->setObjectName(QStringLiteral("Memo2"));
    namesEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    sideLayout->addWidget(namesLabel);
    sideLayout->addWidget(namesEdit, 1);
    side->setMinimumWidth(120);
    return side;
}

} // namespace editor
