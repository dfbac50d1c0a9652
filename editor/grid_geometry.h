#pragma once
// Where the grid's controls sit. The generator prints layout line t at picture row (t - 1) * 11;
// drawn three times as large, every grid row is 33 pixels high, so each text sits beside the part
// of the picture it labels, and the file view shows each file line on its grid row. The rows are
// fixed; the columns widen with the window.
#include "formats/layout_file.h"

namespace editor::geometry {

using formats::LayoutGrid;

constexpr int PictureScale = 3;
constexpr int RowPitch = 11 * PictureScale;
constexpr int EditHeight = 25;
constexpr int Margin = 8;
constexpr int Row0Top = 30;                 // band of line 0, inside the group
constexpr int GridTop = Row0Top + RowPitch; // band of line 1, inside the group
constexpr int PictureWidth = 111;
constexpr int PictureHeight = LayoutGrid::TextZeilen * RowPitch;
constexpr int TextX = Margin + PictureWidth + Margin;
constexpr int GroupX = 4;
constexpr int GroupY = 4;
constexpr int GroupHeight = GridTop + PictureHeight + Margin;
constexpr int NumberWidth = 22;
constexpr int ContentHeight = GroupY + GroupHeight + 4;
constexpr int HeadHeight = 22; // the column heads above the scrolling grid

// The least widths: the shipped texts and descriptions ("Druckknopf hinter Scheibe, Gehäuse rot")
// show whole in them.
constexpr int BaseTextWidth = 220;
constexpr int KeyWidth = 120;
constexpr int BaseOptionWidth = 270;
constexpr int ViewWidth = 230;

// The columns' x and width for a grid area `width` wide. Below the least widths the grid keeps
// them and scrolls; what is wider goes to the text and option columns, half each.
struct Columns {
    int textWidth, keyX, optionX, optionWidth, groupWidth, numberX, viewX, contentWidth;
};
constexpr Columns ColumnsFor(int width) {
    const int base = GroupX + TextX + BaseTextWidth + Margin + KeyWidth + Margin + BaseOptionWidth + Margin +
                     Margin + NumberWidth + 8 + ViewWidth + 4;
    const int extra = width > base ? width - base : 0;
    Columns c{};
    c.textWidth = BaseTextWidth + extra / 2;
    c.keyX = TextX + c.textWidth + Margin;
    c.optionX = c.keyX + KeyWidth + Margin;
    c.optionWidth = BaseOptionWidth + (extra - extra / 2);
    c.groupWidth = c.optionX + c.optionWidth + Margin;
    c.numberX = GroupX + c.groupWidth + Margin;
    c.viewX = c.numberX + NumberWidth + 8;
    c.contentWidth = c.viewX + ViewWidth + 4;
    return c;
}
constexpr int BaseContentWidth = ColumnsFor(0).contentWidth;

// Top of the band of layout line `line` (0..36), inside the group.
constexpr int RowTop(int line) {
    return line == 0 ? Row0Top : GridTop + (line - 1) * RowPitch;
}
constexpr int EditTop(int line) {
    return RowTop(line) + (RowPitch - EditHeight) / 2;
}

} // namespace editor::geometry
