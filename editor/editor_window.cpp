/*
 * Runs the editor's main window, where one layout file is edited as a grid of fields beside the
 * names table of its folder. Loading goes from the file's lines into fileView and from there
 * through LayoutGrid into the widgets; typing goes the other way, from the widgets through
 * LayoutGrid back into fileView. Text is Unicode in the widgets and Windows-1252 in the line lists
 * and the grid. The work folder decides where names table and pictures are looked for, so it is
 * set before either is loaded. Two flags, one for the grid and one for the names table, decide
 * whether the user is asked before changes are lost.
 */
#include "editor/editor_window.h"

#include "editor/dialog_filter.h"
#include "editor/element_picture.h"
#include "editor/grid_geometry.h"
#include "editor/help_window.h"
#include "editor/picture_panel.h"
#include "formats/layout_encoding.h"
#include "formats/names_table.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/errors.h"
#include "platform/help.h"
#include "platform/paths.h"

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <algorithm>

namespace editor {

namespace fs = std::filesystem;
using namespace geometry;

namespace {

const QString Caption = QStringLiteral("Velmora-Editor");
const QString LayoutFilter = QStringLiteral("LSN-Element (*.dat)|*.dat|alle Dateien (*.*)|*.*");
const QString SaveFilter = QStringLiteral("LSN-Element (*.dat)|*.dat");
// Like the filters above in "description|patterns" form; QtFileFilter converts them when a dialog
// is opened.
const QString PictureFilter =
    QStringLiteral("Bitmaps (*.bmp)|*.bmp|Alle (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|"
                   "*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf");

QString Message(const std::exception& e) {
    return QString::fromUtf8(e.what());
}
// Converts there and back: a character that Windows-1252 lacks does not return as itself, so the
// texts differ.
bool FitsCp1252(const QString& text) {
    return platform::FromCp1252(platform::ToCp1252(text)) == text;
}

} // namespace

// The initialisers say this->folders because the plain name means the parameter, which is moved
// from.
EditorWindow::EditorWindow(platform::DataFolders folders, std::unique_ptr<EditorDialogs> dialogs,
                           QWidget* parent)
    : QMainWindow(parent), folders(std::move(folders)), dialogs(std::move(dialogs)),
      arbeitsordner(this->folders.Written()), pictureDir(this->folders.Written()) {
    setObjectName(QStringLiteral("Form1"));
    resize(1168, 812);
    setAcceptDrops(true);
    ui.Build(*this);
    ConnectCommands();
    helpWindow = new HelpWindow(this);
    // Start as after "New": above all the names table of the program folder is loaded, so that
    // saving straight away cannot replace it with an empty text.
    New();
    // Comes after New, since the width is measured on the table's text that New has loaded.
    FitNamesTable();
}

// Measures the heading and the table's lines in the edit's own font. A longest line of 300 pixels
// gives 364; one of 600 would give 664 and is held at 560, while short tables still get 240.
int EditorWindow::NamesPanelWidth() const {
    const QFontMetrics metrics(ui.namesEdit->font());
    int longest = metrics.horizontalAdvance(QStringLiteral("LSN-Element : Layout-File"));
    for (const QString& line : ui.namesEdit->toPlainText().split(u'\n'))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    // Frame, document margins and a scroll bar beside the longest line.
    return std::clamp(longest + 64, 240, 560);
}

// Takes the missing width from the left pane and keeps the sum: sizes {900, 200} with 364 needed
// become {736, 364}. A pane that is already wide enough, perhaps because the user dragged it, is
// left alone.
void EditorWindow::WidenNamesPanel() {
    const QList<int> sizes = ui.splitter->sizes();
    const int side = NamesPanelWidth();
    if (sizes.size() == 2 && sizes[1] < side) ui.splitter->setSizes({sizes[0] + sizes[1] - side, side});
}

void EditorWindow::FitNamesTable() {
    const int side = NamesPanelWidth();
    const int grid = BaseContentWidth + 2 * ui.scrollArea->frameWidth() +
                     ui.scrollArea->verticalScrollBar()->sizeHint().width() + 16;
    // As wide as grid and names table need where the screen has room, never narrower than before.
    const int room = screen() ? screen()->availableGeometry().width() : width();
    // The upper limit is at least the present width, because std::clamp needs its lower bound not
    // to exceed the upper one. On a screen narrower than the window the width therefore stays as
    // it is.
    resize(std::clamp(grid + side, width(), std::max(width(), room)), height());
    ui.splitter->setSizes({width() - side - 16, side});
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::ConnectCommands() {
    // Both commands stay disabled until LoadFile has loaded a layout; saveAsAction, which runs the
    // same SaveAllAs, is not disabled here.
    ui.saveAllAsAction->setEnabled(false);
    ui.saveNamenKonAction->setEnabled(false);
    connect(ui.newAction, &QAction::triggered, this, &EditorWindow::New);
    connect(ui.openAction, &QAction::triggered, this, &EditorWindow::Open);
    connect(ui.saveAllAsAction, &QAction::triggered, this, &EditorWindow::SaveAllAs);
    connect(ui.saveAsAction, &QAction::triggered, this, &EditorWindow::SaveAllAs);
    connect(ui.saveNamenKonAction, &QAction::triggered, this, &EditorWindow::SaveNamenKon);
    connect(ui.exitAction, &QAction::triggered, this, &QWidget::close);
    connect(ui.useAction, &QAction::triggered, this, [this] { ShowHelpTopic("::velmoraedit.htm"); });
    connect(ui.infoAction, &QAction::triggered, this, &EditorWindow::ShowInfo);
    connect(ui.layoutHelpAction, &QAction::triggered, this, [this] { ShowHelpTopic("::layout.htm"); });
    connect(ui.loadBitmap, &QPushButton::clicked, this, &EditorWindow::LoadBitmap);
    // What the user types shows at once in the file view and marks the layout as changed;
    // what the window fills in itself (textChanged, toggled) does neither.
    for (QLineEdit* edit : ui.textEdits)
        connect(edit, &QLineEdit::textEdited, this, &EditorWindow::GridEdited);
    for (QLineEdit* edit : ui.keyEdits)
        connect(edit, &QLineEdit::textEdited, this, &EditorWindow::GridEdited);
    connect(ui.description, &QLineEdit::textEdited, this, &EditorWindow::GridEdited);
    for (QCheckBox* box : {ui.nurKopf, ui.nak, ui.keinLsnBeiNak, ui.infoInZeile})
        connect(box, &QCheckBox::clicked, this, &EditorWindow::GridEdited);
    // Follows the document's own modified flag, so undoing back to the saved state takes the mark
    // away again.
    connect(ui.namesEdit->document(), &QTextDocument::modificationChanged, this, [this](bool changed) {
        namesChanged = changed;
        UpdateCaption();
    });
}

// Rebuilds the file lines from the widgets as they are now, so the file view shows what saving
// would write. LoadBitmap calls it directly, because a new picture name does not come from an
// edit's signal.
void EditorWindow::GridEdited() {
    fileView = GridFromWidgets().Zusammenstellen();
    ShowFileView();
    gridChanged = true;
    UpdateCaption();
}

// Takes the two parts separately, because the names table can be saved without the layout, and a
// save of both can fail between them. The document's flag is reset too, otherwise the next edit
// would not raise modificationChanged.
void EditorWindow::MarkSaved(bool grid, bool names) {
    if (grid) gridChanged = false;
    if (names) {
        ui.namesEdit->document()->setModified(false);
        namesChanged = false;
    }
    UpdateCaption();
}

void EditorWindow::UpdateCaption() {
    QString caption = Caption;
    if (!shownFile.empty()) caption += QStringLiteral(" [") + platform::ShownPath(shownFile) + u']';
    if (gridChanged || namesChanged) caption += QStringLiteral(" *");
    setWindowTitle(caption);
}

// True without a question when nothing is unsaved, otherwise the user's answer. Callers ask before
// they change anything, so that "Nein" leaves the window as it was.
bool EditorWindow::MayDiscardChanges() {
    if (!gridChanged && !namesChanged) return true;
    return dialogs->Ask(
        this, Caption,
        QStringLiteral("Die Änderungen am Layout oder an der Namenstabelle sind nicht gespeichert. "
                       "Verwerfen?"));
}

// Accepts exactly one local file; several files at once or a web address are refused while still
// being dragged.
void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    // The drop is accepted only if the file was really loaded, not when the user kept the unsaved
    // changes or loading failed.
    if (urls.size() == 1 && urls.first().isLocalFile() &&
        OpenFile(platform::FromQString(urls.first().toLocalFile())))
        event->acceptProposedAction();
}

void EditorWindow::OpenArguments(const QStringList& arguments) {
    // The path is made absolute because LoadFile takes its parent as the work folder: "a.dat"
    // alone has an empty parent. Further arguments are ignored.
    if (!arguments.isEmpty() && !arguments.first().isEmpty())
        OpenFile(platform::FromQString(QFileInfo(arguments.first()).absoluteFilePath()));
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // An ignored close event keeps the window open.
    if (!MayDiscardChanges()) {
        event->ignore();
        return;
    }
    // The help window goes with the editor, so that closing the editor ends the program.
    helpWindow->close();
    QMainWindow::closeEvent(event);
}

// Collects the widgets' state into a grid in Windows-1252. The picture name has no edit field, so
// it comes from bitmapName, which ShowGrid and LoadBitmap keep up to date.
LayoutGrid EditorWindow::GridFromWidgets() const {
    LayoutGrid grid;
    grid.Bitmap = bitmapName;
    grid.Beschreibung = platform::ToCp1252(ui.description->text());
    grid.NurKopf = ui.nurKopf->isChecked();
    grid.OeffnetNak = ui.nak->isChecked();
    grid.NakGestrichelt = ui.keinLsnBeiNak->isChecked();
    grid.GleicheZeile = ui.infoInZeile->isChecked();
    for (int line = 1; line < LayoutGrid::ZeilenAnzahl; ++line) {
        grid.Text(line) = platform::ToCp1252(ui.textEdits[line - 1]->text());
        if (line >= LayoutGrid::ErsteInfoZeile)
            grid.Schluessel(line) =
                platform::ToCp1252(ui.keyEdits[line - LayoutGrid::ErsteInfoZeile]->text());
    }
    return grid;
}

// The reverse of GridFromWidgets; a field added to one must be added to the other, or it is lost
// on saving.
void EditorWindow::ShowGrid(const LayoutGrid& grid) {
    bitmapName = grid.Bitmap;
    ui.bitmapLabel->setText(QStringLiteral("Bitmap: ") + platform::FromCp1252(bitmapName));
    ui.description->setText(platform::FromCp1252(grid.Beschreibung));
    // Puts the cursor at the start, so that a text longer than its field shows its beginning.
    ui.description->setCursorPosition(0);
    ui.nurKopf->setChecked(grid.NurKopf);
    ui.nak->setChecked(grid.OeffnetNak);
    ui.keinLsnBeiNak->setChecked(grid.NakGestrichelt);
    ui.infoInZeile->setChecked(grid.GleicheZeile);
    for (int line = 1; line < LayoutGrid::ZeilenAnzahl; ++line) {
        ui.textEdits[line - 1]->setText(platform::FromCp1252(grid.Text(line)));
        ui.textEdits[line - 1]->setCursorPosition(0);
        if (line >= LayoutGrid::ErsteInfoZeile) {
            auto* key = ui.keyEdits[line - LayoutGrid::ErsteInfoZeile];
            key->setText(platform::FromCp1252(grid.Schluessel(line)));
            key->setCursorPosition(0);
        }
    }
}

// Shows fileView beside the grid with its lines level with the grid rows. The text is replaced
// each time, so the row height has to be set again on the new blocks.
void EditorWindow::ShowFileView() {
    QStringList lines;
    for (const auto& line : fileView)
        lines << platform::FromCp1252(line);
    ui.fileViewEdit->setPlainText(lines.join(u'\n'));
    // One file line per grid row.
    auto* document = ui.fileViewEdit->document();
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
    const QRect first = ui.fileViewEdit->cursorRect(QTextCursor(document->firstBlock()));
    // With a pitch of 24 and the first line centred at y = 14, the shift is 14 - 12 = 2, and the
    // view is placed 2 pixels higher.
    const int shift = first.center().y() - RowPitch / 2;
    ui.fileViewEdit->move(ui.columns.viewX, GroupY + Row0Top - shift);
}

void EditorWindow::ClearPicture() {
    SetPicture(QImage());
}

void EditorWindow::SetPicture(QImage image) {
    picture = std::move(image);
    ui.picturePanel->SetPicture(picture);
}

// Gives the table's text, or nothing when the file is missing, is not a regular file or cannot be
// read. It reports no error, since it serves to compare the disk with namesSeen.
std::optional<std::string> EditorWindow::NamesTableOnDisk() const {
    auto file = platform::FindDataFile(arbeitsordner, formats::NamenTabelleName);
    if (!file || !platform::IsRegularFile(*file)) return std::nullopt;
    try {
        return platform::LineList::Load(*file).Text();
    } catch (const platform::PlatformError&) {
        return std::nullopt;
    }
}

void EditorWindow::LoadNamesTable() {
    // Remembers what was on disk at loading time; NamesTableNotes compares against it before a
    // save.
    namesSeen = NamesTableOnDisk();
    auto file = platform::FindDataFile(arbeitsordner, formats::NamenTabelleName);
    if (!file || !platform::IsRegularFile(*file)) return;
    try {
        const auto table = platform::LineList::Load(*file);
        QStringList lines;
        for (const auto& line : table)
            lines << platform::FromCp1252(line);
        ui.namesEdit->setPlainText(lines.join(u'\n'));
        WidenNamesPanel(); // a table with longer lines than the one before
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
    }
}

// An existing "NAMEN.KON" of any case is replaced rather than joined by a second file.
void EditorWindow::SaveNamesTable() {
    const auto table = platform::LineList::FromText(platform::ToCp1252(ui.namesEdit->toPlainText()));
    table.Save(platform::DataFilePath(arbeitsordner, formats::NamenTabelleName));
    // Takes in the text just written, otherwise the next save would report this window's own
    // change as someone else's.
    namesSeen = NamesTableOnDisk();
}

// Starts an empty layout in the current work folder and loads that folder's names table again.
void EditorWindow::New() {
    if (!MayDiscardChanges()) return;
    fileView = platform::LineList(std::vector<std::string>(LayoutGrid::ZeilenAnzahl, "."));
    ShowFileView();
    ui.namesEdit->clear();
    ClearPicture();
    // The picture of a layout edited before would otherwise be written into the new one
    // while the picture area shows nothing.
    ShowGrid(LayoutGrid());
    LoadNamesTable();
    shownFile.clear();
    // Must come last, because filling the names table above may touch the flags.
    MarkSaved(true, true);
}

void EditorWindow::Open() {
    FileChoice choice{QStringLiteral("Layout-Datei öffnen"),
                      QtFileFilter(LayoutFilter),
                      QStringLiteral("dat"),
                      DialogStart(),
                      {}};
    // Asks before the file dialog appears and then calls LoadFile, since OpenFile would ask a
    // second time.
    if (!MayDiscardChanges()) return;
    auto chosen = dialogs->OpenFile(this, choice);
    if (!chosen) return;
    LoadFile(*chosen);
}

// The way in for dropped files and the command line, which have not asked about unsaved changes
// yet.
bool EditorWindow::OpenFile(const fs::path& file) {
    if (!MayDiscardChanges()) return false;
    return LoadFile(file);
}

// Reads and checks the file before touching the window, so after a read error or a binary file the
// layout shown before is still there, unsaved changes included. Only then do file names, folder,
// views and flags change together.
bool EditorWindow::LoadFile(const fs::path& file) {
    const std::optional<fs::path> chosen = file;
    platform::LineList loaded;
    try {
        loaded = platform::LineList::Load(*chosen);
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
        return false;
    }
    // A picture or any other binary file opened by mistake would fill the grid with its bytes
    // and be written back as a layout.
    if (std::any_of(loaded.begin(), loaded.end(),
                    [](const std::string& line) { return line.find('\0') != std::string::npos; })) {
        dialogs->Error(
            this, Caption,
            QStringLiteral("%1 ist keine Textdatei (sie enthält Null-Bytes) und wird nicht geöffnet.")
                .arg(platform::ShownPath(*chosen)));
        return false;
    }
    const bool utf8 = formats::LayoutInUtf8(loaded);
    // Converted before it becomes fileView, whose lines are decoded as Windows-1252 everywhere.
    if (utf8) loaded = formats::LayoutAusUtf8(loaded);
    saveFile = *chosen;
    ui.saveAllAsAction->setEnabled(true);
    ui.saveNamenKonAction->setEnabled(true);
    ClearPicture();
    fileView = std::move(loaded);
    ShowFileView();
    // Set before the names table and the picture are loaded, as both are looked up in this folder.
    arbeitsordner = chosen->parent_path();
    pictureDir = arbeitsordner;
    LoadNamesTable();
    shownFile = *chosen;
    Einlesen(utf8 ? QStringLiteral("Die Datei ist in UTF-8 gespeichert und wurde umgewandelt; gespeichert "
                                   "wird sie in Windows-1252, wie Velmora sie liest.")
                  : QString());
    MarkSaved(true, true);
    return true;
}

// Fills the grid from fileView and loads the picture it names. Remarks, beginning with the
// caller's note if there is one, are gathered and shown in a single warning at the end.
void EditorWindow::Einlesen(const QString& note) {
    // The grid is always filled from what the file has, so that saving never writes back less
    // than was read; what could not be shown is told afterwards.
    ShowGrid(LayoutGrid::Einlesen(fileView));
    QStringList notes;
    if (!note.isEmpty()) notes << note;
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
    // LoadFile has already cleared the old picture, so a failure here leaves the area empty and
    // the layout still opens. The picture's name is kept and will be saved again.
    if (!bitmapName.empty()) {
        try {
            SetPicture(LoadElementPicture(arbeitsordner, bitmapName));
        } catch (const platform::PlatformError& e) {
            notes << QStringLiteral(
                         "Das Bild \"%1\" kann nicht geladen werden (%2); der Bildbereich bleibt leer.")
                         .arg(platform::FromCp1252(bitmapName), Message(e));
        }
    }
    if (!notes.isEmpty()) dialogs->Warning(this, Caption, notes.join(u'\n'));
}

// Asks for the file name, assembles the lines, gathers the doubts about them and writes only once
// the user agrees. The layout goes first, then the names table.
void EditorWindow::SaveAllAs() {
    FileChoice choice{QStringLiteral("Layout-Datei speichern unter"), QtFileFilter(SaveFilter),
                      QStringLiteral("dat"), saveFile.empty() ? arbeitsordner : saveFile.parent_path(),
                      saveFile};
    auto chosen = dialogs->SaveFile(this, choice);
    if (!chosen) return;
    const LayoutGrid grid = GridFromWidgets();
    // The assembled lines are read back below and compared with the trimmed input; a difference
    // means a separator inside a text has shifted the fields.
    const platform::LineList assembled = grid.Zusammenstellen();
    // Said before anything is written, so that "Nein" leaves both files as they were.
    QStringList notes;
    // A "#" inside a text or a ";" inside the description or picture name moves the fields.
    if (LayoutGrid::Einlesen(assembled) != grid.Getrimmt())
        notes << QStringLiteral("Ein Text enthält \"#\" oder die Beschreibung \";\": beim nächsten Öffnen "
                                "werden Text und Schlüssel bzw. die Optionen anders gelesen als eingegeben.");
    if (!FitsCp1252(ui.namesEdit->toPlainText()) || !FitsCp1252(WidgetTexts()))
        notes << QStringLiteral("Zeichen, die Windows-1252 nicht kennt, werden als \"?\" gespeichert.");
    // The chosen file is passed along because the table may already name it although it does not
    // exist yet.
    notes << NamesTableNotes(*chosen);
    if (!notes.isEmpty() &&
        !dialogs->Ask(this, Caption, notes.join(u'\n') + QStringLiteral("\n\nTrotzdem speichern?")))
        return;
    fileView = assembled;
    ShowFileView();
    try {
        fileView.Save(*chosen);
        saveFile = *chosen;
        shownFile = *chosen;
        // Marked in two steps: if writing the names table fails, the layout counts as saved and
        // only the table still shows as changed.
        MarkSaved(true, false);
        SaveNamesTable();
        MarkSaved(true, true);
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
    }
}

fs::path EditorWindow::DialogStart() const {
    // Before a layout is opened the work folder is the program's (or the user's data folder),
    // whose layouts are in "LSN".
    if (arbeitsordner == folders.Written())
        if (auto lsn = platform::FindDataFile(folders, "LSN"); lsn && fs::is_directory(*lsn)) return *lsn;
    return arbeitsordner;
}

// Lists the doubts about saving the names table; an empty list means there is nothing to ask. The
// table is checked in the form it would be written, not as it is on disk.
QStringList EditorWindow::NamesTableNotes(const fs::path& layoutToBeSaved) const {
    const auto table = platform::LineList::FromText(platform::ToCp1252(ui.namesEdit->toPlainText()));
    QStringList notes;
    // Another editor window on the same folder may have saved it meanwhile; saving here would
    // undo that without a word.
    if (NamesTableOnDisk() != namesSeen)
        notes << QStringLiteral("Die Namenstabelle im Ordner %1 wurde geändert, seit sie hier geladen wurde "
                                "(in einem anderen Fenster?); Speichern ersetzt diese Änderungen.")
                     .arg(platform::ShownPath(arbeitsordner));
    for (const formats::NamenTabellenBefund& befund :
         formats::NamenTabellePruefen(table, arbeitsordner, layoutToBeSaved)) {
        const QString line = platform::FromCp1252(befund.Text);
        // A finding is either a line without a colon or a line naming a layout file that is
        // missing. The line number is filled in first, so that a "%" in the user's text cannot
        // take its place.
        if (befund.OhneDoppelpunkt)
            notes << QStringLiteral(
                         "Namenstabelle Zeile %1: \"%2\" hat kein \":\" und wird von Velmora nicht "
                         "gelesen.")
                         .arg(befund.Zeile)
                         .arg(line);
        else
            notes << QStringLiteral("Namenstabelle Zeile %1: \"%2\" nennt die Layout-Datei \"%3\", die im "
                                    "Ordner %4 fehlt.")
                         .arg(befund.Zeile)
                         .arg(line, platform::FromCp1252(befund.Datei), platform::ShownPath(arbeitsordner));
    }
    return notes;
}

// Runs the typed texts together without separators, which is enough for the character check in
// SaveAllAs. The picture name is left out, as it is held in Windows-1252 already.
QString EditorWindow::WidgetTexts() const {
    QString all = ui.description->text();
    for (auto* edit : ui.textEdits)
        all += edit->text();
    for (auto* edit : ui.keyEdits)
        all += edit->text();
    return all;
}

void EditorWindow::SaveNamenKon() {
    // The empty path says that no layout is being saved along with the table.
    const QStringList notes = NamesTableNotes({});
    if (!notes.isEmpty() &&
        !dialogs->Ask(this, Caption, notes.join(u'\n') + QStringLiteral("\n\nTrotzdem speichern?")))
        return;
    try {
        SaveNamesTable();
        // Clears only the table's flag; unsaved changes in the grid stay marked.
        MarkSaved(false, true);
    } catch (const platform::PlatformError& e) {
        dialogs->Error(this, Caption, Message(e));
    }
}

// Loads the picture before changing anything, so a file that cannot be read leaves the present
// name and picture in place.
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
    // Only the file name is kept, not its folder, and the label shows it converted back, exactly
    // as it will be stored.
    bitmapName = platform::ToCp1252(platform::ToQString(chosen->filename()));
    ui.bitmapLabel->setText(QStringLiteral("Bitmap: ") + platform::FromCp1252(bitmapName));
    SetPicture(std::move(image));
    GridEdited(); // line 0 names the new picture
    // The generator looks for the picture beside the layout file, by name only.
    auto besideLayout = platform::FindDataFile(arbeitsordner, bitmapName);
    std::error_code ec;
    // Compares the files themselves, not their names: a different picture of the same name beside
    // the layout also brings the warning. With the error code a failed comparison counts as "not
    // the same" instead of throwing.
    if (!besideLayout || !fs::equivalent(*besideLayout, *chosen, ec))
        dialogs->Warning(this, Caption,
                         QStringLiteral("Das Bild liegt nicht im Ordner der Layout-Datei (%1). Velmora sucht "
                                        "\"%2\" dort; bitte das Bild in diesen Ordner kopieren.")
                             .arg(platform::ShownPath(arbeitsordner), platform::FromCp1252(bitmapName)));
}

// Opens a page of the program folder's help in the help window, or says which page is missing. For
// the message mid(2) drops the leading colons: "::layout.htm" becomes "layout.htm".
void EditorWindow::ShowHelpTopic(const char* topic) {
    auto page = platform::HelpTopicFile(folders.Program(), topic);
    if (!page) {
        dialogs->Warning(
            this, Caption,
            QStringLiteral("Die Hilfeseite \"%1\" fehlt im Ordner %2.")
                .arg(QString::fromLatin1(topic).mid(2), platform::ShownPath(folders.Program() / "help")));
        return;
    }
    helpWindow->ShowPage(*page);
}

// The editor's own version, 1.2, apart from the generator's and from the build's; the text is
// kept as it has always read, the ".exe" included.
void EditorWindow::ShowInfo() {
    dialogs->Information(this, QStringLiteral("VelmoraEdit.exe V:1.2"),
                         QStringLiteral("Velmora-Editor\n\n"
                                        "Editor für die Element-Layout-Dateien (*.dat) und die Namenstabelle "
                                        "(namen.kon) des Dokumentationsprogramms Velmora.\n\n"
                                        "Version 1.2"));
}

} // namespace editor
