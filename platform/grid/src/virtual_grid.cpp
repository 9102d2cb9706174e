/*
 * Draws and runs a grid that keeps no cell text: here GetCellText answers blank and SetEditText
 * does nothing. Positions follow from the column and row sizes, the fixed part, m_horzPos (pixels)
 * and m_vertPos (first shown row); after a change to these, Refresh brings the visible range, the
 * scroll bars and the picture up to date. Mouse and key handlers move m_cellFocused through
 * SetCursor and open an editor with StartEdit. EndEdit offers the text to the parent and to
 * SetEditText through UpdateEdit, then hides the editor, while CancelEdit hides it without
 * storing. The parent hears of events by WM_NOTIFY.
 */
#include "grid/virtual_grid.h"

#include "grid/grid_geometry.h"
#include "grid/value_list.h"
#include "inplace_editors.h"

#include <mfc/module.h>

namespace {

// The plain edit gets this id and the pick list the next one.
constexpr UINT kEditorId = 1;
constexpr wchar_t kGridClassName[] = L"CGridCtrl";
constexpr int kCellButtonWidth = 18;
// The colour of the first grid pen.
constexpr COLORREF kGridLineColor = RGB(160, 160, 160);
// How near a column's right edge in the header the pointer sizes the column.
constexpr int kSizingMargin = 3;

UINT drawTextFormat(int alignment) {
    return alignment == kwgrid::kAlignRight ? DT_RIGHT : alignment == kwgrid::kAlignCenter ? DT_CENTER : DT_LEFT;
}

}  // namespace

IMPLEMENT_DYNCREATE(CVirtualGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVirtualGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_CAPTURECHANGED, &CVirtualGridCtrl::OnCaptureChanged)
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_RBUTTONDOWN, &CVirtualGridCtrl::OnRButtonDown)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_GETDLGCODE, &CVirtualGridCtrl::OnGetDlgCode)
    ON_MESSAGE(WM_SETFOCUS, &CVirtualGridCtrl::OnFocusMessage)
    ON_MESSAGE(WM_KILLFOCUS, &CVirtualGridCtrl::OnFocusMessage)
    ON_MESSAGE(WM_SETFONT, &CVirtualGridCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CVirtualGridCtrl::OnGetFont)
END_MESSAGE_MAP()

CVirtualGridCtrl::CVirtualGridCtrl() {
    m_gridPen1.CreatePen(PS_SOLID, 1, kGridLineColor);
    m_gridPen2.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
}

CVirtualGridCtrl::~CVirtualGridCtrl() {
    // The editors are created on first use in StartEdit and belong to the grid; either pointer may
    // still be null here.
    delete m_list;
    delete m_edit;
}

BOOL PASCAL CVirtualGridCtrl::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSW wc{};
    // A class that is already registered counts as success, so Create can call this for each new
    // grid.
    if (GetClassInfoW(instance, kGridClassName, &wc)) return TRUE;
    // Without CS_DBLCLKS Windows would send no double-click messages and OnLButtonDblClk would not
    // run.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kGridClassName;
    return AfxRegisterClass(&wc);
}

BOOL CVirtualGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    if (!RegisterWindowClass(AfxGetInstanceHandle())) return FALSE;
    return CreateEx(0, kGridClassName, L"", style | WS_CHILD | WS_VSCROLL | WS_HSCROLL, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, parent ? parent->GetSafeHwnd() : nullptr,
                    reinterpret_cast<HMENU>(UINT_PTR(id)));
}

// ---------------------------------------------------------------------------
// the slots

void CVirtualGridCtrl::SetInputMode() {}

// Works out which columns and rows are at least partly in view: m_visOrigin is the first scrolled
// column and the top row, m_visSize how many follow from there. Fixed columns are not counted in
// it. The paint methods and the page keys rely on these values.
void CVirtualGridCtrl::UpdateVisOriginSize() {
    CRect grid = GetGridRect();
    if (m_columns.GetCount() == 0) {
        m_visOrigin.x = m_visSize.x = 0;
    } else {
        const int fixedRight = grid.left + GetFixedWidth();
        int x = fixedRight - m_horzPos;
        // Skips the columns that lie wholly under the fixed part. With a fixed column of 50,
        // others of 100 and m_horzPos 120, column 1 covers -70 to 30 and is skipped, while column
        // 2 covers 30 to 130 and comes first.
        int first = m_fixed.GetCount();
        while (first < m_columns.GetCount() - 1 && x + m_columns[first].GetWidth() <= fixedRight)
            x += m_columns[first++].GetWidth();
        // Goes on until a column reaches the right edge of the grid, or to the last column. In the
        // example above with a grid 300 wide, column 4 ends at 330, so columns 2 to 4 are shown
        // and the count is 3.
        int last = first;
        while (last < m_columns.GetCount() - 1 && x + m_columns[last].GetWidth() < grid.right)
            x += m_columns[last++].GetWidth();
        m_visOrigin.x = first;
        // When each column belongs to the fixed part, first equals the column count and no
        // scrolled column is shown.
        m_visSize.x = first < m_columns.GetCount() ? last - first + 1 : 0;
    }
    if (m_rows.GetCount() == 0 || m_rows.GetHeight() <= 0) {
        m_visOrigin.y = m_visSize.y = 0;
        return;
    }
    m_visOrigin.y = m_vertPos;
    m_visSize.y = kwgrid::VisibleRowCount(m_vertPos, m_rows.GetCount(), grid.Height(),
                                          [this](int row) { return GetRowHeight(row); });
}

