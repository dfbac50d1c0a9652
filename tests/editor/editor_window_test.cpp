/*
 * Drives real editor windows through their named fields, buttons and menu items, and checks the
 * caption, the grid, the questions asked and the bytes left on disk. The window's dialogs are
 * replaced by a fake that takes its answers from queues, so no test waits for a user. A test
 * writes its layouts, pictures and names table into a scratch program folder, builds the window,
 * and queues an answer before the command that will ask for it. The window owns the fake; the
 * fixture keeps a plain pointer to it to feed answers and read what was reported. The widgets are
 * found by object name, so those names are part of what the tests rely on.
 */
#include "editor/editor_window.h"
#include "editor/help_window.h"
#include "platform/cp1252.h"
#include "platform/data_files.h"
#include "platform/data_folders.h"
#include "platform/paths.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>

using namespace platform::literals;

namespace fs = std::filesystem;
using editor::LayoutGrid;

namespace {

// The application lives from the first test to the last, and is gone before static
// destruction begins (Qt's own globals may already be torn down by then).
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app = std::make_unique<QApplication>(argc, argv); }
    void TearDown() override { app.reset(); }

private:
    // QApplication refers to argc and argv for as long as it lives, so they are members and not
    // locals of SetUp. The name is a writable array because argv holds plain char pointers, and
    // the list ends with a null pointer as main's does.
    int argc = 1;
    char name[20] = "editor_window_test";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};
// GoogleTest takes ownership of the environment and deletes it, so the plain new has no matching
// delete here. The variable serves only to make the call during static initialization, which puts
// the registration before the tests run.
[[maybe_unused]] const auto* const qtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Binary mode keeps "\r\n" as two bytes on every platform, so the tests can compare line ends. A
// file that cannot be opened reads as an empty string and shows up as a mismatch in the caller.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces a file that is already there. The stream is a temporary, so it is flushed and closed at
// the end of the statement and the window can read the file right away. The folder must exist
// beforehand.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Answers the window's dialogs from queues and records what it was told.
struct FakeDialogs : editor::EditorDialogs {
    // One entry for each open or save dialog, in the order the window asks for them; both kinds
    // share this queue. With none left, the dialog returns no path, as if the user had cancelled
    // it.
    std::deque<std::optional<fs::path>> answers;
    std::vector<editor::FileChoice> choices;
    QStringList informations, warnings, errors;
    QString lastInfoCaption;

