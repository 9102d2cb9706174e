/*
 * Shows a scrollable grid with fixed rows and columns, whose rows can form a tree and whose cells
 * can be edited in place. Tree changes rebuild the list of shown rows, and scrolling, hit testing
 * and painting go through that list. An edit opens in OnEditCell and closes in EditorEnded, which
 * sends the new text to the grid itself as a notification; its handler stores the text and then
 * moves the focus. The dataset form keeps the same flow but reads and writes body cells through a
 * dataset, using a field index held for each column.
 */
#include "treegrid/tree_grid.h"

#include "tree_grid_editor.h"
#include "treegrid/tree_rows.h"

#include <grid/grid_layout.h>
#include <mfc/module.h>

#include <algorithm>

namespace {

constexpr wchar_t kClassName[] = L"TreeGridCtrl";
// Posted to the grid to free an editor once its own messages are over.
constexpr UINT kFreeEditorMessage = WM_USER + 0x176;
constexpr int kTextIndent = 3;
constexpr int kLevelIndent = 16;
constexpr int kBoxSize = 9;

// Packs a cell's place into one number, with the row above the lowest 20 bits and the column in
// them. Row 3, column 2 gives 3 * 1048576 + 2 = 3145730. Shifting right by 20 gives the row back,
// which SetRowCount relies on.
long long cellKey(int row, int column) { return (static_cast<long long>(row) << 20) | unsigned(column & 0xFFFFF); }

UINT formatOf(int alignment) {
    return alignment == kwgrid::kAlignRight ? DT_RIGHT : alignment == kwgrid::kAlignCenter ? DT_CENTER : DT_LEFT;
}

// The key codes from VK_PRIOR to VK_DOWN run without a gap: Page Up, Page Down, End, Home and the
// four arrows.
bool isNavigationKey(UINT key) { return key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN); }

}  // namespace

IMPLEMENT_DYNCREATE(CTreeGridCtrl, CWnd)
IMPLEMENT_DYNCREATE(CTreeGridCtrlForDataSet, CTreeGridCtrl)

BEGIN_MESSAGE_MAP(CTreeGridCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_GETDLGCODE, &CTreeGridCtrl::OnGetDlgCode)
    ON_MESSAGE(WM_SETFONT, &CTreeGridCtrl::OnSetFont)
    ON_MESSAGE(WM_GETFONT, &CTreeGridCtrl::OnGetFont)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &CTreeGridCtrl::OnEndInPlaceEdit)
    ON_MESSAGE(kFreeEditorMessage, &CTreeGridCtrl::OnFreeEditor)
END_MESSAGE_MAP()

CTreeGridCtrl::CTreeGridCtrl(int rows, int columns, int fixedRows, int fixedColumns)
    : m_rowCount(std::max(0, rows)), m_fixedRows(std::max(0, fixedRows)), m_fixedColumns(std::max(0, fixedColumns)) {
    m_columns.resize(size_t(std::max(0, columns)));
}

// Frees the open editor and also the ended ones whose kFreeEditorMessage has not been handled yet.
CTreeGridCtrl::~CTreeGridCtrl() {
    delete m_editor;
    for (CTreeGridEditor* editor : m_retired) delete editor;
}

LRESULT CTreeGridCtrl::OnFreeEditor(WPARAM, LPARAM lParam) {
    auto* editor = reinterpret_cast<CTreeGridEditor*>(lParam);
    // The pointer is looked up before it is used, so an editor is deleted here only while
    // m_retired still holds it, and no editor is deleted twice.
    const auto it = std::find(m_retired.begin(), m_retired.end(), editor);
    if (it != m_retired.end()) {
        m_retired.erase(it);
        delete editor;
    }
    return 0;
}

// Registers the window class once for each module instance; a later call finds it and returns
// TRUE.
BOOL PASCAL CTreeGridCtrl::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSW wc{};
    if (GetClassInfoW(instance, kClassName, &wc)) return TRUE;
    // Without CS_DBLCLKS Windows sends no WM_LBUTTONDBLCLK, and OnLButtonDblClk would not be
    // called.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClassName;
    return AfxRegisterClass(&wc);
}

BOOL CTreeGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    if (!RegisterWindowClass(AfxGetInstanceHandle())) return FALSE;
    return CreateEx(0, kClassName, L"", style | WS_CHILD | WS_VSCROLL | WS_HSCROLL, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, parent ? parent->GetSafeHwnd() : nullptr,
                    reinterpret_cast<HMENU>(UINT_PTR(id)));
}

// ---------------------------------------------------------------------------
// size and layout

BOOL CTreeGridCtrl::SetRowCount(int rows) {
    if (rows < 0) return FALSE;
    // The edit is dropped before the count changes, since its cell may be among the rows that go.
    EndEditing(FALSE);
    m_rowCount = rows;
    m_fixedRows = std::min(m_fixedRows, rows);
    for (auto it = m_cells.begin(); it != m_cells.end();)
        it = (it->first >> 20) >= rows ? m_cells.erase(it) : std::next(it);
    if (m_focus.row >= rows) m_focus = CCellID();
    RebuildShownRows();
    // Passing the current position again looks idle, but SetTopRow clamps it to the new number of
    // rows and refreshes the scroll bars.
    SetTopRow(m_topRow);
    return TRUE;
}

BOOL CTreeGridCtrl::SetColumnCount(int columns) {
    if (columns < 0) return FALSE;
    EndEditing(FALSE);
    m_columns.resize(size_t(columns));
    m_fixedColumns = std::min(m_fixedColumns, columns);
    if (m_focus.col >= columns) m_focus = CCellID();
    // Has to follow each change of m_columns: the dataset form keeps one field index per column,
    // and the two lists must stay in step.
    ColumnsChanged();
    UpdateScrollBars();
    if (m_hWnd) Invalidate(FALSE);
    return TRUE;
}

BOOL CTreeGridCtrl::SetFixedRowCount(int rows) {
    if (rows < 0 || rows > m_rowCount) return FALSE;
    m_fixedRows = rows;
    // m_shownRows leaves out the fixed rows, so it has to be rebuilt when their number changes.
    RebuildShownRows();
    SetTopRow(m_topRow);
    return TRUE;
}

BOOL CTreeGridCtrl::SetFixedColumnCount(int columns) {
    if (columns < 0 || columns > GetColumnCount()) return FALSE;
    m_fixedColumns = columns;
    if (m_hWnd) Invalidate(FALSE);
    return TRUE;
}

