#include "editor/editor_window.h"

#include "editor/dialog_filter.h"
#include "editor/element_picture.h"
#include "editor/help_window.h"
#include "formats/names_table.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace editor {

namespace fs = std::filesystem;

namespace {

const QString Caption = QStringLiteral("Velmora-Editor");
const QString LayoutFilter = QStringLiteral("LSN-Element (*.dat)|*.dat|alle Dateien (*.*)|*.*");
const QString SaveFilter = QStringLiteral("LSN-Element (*.dat)|*.dat");
const QString PictureFilter =
    QStringLiteral("Bitmaps (*.bmp)|*.bmp|Alle (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|"
                   "*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");

// The generator prints layout line t at picture row (t - 1) * 11; drawn three times as large,
// every grid row is 33 pixels high, so each text sits beside the part of the picture it labels.
constexpr int PictureScale = 3;
constexpr int RowPitch = 11 * PictureScale;
constexpr int EditHeight = 25;
constexpr int Margin = 8;
constexpr int HeadY = 22;                   // column heads, inside the group
constexpr int Row0Top = 42;                 // band of line 0, inside the group
constexpr int GridTop = Row0Top + RowPitch; // band of line 1, inside the group
constexpr int PictureWidth = 111;
constexpr int PictureHeight = LayoutGrid::TextZeilen * RowPitch;
constexpr int TextX = Margin + PictureWidth + Margin;
constexpr int TextWidth = 200;
constexpr int KeyX = TextX + TextWidth + Margin;
constexpr int KeyWidth = 120;
constexpr int OptionX = KeyX + KeyWidth + Margin;
constexpr int OptionWidth = 130;
constexpr int GroupX = 4;
constexpr int GroupY = 4;
constexpr int GroupWidth = OptionX + OptionWidth + Margin;
constexpr int GroupHeight = GridTop + PictureHeight + Margin;
constexpr int NumberX = GroupX + GroupWidth + Margin;
constexpr int NumberWidth = 22;
constexpr int ViewX = NumberX + NumberWidth + 8;
constexpr int ViewWidth = 250;
constexpr int ContentWidth = ViewX + ViewWidth + 4;
constexpr int ContentHeight = GroupY + GroupHeight + 4;

// Top of the band of layout line `line` (0..36), inside the group.
constexpr int RowTop(int line) {
    return line == 0 ? Row0Top : GridTop + (line - 1) * RowPitch;
}
constexpr int EditTop(int line) {
    return RowTop(line) + (RowPitch - EditHeight) / 2;
}

QString FromFile(const std::string& text) {
    return platform::FromCp1252(text);
}
std::string ToFile(const QString& text) {
    return platform::ToCp1252(text);
}
QString Message(const std::exception& e) {
    return QString::fromUtf8(e.what());
}
bool FitsCp1252(const QString& text) {
    return platform::FromCp1252(ToFile(text)) == text;
}

} // namespace

// Image1: the element picture three times its size from the top left, on a cleared area.
class PicturePanel : public QWidget {
public:
    explicit PicturePanel(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("Image1")); }
    void SetPicture(const QImage& image) {
        picture = image;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!picture.isNull()) {
            // Nearest-neighbour scaling keeps every picture pixel a sharp 3 x 3 block.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(QRect(0, 0, picture.width() * PictureScale, picture.height() * PictureScale),
                              picture);
        }
        painter.setPen(QColor(0xB0, 0xB0, 0xB0));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QImage picture;
};

