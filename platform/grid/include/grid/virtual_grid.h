// CVirtualGridCtrl: a grid of cells whose texts come from virtual calls.
//
// The grid is a custom control on the window class "CGridCtrl": it
// subclasses a control of a dialog template (DDX_Control, SubclassDlgItem)
// or creates itself (Create). Row geometry, hit testing, painting, editing
// and scrolling all go through the virtual operations below, declared in
// their slot order, so that a derived grid can change any of them; a derived
// grid that gives rows their own heights overrides the row operations and
// everything else follows. The vertical scroll position is a row index.
//
// Editing: the focused cell opens an in-place editor by its column's edit
// style (typed edit, pick list, or a cell button that the parent answers).
// While it is open, the keys are the editor's but Enter (commit) and Escape
// (give up).
// An edit is applied once, by UpdateEdit: the parent sees the text first
// (-184, it may rewrite it, an answer of 2 refuses it), then SetEditText
// stores it; FinishEditing follows when the editor closes. SetEditText
// refuses an edit by putting a text back with SetFocusedEditText; the editor
// then stays open on that text.
//
// Painting: the cells (PaintCells), the grid lines below the last row, the
// fixed part (PaintFixed, PaintFixedGrid) and the header, by the grid-line
// options, the indents and the formatted-text option below. The user sizes
// a column by dragging its right edge in the header, unless the column is
// of fixed size.
//
// Notifications to the parent (WM_NOTIFY, GridNotify): -184 before an
// edited text is stored, -181 when the focused cell changed, -192 when the
// user picked a cell (a click or Enter), -163 when a cell button was
// pressed, -193 on a right click.
#pragma once

#include "grid_parts.h"

#include "grid/export.h"

#include <mfc/controls.h>
#include <mfc/gdi.h>
#include <mfc/wnd.h>

class NDataModelDataSet;

// Notification codes.
constexpr int GN_BEFORE_STORE = -184;
constexpr int GN_FOCUS_CHANGED = -181;
constexpr int GN_CELL_PICKED = -192;
constexpr int GN_CELL_BUTTON = -163;
constexpr int GN_RIGHT_CLICK = -193;
// The answer to GN_BEFORE_STORE that refuses the edit.
constexpr LRESULT GN_REFUSE = 2;

// Grid-line options (CVirtualGridCtrl::m_gridLines), any combination.
enum GridLineOptions : UINT {
    kLinesVert = 0x01,        // a line at the right of every cell
    kLinesHorz = 0x02,        // a line below every row
    kLinesVertToEnd = 0x04,   // the vertical lines run on below the last row to the grid's end
    kLinesFullHeight = 0x08,  // the lines fill the whole height: rows of the default height ruled below the last
    kLinesDotted = 0x10,      // dotted lines
};

// The block every notification carries: NMHDR, then the column at byte 28,
// the row (from 0) at byte 32 and the text at byte 40.
struct GridNotify {
    NMHDR hdr;
    int reserved;
    int column;
    int row;
    CString text;
};
static_assert(offsetof(GridNotify, column) == 28 && offsetof(GridNotify, row) == 32 &&
              offsetof(GridNotify, text) == 40);

namespace kwgrid {
class InplaceEdit;
class InplaceList;
}  // namespace kwgrid

class KWGRID_API CVirtualGridCtrl : public CWnd {
    DECLARE_DYNCREATE(CVirtualGridCtrl)
public:
    CVirtualGridCtrl();
    ~CVirtualGridCtrl() override;