    // The choice is recorded before the queue is looked at, so a test can see that a dialog came
    // up, and with what folder and filter, even when no answer was waiting for it.
    std::optional<fs::path> Next(const editor::FileChoice& choice) {
        choices.push_back(choice);
        if (answers.empty()) return std::nullopt;
        // A copy, because pop_front destroys the element that front() refers to.
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<fs::path> OpenFile(QWidget*, const editor::FileChoice& c) override { return Next(c); }
    std::optional<fs::path> SaveFile(QWidget*, const editor::FileChoice& c) override { return Next(c); }
    // The caption is kept for information boxes only, and only the latest one; warnings and errors
    // record their text alone.
    void Information(QWidget*, const QString& caption, const QString& text) override {
        lastInfoCaption = caption;
        informations << text;
    }
    void Warning(QWidget*, const QString&, const QString& text) override { warnings << text; }
    void Error(QWidget*, const QString&, const QString& text) override { errors << text; }
    std::deque<bool> yesNo; // none left: "Ja"
    QStringList questions;
    // Each question is recorded whether or not an answer was queued. Since an empty queue means
    // yes, a test that expects no question has to check that the list is empty; the command itself
    // would simply go on.
    bool Ask(QWidget*, const QString&, const QString& question) override {
        questions << question;
        if (yesNo.empty()) return true;
        const bool answer = yesNo.front();
        yesNo.pop_front();
        return answer;
    }
};

// A layout as the shipped ones are, written into its own LSN folder with its picture.
std::string SampleLayout(const std::string& bitmap) {
    // The text is put together by the editor's own grid class, so it has the form that saving
    // writes and can be compared with a saved file byte for byte.
    LayoutGrid grid;
    grid.Bitmap = bitmap;
    grid.Beschreibung = "Automatischer Melder";
    // This is what the "InfoInZeile" box shows as ticked after opening.
    grid.GleicheZeile = true;
    grid.Text(1) = "Melder";
    grid.Text(2) = "Nr.:";
    grid.Text(3) = "Bezeichnung";
    for (int line = 4; line <= 8; ++line) {
        grid.Text(line) = "Info " + std::to_string(line);
        grid.Schluessel(line) = "MELDER;" + std::to_string(line - 3);
    }
    // Layout files are in Windows-1252, where these two special letters take one byte each. This
    // row shows whether the text is converted on its way into the fields and back.
    grid.Text(9) = "Größe"_cp1252;
    return grid.Zusammenstellen().Text();
}

void WritePicture(const fs::path& file, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
    image.fill(Qt::white);
    // One dark stripe per layout row (11 picture pixels), so a screenshot shows the row bands.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((y / 11) % 2 == 0 && x < 6) image.setPixel(x, y, qRgb(200, 30, 30));
    // A blue block from column 8 up to two pixels before the right edge, in rows 4 to 27. A
    // picture 11 or more pixels wide therefore has to be at least 28 high for the pixels to lie
    // inside it. At a width of 10 the loop runs from 8 to below 8, so not at all, which is why the
    // 10 by 10 picture can be that low.
    for (int x = 8; x < width - 2; ++x)
        for (int y = 4; y < 28; ++y)
            image.setPixel(x, y, qRgb(60, 60, 200));
    // A failed ASSERT leaves only this helper, and the calling test goes on. The format is given
    // outright, so the spelling of the file's extension does not matter.
    ASSERT_TRUE(image.save(platform::ToQString(file), "BMP"));
}

class EditorWindowTest : public ::testing::Test {
protected:
    // Makes the folders only. Files the window should find when it starts, such as a names table
    // in the program folder, must be written by the test before it calls MakeWindow.
    void SetUp() override {
        root = temp.Path();
        programDir = root / "bin";
        lsn = programDir / "LSN";
        fs::create_directories(lsn);
        auto dialogs = std::make_unique<FakeDialogs>();
        // Taken before the move, while the dialogs are still at hand. The move changes the owner
        // and not the object's place, so the pointer stays good for as long as the window that
        // receives the object.
        fake = dialogs.get();
        fakeOwner = std::move(dialogs);
    }
    // Good for one call in each test, since it gives the fake away; a second window needs dialogs
    // of its own, as the test with two windows shows. The program folder is read at the time of
    // the call, so a test may set another one first, as the help test does.
    std::unique_ptr<editor::EditorWindow> MakeWindow() {
        return std::make_unique<editor::EditorWindow>(programDir, std::move(fakeOwner));
    }
    // Searches at any depth below the window, by object name and type together. A miss is reported
    // with the name, but the null pointer is still returned: ASSERT cannot be used in a function
    // that returns a value.
    template <class T> static T* Child(editor::EditorWindow& w, const char* name) {
        auto* child = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // A menu item by its action's name, a tool bar button (SpeedButton...) by the button's.
    static void Trigger(editor::EditorWindow& w, const char* name) {
        // Looked up directly and not through Child, because finding no such button is no failure
        // here; it means the name belongs to an action. In Qt neither click() nor trigger() does
        // anything on a disabled item, so the command has to be enabled for a test to see its
        // effect. Both run the command before they return.
        if (auto* button = w.findChild<QToolButton*>(QString::fromLatin1(name)))
            button->click();
        else
            Child<QAction>(w, name)->trigger();
    }

    // Lives as long as the fixture and so longer than the windows, which are locals of the test
    // bodies.
    testing_support::ScratchDir temp;
    fs::path root, programDir, lsn;
    FakeDialogs* fake = nullptr;
    std::unique_ptr<FakeDialogs> fakeOwner;
};

} // namespace

// One full round: open, change a text, a key, a box and the names table, save under a new name,
// then open the result and save it again. The second save has to give the same bytes, which shows
// that nothing is lost or added between file and fields.
TEST_F(EditorWindowTest, OpenChangeTextAndOptionSaveUnderNewNameReadsBack) {
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    WritePicture(lsn / "MELDER.BMP", 37, 120); // other case than line 0 names it
    WriteBytes(lsn / "namen.kon", "MELDER:Melder.dat\r\nSOCKEL:Sockel.dat\r\n");
    auto window = MakeWindow();
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor");
    // Both menu items for saving wait for an opened layout; they are checked again after opening.
    EXPECT_FALSE(Child<QAction>(*window, "MenuSaveAllAs")->isEnabled());
    EXPECT_FALSE(Child<QAction>(*window, "MenuSaveNamenKon")->isEnabled());

    fake->answers.push_back(lsn / "Melder.dat");
    Trigger(*window, "MenuOpen");
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(fake->choices.size(), 1u);
    EXPECT_EQ(fake->choices[0].filter, "LSN-Element (*.dat);;alle Dateien (*.*)");
    EXPECT_EQ(fake->choices[0].defaultSuffix, "dat");
    EXPECT_EQ(fake->choices[0].startDir, lsn) << "where the layouts are";
    EXPECT_TRUE(fake->warnings.isEmpty()) << fake->warnings.join("\n").toStdString();
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor [" + platform::ShownPath(lsn / "Melder.dat") + "]");
    EXPECT_EQ(window->Arbeitsordner(), lsn);
    EXPECT_TRUE(Child<QAction>(*window, "MenuSaveAllAs")->isEnabled());
    EXPECT_TRUE(Child<QAction>(*window, "MenuSaveNamenKon")->isEnabled());
    // The line ends of the file become plain line feeds in the field, and the last one does not
    // show as an empty line.
    EXPECT_EQ(Child<QPlainTextEdit>(*window, "Memo2")->toPlainText(), "MELDER:Melder.dat\nSOCKEL:Sockel.dat");
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit1")->text(), "Melder");
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit9")->text(), QString::fromUtf8("Größe"));
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit37")->text(), "MELDER;1"); // key of line 4
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit70")->text(), "Automatischer Melder");
    EXPECT_TRUE(Child<QCheckBox>(*window, "InfoInZeile")->isChecked());
    EXPECT_EQ(window->Picture().size(), QSize(37, 120));

    // The blanks around the word are there to be trimmed; the saved line must start with the word
    // itself and keep the key it had.
    Child<QLineEdit>(*window, "Edit5")->setText(QString::fromUtf8("  Geändert  "));
    Child<QLineEdit>(*window, "Edit41")->setText("SOCKEL;2"); // key of line 8
    Child<QCheckBox>(*window, "Nak")->setChecked(true);
    // The line feed at the end must not become an empty line in the saved table. Neu.dat does not
    // exist at this point; it is the layout about to be saved.
    Child<QPlainTextEdit>(*window, "Memo2")->setPlainText("MELDER:Melder.dat\nNEU:Neu.dat\n");
    fake->answers.push_back(lsn / "Neu.dat");
    // One command writes two files: the layout under the chosen name and the names table in the
    // LSN folder.
    Trigger(*window, "SpeedButton3");
    ASSERT_EQ(fake->choices.size(), 2u);
    EXPECT_EQ(fake->choices[1].filter, "LSN-Element (*.dat)");
    EXPECT_EQ(fake->choices[1].selectedFile, lsn / "Melder.dat");
    EXPECT_TRUE(fake->errors.isEmpty()) << fake->errors.join("\n").toStdString();
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor [" + platform::ShownPath(lsn / "Neu.dat") + "]");

    const std::string saved = ReadBytes(lsn / "Neu.dat");
    const auto lines = platform::LineList::FromText(saved);
    ASSERT_EQ(lines.Count(), 37);
    // Six semicolons part seven fields. The picture name is the first, the description the second,
    // and the ticked boxes leave their letters further on.
    EXPECT_EQ(lines[0], "Melder.bmp;Automatischer Melder;;a;g;;");
    EXPECT_EQ(lines[5], "Geändert#MELDER;2"_cp1252);
    EXPECT_EQ(lines[8], "Info 8#SOCKEL;2");
    // The first line feed must be the second half of the first "\r\n". If the file had bare line
    // feeds, the search for the pair would find nothing and the two positions would differ.
    EXPECT_EQ(saved.find('\n') - 1, saved.find("\r\n"));
    // After saving, the file view shows the lines that were written.
    EXPECT_EQ(window->FileView().Lines(), lines.Lines());
    EXPECT_EQ(ReadBytes(lsn / "namen.kon"), "MELDER:Melder.dat\r\nNEU:Neu.dat\r\n");
    EXPECT_EQ(ReadBytes(lsn / "Melder.dat"), SampleLayout("Melder.bmp")); // the opened file is untouched

    // Opened again, the saved file shows what was typed, trimmed, and saves to the same bytes.
    fake->answers.push_back(lsn / "Neu.dat");
    Trigger(*window, "SpeedButton2");
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit5")->text(), QString::fromUtf8("Geändert"));
    EXPECT_TRUE(Child<QCheckBox>(*window, "Nak")->isChecked());
    fake->answers.push_back(lsn / "Neu2.dat");
    Trigger(*window, "MenuSaveAllAs");
    EXPECT_EQ(ReadBytes(lsn / "Neu2.dat"), saved);
}

TEST_F(EditorWindowTest, ShippedLayoutsOpenWithTheirPicturesAndSaveBackTheSameGrid) {
    const fs::path shipped = testing_support::kShippedData / "LSN";
    std::vector<fs::path> layouts;
    // Without shipped layouts the list stays empty and the test is skipped instead of passing with
    // nothing checked. The extension is compared exactly, so a name in ".DAT" would not be picked
    // up.
    if (fs::is_directory(shipped))
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().extension() == ".dat") layouts.push_back(entry.path().filename());
    if (layouts.empty()) GTEST_SKIP() << "no layout files shipped in " << shipped;
    // The window saves a names table along with a layout, so it works on a copy and the shipped
    // folder stays as it is.
    fs::copy(shipped, lsn, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // A directory is listed in no fixed order; sorted, the layouts are opened in the same order on
    // each run.
    std::sort(layouts.begin(), layouts.end());

    auto window = MakeWindow();
    window->show();
    for (const auto& name : layouts) {
        SCOPED_TRACE(name.string());
        const auto original = platform::LineList::Load(lsn / name);
        fake->answers.push_back(lsn / name);
        window->Open();
        EXPECT_TRUE(fake->warnings.isEmpty()) << fake->warnings.join("\n").toStdString();
        // Emptied for the next layout, so that a warning is reported once, under the name it
        // belongs to.
        fake->warnings.clear();
        const LayoutGrid grid = LayoutGrid::Einlesen(original);
        // The file is read a second time without the window, and the fields must hold the same
        // grid.
        EXPECT_EQ(window->GridFromWidgets(), grid);
        EXPECT_FALSE(window->Picture().isNull());
        EXPECT_GT(Child<QPlainTextEdit>(*window, "Memo2")->toPlainText().size(), 0);
        if (name == "EA4.dat") {
            // The tallest shipped picture with info lines: the screenshot shows whether every
            // text row stands beside its part of the picture, its file line and its number.
            QApplication::processEvents();
            window->grab().save(QDir::tempPath() + QStringLiteral("/velmoraedit_window.png"));
            auto* scroll = Child<QScrollArea>(*window, "ScrollBox1")->verticalScrollBar();
            scroll->setValue(scroll->maximum());
            // Lets the scrolling and the repaint take place before the picture is taken.
            QApplication::processEvents();
            window->grab().save(QDir::tempPath() + QStringLiteral("/velmoraedit_window_bottom.png"));
            scroll->setValue(0);
        }
        // The same target in each round, outside the LSN folder, so the layouts still to come are
        // not touched.
        fake->answers.push_back(root / "Kopie.dat");
        window->SaveAllAs();
        EXPECT_TRUE(fake->errors.isEmpty()) << fake->errors.join("\n").toStdString();
        // The shipped files are in the editor's own form, so a copy is the same to the byte.
        EXPECT_EQ(ReadBytes(root / "Kopie.dat"), ReadBytes(lsn / name));
    }
}

TEST_F(EditorWindowTest, MissingPictureStillFillsTheGridAndSavesTheSameFile) {
    const std::string layout = SampleLayout("Fehlt.bmp");
    WriteBytes(lsn / "Ohne.dat", layout);
    auto window = MakeWindow();
    fake->answers.push_back(lsn / "Ohne.dat");
    window->Open();
    ASSERT_EQ(fake->warnings.size(), 1);
    EXPECT_TRUE(fake->warnings[0].contains("Fehlt.bmp")) << fake->warnings[0].toStdString();
    EXPECT_TRUE(window->Picture().isNull());
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit4")->text(), "Info 4");
    fake->answers.push_back(lsn / "Ohne.dat");
    window->SaveAllAs();
    EXPECT_EQ(ReadBytes(lsn / "Ohne.dat"), layout);
}

TEST_F(EditorWindowTest, ShortFileFillsWhatItHasSaysSoAndSavesAllLines) {
    WriteBytes(lsn / "Kurz.dat", "K.bmp;Kurz;;;;;\r\nKopf#\r\nNr.:#\r\n#\r\nInfo#MELDER;1\r\n");
    auto window = MakeWindow();
    fake->answers.push_back(lsn / "Kurz.dat");
    window->Open();
    ASSERT_EQ(fake->warnings.size(), 1);
    // The missing lines and the missing picture are told in a single warning, hence one entry that
    // has to contain both.
    EXPECT_TRUE(fake->warnings[0].contains("nur 5 von 37")) << fake->warnings[0].toStdString();
    EXPECT_TRUE(fake->warnings[0].contains("K.bmp")) << fake->warnings[0].toStdString();
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit4")->text(), "Info");
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit37")->text(), "MELDER;1");
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit5")->text(), "");
    fake->answers.push_back(lsn / "Kurz.dat");
    window->SaveAllAs();
    const auto lines = platform::LineList::Load(lsn / "Kurz.dat");
    // Saving fills the file up to all 37 lines. A row with neither text nor key is written as "#",
    // the mark that parts the two.
    ASSERT_EQ(lines.Count(), 37);
    EXPECT_EQ(lines[4], "Info#MELDER;1");
    EXPECT_EQ(lines[36], "#");
}

TEST_F(EditorWindowTest, LongFileIsShownUpToLineThirtySixAndSaysWhatSavingDrops) {
    std::string layout = SampleLayout("Fehlt.bmp");
    // Two lines more than the 37 of a full layout, which makes the 39 that the warning names.
    layout += "Zusatz#MELDER;9\r\nNoch eine#\r\n";
    WriteBytes(lsn / "Lang.dat", layout);
    auto window = MakeWindow();
    fake->answers.push_back(lsn / "Lang.dat");
    window->Open();
    ASSERT_EQ(fake->warnings.size(), 1);
    EXPECT_TRUE(fake->warnings[0].contains("39 Zeilen")) << fake->warnings[0].toStdString();
    EXPECT_TRUE(fake->warnings[0].contains("Fehlt.bmp")) << fake->warnings[0].toStdString();
    // The file view keeps the file as it was read, with the two lines that have no row in the
    // grid.
    EXPECT_EQ(window->FileView().Count(), 39);
}

TEST_F(EditorWindowTest, FileThatCannotBeReadChangesNothing) {
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    WritePicture(lsn / "Melder.bmp", 30, 60);
    // A folder with the name of a layout: the path exists but cannot be read as a file. Weg.dat
    // below is the other case, a path that does not exist.
    fs::create_directories(lsn / "Ordner.dat");
    auto window = MakeWindow();
    fake->answers.push_back(lsn / "Melder.dat");
    window->Open();
    const LayoutGrid before = window->GridFromWidgets();
    const QString caption = window->windowTitle();
    // Two answers for the two calls of Open below, each of which must end in one error.
    fake->answers.push_back(lsn / "Ordner.dat");
    fake->answers.push_back(lsn / "Weg.dat");
    window->Open();
    window->Open();
    ASSERT_EQ(fake->errors.size(), 2);
    EXPECT_TRUE(fake->errors[1].contains("Weg.dat")) << fake->errors[1].toStdString();
    // Grid, caption and picture still belong to the layout opened first, so a failed open has
    // cleared nothing on its way.
    EXPECT_EQ(window->GridFromWidgets(), before);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_FALSE(window->Picture().isNull());
}

TEST_F(EditorWindowTest, SavingWithoutOpenedFileUsesProgramFolderAndEmptyPictureName) {
    // Stored in capitals: the table is found, shown and written back into that very file.
    WriteBytes(programDir / "NAMEN.KON", "MELDER:Melder.dat\r\n");
    auto window = MakeWindow();
    EXPECT_EQ(Child<QPlainTextEdit>(*window, "Memo2")->toPlainText(), "MELDER:Melder.dat");
    Child<QLineEdit>(*window, "Edit1")->setText("Neu");
    fake->answers.push_back(root / "Neu.dat");
    Trigger(*window, "SpeedButton3");
    // With no layout open, the dialog starts in the program folder. A missing entry makes at()
    // throw, which GoogleTest reports as a failure.
    EXPECT_EQ(fake->choices.at(0).startDir, programDir);
    const auto lines = platform::LineList::Load(root / "Neu.dat");
    ASSERT_EQ(lines.Count(), 37);
    EXPECT_EQ(lines[0], ";;;;;;");
    EXPECT_EQ(lines[1], "Neu#");
    EXPECT_EQ(ReadBytes(programDir / "NAMEN.KON"), "MELDER:Melder.dat\r\n");
    // Where file names ignore case, both names lead to the same file and equivalent() lets that
    // pass. Where case counts, a second table in small letters beside the one in capitals is the
    // failure looked for.
    EXPECT_FALSE(fs::exists(programDir / "namen.kon") &&
                 !fs::equivalent(programDir / "namen.kon", programDir / "NAMEN.KON"));
    EXPECT_FALSE(fs::exists(root / "namen.kon")); // not beside the chosen file
}

TEST_F(EditorWindowTest, NewClearsGridAndPictureAndReloadsTheNamesTable) {
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    WritePicture(lsn / "Melder.bmp", 30, 60);
    WriteBytes(lsn / "namen.kon", "MELDER:Melder.dat\r\n");
    auto window = MakeWindow();
    fake->answers.push_back(lsn / "Melder.dat");
    window->Open();
    Child<QPlainTextEdit>(*window, "Memo2")
        ->setPlainText(QString::fromUtf8("MELDER:Melder.dat\nMÜLL:Müll.dat"));
    // This text reaches the disk. The one typed next does not, so after "New" the field must show
    // this one again, read back from the file. The umlauts also show that the table is written in
    // Windows-1252.
    Trigger(*window, "MenuSaveNamenKon");
    EXPECT_EQ(ReadBytes(lsn / "namen.kon"), "MELDER:Melder.dat\r\nMÜLL:Müll.dat\r\n"_cp1252);
    Child<QPlainTextEdit>(*window, "Memo2")->setPlainText("ungespeichert");
    Trigger(*window, "SpeedButton1");
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor");
    // An empty window shows 37 lines of a single dot, one for each line a layout would have.
    EXPECT_EQ(window->FileView().Lines(), std::vector<std::string>(37, "."));
    EXPECT_EQ(window->GridFromWidgets(), LayoutGrid());
    EXPECT_TRUE(window->Picture().isNull());
    EXPECT_EQ(Child<QPlainTextEdit>(*window, "Memo2")->toPlainText(),
              QString::fromUtf8("MELDER:Melder.dat\nMÜLL:Müll.dat"));
}

TEST_F(EditorWindowTest, LoadBitmapTakesOnlyBmpAndWarnsWhenItIsNotBesideTheLayout) {
    WritePicture(lsn / "Sockel.bmp", 20, 40);
    WritePicture(root / "Fremd.bmp", 10, 10);
    // The content does not matter, only that it is a real picture file in another format.
    QImage(5, 5, QImage::Format_RGB32).save(platform::ToQString(lsn / "Foto.png"), "PNG");
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    WritePicture(lsn / "Melder.bmp", 30, 60);
    auto window = MakeWindow();
    fake->answers.push_back(lsn / "Melder.dat");
    window->Open();

    // The dialog's second filter offers other kinds of pictures, so one can be picked; it must end
    // in an error and leave the picture name as it was.
    fake->answers.push_back(lsn / "Foto.png");
    Child<QPushButton>(*window, "Button1")->click();
    EXPECT_EQ(fake->errors.size(), 1);
    EXPECT_EQ(window->BitmapName(), "Melder.bmp");
    EXPECT_EQ(fake->choices.back().startDir, lsn);
    EXPECT_EQ(fake->choices.back().filter, "Bitmaps (*.bmp);;Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)");

    // This picture lies beside the open layout, so it is taken without a word.
    fake->answers.push_back(lsn / "Sockel.bmp");
    window->LoadBitmap();
    EXPECT_EQ(window->BitmapName(), "Sockel.bmp");
    EXPECT_EQ(window->Picture().size(), QSize(20, 40));
    EXPECT_TRUE(fake->warnings.isEmpty());

    fake->answers.push_back(root / "Fremd.bmp");
    window->LoadBitmap();
    EXPECT_EQ(window->BitmapName(), "Fremd.bmp");
    ASSERT_EQ(fake->warnings.size(), 1);
    EXPECT_TRUE(fake->warnings[0].contains("Fremd.bmp"));
}

TEST_F(EditorWindowTest, HelpPagesAndInfo) {
    programDir = VELMORA_PROGRAM_DIR; // the shipped help pages; nothing is saved here
    auto window = MakeWindow();
    // The tool bar opens the page on layouts, the menu item below the page on the editor itself,
    // both in the same help window.
    Trigger(*window, "SpeedButton4");
    ASSERT_TRUE(fake->warnings.isEmpty()) << fake->warnings.join("\n").toStdString();
    ASSERT_TRUE(window->Help()->isVisible());
    EXPECT_TRUE(window->Help()->PageTitle().contains("Layout")) << window->Help()->PageTitle().toStdString();
    Trigger(*window, "MenuUse");
    EXPECT_EQ(Child<QAction>(*window, "MenuUse")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(window->Help()->PageTitle().contains("Velmora-Editor"))
        << window->Help()->PageTitle().toStdString();
    Trigger(*window, "MenuInfo");
    EXPECT_EQ(fake->lastInfoCaption, "VelmoraEdit.exe V:1.2");
    ASSERT_EQ(fake->informations.size(), 1);
    EXPECT_TRUE(fake->informations[0].contains("1.2"));
    EXPECT_TRUE(fake->informations[0].contains("Velmora"));

    // "Exit" asks nothing and takes the help window along.
    window->show();
    Trigger(*window, "MenuExit");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Help()->isVisible());
    EXPECT_TRUE(fake->warnings.isEmpty() && fake->errors.isEmpty());
}

// Asked before writing, so that "Nein" leaves the file as it was.
TEST_F(EditorWindowTest, SavingTellsWhenTheFileWillNotReadBackAsTyped) {
    struct Case {
        const char* edit;
        const char* text;    // UTF-8
        const char* warning; // empty: no question
    };
    const Case cases[] = {
        {"Edit7", "Größe  ", ""},       {"Edit5", "a#b", "\"#\""},
        {"Edit2", "Nr.#", "\"#\""},     {"Edit70", "Melder; e-Version", "\";\""},
        {"Edit6", "Ω", "Windows-1252"}, {"Edit40", "KEY;Ω", "Windows-1252"},
    };
    auto window = MakeWindow();
    for (bool ja : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.edit) + (ja ? " Ja" : " Nein"));
            // May ask about what the round before left unsaved. The answer queue is empty at this
            // point, so that is confirmed, and the question is cleared away below before the
            // counting starts.
            window->New();
            // Removed, so that the file's existence afterwards tells whether this round saved it.
            fs::remove(root / "Test.dat");
            Child<QLineEdit>(*window, c.edit)->setText(QString::fromUtf8(c.text));
            fake->warnings.clear();
            fake->questions.clear();
            fake->yesNo = {ja};
            fake->answers.push_back(root / "Test.dat");
            window->SaveAllAs();
            EXPECT_TRUE(fake->errors.isEmpty());
            EXPECT_TRUE(fake->warnings.isEmpty()) << fake->warnings.join("\n").toStdString();
            if (*c.warning == 0) {
                EXPECT_TRUE(fake->questions.isEmpty()) << fake->questions.join("\n").toStdString();
                EXPECT_TRUE(fs::exists(root / "Test.dat"));
            } else {
                ASSERT_EQ(fake->questions.size(), 1);
                EXPECT_TRUE(fake->questions[0].contains(QString::fromUtf8(c.warning)))
                    << fake->questions[0].toStdString();
                // Yes must have written the file and No must not have; both are covered by
                // comparing with the answer.
                EXPECT_EQ(fs::exists(root / "Test.dat"), ja);
            }
            // In the first case nothing is asked and the answer stays in the queue. Left there, it
            // would go to a question from "New" in the next round.
            fake->yesNo.clear();
        }
    }
}