void CVirtualGridCtrl::UpdateScrollBars() {
    if (!m_hWnd) return;
    SCROLLINFO v{sizeof(v), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
    // The vertical bar counts rows, not pixels. With a page of 1 its last position is the last
    // row, which matches the limit in SetTopRow: 10 rows give the positions 0 to 9. Without rows
    // the zeroed range leaves the bar disabled but in place, through SIF_DISABLENOSCROLL.
    if (m_rows.GetCount() > 0 && m_rows.GetHeight() > 0) {
        v.nMax = m_rows.GetCount() - 1;
        v.nPage = 1;
        v.nPos = m_vertPos;
    }
    SetScrollBar(SB_VERT, v);
    CRect grid = GetGridRect();
    SCROLLINFO h{sizeof(h), SIF_RANGE | SIF_PAGE | SIF_POS};
    if (m_columns.GetCount() > 0) {
        // The horizontal bar counts pixels of the scrolled part only, so the fixed width is taken
        // off both the range and the page. It lacks SIF_DISABLENOSCROLL and therefore disappears
        // when the columns fit.
        h.nMax = std::max(0, m_columns.WidthOf(0, m_columns.GetCount()) - GetFixedWidth());
        h.nPage = UINT(std::max(0, grid.Width() - GetFixedWidth()));
        h.nPos = m_horzPos;
    }
    SetScrollBar(SB_HORZ, h);
}

// Touches the bar only when a value named in the mask differs. Showing or hiding a bar resizes the
// client area, which leads back here through OnSize and Refresh; equal values end that circle and
// spare a redraw of the bar.
void CVirtualGridCtrl::SetScrollBar(int bar, const SCROLLINFO& info) {
    SCROLLINFO now{};
    const bool same = GetScrollInfo(bar, &now) &&
                      (!(info.fMask & SIF_RANGE) || (now.nMin == info.nMin && now.nMax == info.nMax)) &&
                      (!(info.fMask & SIF_PAGE) || now.nPage == info.nPage) &&
                      (!(info.fMask & SIF_POS) || now.nPos == info.nPos);
    if (same) return;
    SCROLLINFO copy = info;
    SetScrollInfo(bar, &copy, TRUE);
}

// The one way by which keys, clicks, SetRow and SetCol move the focus. It clamps the cell into the
// grid, ends an open edit, scrolls, and only then tells the parent, so a handler of
// GN_FOCUS_CHANGED already finds the new cell in place. Setting the same cell again repaints but
// sends nothing.
void CVirtualGridCtrl::SetCursor(CGridCell cell, BOOL select, BOOL show) {
    if (m_rows.GetCount() == 0 || m_columns.GetCount() == 0) {
        // With no rows or no columns the position is only remembered, the row as 0; nothing is
        // scrolled or reported.
        m_cellFocused = CGridCell(std::clamp(cell.x, 0, std::max(0, m_columns.GetCount() - 1)), 0);
        return;
    }
    cell.x = std::clamp(cell.x, 0, m_columns.GetCount() - 1);
    cell.y = std::clamp(cell.y, 0, m_rows.GetCount() - 1);
    const bool moved = !(cell == m_cellFocused);
    // The edit is ended while m_cellFocused still names the old cell, so the parent and
    // SetEditText are called before the focus moves.
    if (moved && m_editing) {
        EndEdit();
        if (m_editing) return;  // the edit was refused: the focus stays with it
    }
    m_cellFocused = cell;
    if (show) {
        ScrollToColumn(cell.x);
        ScrollToRow(cell.y);
    }
    if (moved) {
        SetInputMode();
        CString text = GetCellText(cell);
        NotifyParent(GN_FOCUS_CHANGED, cell, text);
    }
    InvalidateGrid();
}

CRect CVirtualGridCtrl::GetRowTopBottom(int row) {
    // Measured from the first shown row, so that only the rows between count.
    CRect grid = GetGridRect();
    // Rows above the first shown one get a top above the cell area. With m_vertPos 5, rows of 20
    // and the area starting at 25, row 7 starts at 25 + 40 = 65 and row 3 at 25 - 40 = -15.
    int top = row >= m_vertPos ? grid.top + GetRowsHeight(m_vertPos, row - 1)
                               : grid.top - GetRowsHeight(row, m_vertPos - 1);
    // Only top and bottom carry meaning; callers add the left and right edges themselves.
    return CRect(0, top, 0, top + GetRowHeight(row));
}

int CVirtualGridCtrl::GetRowsHeight(int first, int last) {
    return kwgrid::SumRowHeights(first, last, [this](int row) { return GetRowHeight(row); });
}

CRect CVirtualGridCtrl::GetRowsRect(int first, int last) {
    CRect a = GetRowRect(first);
    CRect b = GetRowRect(last);
    CRect both;
    both.UnionRect(&a, &b);
    return both;
}

CRect CVirtualGridCtrl::GetRowRect(int row) {
    CRect band = GetRowTopBottom(row);
    CRect client;
    if (m_hWnd) GetClientRect(&client);
    // Once the columns are scrolled, the first scrolled one starts left of the client area; the
    // smaller value makes the rectangle cover the whole row, including the part out of sight.
    int left = std::min(int(client.left), GetColumnLeft(m_fixed.GetCount()));
    int right = m_columns.GetCount() ? GetColumnRight(m_columns.GetCount() - 1) : left;
    return CRect(left, band.top, right, band.bottom);
}

int CVirtualGridCtrl::GetRowHeight(int) { return m_rows.GetHeight(); }

int CVirtualGridCtrl::GetRowAt(int, int y) {
    // Without a positive row height there is no row to find, and -1 makes HitTest fail.
    if (m_rows.GetHeight() <= 0) return -1;
    CRect grid = GetGridRect();
    return kwgrid::RowAtY(m_vertPos, m_rows.GetCount(), grid.top, grid.bottom, y,
                          [this](int row) { return GetRowHeight(row); });
}

// Where the top left corner of the whole content lies relative to the cell area: zero when
// unscrolled, negative once scrolled.
CPoint CVirtualGridCtrl::GetGridOrigin() { return CPoint(-m_horzPos, -GetRowsHeight(0, m_vertPos - 1)); }

CString CVirtualGridCtrl::GetEditText(CGridCell cell) { return GetCellText(cell); }

// Paints the scrolled columns only. The first one may reach under the fixed part, which is why
// OnPaint calls PaintFixed afterwards to cover the overlap. The visible range must be current, so
// OnPaint updates it first.
void CVirtualGridCtrl::PaintCells(CDC* dc) {
    if (m_visSize.x == 0) return;
    CRect band = GetRowTopBottom(m_visOrigin.y);
    int top = band.top;
    for (int i = 0; i < m_visSize.y; ++i) {
        const int row = m_visOrigin.y + i;
        const int bottom = top + GetRowHeight(row);
        int left = GetColumnLeft(m_visOrigin.x);
        for (int column = m_visOrigin.x; column < m_visOrigin.x + m_visSize.x; ++column) {
            const int width = m_columns[column].GetWidth();
            if (width <= 0) continue;
            CRect rect(left, top, left + width, bottom);
            left += width;
            if (dc->RectVisible(&rect)) PaintCell(dc, CGridCell(column, row), rect);
        }
        top = bottom;
    }
}

void CVirtualGridCtrl::SetEditText(CGridCell, CString&) {}

void CVirtualGridCtrl::PaintText(CDC* dc, CRect rect, int leftIndent, int topIndent, int alignment, BOOL multiLine,
                                 BOOL wordWrap, const CString& text) {
    // DrawTextEx below takes a writable buffer, which the const text cannot give.
    CString copy = text;
    dc->SetBkMode(TRANSPARENT);
    // Wrapped, multi-line and formatted text goes through DrawTextEx; the rest takes the plain
    // ExtTextOut path below, which cuts the text at the rectangle and adds no ellipsis.
    if (multiLine || wordWrap || m_formattedText) {
        UINT format = DT_NOPREFIX | drawTextFormat(alignment);
        if (!multiLine && !wordWrap)
            format |= DT_SINGLELINE | DT_VCENTER | (alignment == kwgrid::kAlignLeft ? DT_END_ELLIPSIS : 0);
        if (wordWrap) format |= DT_WORDBREAK | DT_EDITCONTROL;
        rect.top += topIndent;
        DRAWTEXTPARAMS params{sizeof(params), 0, leftIndent, m_rightIndent, 0};
        dc->DrawTextEx(copy.GetBuffer(), copy.GetLength(), &rect, format, &params);
        copy.ReleaseBuffer();
        return;
    }
    // The point that the text is aligned to. Centred text is moved right by the whole indent: a
    // cell from 100 to 180 with an indent of 4 gives 100 + 4 + 40 = 144. Right-aligned text
    // ignores the left indent.
    const int x = alignment == kwgrid::kAlignRight    ? rect.right - m_rightIndent
                  : alignment == kwgrid::kAlignCenter ? rect.left + leftIndent + rect.Width() / 2
                                                      : rect.left + leftIndent;
    const UINT align = alignment == kwgrid::kAlignRight    ? TA_RIGHT
                       : alignment == kwgrid::kAlignCenter ? TA_CENTER
                                                           : TA_LEFT;
    const UINT oldAlign = dc->SetTextAlign(align | TA_TOP);
    ::ExtTextOutW(dc->GetSafeHdc(), x, rect.top + topIndent, ETO_CLIPPED, &rect, copy.GetString(),
                  UINT(copy.GetLength()), nullptr);
    // Put back because DrawTextEx calls on the same device context expect the default text
    // alignment.
    dc->SetTextAlign(oldAlign);
}

// Draws the lines of the fixed part in one of two styles. A flat part gets thin lines through
// PaintFixedLine; otherwise raised frames are drawn by cell, by column or by row, depending on
// which of the vertical and horizontal line flags are set.
void CVirtualGridCtrl::PaintFixedGrid(CDC* dc) {
    if (m_fixed.GetCount() == 0) return;
    const CRect fixed = GetFixedRect();
    const bool vert = m_gridLines & kLinesVert;
    const bool horz = m_gridLines & kLinesHorz;
    const bool fullHeight = m_gridLines & kLinesFullHeight;
    const int firstTop = GetRowTopBottom(m_visOrigin.y).top;
    const int shownBottom = firstTop + GetRowsHeight(m_visOrigin.y, m_visOrigin.y + m_visSize.y - 1);
    const int fixedColumns = std::min(m_fixed.GetCount(), m_columns.GetCount());
    if (m_fixed.GetFlat()) {
        if (vert) {
            // Vertical lines stop at the last shown row unless a flag asks for them down to the
            // end of the area.
            const int bottom = m_gridLines & (kLinesVertToEnd | kLinesFullHeight) ? fixed.bottom : shownBottom;
            for (int column = 0; column < fixedColumns; ++column) {
                // From the top of the separating line of PaintFixed, which a dotted line then matches.
                const int x = GetColumnRight(column) - 2;
                PaintFixedLine(dc, CPoint(x, fixed.top - 1), CPoint(x, bottom));
            }
        }
        if (horz) {
            // With full-height lines the empty space is ruled as well, for as many whole rows as
            // fit: a height of 210 with rows of 20 gives 10 lines.
            const int rows = fullHeight && m_rows.GetHeight() > 0 ? fixed.Height() / m_rows.GetHeight() : m_visSize.y;
            int bottom = firstTop;
            for (int i = 0; i < rows; ++i) {
                bottom += GetRowHeight(m_visOrigin.y + i);
                // The line starts 2 pixels up because PaintFixedLine adds a second one a pixel
                // further on; the pair then fills the last two pixel rows of the row.
                PaintFixedLine(dc, CPoint(fixed.left, bottom - 2), CPoint(fixed.right, bottom - 2));
            }
        }
        return;
    }
    if (vert && horz) {
        CRect area = fixed;
        // Without full-height lines the frames end with the last shown row, or earlier where the
        // client area ends.
        if (!fullHeight) area.bottom = std::min(int(area.bottom), shownBottom);
        // Row by row, one past the shown ones while the area goes on.
        int top = firstTop;
        for (int i = 0; i <= m_visSize.y && top < area.bottom; ++i) {
            const int bottom = top + GetRowHeight(m_visOrigin.y + i);
            int left = fixed.left;
            for (int column = 0; column < fixedColumns; ++column) {
                CRect rect(left, top, left + m_columns[column].GetWidth(), bottom);
                left = rect.right;
                if (rect.Width() > 0 && dc->RectVisible(&rect)) Paint3DFrame(dc, rect, BF_RECT);
            }
            top = bottom;
        }
        if (fullHeight) return;
        // The strip under the last row. It is continued with column sides or closed as one panel
        // for each column; when the rows already fill the area its height is 0 and the helpers
        // draw nothing.
        const CRect rest(fixed.left, area.bottom, fixed.right, fixed.bottom);
        if (m_gridLines & kLinesVertToEnd)
            Paint3DVertLines(dc, rest);
        else
            Paint3DBottomMargin(dc, rest);
    } else if (vert) {
        Paint3DVertLines(dc, fixed);
    } else if (horz) {
        CRect lines = fixed;
        if (!fullHeight) lines.bottom = std::min(int(lines.bottom), int(lines.top) + m_visSize.y * m_rows.GetHeight());
        Paint3DHorzLines(dc, lines);
        if (!fullHeight) Paint3DBottomMargin(dc, CRect(fixed.left, lines.bottom, fixed.right, fixed.bottom));
    } else {
        Paint3DBottomMargin(dc, fixed);
    }
}

void CVirtualGridCtrl::Paint3DFrame(CDC* dc, CRect rect, UINT sides) {
    DrawEdge(dc->GetSafeHdc(), &rect, BDR_RAISEDINNER, sides);
}

// Fixed columns do not scroll, so their edges are simply added up from the left side of the grid.
// Columns of width 0 are left out.
void CVirtualGridCtrl::Paint3DVertLines(CDC* dc, CRect rect) {
    int left = GetGridRect().left;
    for (int column = 0; column < m_fixed.GetCount() && column < m_columns.GetCount(); ++column) {
        const CRect band(left, rect.top, left + m_columns[column].GetWidth(), rect.bottom);
        left = band.right;
        if (band.Width() > 0 && band.Height() > 0) Paint3DFrame(dc, band, BF_LEFT | BF_RIGHT);
    }
}

void CVirtualGridCtrl::Paint3DHorzLines(CDC* dc, CRect rect) {
    const int height = m_rows.GetHeight();
    // A height of 0 would never advance the loop below.
    if (height <= 0) return;
    for (int top = rect.top; top < rect.bottom; top += height) {
        // The last band is cut at the end of the area: from 25 to 75 with rows of 20, the bands
        // are 25 to 45, 45 to 65 and 65 to 75.
        const CRect band(rect.left, top, rect.right, std::min(top + height, int(rect.bottom)));
        Paint3DFrame(dc, band, BF_TOP | BF_BOTTOM);
    }
}

void CVirtualGridCtrl::Paint3DBottomMargin(CDC* dc, CRect rect) {
    int left = GetGridRect().left;
    for (int column = 0; column < m_fixed.GetCount() && column < m_columns.GetCount(); ++column) {
        const CRect panel(left, rect.top, left + m_columns[column].GetWidth(), rect.bottom);
        left = panel.right;
        if (panel.Width() > 0 && panel.Height() > 0) Paint3DFrame(dc, panel, BF_RECT);
    }
}

// Draws a grey line with a white one a pixel to the right and below, which looks engraved. If the
// fixed part has a line colour, only the shifted line is drawn, in that colour. Callers therefore
// pass the place of the first line, one pixel before the edge pixel.
void CVirtualGridCtrl::PaintFixedLine(CDC* dc, CPoint from, CPoint to) {
    const CSize shifted(1, 1);
    if (m_fixed.HasGridColor()) {
        CPen colour(PS_SOLID, 1, m_fixed.GetGridColor());
        PaintLine(dc, from + shifted, to + shifted, m_fixed.GetGridColor(), &colour);
        return;
    }
    PaintLine(dc, from, to, kGridLineColor, &m_gridPen1);
    PaintLine(dc, from + shifted, to + shifted, RGB(255, 255, 255), &m_gridPen2);
}

void CVirtualGridCtrl::PaintLine(CDC* dc, CPoint from, CPoint to, COLORREF color, CPen* pen) {
    CPen dotted;
    if (m_gridLines & kLinesDotted) {
        // Every other pixel.
        LOGBRUSH brush{BS_SOLID, color, 0};
        // PS_ALTERNATE works only with cosmetic pens, so the dotted pen is made for this call
        // instead of reusing the one passed in.
        dotted.Attach(::ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brush, 0, nullptr));
        pen = &dotted;
    }
    CPen* old = dc->SelectObject(pen);
    dc->MoveTo(from);
    // LineTo leaves out the end point, so a line from a cell's top to its bottom stays within that
    // cell.
    dc->LineTo(to);
    // The dotted pen is deleted on return and must not be selected in the device context at that
    // moment.
    dc->SelectObject(old);
}