void CTreeGridCtrl::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= GetColumnCount()) return;
    m_columns[size_t(column)].width = std::max(0, width);
    UpdateScrollBars();
    if (m_hWnd) Invalidate(FALSE);
}

int CTreeGridCtrl::GetColumnWidth(int column) const {
    return column >= 0 && column < GetColumnCount() ? m_columns[size_t(column)].width : 0;
}

void CTreeGridCtrl::SetDefaultRowHeight(int height) {
    if (height <= 0) return;
    m_rowHeight = height;
    SetTopRow(m_topRow);
}

// Replaces all columns by the sections of the layout, in their order. The text is parsed into a
// local layout first, so a text that fails to parse leaves the columns, and even a running edit,
// as they were.
BOOL CTreeGridCtrl::LoadGridXML(const CString& xml) {
    kwgrid::GridLayout layout;
    CString error;
    if (!kwgrid::ParseGridLayout(xml, layout, error)) {
        OutputDebugStringW(L"tree grid layout: " + error + L"\n");
        return FALSE;
    }
    EndEditing(FALSE);
    m_columns.clear();
    for (const kwgrid::GridSectionLayout& section : layout.sections) {
        Column column;
        column.width = section.width;
        column.title = section.caption;
        column.fieldName = section.columnName;
        column.format = formatOf(section.alignment);
        column.headerFormat = formatOf(section.headerAlignment);
        column.readOnly = section.readOnly;
        m_columns.push_back(column);
    }
    // A layout without a positive row height keeps the present one, so m_rowHeight is not set to
    // zero here and stays usable as a divisor.
    if (layout.rowHeight > 0) m_rowHeight = layout.rowHeight;
    m_fixedColumns = std::min(m_fixedColumns, GetColumnCount());
    if (m_focus.col >= GetColumnCount()) m_focus = CCellID();
    m_horzPos = 0;
    ColumnsChanged();
    UpdateScrollBars();
    if (m_hWnd) Invalidate(FALSE);
    return TRUE;
}

CString CTreeGridCtrl::GetLayoutColumnName(int column) const {
    return column >= 0 && column < GetColumnCount() ? m_columns[size_t(column)].fieldName : CString();
}

void CTreeGridCtrl::SetColumnReadOnly(int column, BOOL readOnly) {
    if (column >= 0 && column < GetColumnCount()) m_columns[size_t(column)].readOnly = readOnly;
}

BOOL CTreeGridCtrl::IsColumnReadOnly(int column) const {
    // A column outside the grid counts as read-only, so a caller that asks first will not try to
    // edit it.
    return column < 0 || column >= GetColumnCount() || m_columns[size_t(column)].readOnly;
}

CString CTreeGridCtrl::GetHeaderText(int column) const {
    return column >= 0 && column < GetColumnCount() ? m_columns[size_t(column)].title : CString();
}

// ---------------------------------------------------------------------------
// the tree

void CTreeGridCtrl::SetTreeInfo(int treeColumn, const UINT* levels, int count) {
    if (!levels || count <= 0) {
        m_treeColumn = -1;
        m_levels.clear();
        m_expanded.clear();
    } else {
        m_treeColumn = treeColumn;
        m_levels.assign(levels, levels + count);
        m_expanded.assign(size_t(count), 1);
    }
    RebuildShownRows();
    SetTopRow(m_topRow);
}

int CTreeGridCtrl::GetRowLevel(int row) const {
    // A row without tree information, such as row 0 or one past the end of the levels, has level
    // 0; IsRowExpanded calls such a row expanded.
    return row >= 1 && size_t(row) <= m_levels.size() ? int(m_levels[size_t(row) - 1]) : 0;
}

BOOL CTreeGridCtrl::IsRowExpanded(int row) const {
    return row >= 1 && size_t(row) <= m_expanded.size() ? m_expanded[size_t(row) - 1] != 0 : TRUE;
}

// Opens or closes one row. When this hides the focused row, the focus moves to the row that was
// toggled and keeps its column.
void CTreeGridCtrl::ExpandRow(int row, BOOL expand) {
    if (row < 1 || size_t(row) > m_expanded.size()) return;
    m_expanded[size_t(row) - 1] = expand ? 1 : 0;
    RebuildShownRows();
    if (m_focus.row >= m_fixedRows && !IsRowShown(m_focus.row)) {
        // The edit must be dropped before the focus moves: SetFocusCell ends an edit of another
        // cell by storing its text.
        EndEditing(FALSE);
        SetFocusCell(row, m_focus.col);
    }
    SetTopRow(m_topRow);
}

BOOL CTreeGridCtrl::IsRowShown(int row) const {
    // Fixed rows lie outside the tree and cannot be hidden by it; a negative row is not shown.
    if (row < m_fixedRows) return row >= 0;
    return ShownIndexOf(row) >= 0;
}

// Lists the shown rows below the fixed ones in m_shownRows, or leaves the list empty when nothing
// is collapsed. With one fixed row, six rows in all, levels 1, 2, 2, 1 and row 1 collapsed, the
// list becomes 1, 4, 5.
void CTreeGridCtrl::RebuildShownRows() {
    m_shownRows.clear();
    if (m_treeColumn < 0 || std::all_of(m_expanded.begin(), m_expanded.end(), [](char e) { return e != 0; })) return;
    for (int row : kwtreegrid::ShownRows(m_levels, m_expanded))
        if (row >= m_fixedRows && row < m_rowCount) m_shownRows.push_back(row);
    // Rows beyond the given levels belong to no branch and stay shown. In the example above the
    // four levels end at row 4, so row 5 is added here.
    for (int row = std::max(int(m_levels.size()) + 1, m_fixedRows); row < m_rowCount; ++row) m_shownRows.push_back(row);
}

// An empty m_shownRows can mean that no row is hidden or that no row is left to show. The expanded
// flags decide which: with nothing collapsed all rows below the fixed ones count, otherwise the
// size of the list does.
int CTreeGridCtrl::ShownRowCount() const {
    return m_shownRows.empty() && (m_treeColumn < 0 || m_expanded.empty() ||
                                   std::all_of(m_expanded.begin(), m_expanded.end(), [](char e) { return e != 0; }))
               ? std::max(0, m_rowCount - m_fixedRows)
               : int(m_shownRows.size());
}