// Velmora passes over a line without ":" and draws an element whose layout file is missing as
// unknown: both are shown before the table is saved, and saved only when confirmed.
TEST_F(EditorWindowTest, TheNamesTableIsCheckedBeforeItIsSaved) {
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    WritePicture(lsn / "Melder.bmp", 30, 60);
    WriteBytes(lsn / "namen.kon", "MELDER:Melder.dat\r\n");
    auto window = MakeWindow();
    fake->answers.push_back(lsn / "Melder.dat");
    Trigger(*window, "MenuOpen");
    const QString typed =
        QStringLiteral("MELDER:melder.DAT\n\nSOCKEL Sockel.dat\nTASTER:Taster.dat\nNEU:Neu.dat");
    // No has to come first. It must leave the table as written above; after a Yes the file would
    // hold the new text and that comparison could not succeed.
    for (bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        Child<QPlainTextEdit>(*window, "Memo2")->setPlainText(typed);
        fake->questions.clear();
        fake->yesNo = {ja};
        Trigger(*window, "MenuSaveNamenKon");
        // All findings are gathered in one question and not asked one by one.
        ASSERT_EQ(fake->questions.size(), 1);
        const QString question = fake->questions[0];
        EXPECT_TRUE(question.contains(QStringLiteral("Zeile 3: \"SOCKEL Sockel.dat\" hat kein \":\"")))
            << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("Zeile 4: \"TASTER:Taster.dat\" nennt die Layout-Datei "
                                                     "\"Taster.dat\"")))
            << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("\"Neu.dat\""))) << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("Zeile 1"))) << "found whatever its case";
        // True on both sides after No, when the old table is still there, and false on both sides
        // after Yes.
        EXPECT_EQ(ReadBytes(lsn / "namen.kon") == "MELDER:Melder.dat\r\n", !ja);
    }
    // The layout file being saved is no missing one.
    Child<QPlainTextEdit>(*window, "Memo2")->setPlainText(QStringLiteral("MELDER:Melder.dat\nNEU:Neu.dat"));
    fake->questions.clear();
    fake->answers.push_back(lsn / "Neu.dat");
    Trigger(*window, "MenuSaveAllAs");
    EXPECT_TRUE(fake->questions.isEmpty()) << fake->questions.join("\n").toStdString();
    EXPECT_EQ(ReadBytes(lsn / "namen.kon"), "MELDER:Melder.dat\r\nNEU:Neu.dat\r\n");
}

