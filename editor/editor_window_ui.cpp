/*
 * Creates the main window's actions, menus, tool bar and central area, and keeps the columns in
 * place as the width changes. The actions come first, because the menus and the tool bar only hang
 * up the pointers stored then. The central area is a splitter: column heads and the scrolled grid
 * on the left, the names table on the right. Grid widgets are created without a place where their
 * column depends on the width. A resize of the scrolled content reaches LayOutColumns, which
 * recomputes the columns, moves the widgets and ends in PlaceHeads; sideways scrolling calls
 * PlaceHeads alone.
 */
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
#include <QResizeEvent>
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

void EditorWindowUi::Build(QMainWindow& window) {
    BuildActions(window);
    BuildMenus(window);
    BuildToolBar(window);
    BuildCentral(window);
}

// Each action is a child of the window, which thus owns it; the members are plain pointers for the
// menus, the tool bar and whoever connects the commands.
void EditorWindowUi::BuildActions(QMainWindow& window) {
    auto* style = QApplication::style();
    auto make = [&](const QString& text, const char* name, const QString& hint, QStyle::StandardPixmap icon) {
        auto* action = new QAction(text, &window);
        action->setObjectName(QString::fromLatin1(name));
        if (!hint.isEmpty()) {
            action->setToolTip(hint);
            action->setStatusTip(hint);
        }
        // SP_CustomBase serves as the mark for "no icon" here, so an action made with it stays
        // without one.
        if (icon != QStyle::SP_CustomBase) action->setIcon(style->standardIcon(icon));
        return action;
    };
    newAction = make(QStringLiteral("&New"), "MenuNew", QStringLiteral("Neues, leeres Layout beginnen"),
                     QStyle::SP_FileIcon);
    openAction = make(QStringLiteral("&Open"), "MenuOpen", QStringLiteral("Layout-Datei öffnen"),
                      QStyle::SP_DialogOpenButton);
    const QString saveHint =
        QStringLiteral("Layout-Datei unter neuem Namen speichern, dazu die Namenstabelle");
    saveAllAsAction =
        make(QStringLiteral("Save &all as"), "MenuSaveAllAs", saveHint, QStyle::SP_DialogSaveButton);
    // A second action beside saveAllAsAction with the same hint: this one goes on the tool bar,
    // the other into the File menu. Each sends its own triggered signal, so a handler has to be
    // connected to both.
    saveAsAction = make(QStringLiteral("Save as"), "SaveAs", saveHint, QStyle::SP_DialogSaveButton);
    saveNamenKonAction =
        make(QStringLiteral("Save NAMEN.&KON"), "MenuSaveNamenKon", {}, QStyle::SP_CustomBase);
    exitAction = make(QStringLiteral("E&xit"), "MenuExit", QStringLiteral("Programm beenden"),
                      QStyle::SP_DialogCloseButton);
    useAction = make(QStringLiteral("&use"), "MenuUse", {}, QStyle::SP_CustomBase);
    useAction->setShortcut(QKeySequence(Qt::Key_F1));
    // The keys every program opens and saves with; the captions keep their English words, the
    // letters underlined are Alt's.
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Only the menu's action gets the key. With the same shortcut on saveAsAction too, Qt would
    // find it ambiguous once both are in the window and would trigger neither.
    saveAllAsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    infoAction = make(QStringLiteral("&Info"), "MenuInfo", {}, QStyle::SP_CustomBase);
    layoutHelpAction =
        make(QStringLiteral("Help"), "LayoutHelp", QStringLiteral("Hilfe zum Aufbau einer Layout-Datei"),
             QStyle::SP_DialogHelpButton);
}

void EditorWindowUi::BuildMenus(QMainWindow& window) {
    auto* fileMenu = window.menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->addAction(newAction);
    fileMenu->addAction(openAction);
    fileMenu->addAction(saveAllAsAction);
    fileMenu->addAction(saveNamenKonAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAction);
    auto* helpMenu = window.menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->addAction(useAction);
    helpMenu->addAction(infoAction);
}

void EditorWindowUi::BuildToolBar(QMainWindow& window) {
    auto* toolBar = window.addToolBar(QStringLiteral("CoolBar1"));
    toolBar->setObjectName(QStringLiteral("CoolBar1"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The order of this table is the order of the buttons from left to right; the names are
    // looks-independent object names and need not be consecutive.
    const std::pair<QAction*, const char*> buttons[] = {
        {newAction, "SpeedButton1"},        {openAction, "SpeedButton2"}, {saveAsAction, "SpeedButton3"},
        {layoutHelpAction, "SpeedButton4"}, {exitAction, "SpeedButton6"},
    };
    for (const auto& [action, name] : buttons) {
        toolBar->addAction(action);
        // The tool bar makes the button itself while adding the action, so it can be fetched and
        // named only afterwards.
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action))) {
            button->setObjectName(QString::fromLatin1(name));
            button->setAutoRaise(true);
        }
    }
}