// Carries the grid lines on into the empty space under the last row. Vertical lines need one of
// the two extending flags, horizontal ones need the full-height flag.
void CVirtualGridCtrl::PaintLinesBelowRows(CDC* dc) {
    if (!(m_gridLines & (kLinesVertToEnd | kLinesFullHeight)) || m_visSize.x == 0) return;
    const CRect grid = GetGridRect();
    // With no rows shown the empty space starts right under the header.
    const int top = m_visSize.y ? GetRowTopBottom(m_visOrigin.y + m_visSize.y - 1).bottom : grid.top;
    if (top >= grid.bottom) return;
    const int left = GetColumnLeft(m_visOrigin.x);
    const int right = GetColumnRight(m_visOrigin.x + m_visSize.x - 1);
    if (m_gridLines & kLinesVert) {
        for (int column = m_visOrigin.x; column < m_visOrigin.x + m_visSize.x; ++column) {
            const int x = GetColumnRight(column) - 1;
            PaintLine(dc, CPoint(x, top), CPoint(x, grid.bottom), kGridLineColor, &m_gridPen1);
        }
    }
    const int height = m_rows.GetHeight();
    if ((m_gridLines & kLinesFullHeight) && (m_gridLines & kLinesHorz) && height > 0) {
        // The last pixel of each imaginary row, where PaintCell puts its line too: a top of 125
        // and a height of 20 give lines at 144 and 164.
        for (int y = top + height - 1; y < grid.bottom; y += height)
            PaintLine(dc, CPoint(left, y), CPoint(right, y), kGridLineColor, &m_gridPen1);
    }
}

