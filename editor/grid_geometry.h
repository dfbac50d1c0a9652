#pragma once
// Where the grid's controls sit. The generator prints layout line t at picture row (t - 1) * 11;
// drawn three times as large, every grid row is 33 pixels high, so each text sits beside the part
// of the picture it labels, and the file view shows each file line on its grid row.
#include "formats/layout_file.h"

namespace editor::geometry {

using formats::LayoutGrid;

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

} // namespace editor::geometry