namespace {

// The grid area: as wide as the scroll box shows it, at least the columns' least widths.
class GridContent : public QWidget {
public:
    explicit GridContent(EditorWindowUi& ui) : ui(ui) {
        // The scroll area stretches this widget to its viewport but not below this minimum. In a
        // narrower viewport the content keeps BaseContentWidth and the horizontal scroll bar
        // appears.
        setMinimumWidth(BaseContentWidth);
        setFixedHeight(ContentHeight);
    }

protected:
    // Needs the widgets of BuildGrid and BuildFileView, as LayOutColumns uses their pointers
    // unchecked. BuildCentral therefore fills the content before handing it to the scroll area.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        ui.LayOutColumns(width());
    }

private:
    EditorWindowUi& ui;
};

} // namespace

void EditorWindowUi::BuildCentral(QMainWindow& window) {
    // A splitter, so that long names table entries can be given room at the grid's expense.
    splitter = new QSplitter(Qt::Horizontal, &window);
    splitter->setChildrenCollapsible(false);
    splitter->setContentsMargins(4, 4, 4, 4);

    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    // Without margins the heads and the scroll area share their left edge, which PlaceHeads relies
    // on when it carries grid positions over to the heads.
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    // The heads lie outside the scroll area so that they stay visible when the rows are scrolled
    // up and down. The price is that sideways scrolling must be followed by hand, through the
    // connection below.
    heads = new QWidget(left);
    heads->setObjectName(QStringLiteral("Spaltenkoepfe"));
    heads->setFixedHeight(HeadHeight);
    BuildHeads(heads);
    scrollArea = new QScrollArea(left);
    scrollArea->setObjectName(QStringLiteral("ScrollBox1"));
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With the bar always shown, the width left for the columns does not depend on whether the
    // rows fit the window's height.
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollArea->setWidgetResizable(true);
    content = new GridContent(*this);
    BuildGrid(content);
    BuildFileView(content);
    scrollArea->setWidget(content);
    leftLayout->addWidget(heads);
    leftLayout->addWidget(scrollArea, 1);
    QObject::connect(scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, heads,
                     [this] { PlaceHeads(); });
    splitter->addWidget(left);

    splitter->addWidget(BuildNamesPanel(splitter));
    // Width gained by the window goes to the grid, index 0, while the names table keeps its own.
    // The indexes follow the order in which the two sides were added.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    window.setCentralWidget(splitter);
    // Gives the widgets and heads a first valid place before any resize event arrives.
    LayOutColumns(BaseContentWidth);
}

// The texts stand in the same order as the positions and widths in PlaceHeads. The loop runs over
// headLabels, so a longer headLabels needs an entry in all three arrays.
void EditorWindowUi::BuildHeads(QWidget* parent) {
    const QString texts[] = {
        QStringLiteral("Bitmap:"), QStringLiteral("Text:"), QStringLiteral("Section ; Port : "),
        QStringLiteral("Option:"), QStringLiteral("ZNr."),  QStringLiteral("Layout-File")};
    for (size_t i = 0; i < headLabels.size(); ++i) {
        auto* label = new QLabel(texts[i], parent);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        headLabels[i] = label;
    }
}

void EditorWindowUi::PlaceHeads() {
    // Over their columns as the grid below is scrolled sideways; the scroll box's frame first.
    const int x0 = scrollArea->frameWidth() - scrollArea->horizontalScrollBar()->value() + GroupX;
    // The first four positions count from the group box, as x0 already contains GroupX. The number
    // and view columns count from the content, so GroupX is taken off again. The "ZNr." head
    // starts 6 pixels left of its column and is 12 wider, which leaves 6 on either side.
    const int xs[] = {Margin,
                      TextX,
                      columns.keyX,
                      columns.optionX,
                      columns.numberX - GroupX - 6,
                      columns.viewX - GroupX + 4};
    const int widths[] = {PictureWidth,        columns.textWidth, KeyWidth,
                          columns.optionWidth, NumberWidth + 12,  ViewWidth - 4};
    for (size_t i = 0; i < headLabels.size(); ++i)
        headLabels[i]->setGeometry(x0 + xs[i], 2, widths[i], HeadHeight - 4);
}

// Sets columns before anything is placed, since PlaceHeads reads the same values at the end.
void EditorWindowUi::LayOutColumns(int width) {
    columns = ColumnsFor(width);
    group->setGeometry(GroupX, GroupY, columns.groupWidth, GroupHeight);
    bitmapLabel->setGeometry(TextX, EditTop(0), columns.textWidth + Margin + KeyWidth, EditHeight);
    for (int line = 1; line < LayoutGrid::ZeilenAnzahl; ++line) {
        // Row 0 has no text field, so the field of row 1 is in slot 0. Key fields start at
        // ErsteInfoZeile, whose field is slot 0 of keyEdits.
        textEdits[size_t(line - 1)]->setGeometry(TextX, EditTop(line), columns.textWidth, EditHeight);
        if (line >= LayoutGrid::ErsteInfoZeile)
            keyEdits[size_t(line - LayoutGrid::ErsteInfoZeile)]->setGeometry(columns.keyX, EditTop(line),
                                                                             KeyWidth, EditHeight);
    }
    // The option column starts in row 1 and takes one row per widget: nurKopf in row 1, nak in row
    // 2, down to the description field in row 6. The order of the list is thus the order on
    // screen.
    int line = 1;
    for (QWidget* box : std::initializer_list<QWidget*>{nurKopf, nak, keinLsnBeiNak, infoInZeile,
                                                        descriptionLabel, description})
        box->setGeometry(columns.optionX, EditTop(line++), columns.optionWidth, EditHeight);
    // The numbers are children of the content, not of the group box, so GroupY is added to bring
    // them level with the fields of the same row.
    for (int n = 0; n < LayoutGrid::ZeilenAnzahl; ++n)
        numbers[size_t(n)]->setGeometry(columns.numberX, GroupY + EditTop(n), NumberWidth, EditHeight);
    // Only x depends on the width; the height, width and y set in BuildFileView stay.
    fileViewEdit->move(columns.viewX, fileViewEdit->y());
    PlaceHeads();
}

