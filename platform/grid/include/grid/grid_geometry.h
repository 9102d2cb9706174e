// Row arithmetic with a height per row. The grid passes its virtual
// GetRowHeight as heightOf, so a derived grid's heights enter every answer.
#pragma once

#include <functional>

namespace kwgrid {

using RowHeightFn = std::function<int(int row)>;

// Sum of the heights of rows first .. last; 0 when last < first.
inline int SumRowHeights(int first, int last, const RowHeightFn& heightOf) {
    int sum = 0;
    for (int row = first; row <= last; ++row) sum += heightOf(row);
    return sum;
}

// How many rows, from first on, show in a height; a partly shown last row
// counts. Never more than the rows that exist.
inline int VisibleRowCount(int first, int rowCount, int height, const RowHeightFn& heightOf) {
    int count = 0;
    for (int row = first; row < rowCount && height > 0; ++row, ++count) height -= heightOf(row);
    return count;
}

// The row whose band holds y, walking from the first shown row whose top is
// top; -1 above the first row, below the last or past limit (the bottom of
// the cell area).
inline int RowAtY(int first, int rowCount, int top, int limit, int y, const RowHeightFn& heightOf) {
    if (y < top) return -1;
    for (int row = first; row < rowCount && top <= limit; ++row) {
        int bottom = top + heightOf(row);
        if (y < bottom) return row;
        top = bottom;
    }
    return -1;
}

// The top row that shows row as far down as possible, given that the rows
// from the result to row must fit the height (whole rows).
inline int TopRowShowing(int row, int height, const RowHeightFn& heightOf) {
    int top = row;
    int used = heightOf(row);
    while (top > 0 && used + heightOf(top - 1) <= height) used += heightOf(--top);
    return top;
}

}  // namespace kwgrid