// Turns a position among the shown rows into a grid row. The caller must keep index between 0 and
// ShownRowCount() - 1, because it is not checked here.
int CTreeGridCtrl::RowOfShown(int index) const {
    return m_shownRows.empty() ? m_fixedRows + index : m_shownRows[size_t(index)];
}

// The reverse of RowOfShown; gives -1 for a fixed, hidden or nonexistent row. With the list 1, 4,
// 5, row 4 gives 1 and row 2 gives -1.
int CTreeGridCtrl::ShownIndexOf(int row) const {
    if (row < m_fixedRows || row >= m_rowCount) return -1;
    if (ShownRowCount() == m_rowCount - m_fixedRows) return row - m_fixedRows;
    // The binary search needs m_shownRows in ascending order, so rows must be added to it in that
    // order.
    const auto it = std::lower_bound(m_shownRows.begin(), m_shownRows.end(), row);
    return it != m_shownRows.end() && *it == row ? int(it - m_shownRows.begin()) : -1;
}

// ---------------------------------------------------------------------------
// cells

CString CTreeGridCtrl::GetItemText(int row, int column) const {
    if (row < 0 || row >= m_rowCount || column < 0 || column >= GetColumnCount()) return CString();
    const auto it = m_texts.find(cellKey(row, column));
    if (it != m_texts.end()) return it->second;
    // The first fixed row shows the column titles until a text of its own is set for the cell.
    return row < m_fixedRows && row == 0 ? m_columns[size_t(column)].title : CString();
}

int CTreeGridCtrl::SetItemText(int row, int column, const CString& text) {
    if (row < 0 || row >= m_rowCount || column < 0 || column >= GetColumnCount()) return 0;
    m_texts[cellKey(row, column)] = text;
    // The wording held by the cell object goes first in ShownText, so it would hide the new value
    // if it were not cleared.
    if (CGridCellBase* cell = GetCell(row, column)) cell->ClearText();
    if (m_hWnd) Invalidate(FALSE);
    return 1;
}

// Gives the text to paint and to start an edit with: the cell object's own wording if it has one,
// otherwise the stored value.
CString CTreeGridCtrl::ShownText(int row, int column) const {
    if (const CGridCellBase* cell = GetCell(row, column); cell && cell->HasText()) return cell->GetText();
    return GetItemText(row, column);
}

// Creates a cell object from its runtime class and puts it in place of the one the cell had. The
// class must derive from CGridCellBase and support dynamic creation; otherwise the call returns
// FALSE and the old object stays.
BOOL CTreeGridCtrl::SetCellType(int row, int column, CRuntimeClass* cellClass) {
    if (row < 0 || row >= m_rowCount || column < 0 || column >= GetColumnCount() || !cellClass) return FALSE;
    if (!cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
    std::unique_ptr<CObject> made(cellClass->CreateObject());
    auto* cell = dynamic_cast<CGridCellBase*>(made.get());
    if (!cell) return FALSE;
    // Ownership leaves the temporary pointer only after the cast has succeeded, so an object that
    // does not fit is freed on return.
    made.release();
    m_cells[cellKey(row, column)].reset(cell);
    if (m_hWnd) Invalidate(FALSE);
    return TRUE;
}

CGridCellBase* CTreeGridCtrl::GetCell(int row, int column) const {
    if (m_cells.empty()) return nullptr;
    const auto it = m_cells.find(cellKey(row, column));
    return it == m_cells.end() ? nullptr : it->second.get();
}

// Adds up the widths to the left of the column. Fixed columns keep their place, while the others
// are moved left by m_horzPos, so the result can be negative.
int CTreeGridCtrl::ColumnLeft(int column) const {
    int x = 0;
    for (int i = 0; i < column && i < GetColumnCount(); ++i) x += m_columns[size_t(i)].width;
    return column >= m_fixedColumns ? x - m_horzPos : x;
}

// Gives the cell's place in client coordinates, which may lie outside the window when it is
// scrolled away. A hidden or nonexistent cell gives an empty rectangle.
CRect CTreeGridCtrl::GetCellRect(int row, int column) const {
    if (row < 0 || row >= m_rowCount || column < 0 || column >= GetColumnCount()) return CRect();
    int top;
    if (row < m_fixedRows) {
        top = row * m_rowHeight;
    } else {
        const int index = ShownIndexOf(row);
        if (index < 0) return CRect();
        // m_topRow counts shown rows, so the position in the shown list is used, not the row
        // number. With one fixed row, a row height of 20, m_topRow 5 and index 7, the top is (1 +
        // 7 - 5) * 20 = 60.
        top = (m_fixedRows + index - m_topRow) * m_rowHeight;
    }
    const int left = ColumnLeft(column);
    return CRect(left, top, left + m_columns[size_t(column)].width, top + m_rowHeight);
}

CCellID CTreeGridCtrl::GetCellFromPt(CPoint point) const {
    if (point.x < 0 || point.y < 0 || m_rowHeight <= 0) return CCellID();
    int row;
    const int fixedHeight = m_fixedRows * m_rowHeight;
    if (point.y < fixedHeight) {
        row = point.y / m_rowHeight;
    } else {
        // Undoes the calculation in GetCellRect. With one fixed row of height 20 and m_topRow 5, y
        // = 65 gives 5 + 45 / 20 = 7, a position that RowOfShown then turns into a grid row.
        const int index = m_topRow + (point.y - fixedHeight) / m_rowHeight;
        if (index >= ShownRowCount()) return CCellID();
        row = RowOfShown(index);
    }
    const int fixedWidth = ColumnLeft(m_fixedColumns);
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int left = ColumnLeft(column);
        const int right = left + m_columns[size_t(column)].width;
        if (column >= m_fixedColumns && point.x < fixedWidth) continue;  // under the fixed columns
        if (point.x >= left && point.x < right) return CCellID(row, column);
    }
    return CCellID();
}

// ---------------------------------------------------------------------------
// focus and selection

void CTreeGridCtrl::SetFocusCell(CCellID cell) {
    if (cell.row < 0 || cell.row >= m_rowCount || cell.col < 0 || cell.col >= GetColumnCount()) {
        m_focus = CCellID();
    } else {
        // An edit in another cell is stored before the focus leaves it, while an edit in the same
        // cell goes on.
        if (m_editor && !(m_editCell == cell)) EndEditing(TRUE);
        m_focus = cell;
    }
    if (m_hWnd) Invalidate(FALSE);
}