// Runs after PaintCells so that the fixed columns cover whatever was scrolled beneath them. They
// keep their place sideways but follow the rows up and down.
void CVirtualGridCtrl::PaintFixed(CDC* dc) {
    if (m_fixed.GetCount() == 0) return;
    CRect grid = GetGridRect();
    int top = GetRowTopBottom(m_visOrigin.y).top;
    for (int i = 0; i < m_visSize.y; ++i) {
        const int row = m_visOrigin.y + i;
        const int bottom = top + GetRowHeight(row);
        int left = grid.left;
        for (int column = 0; column < m_fixed.GetCount() && column < m_columns.GetCount(); ++column) {
            CRect rect(left, top, left + m_columns[column].GetWidth(), bottom);
            left = rect.right;
            if (rect.Width() > 0 && dc->RectVisible(&rect)) PaintCell(dc, CGridCell(column, row), rect);
        }
        top = bottom;
    }
    if (!m_fixed.GetFlat()) return;
    // The line that parts the flat fixed part from the cells, over its whole height.
    const CRect fixed = GetFixedRect();
    PaintFixedLine(dc, CPoint(fixed.right - 2, fixed.top - 1), CPoint(fixed.right - 2, fixed.bottom));
}

void CVirtualGridCtrl::PaintCell(CDC* dc, CGridCell cell, CRect rect) {
    // Leaves the cell's colours in the device context: the next line reads the background back,
    // and PaintText uses the text colour.
    GetCellColors(cell, dc);
    dc->FillSolidRect(&rect, dc->GetBkColor());
    const CGridColumn& column = m_columns[cell.x];
    CRect textRect = rect;
    // Only the focused cell shows its button, and only if it may be edited. OnLButtonDown tests
    // for the same things before it reports a click on the button.
    const bool button = column.GetEditStyle() == kEditButton && cell == m_cellFocused && !IsCellReadOnly(cell);
    if (button) textRect.right -= kCellButtonWidth;
    PaintText(dc, textRect, m_textIndent, 2, column.GetAlignment(), FALSE, column.GetWordWrap(), GetCellText(cell));
    if (button) {
        CRect face = GetCellButtonRect(cell);
        dc->DrawFrameControl(&face, DFC_BUTTON, DFCS_BUTTONPUSH);
        dc->SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc->DrawText(CString(L"..."), &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    if (cell.x >= m_fixed.GetCount()) {  // the fixed part has lines of its own (PaintFixedGrid)
        if (m_gridLines & kLinesVert)
            PaintLine(dc, CPoint(rect.right - 1, rect.top), CPoint(rect.right - 1, rect.bottom), kGridLineColor,
                      &m_gridPen1);
        if (m_gridLines & kLinesHorz)
            PaintLine(dc, CPoint(rect.left, rect.bottom - 1), CPoint(rect.right, rect.bottom - 1), kGridLineColor,
                      &m_gridPen1);
    }
    // While an editor has the focus the grid does not, so no focus rectangle is drawn then.
    if (cell == m_cellFocused && GetFocus() == this) {
        CRect focus = rect;
        // One pixel more on the right and at the bottom keeps the rectangle clear of the grid
        // lines there.
        focus.DeflateRect(1, 1, 2, 2);
        dc->DrawFocusRect(&focus);
    }
}

CString CVirtualGridCtrl::GetCellText(CGridCell) { return CString(); }

void CVirtualGridCtrl::GetCellColors(CGridCell cell, CDC* dc) {
    const CGridColumn& column = m_columns[cell.x];
    // The first match wins: fixed part, the column's own colour, read-only, plain background.
    COLORREF back = cell.x < m_fixed.GetCount() ? m_clrFixedBack
                    : column.HasColor()         ? column.GetColor()
                    : column.GetReadOnly()      ? m_clrReadOnlyBack
                                                : m_clrBack;
    // The current row overrides even a column's own colour, but not the fixed part. After
    // ClearFocusedRow the focused row is -1 and no row is marked.
    if (cell.y == m_cellFocused.y && cell.x >= m_fixed.GetCount()) back = m_clrCurRowBack;
    dc->SetBkColor(back);
    dc->SetTextColor(cell == m_cellFocused ? m_clrFocusText : m_clrText);
}

void CVirtualGridCtrl::EditChange(UINT, UINT, UINT) {}

void CVirtualGridCtrl::CellClick(CGridCell, UINT, int, int) {}

// Called by EndEdit once the text is applied. EndEdit hides the editor itself if it is still open
// after this call.
void CVirtualGridCtrl::FinishEditing() { HideEdit(); }

void CVirtualGridCtrl::SetDataSet(NDataModelDataSet*) {}

// Returns TRUE when the key was used up; OnKeyDown passes other keys to the default handling. An
// open editor has its own, shorter set of keys.
BOOL CVirtualGridCtrl::GridKeyDown(UINT key) {
    if (m_editing) return EditorKeyDown(key);
    if (m_rows.GetCount() == 0 || m_columns.GetCount() == 0) return FALSE;
    CGridCell cell = m_cellFocused;
    // One row less than is shown, so a row of the old page stays in view: 12 shown rows give a
    // step of 11.
    const int page = std::max(1, m_visSize.y - 1);
    switch (key) {
    case VK_UP: --cell.y; break;
    case VK_DOWN: ++cell.y; break;
    case VK_LEFT: --cell.x; break;
    case VK_RIGHT: ++cell.x; break;
    case VK_PRIOR: cell.y -= page; break;
    case VK_NEXT: cell.y += page; break;
    case VK_HOME: cell.y = 0; break;
    case VK_END: cell.y = m_rows.GetCount() - 1; break;
    case VK_F2: StartEdit(); return TRUE;
    case VK_RETURN: {
        if (m_cellFocused.y < 0) return TRUE;  // no cell to pick or edit
        CString text = GetCellText(m_cellFocused);
        // Enter reports the cell as picked first. A button column then reports its button instead
        // of opening an editor, and StartEdit refuses button columns as well.
        NotifyParent(GN_CELL_PICKED, m_cellFocused, text);
        if (m_columns[m_cellFocused.x].GetEditStyle() == kEditButton) {
            if (!IsCellReadOnly(m_cellFocused)) NotifyParent(GN_CELL_BUTTON, m_cellFocused, text);
        } else {
            StartEdit();
        }
        return TRUE;
    }
    default: return FALSE;
    }
    // The cell may lie outside the grid by now, as SetCursor clamps it. With no row chosen, Up
    // goes from -1 to -2 and lands on row 0, as Down does.
    SetCursor(cell, TRUE, TRUE);
    return TRUE;
}

BOOL CVirtualGridCtrl::EditorKeyDown(UINT key) {
    const bool listOpen = m_list && GetEditWindow() == m_list && m_list->GetDroppedState();
    if (listOpen) return FALSE;  // the drop-down list takes Enter and Escape
    if (key == VK_RETURN) {
        EndEdit();
        // TRUE even if the edit was refused; the key is used up either way, and the editor stays
        // open.
        return TRUE;
    }
    if (key == VK_ESCAPE) {
        CancelEdit();
        return TRUE;
    }
    return FALSE;
}

// Sees messages before they are dispatched, including those meant for the editor's windows, which
// would otherwise never pass through the grid's own handlers.
BOOL CVirtualGridCtrl::PreTranslateMessage(MSG* msg) {
    const bool inEditor = m_editing && GetEditWindow() &&
                          (msg->hwnd == GetEditWindow()->m_hWnd || IsChild(GetEditWindow()->m_hWnd, msg->hwnd));
    // Control characters such as Backspace are left out and reach the editor by normal dispatch.
    // Those taken here are sent on directly, and TRUE keeps them from being delivered twice.
    if (inEditor && msg->message == WM_CHAR && msg->wParam >= L' ') {
        // Typed into the editor: it takes the character, then the grid hears of it.
        TypeIntoEditor(UINT(msg->wParam), LOWORD(msg->lParam), HIWORD(msg->lParam));
        return TRUE;
    }
    if (msg->message != WM_KEYDOWN) return CWnd::PreTranslateMessage(msg);
    const UINT key = UINT(msg->wParam);
    if (inEditor) {
        if (GridKeyDown(key)) return TRUE;
        if (key == VK_TAB) EndEdit();  // the dialog then moves the focus
        return FALSE;
    }
    // OnGetDlgCode does not ask for Enter, so a dialog would otherwise use it for its default
    // button.
    if (msg->hwnd == m_hWnd && key == VK_RETURN) return GridKeyDown(key);
    return CWnd::PreTranslateMessage(msg);
}

// ---------------------------------------------------------------------------
// layout and geometry

BOOL CVirtualGridCtrl::LoadGridSet(const CString& xml) {
    kwgrid::GridLayout layout;
    // A layout that cannot be parsed leaves the columns, the sizes and an open edit as they were.
    if (!kwgrid::ParseGridLayout(xml, layout, m_layoutError)) return FALSE;
    // Must come before the columns go: m_editCell and the open editor refer to the old ones. The
    // typed text is dropped, not stored.
    CancelEdit();
    m_columns.Clear();
    for (const kwgrid::GridSectionLayout& section : layout.sections) m_columns.Add(CGridColumn(section));
    // Heights of 0 or less in the layout keep the current setting.
    if (layout.headerHeight > 0) m_headerHeight = layout.headerHeight;
    if (layout.rowHeight > 0) m_rows.SetHeight(layout.rowHeight);
    if (layout.fixedCount >= 0) {  // the layout has a FixedPart
        m_fixed.SetCount(layout.fixedCount);
        m_fixed.SetFlat(layout.fixedFlat);
    }
    if (layout.hasFixedGridColor) m_fixed.SetGridColor(layout.fixedGridColor);
    m_horzPos = 0;
    // The new layout may have fewer columns; the focused column moves to the last one if its own
    // is gone. The row stays.
    m_cellFocused.x = std::min(m_cellFocused.x, std::max(0, m_columns.GetCount() - 1));
    Refresh();
    return TRUE;
}

void CVirtualGridCtrl::Refresh() {
    UpdateVisOriginSize();
    UpdateScrollBars();
    InvalidateGrid();
}

void CVirtualGridCtrl::SetRowCount(int count) {
    // An edit in a row that goes away has no cell left to be stored in, so it is dropped. With a
    // new count of 5, an edit in row 5 is cancelled and one in row 4 goes on.
    if (m_editing && count <= m_editCell.y) CancelEdit();
    m_rows.SetCount(count);
    // A focused row of -1 means that no row is chosen, and it stays that way.
    if (m_cellFocused.y >= 0) m_cellFocused.y = std::min(m_cellFocused.y, std::max(0, count - 1));
    m_vertPos = std::clamp(m_vertPos, 0, std::max(0, count - 1));
    Refresh();
}

void CVirtualGridCtrl::SetFixedCount(int count) {
    m_fixed.SetCount(count);
    Refresh();
}

int CVirtualGridCtrl::GetFixedWidth() const { return m_columns.WidthOf(0, m_fixed.GetCount()); }

void CVirtualGridCtrl::SetHeaderHeight(int height) {
    m_headerHeight = std::max(0, height);
    Refresh();
}

// Fixed columns stay put, the others move left by m_horzPos. With a fixed column of 50, others of
// 100 and m_horzPos 120, column 2 starts at 50 + 100 - 120 = 30, partly under the fixed part.
int CVirtualGridCtrl::GetColumnLeft(int column) {
    const int left = GetGridRect().left;
    if (column < m_fixed.GetCount()) return left + m_columns.WidthOf(0, column);
    return left + GetFixedWidth() + m_columns.WidthOf(m_fixed.GetCount(), column) - m_horzPos;
}

int CVirtualGridCtrl::GetColumnRight(int column) {
    return GetColumnLeft(column) + (m_columns.Exists(column) ? m_columns[column].GetWidth() : 0);
}

// The client area without the header. A header taller than the window gives a height of 0, never a
// negative one, and without a window the result is empty.
CRect CVirtualGridCtrl::GetGridRect() const {
    CRect client;
    if (m_hWnd) ::GetClientRect(m_hWnd, &client);
    client.top = std::min(client.bottom, client.top + m_headerHeight);
    return client;
}

CRect CVirtualGridCtrl::GetFixedRect() const {
    CRect grid = GetGridRect();
    grid.right = std::min(grid.right, grid.left + GetFixedWidth());
    return grid;
}

// Finds the cell at a client position. Points in the header, below the rows or right of the last
// column give FALSE and leave cell unchanged.
BOOL CVirtualGridCtrl::HitTest(CPoint point, CGridCell& cell) {
    CRect grid = GetGridRect();
    if (!grid.PtInRect(point)) return FALSE;
    const int row = GetRowAt(point.x, point.y);
    if (row < 0) return FALSE;
    for (int column = 0; column < m_columns.GetCount(); ++column) {
        if (column >= m_fixed.GetCount() && GetColumnLeft(column) < grid.left + GetFixedWidth() &&
            point.x < grid.left + GetFixedWidth())
            continue;  // scrolled under the fixed part
        if (point.x >= GetColumnLeft(column) && point.x < GetColumnRight(column)) {
            cell = CGridCell(column, row);
            return TRUE;
        }
    }
    return FALSE;
}

void CVirtualGridCtrl::InvalidateFixed() {
    if (!m_hWnd) return;
    const CRect fixed = GetFixedRect();
    InvalidateRect(&fixed, FALSE);
}

CRect CVirtualGridCtrl::GetCellRect(CGridCell cell) {
    CRect band = GetRowTopBottom(cell.y);
    return CRect(GetColumnLeft(cell.x), band.top, GetColumnRight(cell.x), band.bottom);
}

CRect CVirtualGridCtrl::GetCellButtonRect(CGridCell cell) {
    CRect rect = GetCellRect(cell);
    // With a cell from 100 to 180 the button runs from 162 to 179. The last pixel to the right and
    // at the bottom is left to the grid lines, and a narrow cell limits the button to its own
    // width.
    rect.left = std::max(rect.left, rect.right - kCellButtonWidth);
    rect.bottom -= 1;
    rect.right -= 1;
    return rect;
}

// ---------------------------------------------------------------------------
// cursor and scrolling

void CVirtualGridCtrl::SetRow(int row) { SetCursor(CGridCell(m_cellFocused.x, std::max(0, row)), TRUE, TRUE); }

void CVirtualGridCtrl::SetCol(int column) {
    if (m_cellFocused.y < 0) {
        // Kept for the row the user chooses.
        m_cellFocused.x = std::clamp(column, 0, std::max(0, m_columns.GetCount() - 1));
        return;
    }
    SetCursor(CGridCell(std::max(0, column), m_cellFocused.y), TRUE, TRUE);
}

// Leaves no cell focused, with the column remembered. The open edit is dropped and the parent is
// not told.
void CVirtualGridCtrl::ClearFocusedRow() {
    CancelEdit();
    m_cellFocused.y = -1;
    InvalidateGrid();
}

void CVirtualGridCtrl::SetTopRow(int row) {
    // The editor window stays where StartEdit put it and would not move along with its cell.
    if (m_editing) EndEdit();
    m_vertPos = std::clamp(row, 0, std::max(0, m_rows.GetCount() - 1));
    Refresh();
}

void CVirtualGridCtrl::ScrollToRow(int row) {
    if (m_rows.GetCount() == 0) return;
    UpdateVisOriginSize();
    const int height = GetGridRect().Height();
    if (row < m_vertPos) {
        // A row above the view becomes the top row.
        m_vertPos = row;
    } else {
        // Whole rows: the row must end inside the cell area.
        const int bottom = GetRowsHeight(m_vertPos, row);
        // A row that is already on top stays there even if it is taller than the area, as
        // scrolling could show no more of it.
        if (bottom > height && row > m_vertPos)
            m_vertPos = kwgrid::TopRowShowing(row, height, [this](int r) { return GetRowHeight(r); });
    }
    Refresh();
}

void CVirtualGridCtrl::ScrollToColumn(int column) {
    // Fixed columns are in view at all times and need no scrolling.
    if (column < m_fixed.GetCount() || !m_columns.Exists(column)) return;
    const CRect grid = GetGridRect();
    const int fixedRight = grid.left + GetFixedWidth();
    const int left = GetColumnLeft(column);
    const int right = GetColumnRight(column);
    // A column partly under the fixed part is moved out to its edge: left 30 with the edge at 50
    // scrolls back by 20. One that ends past the right side is moved in, but never so far that its
    // own left edge goes under the fixed part, which matters for columns wider than the room.
    if (left < fixedRight)
        ScrollHorz(m_horzPos - (fixedRight - left));
    else if (right > grid.right)
        ScrollHorz(m_horzPos + std::min(right - int(grid.right), left - fixedRight));
}

void CVirtualGridCtrl::ScrollHorz(int position) {
    // Stops where the last column meets the right edge: columns of 500 pixels in all within a
    // width of 300 scroll by 200 at most.
    const int range = std::max(0, m_columns.WidthOf(0, m_columns.GetCount()) - GetGridRect().Width());
    m_horzPos = std::clamp(position, 0, range);
    Refresh();
}

// ---------------------------------------------------------------------------
// editing

BOOL CVirtualGridCtrl::IsCellReadOnly(CGridCell cell) {
    // The column must be checked first, because the later tests index it. A row of -1, as
    // ClearFocusedRow leaves it, counts as read-only, so no edit can start there.
    return !m_columns.Exists(cell.x) || cell.x < m_fixed.GetCount() || m_columns[cell.x].GetReadOnly() || cell.y < 0 ||
           cell.y >= m_rows.GetCount();
}

void CVirtualGridCtrl::SetEditing(BOOL editing) {
    if (editing)
        StartEdit();
    else
        EndEdit();
}

CWnd* CVirtualGridCtrl::GetEditWindow() const {
    if (!m_editing) return nullptr;
    // Both editors may exist at once, and visibility tells which one is in use. HideEdit must
    // therefore hide the editor, or a later plain edit would be taken for the list.
    if (m_list && m_list->IsWindowVisible()) return m_list;
    return m_edit;
}

// The window that holds the caret and the selection: for a pick list that is the edit inside the
// combo box, not the combo box itself.
CEdit* CVirtualGridCtrl::GetEditBox() const {
    CWnd* editor = GetEditWindow();
    if (!editor) return nullptr;
    return editor == m_list ? static_cast<CEdit*>(m_list->TypingEdit()) : m_edit;
}

CString CVirtualGridCtrl::GetEditorText() const {
    CWnd* editor = GetEditWindow();
    return editor ? editor->GetWindowText() : CString();
}

void CVirtualGridCtrl::SetFocusedEditText(const CString& text) {
    if (CWnd* editor = GetEditWindow()) {
        editor->SetWindowText(text);
        if (editor == m_edit) m_edit->SetSel(0, -1);
    }
    // Changing the editor's text while UpdateEdit is applying it means that the new value was not
    // accepted; UpdateEdit reads this mark right after SetEditText.
    if (m_applying) m_editRefused = true;
}

// Opens the editor on the focused cell. A typedChar of 0 edits the present text; a character
// replaces that text and starts the new one.
void CVirtualGridCtrl::StartEdit(UINT typedChar) {
    if (m_editing || m_editLock || !m_allowEdit || !m_hWnd) return;
    const CGridCell cell = m_cellFocused;
    if (IsCellReadOnly(cell) || m_columns[cell.x].GetEditStyle() == kEditButton) return;
    // Before the rectangle is taken, since scrolling moves the cell.
    ScrollToRow(cell.y);
    const CString text = typedChar ? CString(wchar_t(typedChar)) : GetEditText(cell);
    CRect rect = GetCellRect(cell);
    rect.DeflateRect(1, 1, 1, 1);
    CWnd* editor = nullptr;
    if (m_columns[cell.x].GetEditStyle() == kEditPickList) {
        if (!m_list) {
            m_list = new kwgrid::InplaceList(*this);
            if (!m_list->CreateFor(this, kEditorId + 1, GridFont())) return;
        }
        m_list->Fill(m_columns[cell.x].GetPickList(), text);
        // The height of a combo box includes its drop-down list, so 200 pixels are added for it.
        m_list->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height() + 200, FALSE);
        editor = m_list;
    } else {
        if (!m_edit) {
            m_edit = new kwgrid::InplaceEdit(*this, nullptr);
            if (!m_edit->Create(WS_CHILD | ES_AUTOHSCROLL, rect, this, kEditorId)) return;
            m_edit->SetFont(GridFont(), FALSE);
        }
        m_edit->SetWindowText(text);
        m_edit->MoveWindow(&rect, FALSE);
        editor = m_edit;
    }
    // Set before the editor is shown and focused, because GetEditBox below finds no editor while
    // m_editing is false.
    m_editing = TRUE;
    m_editCell = cell;
    m_editStartText = text;
    // Typing 5 makes the start text 5 as well, so comparing the two would show no change. This
    // mark makes UpdateEdit store it all the same.
    m_editTyped = typedChar != 0;
    editor->ShowWindow(SW_SHOW);
    editor->SetFocus();
    // After a typed character the caret goes behind it, so that typing continues; otherwise the
    // whole text is selected and the next key replaces it.
    if (typedChar)
        GetEditBox()->SetSel(text.GetLength(), text.GetLength());
    else
        GetEditBox()->SetSel(0, -1);
}

// Applies the editor's text to its cell without closing the editor. TRUE means that nothing is
// left to store, including when there was no edit or no change; FALSE means that the text was
// refused.
BOOL CVirtualGridCtrl::UpdateEdit(BOOL keepEditing) {
    if (!m_editing) return TRUE;
    CString text = GetEditorText();
    if (text == m_editStartText && !m_editTyped) return TRUE;  // nothing was changed
    // The parent may refuse the text or alter it; NotifyParent brings an altered text back in the
    // variable, and that one is stored.
    if (NotifyParent(GN_BEFORE_STORE, m_editCell, text) == GN_REFUSE) return FALSE;
    m_applying = true;
    m_editRefused = false;
    SetEditText(m_editCell, text);
    m_applying = false;
    if (m_editRefused) {
        // The editor shows what SetEditText put back; leaving it so changes nothing.
        m_editStartText = GetEditorText();
        m_editTyped = false;
        return FALSE;
    }
    // The stored text is the new start text, so a second call without further typing stores
    // nothing.
    m_editStartText = text;
    m_editTyped = false;
    // Shows the text as the parent left it. m_applying is already false, so this does not count as
    // a refusal.
    if (keepEditing) SetFocusedEditText(text);
    InvalidateGrid();
    return TRUE;
}

// Stores the text and closes the editor, or keeps it open when the text is refused. Callers look
// at m_editing afterwards to learn which it was.
void CVirtualGridCtrl::EndEdit() {
    if (!m_editing || m_ending || m_editLock) return;
    // Hiding the editor, or a window opened by the parent's handler, takes the focus away and
    // calls this again through EditorLostFocus; the mark stops the nested call.
    m_ending = true;
    const BOOL applied = UpdateEdit(FALSE);
    if (applied) {
        FinishEditing();
        if (m_editing) HideEdit();
    } else if (CWnd* editor = GetEditWindow()) {
        // The focus may already have gone elsewhere, so it is brought back to the refused text.
        editor->SetFocus();
    }
    m_ending = false;
}

void CVirtualGridCtrl::EditorLostFocus() { EndEdit(); }

void CVirtualGridCtrl::HideEdit() {
    if (!m_editing) return;
    // Must be read first, as GetEditWindow gives null once m_editing is false.
    CWnd* editor = GetEditWindow();
    // Cleared before the focus moves. The editor then reports its lost focus, and EndEdit returns
    // at once; otherwise a cancelled edit would still be stored.
    m_editing = FALSE;
    if (editor) {
        const bool hadFocus = editor->m_hWnd == ::GetFocus() || IsChild(editor->m_hWnd, ::GetFocus());
        // The grid takes the focus only from its own editor; if the user has gone to another
        // window, it stays there.
        if (hadFocus) SetFocus();
        editor->ShowWindow(SW_HIDE);
    }
    InvalidateGrid();
}

void CVirtualGridCtrl::CancelEdit() { HideEdit(); }

void CVirtualGridCtrl::TypeIntoEditor(UINT ch, UINT repeat, UINT flags) {
    CEdit* box = GetEditBox();
    if (!box) return;
    // Sent and handled before EditChange is called, so the editor already contains the character
    // by then.
    box->SendMessage(WM_CHAR, ch, MAKELPARAM(repeat, flags));
    EditChange(ch, repeat, flags);
}

// ---------------------------------------------------------------------------
// value lists

void CVirtualGridCtrl::SetListValue(const CString& list) { kwgrid::SplitValueList(list, m_listValues, m_listTexts); }

CString CVirtualGridCtrl::GetListValue(const CString& text) const {
    return kwgrid::StoredValueOf(m_listValues, m_listTexts, text);
}

// Empties the grid's own value list and the pick list of each column.
void CVirtualGridCtrl::FreeGridList() {
    m_listValues.RemoveAll();
    m_listTexts.RemoveAll();
    for (int i = 0; i < m_columns.GetCount(); ++i) m_columns[i].SetPickList(CStringArray());
}

// ---------------------------------------------------------------------------
// notifications

LRESULT CVirtualGridCtrl::NotifyParent(int code, CGridCell cell, CString& text) {
    // Without a window or a parent the answer is 0 and text is unchanged.
    CWnd* parent = m_hWnd ? GetParent() : nullptr;
    if (!parent) return 0;
    GridNotify block{};
    block.hdr.hwndFrom = m_hWnd;
    block.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    block.hdr.code = UINT(code);
    block.column = cell.x;
    block.row = cell.y;
    block.text = text;
    // SendMessage returns only after the parent has handled the message, so the block can live on
    // the stack and its text can carry an answer back.
    LRESULT answer = parent->SendMessage(WM_NOTIFY, block.hdr.idFrom, reinterpret_cast<LPARAM>(&block));
    text = block.text;
    return answer;
}

// ---------------------------------------------------------------------------
// messages

CFont* CVirtualGridCtrl::GridFont() {
    // Until WM_SETFONT brings a font, the system's stock font is used for painting and for the
    // editors.
    return CFont::FromHandle(m_font ? m_font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

void CVirtualGridCtrl::PaintHeader(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    if (m_headerHeight <= 0) return;
    CRect header(client.left, client.top, client.right, client.top + m_headerHeight);
    dc->FillSolidRect(&header, m_clrFixedBack);
    dc->SetTextColor(m_clrText);
    for (int column = 0; column < m_columns.GetCount(); ++column) {
        // Columns scrolled out on the left are passed over, while fixed ones are drawn however far
        // the grid is scrolled.
        if (column >= m_fixed.GetCount() && column < m_visOrigin.x) continue;
        CRect rect(GetColumnLeft(column), header.top, GetColumnRight(column), header.bottom);
        if (rect.Width() <= 0 || !dc->RectVisible(&rect)) continue;
        Paint3DFrame(dc, rect, BF_RECT);
        PaintText(dc, rect, m_textIndent, 0, m_columns[column].GetHeaderAlignment(), FALSE, FALSE,
                  m_columns[column].GetTitle());
    }
}

void CVirtualGridCtrl::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    // Drawn off screen, then copied, so that a repaint does not flicker.
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    // A window without width or height still needs a bitmap of at least one pixel.
    bitmap.CreateCompatibleBitmap(&paint, std::max(1, client.Width()), std::max(1, client.Height()));
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    CFont* oldFont = memory.SelectObject(GridFont());
    memory.FillSolidRect(&client, m_clrBack);
    UpdateVisOriginSize();
    // The order matters: the fixed part goes over the scrolled cells, and its lines go over its
    // own cells. The header comes last.
    PaintCells(&memory);
    PaintLinesBelowRows(&memory);
    PaintFixed(&memory);
    PaintFixedGrid(&memory);
    PaintHeader(&memory);
    paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The bitmap is destroyed before the device context, at the end of this method, and must be
    // out of it by then.
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}

// OnPaint fills the whole client area, so erasing it first would only cause flicker.
BOOL CVirtualGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CVirtualGridCtrl::OnSize(UINT, int, int) {
    // The editor keeps the rectangle of its cell from before the resize, so the edit is ended.
    if (m_editing) EndEdit();
    Refresh();
}

int CVirtualGridCtrl::SizingColumnAt(CPoint point) {
    if (point.y < 0 || point.y >= m_headerHeight) return -1;
    // From the right, so that a column of width 0 under its neighbour's edge can be pulled open.
    for (int column = m_columns.GetCount() - 1; column >= 0; --column) {
        if (column >= m_fixed.GetCount() && column < m_visOrigin.x) continue;  // scrolled out of sight
        // With an edge at 150 the pointer catches it from 147 to 153. A column of fixed size
        // answers -1 at once, without trying the neighbour to its left.
        if (std::abs(point.x - GetColumnRight(column)) <= kSizingMargin)
            return m_columns[column].GetFixedSize() ? -1 : column;
    }
    return -1;
}

void CVirtualGridCtrl::OnMouseMove(UINT, CPoint point) {
    if (m_sizingColumn < 0) return;
    // The grip is the pointer position minus the width at the press. Pressed at 151 with a width
    // of 100 it is 51, so moving to 171 gives 120.
    m_columns[m_sizingColumn].SetWidth(point.x - m_sizingGrip);
    Refresh();
}

void CVirtualGridCtrl::OnLButtonUp(UINT, CPoint) {
    // Releasing the capture sends WM_CAPTURECHANGED, and OnCaptureChanged ends the sizing. Losing
    // the capture in another way ends it by the same path.
    if (m_sizingColumn >= 0) ReleaseCapture();
}

LRESULT CVirtualGridCtrl::OnCaptureChanged(WPARAM, LPARAM) {
    m_sizingColumn = -1;
    return 0;
}

BOOL CVirtualGridCtrl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (hitTest == HTCLIENT && (m_sizingColumn >= 0 || SizingColumnAt(point) >= 0)) {
        ::SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
        return TRUE;
    }
    return CWnd::OnSetCursor(wnd, hitTest, message);
}

void CVirtualGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
    // The header edge is tested first, since HitTest knows only the cells.
    if (const int column = SizingColumnAt(point); column >= 0) {
        if (m_editing) EndEdit();
        if (m_editing) return;  // a refused edit keeps the focus
        m_sizingColumn = column;
        m_sizingGrip = point.x - m_columns[column].GetWidth();
        SetCapture();
        return;
    }
    if (!m_editing) SetFocus();
    CGridCell cell;
    if (!HitTest(point, cell)) return;
    // Taken before SetCursor moves the focus, as a click on the already focused cell acts
    // differently: it can press the button or open the editor.
    const bool wasFocused = cell == m_cellFocused;
    if (wasFocused && m_columns[cell.x].GetEditStyle() == kEditButton && !IsCellReadOnly(cell) &&
        GetCellButtonRect(cell).PtInRect(point)) {
        CString text = GetCellText(cell);
        NotifyParent(GN_CELL_BUTTON, cell, text);
        return;
    }
    SetCursor(cell, TRUE, TRUE);
    if (!(m_cellFocused == cell)) return;  // a refused edit kept the focus
    if (!m_editing) SetFocus();
    CellClick(cell, flags, point.x, point.y);
    CString text = GetCellText(cell);
    NotifyParent(GN_CELL_PICKED, cell, text);
    // The first click only chooses a cell, the next one on it starts the edit.
    if (wasFocused) StartEdit();
}