void EditorWindowUi::BuildGrid(QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral(" Layout : "), parent);
    box->setObjectName(QStringLiteral("GroupBox1"));
    group = box;

    // Line 0: the picture's name; the description and the options of line 0 are in "Option:".
    loadBitmap = new QPushButton(QStringLiteral("&Load Bitmap"), group);
    loadBitmap->setObjectName(QStringLiteral("Button1"));
    // The button and the picture below it are placed once and for all, as their column is the
    // leftmost and has a fixed width.
    loadBitmap->setGeometry(Margin, EditTop(0), PictureWidth, EditHeight);
    bitmapLabel = new QLabel(group);
    bitmapLabel->setObjectName(QStringLiteral("BitmapName"));

    picturePanel = new PicturePanel(group);
    picturePanel->setGeometry(Margin, GridTop, PictureWidth, PictureHeight);

    // Qt's tab order follows creation: within a row the text field comes first, then its key
    // field, then the next row, and the options after the last row.
    for (int line = 1; line < LayoutGrid::ZeilenAnzahl; ++line) {
        auto* text = new QLineEdit(group);
        text->setObjectName(QStringLiteral("Edit%1").arg(line));
        textEdits[size_t(line - 1)] = text;
        if (line >= LayoutGrid::ErsteInfoZeile) {
            auto* key = new QLineEdit(group);
            const int index = line - LayoutGrid::ErsteInfoZeile;
            // With 37 rows the text fields use up Edit1 to Edit36, so the key fields go on from
            // Edit37. A changed row count would need this number changed too, or names would
            // repeat or leave a gap.
            key->setObjectName(QStringLiteral("Edit%1").arg(37 + index));
            keyEdits[size_t(index)] = key;
        }
    }

    auto option = [this](const QString& text, const char* name) {
        auto* box = new QCheckBox(text, group);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    nurKopf = option(QStringLiteral("write head only"), "NurKopf");
    nak = option(QStringLiteral("&NAK"), "Nak");
    keinLsnBeiNak = option(QStringLiteral("no LSN on NAK"), "KeinLsnBeiNak");
    infoInZeile = option(QStringLiteral("Info in same  line"), "InfoInZeile");
    descriptionLabel = new QLabel(QStringLiteral("Description:"), group);
    description = new QLineEdit(group);
    description->setObjectName(QStringLiteral("Edit70"));
}

void EditorWindowUi::BuildFileView(QWidget* parent) {
    // "ZNr." and the file's lines, on the very rows of the grid.
    for (int line = 0; line < LayoutGrid::ZeilenAnzahl; ++line) {
        // Padded to two digits, so row 7 reads "07".
        auto* number = new QLabel(QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0')), parent);
        number->setObjectName(QStringLiteral("ZNr%1").arg(line));
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Appends, so this must run just once per object; LayOutColumns then finds row n at index
        // n.
        numbers.push_back(number);
    }
    fileViewEdit = new QTextEdit(parent);
    fileViewEdit->setObjectName(QStringLiteral("Memo1"));
    fileViewEdit->setReadOnly(true);
    fileViewEdit->setLineWrapMode(QTextEdit::NoWrap);
    fileViewEdit->setAcceptRichText(false);
    // Scrolling is left to the scroll box around the grid, which moves the lines, their numbers
    // and the fields together.
    fileViewEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fileViewEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fileViewEdit->setFrameShape(QFrame::NoFrame);
    fileViewEdit->setToolTip(QStringLiteral("Die Zeilen der Datei, wie sie gespeichert werden"));
    // A row taller than the lines, so that the view itself never has anything to scroll.
    fileViewEdit->setGeometry(0, GroupY + Row0Top, ViewWidth, (LayoutGrid::ZeilenAnzahl + 1) * RowPitch);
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
    // Each entry stays on one line however narrow the panel is; long ones are scrolled or given
    // room with the splitter.
    namesEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    sideLayout->addWidget(namesLabel);
    sideLayout->addWidget(namesEdit, 1);
    // As the splitter's children cannot be collapsed, this is the least width the panel can be
    // dragged to.
    side->setMinimumWidth(120);
    return side;
}

} // namespace editor