// Takes any two opposite corners and sorts them, as IsCellSelected compares against a lower and an
// upper corner.
void CTreeGridCtrl::SetSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn) {
    m_selMin = CCellID(std::min(minRow, maxRow), std::min(minColumn, maxColumn));
    m_selMax = CCellID(std::max(minRow, maxRow), std::max(minColumn, maxColumn));
    if (m_hWnd) Invalidate(FALSE);
}

BOOL CTreeGridCtrl::IsCellSelected(int row, int column) const {
    return m_selMin.IsValid() && row >= m_selMin.row && row <= m_selMax.row && column >= m_selMin.col &&
           column <= m_selMax.col;
}

// Counts the whole rows that fit below the fixed ones. A client height of 210 with one fixed row
// of height 20 gives 190 / 20 = 9. The result is at least 1, so paging moves on even in a tiny
// window.
int CTreeGridCtrl::PageRows() const {
    if (!m_hWnd || m_rowHeight <= 0) return 1;
    CRect client;
    GetClientRect(&client);
    return std::max(1, (client.Height() - m_fixedRows * m_rowHeight) / m_rowHeight);
}

void CTreeGridCtrl::EnsureVisible(int row, int column) {
    // A hidden or fixed row gives -1 here and causes no vertical scrolling. Otherwise the grid
    // scrolls just far enough: with 10 rows to a page and m_topRow 0, position 12 makes 12 - 10 +
    // 1 = 3 the top.
    const int index = ShownIndexOf(row);
    if (index >= 0) {
        if (index < m_topRow)
            SetTopRow(index);
        else if (index >= m_topRow + PageRows())
            SetTopRow(index - PageRows() + 1);
    }
    if (column >= m_fixedColumns && column < GetColumnCount() && m_hWnd) {
        CRect client;
        GetClientRect(&client);
        const int fixedWidth = ColumnLeft(m_fixedColumns);
        const int left = ColumnLeft(column) + m_horzPos, right = left + m_columns[size_t(column)].width;
        int position = m_horzPos;
        if (left - position < fixedWidth)
            position = left - fixedWidth;
        else if (right - position > client.right)
            position = std::min(left - fixedWidth, right - int(client.right));
        if (position != m_horzPos) {
            m_horzPos = std::max(0, position);
            UpdateScrollBars();
            Invalidate(FALSE);
        }
    }
}

// Sets the first shown row below the fixed ones, as a position in the shown list. Callers may pass
// values out of range: with 30 shown rows and 9 to a page, 100 becomes 21 and -1 becomes 0.
void CTreeGridCtrl::SetTopRow(int row) {
    const int most = std::max(0, ShownRowCount() - PageRows());
    row = std::clamp(row, 0, most);
    if (row != m_topRow) {
        // The editor is a window placed over its cell and would not follow the scrolled rows, so
        // its text is stored and it is closed first.
        if (m_editor) EndEditing(TRUE);
        m_topRow = row;
        if (m_hWnd) Invalidate(FALSE);
    }
    // Done even when the position stays the same, because the number of shown rows or the page
    // size may have changed.
    UpdateScrollBars();
}

void CTreeGridCtrl::UpdateScrollBars() {
    if (!m_hWnd) return;
    CRect client;
    GetClientRect(&client);
    // SIF_DISABLENOSCROLL greys the vertical bar when all rows fit instead of removing it. The
    // horizontal bar lacks the flag, so Windows may show or hide it, which changes the client
    // height.
    SCROLLINFO vert{sizeof(vert), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
    // The range is inclusive from 0, so the last position is the count less one; the horizontal
    // range below follows the same rule.
    vert.nMax = std::max(0, ShownRowCount() - 1);
    vert.nPage = UINT(PageRows());
    vert.nPos = m_topRow;
    SCROLLINFO now{sizeof(now), SIF_RANGE | SIF_PAGE | SIF_POS};
    // A bar set to what it has already is left alone: setting it redraws it.
    if (!::GetScrollInfo(m_hWnd, SB_VERT, &now) || now.nMax != vert.nMax || now.nPage != vert.nPage ||
        now.nPos != vert.nPos || now.nMin != 0)
        ::SetScrollInfo(m_hWnd, SB_VERT, &vert, TRUE);
    int total = 0;
    for (const Column& column : m_columns) total += column.width;
    SCROLLINFO horz{sizeof(horz), SIF_RANGE | SIF_PAGE | SIF_POS};
    horz.nMax = std::max(0, total - 1);
    horz.nPage = UINT(std::max(0, int(client.Width())));
    horz.nPos = m_horzPos;
    now = SCROLLINFO{sizeof(now), SIF_RANGE | SIF_PAGE | SIF_POS};
    if (!::GetScrollInfo(m_hWnd, SB_HORZ, &now) || now.nMax != horz.nMax || now.nPage != horz.nPage ||
        now.nPos != horz.nPos)
        ::SetScrollInfo(m_hWnd, SB_HORZ, &horz, TRUE);
}

// ---------------------------------------------------------------------------
// painting

CFont* CTreeGridCtrl::GridFont() const {
    // FromHandle gives a temporary object that does not own the font: use it at once, and neither
    // keep nor delete it.
    return CFont::FromHandle(m_font ? m_font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

// Works out the place of the expand box, used both for painting and for clicks. Level 1 starts 4
// pixels from the cell's left edge and level 3 starts 2 * 16 + 4 = 36 pixels from it. Level 0 is
// treated as level 1.
CRect CTreeGridCtrl::ExpandBoxRect(int row, const CRect& cell) const {
    const int level = std::max(1, GetRowLevel(row));
    const int x = cell.left + (level - 1) * kLevelIndent + 4;
    const int y = cell.top + (cell.Height() - kBoxSize) / 2;
    return CRect(x, y, x + kBoxSize, y + kBoxSize);
}

void CTreeGridCtrl::PaintTreeParts(CDC* dc, int row, CRect& rect) {
    const CRect box = ExpandBoxRect(row, rect);
    if (kwtreegrid::HasChildren(m_levels, row)) {
        dc->FillSolidRect(&box, RGB(255, 255, 255));
        dc->FrameRect(&box, CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))));
        const int midY = box.top + kBoxSize / 2, midX = box.left + kBoxSize / 2;
        dc->FillSolidRect(box.left + 2, midY, kBoxSize - 4, 1, m_clrText);
        // The upright stroke turns the minus of an expanded row into the plus of a collapsed one.
        if (!IsRowExpanded(row)) dc->FillSolidRect(midX, box.top + 2, 1, kBoxSize - 4, m_clrText);
    }
    // The room for the box is taken even from a row without children, so that texts of the same
    // level line up.
    rect.left = box.right + 2;
}