EditorWindow::EditorWindow(fs::path programDir, std::unique_ptr<EditorDialogs> dialogs, QWidget* parent)
    : QMainWindow(parent), programDir(std::move(programDir)), dialogs(std::move(dialogs)),
      arbeitsordner(this->programDir), pictureDir(this->programDir) {
    setObjectName(QStringLiteral("Form1"));
    resize(1168, 812);
    BuildActions();
    BuildCentral();
    helpWindow = new HelpWindow(this);
    // Start as after "New": above all the names table of the program folder is loaded, so that
    // saving straight away cannot replace it with an empty text.
    New();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::BuildActions() {
    auto* style = QApplication::style();
    auto makeAction = [this](const QString& text, const char* name) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    // Menu items.
    auto* newAction = makeAction(QStringLiteral("New"), "MenuNew");
    auto* openAction = makeAction(QStringLiteral("Open"), "MenuOpen");
    saveAllAsAction = makeAction(QStringLiteral("Save all as"), "MenuSaveAllAs");
    saveNamenKonAction = makeAction(QStringLiteral("Save NAMEN.KON"), "MenuSaveNamenKon");
    auto* exitAction = makeAction(QStringLiteral("Exit"), "MenuExit");
    auto* useAction = makeAction(QStringLiteral("use"), "MenuUse");
    auto* infoAction = makeAction(QStringLiteral("Info"), "MenuInfo");
    useAction->setShortcut(QKeySequence(Qt::Key_F1));
    saveAllAsAction->setEnabled(false);
    saveNamenKonAction->setEnabled(false);
    connect(newAction, &QAction::triggered, this, &EditorWindow::New);
    connect(openAction, &QAction::triggered, this, &EditorWindow::Open);
    connect(saveAllAsAction, &QAction::triggered, this, &EditorWindow::SaveAllAs);
    connect(saveNamenKonAction, &QAction::triggered, this, &EditorWindow::SaveNamenKon);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);
    connect(useAction, &QAction::triggered, this, [this] { ShowHelpTopic("::velmoraedit.htm"); });
    connect(infoAction, &QAction::triggered, this, &EditorWindow::ShowInfo);

    auto* fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    fileMenu->addAction(newAction);
    fileMenu->addAction(openAction);
    fileMenu->addAction(saveAllAsAction);
    fileMenu->addAction(saveNamenKonAction);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAction);
    auto* helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    helpMenu->addAction(useAction);
    helpMenu->addAction(infoAction);

    // Tool bar. "Save as" stays enabled before a file is open: it saves a new layout.
    auto* toolBar = addToolBar(QStringLiteral("CoolBar1"));
    toolBar->setObjectName(QStringLiteral("CoolBar1"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    struct Button {
        const char* name;
        QString text;
        QString hint;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[] = {
        {"SpeedButton1", QStringLiteral("New"), QStringLiteral("Neues, leeres Layout beginnen"),
         QStyle::SP_FileIcon},
        {"SpeedButton2", QStringLiteral("Open"), QStringLiteral("Layout-Datei öffnen"),
         QStyle::SP_DialogOpenButton},
        {"SpeedButton3", QStringLiteral("Save as"),
         QStringLiteral("Layout-Datei unter neuem Namen speichern, dazu die Namenstabelle"),
         QStyle::SP_DialogSaveButton},
        {"SpeedButton4", QStringLiteral("Help"), QStringLiteral("Hilfe zum Aufbau einer Layout-Datei"),
         QStyle::SP_DialogHelpButton},
        {"SpeedButton6", QStringLiteral("Exit"), QStringLiteral("Programm beenden"),
         QStyle::SP_DialogCloseButton},
    };
    for (const auto& b : buttons) {
        auto* action = new QAction(style->standardIcon(b.icon), b.text, this);
        action->setObjectName(QString::fromLatin1(b.name));
        action->setToolTip(b.hint);
        action->setStatusTip(b.hint);
        toolBar->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action)))
            button->setAutoRaise(true);
    }
    connect(findChild<QAction*>(QStringLiteral("SpeedButton1")), &QAction::triggered, this,
            &EditorWindow::New);
    connect(findChild<QAction*>(QStringLiteral("SpeedButton2")), &QAction::triggered, this,
            &EditorWindow::Open);
    connect(findChild<QAction*>(QStringLiteral("SpeedButton3")), &QAction::triggered, this,
            &EditorWindow::SaveAllAs);
    connect(findChild<QAction*>(QStringLiteral("SpeedButton4")), &QAction::triggered, this,
            [this] { ShowHelpTopic("::layout.htm"); });
    connect(findChild<QAction*>(QStringLiteral("SpeedButton6")), &QAction::triggered, this, [this] {
        close();
        QCoreApplication::quit();
    });
}