    // Registers the window class "CGridCtrl" for a module whose dialog
    // templates name it, unless it is registered there already.
    static BOOL PASCAL RegisterWindowClass(HINSTANCE instance);
    // A grid window of class "CGridCtrl" of the current module.
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);

    // ---- the slots ----
    // The focus moved to another cell; called before an editor opens.
    virtual void SetInputMode();
    // Sets m_visOrigin and m_visSize from the scroll positions and sizes.
    virtual void UpdateVisOriginSize();
    virtual void UpdateScrollBars();
    // Moves the focus to the cell; show scrolls it into view.
    virtual void SetCursor(CGridCell cell, BOOL select, BOOL show);
    // Top and bottom of the row on the window (left and right unset).
    virtual CRect GetRowTopBottom(int row);
    virtual int GetRowsHeight(int first, int last);
    virtual CRect GetRowsRect(int first, int last);
    virtual CRect GetRowRect(int row);
    virtual int GetRowHeight(int row);
    // The row under the point, or -1.
    virtual int GetRowAt(int x, int y);
    // The scrolled origin of the cell area.
    virtual CPoint GetGridOrigin();
    // The text an editor starts with.
    virtual CString GetEditText(CGridCell cell);
    virtual void PaintCells(CDC* dc);
    // Applies an edit; the text may be converted in place. The plain grid keeps nothing.
    virtual void SetEditText(CGridCell cell, CString& text);
    virtual void PaintText(CDC* dc, CRect rect, int leftIndent, int topIndent, int alignment, BOOL multiLine,
                           BOOL wordWrap, const CString& text);
    virtual void PaintFixedGrid(CDC* dc);
    virtual void PaintFixed(CDC* dc);
    virtual void PaintCell(CDC* dc, CGridCell cell, CRect rect);
    virtual CString GetCellText(CGridCell cell);
    // Leaves the cell's background colour and text colour in the DC.
    virtual void GetCellColors(CGridCell cell, CDC* dc);
    // A character was typed into the editor (it is already there).
    virtual void EditChange(UINT ch, UINT repeat, UINT flags);
    virtual void CellClick(CGridCell cell, UINT flags, int x, int y);
    // The editor closed.
    virtual void FinishEditing();
    // Binds a dataset (null unbinds); the plain grid has none.
    virtual void SetDataSet(NDataModelDataSet* dataSet);
    // A key reached the grid, or its open editor; true when it was handled.
    // While an editor is open, Enter commits the edit and Escape gives it up
    // (unless the pick list is dropped down); every other key, the arrows and
    // Home and End among them, is left to the editor.
    virtual BOOL GridKeyDown(UINT key);
    BOOL PreTranslateMessage(MSG* msg) override;

    // ---- layout ----
    // Loads columns and styles from a layout text; false with the fault
    // logged and the grid unchanged for a damaged text.
    BOOL LoadGridSet(const CString& xml);
    // What was wrong with the last layout text that LoadGridSet refused.
    const CString& GetLayoutError() const { return m_layoutError; }
    // Recomputes the shown part and the scroll bars and repaints.
    void Refresh();
    CGridColumns& GetColumns() { return m_columns; }
    CGridRows& GetRows() { return m_rows; }
    CGridFixed& GetFixed() { return m_fixed; }
    void SetRowCount(int count);
    int GetRowCount() const { return m_rows.GetCount(); }
    void SetFixedCount(int count);
    int GetFixedWidth() const;
    int GetHeaderHeight() const { return m_headerHeight; }
    void SetHeaderHeight(int height);
    // Left and right edges of a column on the window.
    int GetColumnLeft(int column);
    int GetColumnRight(int column);
    // The cell area (below the header) and the fixed part.
    CRect GetGridRect() const;
    CRect GetFixedRect() const;
    // The cell under a client point; false outside every cell.
    BOOL HitTest(CPoint point, CGridCell& cell);
    // Repaints the fixed part (a row marker that follows the focus).
    void InvalidateFixed();
    CRect GetCellRect(CGridCell cell);

    // ---- cursor ----
    // The focused cell. A grid that was left without a focused row
    // (ClearFocusedRow) reports row -1 until one is chosen: by the user (a
    // click, a move key) or by SetCursor, SetRow or SetCellFocused. Until
    // then the row count and the column (SetCol) change without choosing one.
    int GetRow() const { return m_cellFocused.y; }
    int GetCol() const { return m_cellFocused.x; }
    void SetRow(int row);
    void SetCol(int column);
    CGridCell GetCellFocused() const { return m_cellFocused; }
    void SetCellFocused(CGridCell cell) { SetCursor(cell, TRUE, TRUE); }
    int GetTopRow() const { return m_vertPos; }
    // Scrolls so that row is the first shown row.
    void SetTopRow(int row);

    // ---- editing ----
    void SetAllowEdit(BOOL allow) { m_allowEdit = allow; }
    BOOL GetAllowEdit() const { return m_allowEdit; }
    // While locked, no edit opens or ends through the grid.
    void SetEditLock(BOOL locked) { m_editLock = locked; }
    BOOL GetEditLock() const { return m_editLock; }
    // Whether the cell takes no edit: a fixed or read-only column; a grid
    // that locks cells of its own adds them.
    virtual BOOL IsCellReadOnly(CGridCell cell);
    BOOL GetEditing() const { return m_editing; }
    // Opens (TRUE) the focused cell's editor, or ends the running edit (FALSE).
    void SetEditing(BOOL editing);
    // The cell the editor edits.
    CGridCell GetEditCell() const { return m_editCell; }
    // The editor window, or null while none is open.
    CWnd* GetEditWindow() const;
    // The text box of the open editor: the plain editor, or the edit of the
    // pick list; null while none is open. A grid that completes typed text
    // (EditChange) sets its text and selects the completed tail through it.
    CEdit* GetEditBox() const;
    CString GetEditorText() const;
    // Puts a text into the running editor; inside SetEditText it refuses the edit.
    void SetFocusedEditText(const CString& text);
    // Applies the running edit once; false when the parent or SetEditText refused it.
    BOOL UpdateEdit(BOOL keepEditing);
    // Closes the editor without applying it.
    void HideEdit();
    void CancelEdit();

    // ---- value lists ----
    void SetListValue(const CString& list);
    // The stored value of a display text; the text itself when no entry shows it.
    CString GetListValue(const CString& text) const;
    const CStringArray& GetListValues() const { return m_listValues; }
    const CStringArray& GetListTexts() const { return m_listTexts; }
    void FreeGridList();

    // ---- colours ----
    COLORREF m_clrBack = RGB(255, 255, 255);
    COLORREF m_clrText = RGB(0, 0, 0);
    COLORREF m_clrCurRowBack = RGB(220, 235, 255);
    COLORREF m_clrFocusText = RGB(0, 0, 0);
    COLORREF m_clrReadOnlyBack = RGB(240, 240, 240);
    COLORREF m_clrFixedBack = RGB(236, 233, 216);
    // Grid-line options (GridLineOptions).
    UINT m_gridLines = kLinesVert | kLinesHorz;
    int m_textIndent = 3;   // left indent of cell texts
    int m_rightIndent = 3;  // right indent of cell texts
    // Formatted text for every cell: drawn as a cell that wraps or takes
    // several lines is (DrawTextEx), single lines vertically centred and
    // cut with an ellipsis. Without it a cell that does neither is plain
    // text at its top indent.
    BOOL m_formattedText = TRUE;