// Two editor windows on one folder: the second save of the names table does not undo the first
// one's without asking.
TEST_F(EditorWindowTest, ANamesTableSavedMeanwhileByAnotherWindowIsNotReplacedUnasked) {
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    // Both tables typed below name layouts that exist, so no question about a missing file gets
    // mixed up with the one this test is about.
    WriteBytes(lsn / "Sockel.dat", SampleLayout("Melder.bmp"));
    WritePicture(lsn / "Melder.bmp", 30, 60);
    WriteBytes(lsn / "namen.kon", "MELDER:Melder.dat\r\n");
    auto first = MakeWindow();
    // The fixture's fake now belongs to the first window, so the second one gets its own, and the
    // questions of the two can be told apart.
    auto otherDialogs = std::make_unique<FakeDialogs>();
    FakeDialogs& other = *otherDialogs;
    editor::EditorWindow second(programDir, std::move(otherDialogs));
    // Both windows must read the same table before either of them saves; opened later, the first
    // would already know of the change.
    for (auto* dialogs : {fake, &other})
        dialogs->answers.push_back(lsn / "Melder.dat");
    first->Open();
    second.Open();

    Child<QPlainTextEdit>(second, "Memo2")
        ->setPlainText(QStringLiteral("MELDER:Melder.dat\nSOCKEL:Sockel.dat"));
    Trigger(second, "MenuSaveNamenKon");
    EXPECT_TRUE(other.questions.isEmpty()) << other.questions.join("\n").toStdString();

    Child<QPlainTextEdit>(*first, "Memo2")
        ->setPlainText(QStringLiteral("MELDER:Melder.dat\nTASTER:Melder.dat"));
    // No to the first question: the entry the other window saved has to survive.
    fake->yesNo = {false};
    Trigger(*first, "MenuSaveNamenKon");
    ASSERT_EQ(fake->questions.size(), 1);
    EXPECT_TRUE(fake->questions[0].contains(QStringLiteral("anderen Fenster")))
        << fake->questions[0].toStdString();
    EXPECT_EQ(ReadBytes(lsn / "namen.kon"), "MELDER:Melder.dat\r\nSOCKEL:Sockel.dat\r\n");
    // Confirmed, it is saved, and the next save asks no more.
    Trigger(*first, "MenuSaveNamenKon");
    EXPECT_EQ(ReadBytes(lsn / "namen.kon"), "MELDER:Melder.dat\r\nTASTER:Melder.dat\r\n");
    Trigger(*first, "MenuSaveNamenKon");
    // Two in all, one answered with No and one with Yes. The third save added none, because the
    // table on disk was then this window's own.
    EXPECT_EQ(fake->questions.size(), 2);
}

