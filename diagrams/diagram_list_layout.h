// The arithmetic of the thumbnail list: how cells of a fixed pitch fill a
// client area, which top row a scroll request gives and what the scroll bar
// should show. Window-free, so a table of cases checks it.
#pragma once

#include <windows.h>

namespace diagrams {

struct DiagramListLayout {
    int nRows = 0;     // rows needed for all drawings
    int nCols = 0;     // columns that fit (at least 1)
    int nCells = 0;    // cell windows: every row that shows at least in part
    int nVisRows = 0;  // whole rows that fit
};

// The layout of count drawings in a client area of width x height. A cell
// size of 0 or less means no layout: everything 0.
DiagramListLayout ComputeLayout(int width, int height, int cellWidth, int cellHeight, int count);

// The row clamped into the drawings' rows; 0 when there are none.
int ClampTopRow(int row, const DiagramListLayout& layout);

// The top row a WM_VSCROLL code asks for, from the current top row and the
// scroll bar's track position, before clamping.
int ScrollRequest(int code, int top, int trackPos, const DiagramListLayout& layout);

struct ScrollValues {
    int min = 0;
    int max = 0;
    int page = 0;
    int pos = 0;
};
// What the vertical scroll bar shows for the layout and top row.
ScrollValues WantedScroll(const DiagramListLayout& layout, int top);

}  // namespace diagrams