void CTreeGridCtrl::PaintCell(CDC* dc, int row, int column, const CRect& rect) {
    const bool fixed = row < m_fixedRows || column < m_fixedColumns;
    // The fixed colour goes before the selected one, so headers do not change when a whole row is
    // selected.
    COLORREF back = fixed ? m_clrFixedBack : IsCellSelected(row, column) ? m_clrSelectedBack : m_clrBack;
    dc->FillSolidRect(&rect, back);
    CRect text = rect;
    const CGridCellBase* cell = fixed ? nullptr : GetCell(row, column);
    if (!fixed && column == m_treeColumn) PaintTreeParts(dc, row, text);
    if (cell) text = cell->TextRect(text);
    text.DeflateRect(kTextIndent, 0);
    dc->SetTextColor(m_clrText);
    const UINT format = row < m_fixedRows ? m_columns[size_t(column)].headerFormat : m_columns[size_t(column)].format;
    dc->DrawText(ShownText(row, column), &text, format | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The buttons are drawn after the text and so cover whatever text reaches under them.
    if (cell) cell->DrawParts(dc, rect);
    if (fixed) {
        CRect edge = rect;
        ::DrawEdge(dc->GetSafeHdc(), &edge, BDR_RAISEDINNER, BF_RECT);
    } else {
        dc->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), m_clrGridLine);
        dc->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, m_clrGridLine);
    }
    if (!fixed && m_focus == CCellID(row, column)) {
        CRect focus = rect;
        // The right and bottom sides go in by 2 pixels, not 1, to keep the focus frame clear of
        // the grid lines drawn there.
        focus.DeflateRect(1, 1, 2, 2);
        dc->DrawFocusRect(&focus);
    }
}

// Draws the grid into a bitmap and copies it to the window in one step, which avoids flicker
// together with OnEraseBkgnd, which erases nothing.
void CTreeGridCtrl::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(&paint);
    CBitmap bitmap;
    // The bitmap is made to match the window's context, because a new memory context starts out
    // with a monochrome bitmap. The size is kept at 1 or more for an empty client area.
    bitmap.CreateCompatibleBitmap(&paint, std::max(1, client.Width()), std::max(1, client.Height()));
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    CFont* oldFont = memory.SelectObject(GridFont());
    memory.FillSolidRect(&client, m_clrBack);
    memory.SetBkMode(TRANSPARENT);
    const int shown = ShownRowCount();
    // One row more than PageRows is painted to cover a row cut off by the bottom edge.
    const int last = std::min(shown, m_topRow + PageRows() + 1);
    const int fixedWidth = ColumnLeft(m_fixedColumns);
    auto paintRow = [&](int row) {
        // Scrolled columns first, then the fixed ones over them.
        for (int pass = 0; pass < 2; ++pass)
            for (int column = pass ? 0 : m_fixedColumns; column < (pass ? m_fixedColumns : GetColumnCount());
                 ++column) {
                const CRect rect = GetCellRect(row, column);
                if (rect.right <= (pass ? 0 : fixedWidth) || rect.left >= client.right || rect.Width() <= 0) continue;
                PaintCell(&memory, row, column, rect);
            }
    };
    for (int index = m_topRow; index < last; ++index) paintRow(RowOfShown(index));
    for (int row = 0; row < m_fixedRows; ++row) paintRow(row);
    paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // The old font and bitmap go back before the locals are destroyed, since a bitmap still
    // selected into a context cannot be deleted.
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);
}

BOOL CTreeGridCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CTreeGridCtrl::OnSize(UINT, int, int) {
    // Changed bounds can move the cell away from under the editor, so the edit is stored first;
    // SetTopRow then clamps the position to the new page size.
    if (m_editor) EndEditing(TRUE);
    SetTopRow(m_topRow);
    Invalidate(FALSE);
}

// ---------------------------------------------------------------------------
// mouse and keys

void CTreeGridCtrl::NotifyClick(int code, CCellID cell) { SendMessageToParent(cell.row, cell.col, code); }