// A picture opened by mistake is no layout: it is refused, and the grid stays as it was.
TEST_F(EditorWindowTest, AFileWithNulBytesIsRefused) {
    // A bitmap has zero bytes already in its header, which makes it a handy example of a file that
    // is no text.
    WritePicture(lsn / "Melder.bmp", 30, 60);
    auto window = MakeWindow();
    const LayoutGrid before = window->GridFromWidgets();
    fake->answers.push_back(lsn / "Melder.bmp");
    Trigger(*window, "MenuOpen");
    ASSERT_EQ(fake->errors.size(), 1);
    EXPECT_TRUE(fake->errors[0].contains(QStringLiteral("keine Textdatei"))) << fake->errors[0].toStdString();
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor");
    EXPECT_EQ(window->GridFromWidgets(), before);
    EXPECT_FALSE(Child<QAction>(*window, "MenuSaveAllAs")->isEnabled());
}

// A layout saved by a text editor in UTF-8 opens with its umlauts, says so, and is saved back in
// Windows-1252.
TEST_F(EditorWindowTest, AUtf8LayoutFileIsConvertedAndSaidSo) {
    std::string utf8 = platform::Cp1252ToUtf8(SampleLayout("Melder.bmp"));
    // Makes sure that the text really is UTF-8 by now; otherwise the test could pass without any
    // conversion.
    ASSERT_NE(utf8.find("Größe"), std::string::npos);
    WriteBytes(lsn / "Melder.dat", "\xEF\xBB\xBF" + utf8);
    WritePicture(lsn / "Melder.bmp", 30, 60);
    auto window = MakeWindow();
    fake->answers.push_back(lsn / "Melder.dat");
    Trigger(*window, "MenuOpen");
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit9")->text(), QString::fromUtf8("Größe"));
    EXPECT_FALSE(window->Picture().isNull()) << "the picture name has no byte-order mark before it";
    ASSERT_EQ(fake->warnings.size(), 1);
    EXPECT_TRUE(fake->warnings[0].contains(QStringLiteral("UTF-8"))) << fake->warnings[0].toStdString();
    fake->answers.push_back(lsn / "Melder.dat");
    Trigger(*window, "MenuSaveAllAs");
    // Equal to the layout in its usual form, so neither the mark nor the two-byte umlauts have
    // come back into the file.
    EXPECT_EQ(ReadBytes(lsn / "Melder.dat"), SampleLayout("Melder.bmp"));
}

