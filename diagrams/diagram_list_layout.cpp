#include "diagrams/diagram_list_layout.h"

#include <algorithm>

namespace diagrams {

DiagramListLayout ComputeLayout(int width, int height, int cellWidth, int cellHeight, int count) {
    DiagramListLayout layout;
    if (cellWidth <= 0 || cellHeight <= 0) return layout;
    width = std::max(width, 0);
    height = std::max(height, 0);
    count = std::max(count, 0);
    layout.nCols = std::max(width / cellWidth, 1);
    layout.nRows = count / layout.nCols + (count % layout.nCols ? 1 : 0);
    layout.nCells = (height / cellHeight + (height % cellHeight ? 1 : 0)) * layout.nCols;
    layout.nVisRows = height / cellHeight;
    return layout;
}

int ClampTopRow(int row, const DiagramListLayout& layout) {
    if (layout.nRows <= 0) return 0;
    return std::clamp(row, 0, layout.nRows - 1);
}

int ScrollRequest(int code, int top, int trackPos, const DiagramListLayout& layout) {
    switch (code) {
    case SB_LINEUP: return top - 1;
    case SB_LINEDOWN: return top + 1;
    case SB_PAGEUP: return top - layout.nVisRows;
    case SB_PAGEDOWN: return top + layout.nVisRows;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return trackPos <= 0 ? 0 : std::min(trackPos, layout.nRows - 1);
    case SB_TOP: return 0;
    case SB_BOTTOM: return layout.nRows;
    default: return top;
    }
}

ScrollValues WantedScroll(const DiagramListLayout& layout, int top) {
    ScrollValues values;
    values.max = layout.nVisRows >= layout.nRows ? 0 : layout.nRows - 1;
    values.page = layout.nVisRows;
    values.pos = top;
    return values;
}

}  // namespace diagrams