void CVirtualGridCtrl::OnLButtonDblClk(UINT flags, CPoint point) {
    CGridCell cell;
    if (HitTest(point, cell) && cell == m_cellFocused) StartEdit();
}

LRESULT CVirtualGridCtrl::OnRButtonDown(WPARAM, LPARAM lParam) {
    const CPoint point{DWORD(lParam)};
    CGridCell cell;
    // A click outside the cells is reported too, with -1 for column and row and an empty text.
    if (!HitTest(point, cell))
        cell = CGridCell(-1, -1);
    else
        SetCursor(cell, TRUE, TRUE);
    CString text = cell.x >= 0 ? GetCellText(cell) : CString();
    NotifyParent(GN_RIGHT_CLICK, cell, text);
    return 0;
}

void CVirtualGridCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!GridKeyDown(key)) Default();
}

void CVirtualGridCtrl::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (m_editing) {
        TypeIntoEditor(ch, repeat, flags);
        return;
    }
    // Enter, Escape and Backspace also arrive as characters below the space and must not open an
    // editor.
    if (ch < L' ') return;
    StartEdit(ch);
    // StartEdit has already put the character into the editor; TypeIntoEditor would add it a
    // second time. If no editor opened, there is no change to report.
    if (m_editing) EditChange(ch, repeat, flags);
}