// Sends a WM_NOTIFY about a cell to the owner, or to the parent if there is no owner, and returns
// its answer. The message is handled before the call returns, so the structure can live on the
// stack, but the receiver must not keep a pointer to it.
LRESULT CTreeGridCtrl::SendMessageToParent(int row, int column, int code, UINT mask) {
    if (!m_hWnd) return 0;
    CWnd* owner = GetOwner();
    if (!owner) owner = GetParent();
    if (!owner) return 0;
    GV_DISPINFO info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    info.hdr.code = UINT(code);
    info.item.row = row;
    info.item.col = column;
    info.item.mask = mask;
    return owner->SendMessage(WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

void CTreeGridCtrl::OnLButtonDown(UINT, CPoint point) {
    if (GetFocus() != this) SetFocus();  // a running edit ends here
    const CCellID cell = GetCellFromPt(point);
    m_pressed = cell;
    if (!cell.IsValid() || cell.row < m_fixedRows || cell.col < m_fixedColumns) return;
    const CRect rect = GetCellRect(cell.row, cell.col);
    if (cell.col == m_treeColumn && kwtreegrid::HasChildren(m_levels, cell.row)) {
        CRect box = ExpandBoxRect(cell.row, rect);
        // The box answers clicks 2 pixels beyond each side, which makes its 9 by 9 pixels a target
        // of 13 by 13.
        box.InflateRect(2, 2);
        if (box.PtInRect(point)) {
            ExpandRow(cell.row, !IsRowExpanded(cell.row));
            return;
        }
    }
    // Has to be read before SetFocusCell changes m_focus. It makes the first click on a cell
    // choose it and the next one open the editor.
    const bool wasFocused = m_focus == cell;
    SetFocusCell(cell);
    if (m_singleColumn)
        SetSelectedRange(cell.row, cell.col, cell.row, cell.col);
    else
        SetSelectedRange(cell.row, 0, cell.row, GetColumnCount() - 1);
    const CGridCellBase* object = GetCell(cell.row, cell.col);
    const bool onButton = object && object->ButtonAt(rect, point) >= 0;
    if (IsColumnReadOnly(cell.col)) return;
    // A click on a combo cell's button opens the editor at once. A click on any other kind of
    // button starts no edit, even in the focused cell.
    if ((onButton && object->EditsWithCombo()) || (wasFocused && !onButton))
        OnEditCell(cell.row, cell.col, point, VK_LBUTTON);
}

void CTreeGridCtrl::OnLButtonUp(UINT, CPoint point) {
    const CCellID cell = GetCellFromPt(point);
    // A click is left out only if neither the press nor the release was on a cell. The cell
    // reported is the one under the release, so a press dragged off the cells reports a default
    // CCellID.
    if (!m_pressed.IsValid() && !cell.IsValid()) return;
    m_pressed = CCellID();
    NotifyClick(NM_CLICK, cell);
}

void CTreeGridCtrl::OnLButtonDblClk(UINT, CPoint point) { NotifyClick(NM_DBLCLK, GetCellFromPt(point)); }

// Moves the focus and the selection for a navigation key and scrolls to the new cell. FALSE means
// the key is not one of these; TRUE means it was used up, even if there was no cell to move to.
BOOL CTreeGridCtrl::MoveFocusByKey(UINT key) {
    if (!isNavigationKey(key) && key != VK_HOME && key != VK_END) return FALSE;
    const int shown = ShownRowCount();
    if (shown == 0 || GetColumnCount() <= m_fixedColumns) return TRUE;
    int index = m_focus.row >= m_fixedRows ? ShownIndexOf(m_focus.row) : -1;
    int column = m_focus.col >= m_fixedColumns ? m_focus.col : m_fixedColumns;
    const int lastColumn = GetColumnCount() - 1;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // Without a focused row the first key only chooses the first row.
    const bool rowFocused = index >= 0;
    index = std::max(index, 0);
    switch (rowFocused ? key : 0u) {
    case VK_UP: --index; break;
    case VK_DOWN: ++index; break;
    case VK_PRIOR: index -= PageRows(); break;
    case VK_NEXT: index += PageRows(); break;
    case VK_LEFT: --column; break;
    case VK_RIGHT: ++column; break;
    case VK_HOME: column = m_fixedColumns; break;
    case VK_END: column = lastColumn; break;
    case VK_TAB:
        if (shift) {
            // Tab runs through the rows like text. With last column 4, Tab at position 2, column 4
            // goes to position 3 and the first column that is not fixed; Shift+Tab there goes
            // back.
            if (--column < m_fixedColumns) {
                column = lastColumn;
                --index;
            }
        } else if (++column > lastColumn) {
            column = m_fixedColumns;
            ++index;
        }
        break;
    default: break;
    }
    // The steps above may leave the range, such as Page Down near the end, so both values are
    // clamped before RowOfShown uses the position.
    index = std::clamp(index, 0, shown - 1);
    column = std::clamp(column, m_fixedColumns, lastColumn);
    const int row = RowOfShown(index);
    SetFocusCell(row, column);
    if (m_singleColumn)
        SetSelectedRange(row, column, row, column);
    else
        SetSelectedRange(row, 0, row, lastColumn);
    EnsureVisible(row, column);
    return TRUE;
}

void CTreeGridCtrl::OnKeyDown(UINT key, UINT, UINT) {
    if (MoveFocusByKey(key)) return;
    if ((key == VK_F2 || key == VK_RETURN) && m_focus.IsValid()) {
        // The point (-1, -1) stands for an edit opened from the keyboard, with no mouse position.
        OnEditCell(m_focus.row, m_focus.col, CPoint(-1, -1), key);
        return;
    }
    Default();
}

void CTreeGridCtrl::OnKeyUp(UINT, UINT, UINT) { Default(); }

void CTreeGridCtrl::OnChar(UINT ch, UINT repeat, UINT flags) {
    // A character that reaches the grid while its editor is open goes into the editor.
    if (m_editor) {
        ::SendMessageW(m_editor->TypingWindow(), WM_CHAR, ch, MAKELPARAM(repeat, flags));
        return;
    }
    // Control characters, such as the ones Enter, Tab and Escape produce, do not start an edit.
    if (ch < L' ' || !m_focus.IsValid()) return;
    // Tells OnEditCell that its key argument is a typed character. It is reset right after the
    // call so that later virtual key codes are not taken for text.
    m_typedChar = ch;
    OnEditCell(m_focus.row, m_focus.col, CPoint(-1, -1), ch);
    m_typedChar = 0;
}

void CTreeGridCtrl::OnVScroll(UINT code, UINT, CScrollBar*) {
    SCROLLINFO info{sizeof(info), SIF_ALL};
    GetScrollInfo(SB_VERT, &info);
    int row = m_topRow;
    switch (code) {
    case SB_LINEUP: --row; break;
    case SB_LINEDOWN: ++row; break;
    case SB_PAGEUP: row -= PageRows(); break;
    case SB_PAGEDOWN: row += PageRows(); break;
    case SB_THUMBTRACK:
    // The position carried by the scroll message itself has just 16 bits, so the full one is read
    // from the scroll info.
    case SB_THUMBPOSITION: row = info.nTrackPos; break;
    case SB_TOP: row = 0; break;
    // Past the last allowed position on purpose; SetTopRow clamps it.
    case SB_BOTTOM: row = ShownRowCount(); break;
    default: return;
    }
    SetTopRow(row);
}

void CTreeGridCtrl::OnHScroll(UINT code, UINT, CScrollBar*) {
    SCROLLINFO info{sizeof(info), SIF_ALL};
    GetScrollInfo(SB_HORZ, &info);
    int position = m_horzPos;
    switch (code) {
    case SB_LINELEFT: position -= 20; break;
    case SB_LINERIGHT: position += 20; break;
    case SB_PAGELEFT: position -= int(info.nPage); break;
    case SB_PAGERIGHT: position += int(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    default: return;
    }
    // The furthest position is the total width less one page. With columns 800 wide in all and a
    // page of 300, nMax is 799 and the limit is 799 - 300 + 1 = 500.
    position = std::clamp(position, 0, std::max(0, info.nMax - int(info.nPage) + 1));
    if (position == m_horzPos) return;
    if (m_editor) EndEditing(TRUE);
    m_horzPos = position;
    UpdateScrollBars();
    Invalidate(FALSE);
}

BOOL CTreeGridCtrl::OnMouseWheel(UINT, short delta, CPoint) {
    // Three rows for each wheel notch: a delta of -120 moves down by 3 rows, and 240 moves up by
    // 6.
    SetTopRow(m_topRow - delta / WHEEL_DELTA * 3);
    return TRUE;
}

// Asks a dialog to leave the arrows, Tab and characters to the grid instead of using them to move
// between controls.
LRESULT CTreeGridCtrl::OnGetDlgCode(WPARAM, LPARAM) { return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB; }

LRESULT CTreeGridCtrl::OnSetFont(WPARAM font, LPARAM redraw) {
    // Just the handle is kept, so whoever sent it must keep the font alive as long as the grid
    // uses it.
    m_font = reinterpret_cast<HFONT>(font);
    if (redraw) Invalidate(FALSE);
    return 0;
}

LRESULT CTreeGridCtrl::OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_font); }

// Picks out the keys that end an edit before the editor's window receives them. Escape drops the
// text; Enter, Tab and the paging keys store it, and EditorEnded passes the key on so that the
// focus can move.
BOOL CTreeGridCtrl::PreTranslateMessage(MSG* msg) {
    if (msg->message != WM_KEYDOWN) return CWnd::PreTranslateMessage(msg);
    const UINT key = UINT(msg->wParam);
    if (m_editor && m_editor->Contains(msg->hwnd)) {
        const bool dropped = m_editor->IsDropped();
        // While a combo's list is open, Escape is left to the combo, and the edit goes on.
        if (key == VK_ESCAPE && !dropped) {
            EditorEnded(key, false);
            return TRUE;
        }
        if (key == VK_RETURN || key == VK_TAB || key == VK_PRIOR || key == VK_NEXT ||
            ((key == VK_UP || key == VK_DOWN) && !m_editor->IsCombo())) {
            EditorEnded(key, true);
            return TRUE;
        }
        return FALSE;
    }
    // The dialog would take these keys for itself: the grid answers them.
    if (msg->hwnd == m_hWnd && (key == VK_RETURN || key == VK_TAB)) {
        SendMessage(WM_KEYDOWN, msg->wParam, msg->lParam);
        return TRUE;
    }
    return CWnd::PreTranslateMessage(msg);
}

// ---------------------------------------------------------------------------
// editing

CWnd* CTreeGridCtrl::GetEditWnd() const { return m_editor; }

// Opens an editor over a body cell if its column is writable and its row is shown. A second call
// for the cell being edited does nothing, and an edit elsewhere is stored first. The key says what
// started the edit: a typed character, a virtual key or VK_LBUTTON.
void CTreeGridCtrl::OnEditCell(int row, int column, CPoint point, UINT key) {
    if (!m_hWnd || row < m_fixedRows || row >= m_rowCount || column < m_fixedColumns || column >= GetColumnCount())
        return;
    if (IsColumnReadOnly(column) || !IsRowShown(row)) return;
    if (m_editor) {
        if (m_editCell == CCellID(row, column)) return;
        EndEditing(TRUE);
    }
    m_focus = CCellID(row, column);
    EnsureVisible(row, column);
    // Taken after EnsureVisible, which may scroll and so move the cell.
    const CRect rect = GetCellRect(row, column);
    // Remembers the shown text even when a typed character replaces it in the editor, because
    // OnEndEditCell compares the result with it.
    m_editStartText = ShownText(row, column);
    // A typed character replaces the text. The check against m_typedChar is needed because virtual
    // keys share the same numbers: VK_F2 is 0x71, which is also the letter q, yet F2 must keep the
    // cell's text.
    const CString start = key >= L' ' && key == m_typedChar ? CString(wchar_t(key)) : m_editStartText;
    const CGridCellBase* cell = GetCell(row, column);
    auto* editor = new CTreeGridEditor(*this);
    BOOL made;
    if (cell && cell->EditsWithCombo()) {
        // The cast is unchecked, so a cell class that returns true from EditsWithCombo has to
        // derive from CGridBtnCellCombo.
        const auto* combo = static_cast<const CGridBtnCellCombo*>(cell);
        // The list drops down at once only when the mouse hit the button; an edit started by key
        // opens with the list closed.
        const bool dropDown = key == VK_LBUTTON && cell->ButtonAt(rect, point) >= 0;
        made = editor->CreateCombo(rect, combo->GetComboStyle(), combo->GetComboStringArray(), start, GridFont(),
                                   dropDown);
    } else {
        CRect text = cell ? cell->TextRect(rect) : rect;
        text.DeflateRect(1, 1);
        made = editor->CreateEdit(text, start, GridFont(), m_columns[size_t(column)].format);
    }
    if (!made) {
        delete editor;
        return;
    }
    m_editor = editor;
    m_editCell = CCellID(row, column);
    ::SetFocus(editor->TypingWindow());
    Invalidate(FALSE);
}

// Ends a running edit from code, storing its text if apply is set. Key 0 makes the focus stay
// where it is, and without an open editor the call does nothing.
void CTreeGridCtrl::EndEditing(BOOL apply) {
    if (m_editor) EditorEnded(0, apply != FALSE);
}

// The one place where an edit ends, by key or from code. It detaches and hides the editor, then,
// if apply is set, sends the text to the grid itself.
void CTreeGridCtrl::EditorEnded(UINT key, bool apply) {
    CTreeGridEditor* editor = m_editor;
    if (!editor || editor->m_ended) return;
    // Both marks are set before any window call. Hiding the editor and moving the focus send
    // messages that can lead back here, and the nested call then returns at once.
    editor->m_ended = true;
    m_editor = nullptr;
    const CString text = editor->Text();
    const HWND editorWindow = editor->m_hWnd;
    // Asked before the editor is hidden, as hiding can move the focus. The grid takes the focus
    // back only if the editor had it, so it does not pull it from a window the user has just gone
    // to.
    const bool hadFocus = editor->Contains(::GetFocus());
    editor->ShowWindow(SW_HIDE);
    if (hadFocus) SetFocus();
    // The editor goes once its own messages are over, or with the grid.
    m_retired.push_back(editor);
    // If the message never arrives, the editor stays in m_retired and the destructor frees it.
    PostMessage(kFreeEditorMessage, 0, reinterpret_cast<LPARAM>(editor));
    Invalidate(FALSE);
    if (!apply) return;
    GV_DISPINFO info{};
    info.hdr.hwndFrom = editorWindow;
    info.hdr.idFrom = IDC_INPLACE_CONTROL;
    info.hdr.code = UINT(GVN_ENDLABELEDIT);
    // m_editCell is not cleared when the editor goes, so it still names the cell here and in
    // OnEndEditCell.
    info.item.row = m_editCell.row;
    info.item.col = m_editCell.col;
    info.item.mask = GVIF_TEXT | GVIF_PARAM;
    info.item.lParam = LPARAM(key);
    info.item.strText = text;
    // Goes to the grid's own window, where the message map leads it to OnEndInPlaceEdit. It is
    // handled before SendMessage returns, so the local structure stays valid throughout.
    SendMessage(WM_NOTIFY, IDC_INPLACE_CONTROL, reinterpret_cast<LPARAM>(&info));
}

void CTreeGridCtrl::OnEndInPlaceEdit(NMHDR* header, LRESULT* result) {
    auto* info = reinterpret_cast<GV_DISPINFO*>(header);
    // The text is stored before the focus moves. The key comes in lParam: Tab goes on to the next
    // cell, while Enter and the 0 from EndEditing leave the focus in place.
    OnEndEditCell(info->item.row, info->item.col, info->item.strText);
    const UINT key = UINT(info->item.lParam);
    if (key != VK_RETURN && isNavigationKey(key)) MoveFocusByKey(key);
    *result = 0;
}

void CTreeGridCtrl::OnEndEditCell(int row, int column, CString text) {
    // An editor text the user did not change is not stored: it may be a
    // wording the cell shows in place of its value.
    if (CCellID(row, column) == m_editCell && text == m_editStartText) return;
    SetItemText(row, column, text);
}

// ---------------------------------------------------------------------------
// the dataset form

CTreeGridCtrlForDataSet::CTreeGridCtrlForDataSet(int rows, int columns, int fixedRows, int fixedColumns)
    : CTreeGridCtrl(rows, columns, fixedRows, fixedColumns) {}

CTreeGridCtrlForDataSet::~CTreeGridCtrlForDataSet() = default;

// Binds the grid to a dataset, or to none when null, and starts afresh at the top. Tree levels,
// cell objects and separately stored texts are all cleared, so SetTreeInfo and SetCellType have to
// be called after this, not before.
int CTreeGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet) {
    // Comes first so that a running edit is dropped while its cell and the old dataset are still
    // in place.
    EndEditing(FALSE);
    m_dataSet = dataSet;
    m_cells.clear();
    m_texts.clear();
    m_treeColumn = -1;
    m_levels.clear();
    m_expanded.clear();
    m_shownRows.clear();
    m_fieldIndex.clear();
    if (dataSet) {
        // Columns are kept if at least one of them names a field, as after LoadGridXML. Otherwise
        // they are built anew, one for each field, with the field name as the title.
        const bool layout = std::any_of(m_columns.begin(), m_columns.end(),
                                        [](const Column& column) { return !column.fieldName.IsEmpty(); });
        if (!layout) {
            m_columns.clear();
            for (int field = 0; field < dataSet->GetFieldCount(); ++field) {
                Column column;
                column.title = column.fieldName = dataSet->GetFieldName(field);
                m_columns.push_back(column);
            }
        }
        ColumnsChanged();
        // At least one fixed row is needed for the column titles.
        m_fixedRows = std::max(1, m_fixedRows);
        m_rowCount = m_fixedRows + dataSet->GetRowCount();
    } else {
        m_rowCount = m_fixedRows;
    }
    m_fixedColumns = std::min(m_fixedColumns, GetColumnCount());
    // The focus stays on the cell the user or the program chose while the
    // rows have it; no cell is focused otherwise, until one is chosen.
    if (m_focus.row >= m_rowCount || m_focus.col >= GetColumnCount() || m_focus.row < m_fixedRows) m_focus = CCellID();
    m_selMin = m_selMax = CCellID();
    m_topRow = 0;
    SetTopRow(0);
    if (m_hWnd) Invalidate(FALSE);
    return 1;
}

