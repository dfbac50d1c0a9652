#pragma once
// The editor window's controls: the actions (each created once, shared by menu and tool bar),
// the grid of 37 rows beside the element picture, the file view and the names table. It runs no
// command; the window connects its commands to these controls and reads and fills them.
#include "formats/layout_file.h"

#include "editor/grid_geometry.h"

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTextEdit;
class QWidget;

namespace editor {

using formats::LayoutGrid;

class PicturePanel;

struct EditorWindowUi {
    // Creates every control as a child of `window`: menu bar, tool bar and the splitter of grid
    // and names table as its central widget.
    void Build(QMainWindow& window);

    // Menu "File" and the tool bar share New, Open and Exit. The tool bar's "Save as" runs the
    // menu's "Save all as" but is enabled before a file is open (it saves a new layout), and its
    // "Help" opens another page than "use" in the menu: each has an action of its own.
    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* saveAllAsAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* saveNamenKonAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* useAction = nullptr;
    QAction* infoAction = nullptr;
    QAction* layoutHelpAction = nullptr;

    QPushButton* loadBitmap = nullptr;
    QLabel* bitmapLabel = nullptr;
    PicturePanel* picturePanel = nullptr;
    std::array<QLineEdit*, LayoutGrid::TextZeilen> textEdits{};
    std::array<QLineEdit*, LayoutGrid::SchluesselZeilen> keyEdits{};
    QCheckBox* nurKopf = nullptr;
    QCheckBox* nak = nullptr;
    QCheckBox* keinLsnBeiNak = nullptr;
    QCheckBox* infoInZeile = nullptr;
    QLineEdit* description = nullptr;
    QTextEdit* fileViewEdit = nullptr;
    QPlainTextEdit* namesEdit = nullptr;
    QScrollArea* scrollArea = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* heads = nullptr; // the column heads, outside the scrolling grid
    geometry::Columns columns = geometry::ColumnsFor(0);

    // Widens the columns to a grid area `width` wide (never below the least widths) and keeps
    // the heads over their columns, also when the grid is scrolled sideways.
    void LayOutColumns(int width);
    void PlaceHeads();

private:
    struct Placed {
        QWidget* widget;
        int line; // its grid row
    };
    void BuildActions(QMainWindow& window);
    void BuildMenus(QMainWindow& window);
    void BuildToolBar(QMainWindow& window);
    void BuildCentral(QMainWindow& window);
    void BuildGrid(QWidget* content);
    void BuildFileView(QWidget* content);
    QWidget* BuildNamesPanel(QSplitter* central);
    void BuildHeads(QWidget* parent);

    QWidget* content = nullptr;
    QWidget* group = nullptr;
    QLabel* descriptionLabel = nullptr;
    std::vector<QLabel*> numbers;
    std::array<QLabel*, 6> headLabels{}; // Bitmap, Text, Section ; Port, Option, ZNr., Layout-File
};

} // namespace editor