// For a look by eye (VELMORA_SCREENSHOT_DIR, else the temporary folder): the File menu with its
// letters and keys, opened by Alt+F. Under a real X server the whole screen, popup included.
TEST_F(EditorWindowTest, TheFileMenuOpensByAltF) {
    auto window = MakeWindow();
    window->show();
    window->activateWindow();
    // Keys with Alt or Ctrl reach menus and shortcuts only in the active window, and activation
    // takes effect some time after it is requested.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QMenu* file = window->menuBar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    // Time for the popup to be shown and painted before it is looked at and photographed.
    QTest::qWait(100);
    EXPECT_TRUE(file->isVisible());
    const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR", QDir::tempPath());
    // Window 0 stands for the whole screen, which X11 can hand out; elsewhere the menu draws
    // itself into the picture.
    QPixmap shot = QGuiApplication::platformName() == QStringLiteral("xcb") ? window->screen()->grabWindow(0)
                                                                            : file->grab();
    EXPECT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("velmoraedit_menu_file.png"))));
    file->close();
}

// Ctrl+O opens, Ctrl+S saves all; the menus answer to Alt and their letter.
TEST_F(EditorWindowTest, ShortcutsAndMnemonics) {
    auto window = MakeWindow();
    EXPECT_EQ(Child<QAction>(*window, "MenuOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(Child<QAction>(*window, "MenuSaveAllAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QStringList letters;
    for (const char* name : {"MenuNew", "MenuOpen", "MenuSaveAllAs", "MenuSaveNamenKon", "MenuExit"}) {
        // The text still has its "&", which marks the letter. QKeySequence::mnemonic makes an Alt
        // combination of it, and an empty one if no letter is marked.
        const QString text = Child<QAction>(*window, name)->text();
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        EXPECT_FALSE(mnemonic.isEmpty()) << name;
        EXPECT_FALSE(letters.contains(mnemonic.toString())) << name << " shares its letter";
        letters << mnemonic.toString();
        // Without the "&" the caption is the action's name after "Menu": "MenuOpen" plus 4 gives
        // "Open". The two save items have captions of their own.
        EXPECT_EQ(QString(text).remove(u'&'),
                  QString::fromLatin1(std::string_view(name) == "MenuSaveNamenKon" ? "Save NAMEN.KON"
                                      : std::string_view(name) == "MenuSaveAllAs"  ? "Save all as"
                                                                                   : name + 4))
            << "the caption as it stands";
    }
    for (QAction* menu : window->menuBar()->actions())
        EXPECT_FALSE(QKeySequence::mnemonic(menu->text()).isEmpty()) << menu->text().toStdString();

    // Typed: Ctrl+O asks for a file, Ctrl+S (once a file is open) for the name to save under.
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The only answer goes to Ctrl+O. Ctrl+S then finds the queue empty and saves nothing, but its
    // dialog is still recorded as the second choice.
    fake->answers.push_back(lsn / "Melder.dat");
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(fake->choices.size(), 1u);
    EXPECT_EQ(fake->choices[0].caption, QStringLiteral("Layout-Datei öffnen"));
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(fake->choices.size(), 2u);
    EXPECT_EQ(fake->choices[1].caption, QStringLiteral("Layout-Datei speichern unter"));
}

TEST_F(EditorWindowTest, ToolBarButtonsAreTheMenusActions) {
    auto window = MakeWindow();
    auto* bar = Child<QToolBar>(*window, "CoolBar1");
    ASSERT_NE(bar, nullptr);
    struct Case {
        const char* button;
        const char* menuAction; // nullptr: the tool bar's own
        const char* caption;
    };
    const Case cases[] = {
        {"SpeedButton1", "MenuNew", "New"},   {"SpeedButton2", "MenuOpen", "Open"},
        {"SpeedButton3", nullptr, "Save as"}, {"SpeedButton4", nullptr, "Help"},
        {"SpeedButton6", "MenuExit", "Exit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto* button = Child<QToolButton>(*window, c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        EXPECT_TRUE(button->autoRaise());
        EXPECT_FALSE(button->toolTip().isEmpty());
        if (c.menuAction) {
            // The very same action object, so the button and the menu item share their effect and
            // are enabled or disabled together.
            EXPECT_EQ(button->defaultAction(), Child<QAction>(*window, c.menuAction));
        }
    }
    // The tool bar saves a new layout before any file is open; the menu waits for one.
    EXPECT_TRUE(Child<QToolButton>(*window, "SpeedButton3")->isEnabled());
    EXPECT_FALSE(Child<QAction>(*window, "MenuSaveAllAs")->isEnabled());

    // The tool bar's "Exit" closes the window like the menu's.
    window->show();
    Trigger(*window, "SpeedButton6");
    EXPECT_FALSE(window->isVisible());
}

namespace {

QString ShippedDescription() {
    return QString::fromUtf8("Druckknopf hinter Scheibe, Gehäuse rot");
}

TEST_F(EditorWindowTest, FieldsShowTheShippedTextsWholeAndGrowWithTheWindow) {
    auto window = MakeWindow();
    window->show();
    // Widths are final only once the window has been laid out.
    QApplication::processEvents();
    auto* description = Child<QLineEdit>(*window, "Edit70");
    auto* text = Child<QLineEdit>(*window, "Edit5");
    description->setText(ShippedDescription());
    text->setText(QStringLiteral("trennt den Bus bei Kurzschluss"));      // the longest shipped text
    // A field 200 pixels wide counts as having 188 for its text.
    const auto room = [](QLineEdit* edit) { return edit->width() - 12; }; // frame and margins
    EXPECT_GE(room(description), description->fontMetrics().horizontalAdvance(description->text()));
    EXPECT_GE(room(text), text->fontMetrics().horizontalAdvance(text->text()));

    const int descriptionBefore = description->width(), textBefore = text->width();
    window->resize(window->width() + 400, window->height());
    QApplication::processEvents();
    // Both columns have to get a share of the extra 400 pixels.
    EXPECT_GT(description->width(), descriptionBefore);
    EXPECT_GT(text->width(), textBefore);
    // Still side by side: the key column starts right of the wider text column.
    EXPECT_GT(Child<QLineEdit>(*window, "Edit40")->x(), text->x() + text->width());
}

TEST_F(EditorWindowTest, TheNamesTableIsReadableWithoutDraggingTheSplitter) {
    WriteBytes(programDir / "namen.kon",
               "OPTICAL_DETECTOR:MelderO.dat\r\nMULTI_OTC_DETECTOR:MelderOTC.dat\r\n");
    auto window = MakeWindow();
    window->show();
    QApplication::processEvents();
    auto* names = Child<QPlainTextEdit>(*window, "Memo2");
    // The viewport is the part left for text, without frame or scroll bars; the longer of the two
    // lines has to fit into it.
    EXPECT_GE(names->viewport()->width(),
              names->fontMetrics().horizontalAdvance(QStringLiteral("MULTI_OTC_DETECTOR:MelderOTC.dat")));
}

TEST_F(EditorWindowTest, TheFileViewFollowsEditsBeforeSaving) {
    auto window = MakeWindow();
    window->show();
    // Typed and clicked as a user would, with no save in between; the view must follow from the
    // changes alone.
    QTest::keyClicks(Child<QLineEdit>(*window, "Edit5"), QStringLiteral("Neu"));
    QTest::mouseClick(Child<QCheckBox>(*window, "Nak"), Qt::LeftButton);
    ASSERT_EQ(window->FileView().Count(), 37);
    // The row has a text and no key, so nothing follows the "#".
    EXPECT_EQ(window->FileView()[5], "Neu#");
    EXPECT_EQ(window->FileView().Lines(), window->GridFromWidgets().Zusammenstellen().Lines());
    EXPECT_NE(window->FileView()[0], ".") << "the NAK box is in line 0";
    // The line feeds on both sides make sure that it is a whole line and not part of another one.
    EXPECT_TRUE(Child<QTextEdit>(*window, "Memo1")->toPlainText().contains(QStringLiteral("\nNeu#\n")));
    EXPECT_FALSE(fs::exists(root / "Neu.dat"));
}

TEST_F(EditorWindowTest, ColumnHeadsStayWhileTheGridScrolls) {
    auto window = MakeWindow();
    window->resize(700, 600); // narrow: the grid scrolls both ways
    window->show();
    QApplication::processEvents();
    auto* scroll = Child<QScrollArea>(*window, "ScrollBox1");
    QLabel* head = nullptr;
    // The label is found by its caption, since the heads are looked up without an object name.
    for (auto* label : window->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Text:")) head = label;
    ASSERT_NE(head, nullptr);
    // The head lies outside the scrolled widget, which is what keeps it in place when the rows
    // move up and down.
    EXPECT_FALSE(scroll->widget()->isAncestorOf(head));
    // Both positions are taken in the window's own coordinates, so they can be compared even
    // though the widgets have different parents.
    const QPoint before = head->mapTo(window.get(), QPoint());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(head->mapTo(window.get(), QPoint()), before);
    EXPECT_TRUE(head->isVisible());

    // Sideways the heads go along with their columns.
    ASSERT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    scroll->horizontalScrollBar()->setValue(60);
    QApplication::processEvents();
    auto* edit = Child<QLineEdit>(*window, "Edit36");
    EXPECT_EQ(head->mapTo(window.get(), QPoint()).x(), edit->mapTo(window.get(), QPoint()).x());
}

TEST_F(EditorWindowTest, ALayoutFileFromTheCommandLineOrDroppedOntoTheWindowOpens) {
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    WritePicture(lsn / "Melder.bmp", 30, 60);
    // An empty picture name, so this layout needs no bitmap beside it.
    WriteBytes(lsn / "Sockel.dat", SampleLayout(""));
    auto window = MakeWindow();
    window->OpenArguments({platform::ToQString(lsn / "Melder.dat")});
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor [" + platform::ShownPath(lsn / "Melder.dat") + "]");
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit1")->text(), "Melder");
    EXPECT_TRUE(fake->choices.empty()) << "no dialog";

    // The events hold only a pointer to this object, so it has to outlive them both.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(platform::ToQString(lsn / "Sockel.dat"))});
    // In a real drag a drop follows only when the window has accepted the enter event, so that is
    // checked first. Both events are sent directly, without a mouse.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor [" + platform::ShownPath(lsn / "Sockel.dat") + "]");
    EXPECT_EQ(window->Arbeitsordner(), lsn);
}

TEST_F(EditorWindowTest, UnsavedChangesShowInTheCaptionAndAreAskedForBeforeTheyAreLost) {
    auto window = MakeWindow();
    window->show();
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor");
    QTest::keyClicks(Child<QLineEdit>(*window, "Edit1"), QStringLiteral("Melder"));
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor *");

    struct Case {
        const char* name;
        std::function<void()> command;
    };
    const Case commands[] = {
        {"New", [&] { Trigger(*window, "MenuNew"); }},
        {"Open", [&] { Trigger(*window, "SpeedButton2"); }},
        {"Exit", [&] { Trigger(*window, "MenuExit"); }},
    };
    // No leaves the text, the window and the unsaved state as they were, so the three commands can
    // follow one another on the same edit. Each has to ask before it does anything else; "Open" in
    // particular before its file dialog.
    for (const Case& c : commands) {
        SCOPED_TRACE(c.name);
        fake->questions.clear();
        fake->yesNo = {false};
        c.command();
        ASSERT_EQ(fake->questions.size(), 1);
        EXPECT_TRUE(fake->questions[0].contains(QStringLiteral("nicht gespeichert")));
        EXPECT_EQ(Child<QLineEdit>(*window, "Edit1")->text(), "Melder") << "kept";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(fake->choices.empty()) << "no dialog after No";
    }

    // Saved, nothing is asked any more; a typed names table counts as a change too.
    fake->answers.push_back(root / "Melder.dat");
    window->SaveAllAs();
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor [" + platform::ShownPath(root / "Melder.dat") + "]");
    fake->questions.clear();
    // Only the names table is changed here, and that alone brings the star back.
    QTest::keyClicks(Child<QPlainTextEdit>(*window, "Memo2"), QStringLiteral("NEU:Neu.dat"));
    EXPECT_TRUE(window->windowTitle().endsWith(" *"));
    // Yes gives the change up: "New" goes ahead, and the caption loses both the star and the path.
    fake->yesNo = {true};
    Trigger(*window, "MenuNew");
    EXPECT_EQ(fake->questions.size(), 1);
    EXPECT_EQ(window->windowTitle(), "Velmora-Editor");
    EXPECT_EQ(Child<QLineEdit>(*window, "Edit1")->text(), "");
}

} // namespace

// Installed where the user may not write, the editor works in the user's copy of the shipped
// data: its dialogs start there, and a layout and names table edited there are saved there; the
// program folder keeps what was installed.
TEST_F(EditorWindowTest, AnInstalledEditorEditsTheUsersCopyOfTheLayouts) {
    WriteBytes(lsn / "Melder.dat", SampleLayout("Melder.bmp"));
    WritePicture(lsn / "Melder.bmp", 37, 120);
    WriteBytes(lsn / "namen.kon", "MELDER:Melder.dat\r\n");
    const fs::path user = root / "Profil" / "velmora";
    fs::create_directories(user);
    // Comes after the files are written and before the window is built, so the user's folder
    // starts as a copy of the installed one.
    platform::CopyShippedData(programDir, user);
    // Built by hand because MakeWindow passes the program folder alone; here the window gets both
    // folders, and the fixture's fake as usual.
    auto window =
        std::make_unique<editor::EditorWindow>(platform::DataFolders(programDir, user), std::move(fakeOwner));
    EXPECT_EQ(window->Arbeitsordner(), user);

    fake->answers.push_back(user / "LSN" / "Melder.dat");
    Trigger(*window, "MenuOpen");
    ASSERT_EQ(fake->choices.size(), 1u);
    EXPECT_EQ(fake->choices[0].startDir, user / "LSN");
    EXPECT_EQ(window->Picture().size(), QSize(37, 120));
    Child<QLineEdit>(*window, "Edit5")->setText(QStringLiteral("Eigen"));
    // The new entry names a layout that exists, so the check of the table finds nothing to ask
    // about.
    Child<QPlainTextEdit>(*window, "Memo2")->setPlainText("MELDER:Melder.dat\nNEU:Melder.dat\n");
    fake->answers.push_back(user / "LSN" / "Melder.dat");
    Trigger(*window, "SpeedButton3");
    EXPECT_TRUE(fake->errors.isEmpty()) << fake->errors.join("\n").toStdString();

    // Only the text of row 5 was changed; its key is still the one from the sample layout.
    EXPECT_EQ(platform::LineList::Load(user / "LSN" / "Melder.dat")[5], "Eigen#MELDER;2");
    EXPECT_EQ(ReadBytes(user / "LSN" / "namen.kon"), "MELDER:Melder.dat\r\nNEU:Melder.dat\r\n");
    // The installed layout and table are compared with what was written at the start: saving has
    // reached the user's copy only.
    EXPECT_EQ(ReadBytes(lsn / "Melder.dat"), SampleLayout("Melder.bmp"));
    EXPECT_EQ(ReadBytes(lsn / "namen.kon"), "MELDER:Melder.dat\r\n");
}