protected:
    DECLARE_MESSAGE_MAP()

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    afx_msg LRESULT OnCaptureChanged(WPARAM, LPARAM);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg LRESULT OnRButtonDown(WPARAM flags, LPARAM point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg LRESULT OnGetDlgCode(WPARAM, LPARAM);
    afx_msg LRESULT OnFocusMessage(WPARAM, LPARAM);
    afx_msg LRESULT OnSetFont(WPARAM font, LPARAM redraw);
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM);

    // No row is focused from now on until one is chosen; the column stays.
    void ClearFocusedRow();
    // Sends a notification to the parent and gives its answer; text in and out.
    LRESULT NotifyParent(int code, CGridCell cell, CString& text);
    // Opens the editor on the focused cell; a typed character replaces the text.
    void StartEdit(UINT typedChar = 0);
    // Ends the running edit: applies it and closes the editor unless refused.
    void EndEdit();
    // GridKeyDown while an editor is open.
    BOOL EditorKeyDown(UINT key);
    // The editor lost the focus to a window outside it.
    void EditorLostFocus();
    // A character that reached the grid while an editor is open goes into it.
    void TypeIntoEditor(UINT ch, UINT repeat, UINT flags);
    // The cell button rectangle of a cell of edit style 1.
    CRect GetCellButtonRect(CGridCell cell);
    void PaintHeader(CDC* dc);
    // A raised frame along the given sides (BF_LEFT, BF_TOP, BF_RIGHT, BF_BOTTOM, BF_RECT).
    void Paint3DFrame(CDC* dc, CRect rect, UINT sides);
    // The raised fixed part's lines over a rectangle: the left and right
    // edges of every fixed column; the top and bottom edges of every band of
    // the default row height; and the margin below the rows, a raised frame
    // around every fixed column.
    void Paint3DVertLines(CDC* dc, CRect rect);
    void Paint3DHorzLines(CDC* dc, CRect rect);
    void Paint3DBottomMargin(CDC* dc, CRect rect);
    // A line of the flat fixed part, given at its place 2 pixels inside the
    // edge: with the fixed grid colour one line a pixel right and down of it,
    // dotted by the options; without it, the first grid pen there and the
    // second a pixel right and down, a sunken line.
    void PaintFixedLine(CDC* dc, CPoint from, CPoint to);
    // The vertical lines of the shown columns and, filling the whole height,
    // the rows of the default height below the last row.
    void PaintLinesBelowRows(CDC* dc);
    // A line from one point to another (not including it) with a pen, or
    // dotted in the pen's colour by the options.
    void PaintLine(CDC* dc, CPoint from, CPoint to, COLORREF color, CPen* pen);
    // The column whose right edge in the header is under the point and the
    // user may drag, or -1.
    int SizingColumnAt(CPoint point);
    // Scroll so that the row, or the non-fixed column, shows whole where it can.
    void ScrollToRow(int row);
    void ScrollToColumn(int column);
    void ScrollHorz(int position);
    // Gives a scroll bar the range, page and position of info (as its mask
    // says); a bar that has them already is left alone, since setting one
    // redraws it.
    void SetScrollBar(int bar, const SCROLLINFO& info);
    void InvalidateGrid() {
        if (m_hWnd) Invalidate(FALSE);
    }
    CFont* GridFont();

    friend class kwgrid::InplaceEdit;
    friend class kwgrid::InplaceList;

    CGridColumns m_columns;
    CGridRows m_rows;
    CGridFixed m_fixed;
    int m_headerHeight = 22;
    CGridCell m_cellFocused{0, 0};
    CGridCell m_visOrigin{0, 0};  // first shown non-fixed column and first shown row
    CGridCell m_visSize{0, 0};    // shown columns and rows
    int m_vertPos = 0;            // first shown row
    int m_horzPos = 0;            // pixels scrolled
    BOOL m_allowEdit = TRUE;
    BOOL m_editLock = FALSE;
    BOOL m_editing = FALSE;
    CGridCell m_editCell{0, 0};
    CStringArray m_listValues;
    CStringArray m_listTexts;
    CPen m_gridPen1;  // mid grey
    CPen m_gridPen2;  // white
    HFONT m_font = nullptr;

private:
    CString m_layoutError;
    CString m_editStartText;   // what the editor showed when the edit began or was last applied
    bool m_editTyped = false;  // the edit began with a typed character
    kwgrid::InplaceEdit* m_edit = nullptr;
    kwgrid::InplaceList* m_list = nullptr;
    bool m_applying = false;     // inside SetEditText of UpdateEdit
    bool m_editRefused = false;  // SetFocusedEditText ran inside SetEditText
    bool m_ending = false;       // inside EndEdit: a box's focus change must not end it again
    int m_sizingColumn = -1;     // the column whose width the user drags, or -1
    int m_sizingGrip = 0;        // where in the column the drag holds it: the pointer's x less the width
};