void CVirtualGridCtrl::OnVScroll(UINT code, UINT, CScrollBar*) {
    SCROLLINFO info{sizeof(info), SIF_ALL};
    // The message itself carries only 16 bits of the thumb position; nTrackPos gives all of it,
    // which matters beyond row 65535.
    GetScrollInfo(SB_VERT, &info);
    int row = m_vertPos;
    switch (code) {
    case SB_LINEUP: --row; break;
    case SB_LINEDOWN: ++row; break;
    case SB_PAGEUP: row -= std::max(1, m_visSize.y - 1); break;
    case SB_PAGEDOWN: row += std::max(1, m_visSize.y - 1); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: row = info.nTrackPos; break;
    case SB_TOP: row = 0; break;
    case SB_BOTTOM: row = m_rows.GetCount() - 1; break;
    default: return;
    }
    // The row may lie outside the grid here, for example -1 after a line up on row 0; SetTopRow
    // clamps it.
    SetTopRow(row);
}

void CVirtualGridCtrl::OnHScroll(UINT code, UINT, CScrollBar*) {
    SCROLLINFO info{sizeof(info), SIF_ALL};
    GetScrollInfo(SB_HORZ, &info);
    int position = m_horzPos;
    switch (code) {
    case SB_LINELEFT: position -= 20; break;
    case SB_LINERIGHT: position += 20; break;
    // The page is the width of the scrolled part as UpdateScrollBars set it, so a page step moves
    // by exactly what is visible beside the fixed part.
    case SB_PAGELEFT: position -= int(info.nPage); break;
    case SB_PAGERIGHT: position += int(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    default: return;
    }
    if (m_editing) EndEdit();
    ScrollHorz(position);
}

BOOL CVirtualGridCtrl::OnMouseWheel(UINT, short delta, CPoint) {
    // One notch up is a delta of 120 and moves three rows up; -240 moves six rows down.
    SetTopRow(m_vertPos - delta / WHEEL_DELTA * 3);
    return TRUE;
}

// Asks a dialog for the arrow keys and characters. Enter and Tab stay with the dialog, so
// PreTranslateMessage picks up Enter itself.
LRESULT CVirtualGridCtrl::OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

LRESULT CVirtualGridCtrl::OnFocusMessage(WPARAM, LPARAM) {
    // The focus rectangle depends on whether the grid has the focus, so both gaining and losing it
    // need a repaint.
    InvalidateGrid();
    return Default();
}

LRESULT CVirtualGridCtrl::OnSetFont(WPARAM font, LPARAM redraw) {
    // Only the handle is kept; the grid does not delete the font, so it must outlive its use here.
    m_font = reinterpret_cast<HFONT>(font);
    if (m_edit && m_edit->m_hWnd) m_edit->SetFont(GridFont(), FALSE);
    if (redraw) InvalidateGrid();
    return 0;
}

LRESULT CVirtualGridCtrl::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_font); }