void EditorWindow::BuildCentral() {
    // A splitter, so that long names table entries can be given room at the grid's expense.
    auto* central = new QSplitter(Qt::Horizontal, this);
    central->setChildrenCollapsible(false);
    central->setContentsMargins(4, 4, 4, 4);

    scrollArea = new QScrollArea(central);
    scrollArea->setObjectName(QStringLiteral("ScrollBox1"));
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget;
    content->setFixedSize(ContentWidth, ContentHeight);

    auto* group = new QGroupBox(QStringLiteral(" Layout : "), content);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(GroupX, GroupY, GroupWidth, GroupHeight);

    auto head = [](QWidget* parent, const QString& text, int x, int y, int width) {
        auto* label = new QLabel(text, parent);
        label->setGeometry(x, y, width, 18);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    head(group, QStringLiteral("Bitmap:"), Margin, HeadY, PictureWidth);
    head(group, QStringLiteral("Text:"), TextX, HeadY, TextWidth);
    head(group, QStringLiteral("Section ; Port : "), KeyX, HeadY, KeyWidth);
    head(group, QStringLiteral("Option:"), OptionX, HeadY, OptionWidth);

    // Line 0: the picture's name; the description and the options of line 0 are in "Option:".
    auto* loadBitmap = new QPushButton(QStringLiteral("&Load Bitmap"), group);
    loadBitmap->setObjectName(QStringLiteral("Button1"));
    loadBitmap->setGeometry(Margin, EditTop(0), PictureWidth, EditHeight);
    connect(loadBitmap, &QPushButton::clicked, this, &EditorWindow::LoadBitmap);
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

    // "ZNr." and the file's lines, on the very rows of the grid.
    head(content, QStringLiteral("ZNr."), NumberX - 6, GroupY + HeadY, NumberWidth + 12);
    head(content, QStringLiteral("Layout-File"), ViewX + 4, GroupY + HeadY, ViewWidth - 4);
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
    scrollArea->setWidget(content);
    central->addWidget(scrollArea);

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
    central->addWidget(side);
    central->setStretchFactor(0, 1);
    central->setStretchFactor(1, 0);
    side->setMinimumWidth(120);
    const int scrollWidth =
        ContentWidth + 2 * scrollArea->frameWidth() + scrollArea->verticalScrollBar()->sizeHint().width();
    central->setSizes({scrollWidth, std::max(120, width() - scrollWidth - 20)});

    setCentralWidget(central);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // The help window goes with the editor, so that closing the editor ends the program.
    helpWindow->close();
    QMainWindow::closeEvent(event);
}

LayoutGrid EditorWindow::GridFromWidgets() const {
    LayoutGrid grid;
    grid.Bitmap = bitmapName;
    grid.Beschreibung = ToFile(description->text());
    grid.NurKopf = nurKopf->isChecked();
    grid.OeffnetNak = nak->isChecked();
    grid.NakGestrichelt = keinLsnBeiNak->isChecked();
    grid.GleicheZeile = infoInZeile->isChecked();
    for (int line = 1; line < LayoutGrid::ZeilenAnzahl; ++line) {
        grid.Text(line) = ToFile(textEdits[line - 1]->text());
        if (line >= LayoutGrid::ErsteInfoZeile)
            grid.Schluessel(line) = ToFile(keyEdits[line - LayoutGrid::ErsteInfoZeile]->text());
    }
    return grid;
}

void EditorWindow::ShowGrid(const LayoutGrid& grid) {
    bitmapName = grid.Bitmap;
    bitmapLabel->setText(QStringLiteral("Bitmap: ") + FromFile(bitmapName));
    description->setText(FromFile(grid.Beschreibung));
    description->setCursorPosition(0);
    nurKopf->setChecked(grid.NurKopf);
    nak->setChecked(grid.OeffnetNak);
    keinLsnBeiNak->setChecked(grid.NakGestrichelt);
    infoInZeile->setChecked(grid.GleicheZeile);
    for (int line = 1; line < LayoutGrid::ZeilenAnzahl; ++line) {
        textEdits[line - 1]->setText(FromFile(grid.Text(line)));
        textEdits[line - 1]->setCursorPosition(0);
        if (line >= LayoutGrid::ErsteInfoZeile) {
            auto* key = keyEdits[line - LayoutGrid::ErsteInfoZeile];
            key->setText(FromFile(grid.Schluessel(line)));
            key->setCursorPosition(0);
        }
    }
}

void EditorWindow::ShowFileView() {
    QStringList lines;
    for (const auto& line : fileView)
        lines << FromFile(line);
    fileViewEdit->setPlainText(lines.join(u'\n'));
    // One file line per grid row.
    auto* document = fileViewEdit->document();
    document->setDocumentMargin(0);
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setLeftMargin(4);
    document->rootFrame()->setFrameFormat(frame);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat block;
    block.setLineHeight(RowPitch, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(block);
    // Where a fixed line height puts the text inside its row depends on the font; the view is
    // moved so that the first line is centred in row 0, and every other line follows at the pitch.
    const QRect first = fileViewEdit->cursorRect(QTextCursor(document->firstBlock()));
    const int shift = first.center().y() - RowPitch / 2;
    fileViewEdit->move(ViewX, GroupY + Row0Top - shift);
}

void EditorWindow::ClearPicture() {
    SetPicture(QImage());
}

void EditorWindow::SetPicture(QImage image) {
    picture = std::move(image);
    picturePanel->SetPicture(picture);
}

void EditorWindow::LoadNamesTable() {
    auto file = platform::FindDataFile(arbeitsordner, formats::NamenTabelleName);
    if (!file || !platform::IsRegularFile(*file)) return;
    try {
        const auto table = platform::LineList::Load(*file);
        QStringList lines;
        for (const auto& line : table)
            lines << FromFile(line);
        namesEdit->setPlainText(lines.join(u'\n'));
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
    }
}

// An existing "NAMEN.KON" of any case is replaced rather than joined by a second file.
void EditorWindow::SaveNamesTable() {
    const auto table = platform::LineList::FromText(ToFile(namesEdit->toPlainText()));
    table.Save(platform::DataFilePath(arbeitsordner, formats::NamenTabelleName));
}

void EditorWindow::New() {
    fileView = platform::LineList(std::vector<std::string>(LayoutGrid::ZeilenAnzahl, "."));
    ShowFileView();
    namesEdit->clear();
    ClearPicture();
    // The picture of a layout edited before would otherwise be written into the new one
    // while the picture area shows nothing.
    ShowGrid(LayoutGrid());
    LoadNamesTable();
    setWindowTitle(Caption);
}

void EditorWindow::Open() {
    FileChoice choice{QStringLiteral("Layout-Datei öffnen"),
                      QtFileFilter(LayoutFilter),
                      QStringLiteral("dat"),
                      arbeitsordner,
                      {}};
    auto chosen = dialogs->OpenFile(this, choice);
    if (!chosen) return;
    platform::LineList loaded;
    try {
        loaded = platform::LineList::Load(*chosen);
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
        return;
    }
    saveFile = *chosen;
    saveAllAsAction->setEnabled(true);
    saveNamenKonAction->setEnabled(true);
    ClearPicture();
    fileView = std::move(loaded);
    ShowFileView();
    arbeitsordner = chosen->parent_path();
    pictureDir = arbeitsordner;
    LoadNamesTable();
    setWindowTitle(Caption + QStringLiteral(" [") + platform::ToQString(*chosen) + u']');
    Einlesen();
}

void EditorWindow::Einlesen() {
    // The grid is always filled from what the file has, so that saving never writes back less
    // than was read; what could not be shown is told afterwards.
    ShowGrid(LayoutGrid::Einlesen(fileView));
    QStringList notes;
    const int count = fileView.Count();
    if (count < LayoutGrid::ZeilenAnzahl)
        notes << QStringLiteral(
                     "Die Datei hat nur %1 von %2 Zeilen; die übrigen Zeilen des Rasters bleiben leer.")
                     .arg(count)
                     .arg(LayoutGrid::ZeilenAnzahl);
    else if (count > LayoutGrid::ZeilenAnzahl)
        notes << QStringLiteral("Die Datei hat %1 Zeilen; das Raster zeigt die ersten %2, beim Speichern "
                                "entfallen die übrigen.")
                     .arg(count)
                     .arg(LayoutGrid::ZeilenAnzahl);
    if (!bitmapName.empty()) {
        try {
            SetPicture(LoadElementPicture(arbeitsordner, bitmapName));
        } catch (const platform::PlatformError& e) {
            notes << QStringLiteral(
                         "Das Bild \"%1\" kann nicht geladen werden (%2); der Bildbereich bleibt leer.")
                         .arg(FromFile(bitmapName), Message(e));
        }
    }
    if (!notes.isEmpty()) dialogs->Warning(this, Caption, notes.join(u'\n'));
}

void EditorWindow::SaveAllAs() {
    FileChoice choice{QStringLiteral("Layout-Datei speichern unter"), QtFileFilter(SaveFilter),
                      QStringLiteral("dat"), saveFile.empty() ? arbeitsordner : saveFile.parent_path(),
                      saveFile};
    auto chosen = dialogs->SaveFile(this, choice);
    if (!chosen) return;
    const LayoutGrid grid = GridFromWidgets();
    fileView = grid.Zusammenstellen();
    ShowFileView();
    try {
        fileView.Save(*chosen);
        saveFile = *chosen;
        setWindowTitle(Caption + QStringLiteral(" [") + platform::ToQString(*chosen) + u']');
        SaveNamesTable();
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
        return;
    }
    QStringList notes;
    if (!FitsCp1252(namesEdit->toPlainText()) || !FitsCp1252(WidgetTexts()))
        notes << QStringLiteral("Zeichen, die Windows-1252 nicht kennt, wurden als \"?\" gespeichert.");
    // A "#" inside a text or a ";" inside the description or picture name moves the fields.
    if (LayoutGrid::Einlesen(fileView) != grid.Getrimmt())
        notes << QStringLiteral("Ein Text enthält \"#\" oder die Beschreibung \";\": beim nächsten Öffnen "
                                "werden Text und Schlüssel bzw. die Optionen anders gelesen als eingegeben.");
    if (!notes.isEmpty()) dialogs->Warning(this, Caption, notes.join(u'\n'));
}

QString EditorWindow::WidgetTexts() const {
    QString all = description->text();
    for (auto* edit : textEdits)
        all += edit->text();
    for (auto* edit : keyEdits)
        all += edit->text();
    return all;
}

void EditorWindow::SaveNamenKon() {
    try {
        SaveNamesTable();
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
    }
}

void EditorWindow::LoadBitmap() {
    FileChoice choice{QStringLiteral("Bitmap laden"), QtFileFilter(PictureFilter), {}, pictureDir, {}};
    auto chosen = dialogs->OpenFile(this, choice);
    if (!chosen) return;
    QImage image;
    try {
        image = LoadBitmapFile(*chosen);
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
        return;
    }
    bitmapName = ToFile(platform::ToQString(chosen->filename()));
    bitmapLabel->setText(QStringLiteral("Bitmap: ") + FromFile(bitmapName));
    SetPicture(std::move(image));
    // The generator looks for the picture beside the layout file, by name only.
    auto besideLayout = platform::FindDataFile(arbeitsordner, bitmapName);
    std::error_code ec;
    if (!besideLayout || !fs::equivalent(*besideLayout, *chosen, ec))
        dialogs->Warning(this, Caption,
                         QStringLiteral("Das Bild liegt nicht im Ordner der Layout-Datei (%1). Velmora sucht "
                                        "\"%2\" dort; bitte das Bild in diesen Ordner kopieren.")
                             .arg(platform::ToQString(arbeitsordner), FromFile(bitmapName)));
}

void EditorWindow::ShowHelpTopic(const char* topic) {
    auto page = platform::HelpTopicFile(programDir, topic);
    if (!page) {
        dialogs->Warning(
            this, Caption,
            QStringLiteral("Die Hilfeseite \"%1\" fehlt im Ordner %2.")
                .arg(QString::fromLatin1(topic).mid(2), platform::ToQString(programDir / "help")));
        return;
    }
    helpWindow->ShowPage(*page);
}

void EditorWindow::ShowInfo() {
    dialogs->Information(this, QStringLiteral("VelmoraEdit.exe V:1.2"),
                         QStringLiteral("Velmora-Editor\n\n"
                                        "Editor für die Element-Layout-Dateien (*.dat) und die Namenstabelle "
                                        "(namen.kon) des Dokumentationsprogramms Velmora.\n\n"
                                        "Version 1.2"));
}

} // namespace editor