// Looks up the field of each column once, so that reading a cell needs no search by name. Without
// a dataset the list stays empty, and the cells then fall back to the base class.
void CTreeGridCtrlForDataSet::ColumnsChanged() {
    m_fieldIndex.clear();
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set) return;
    for (const Column& column : m_columns) m_fieldIndex.push_back(set->GetColNum(column.fieldName));
}

CString CTreeGridCtrlForDataSet::GetColumnName(int column) const {
    if (column < 0 || column >= GetColumnCount()) return CString();
    return m_columns[size_t(column)].fieldName;
}

CString CTreeGridCtrlForDataSet::GetItemText(int row, int column) const {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || row < m_fixedRows || column < 0 || size_t(column) >= m_fieldIndex.size())
        return CTreeGridCtrl::GetItemText(row, column);
    // Dataset rows count from 1 and begin below the fixed rows: with 2 fixed rows, grid row 2 is
    // dataset row 1.
    const int dataRow = row - m_fixedRows + 1;
    const int field = m_fieldIndex[size_t(column)];
    // A negative index marks a column without a field. The row count is asked again because the
    // dataset may have lost rows since the grid took its count.
    if (field < 0 || dataRow > set->GetRowCount()) return CString();
    return set->GetAsString(field, dataRow);
}

// Writes a body cell to the dataset and returns 1, or 0 if the cell has no field or row there or
// the dataset refuses the text. After a refusal the cell keeps its wording and nothing is
// repainted.
int CTreeGridCtrlForDataSet::SetItemText(int row, int column, const CString& text) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || row < m_fixedRows || column < 0 || size_t(column) >= m_fieldIndex.size())
        return CTreeGridCtrl::SetItemText(row, column, text);
    const int dataRow = row - m_fixedRows + 1;
    const int field = m_fieldIndex[size_t(column)];
    if (field < 0 || dataRow > set->GetRowCount()) return 0;
    if (!set->SetAsString(field, dataRow, text)) return 0;
    if (CGridCellBase* cell = GetCell(row, column)) cell->ClearText();
    if (m_hWnd) Invalidate(FALSE);
    return 1;
}
