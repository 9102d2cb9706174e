// The tree grid: a grid of rows and columns whose first rows are fixed (the
// header), whose rows can form a tree in one column, and whose cells are
// plain, combo or push-button cells (treegrid/grid_cells.h).
//
// CTreeGridCtrlForDataSet shows a dataset: grid row r (from 1) shows
// dataset row r, row 0 is the header; column c shows the field its layout
// section names (LoadGridXML), or field c when no layout was loaded.
//
//   CTreeGridCtrlForDataSet grid(0, 0, 0, 0);
//   grid.Create(rect, parent, IDC_TREE);
//   grid.LoadGridXML(layoutXml);      // Section Caption, Width, ColumnName, Alignment, DisEnable="TRUE"
//   grid.SetDataSet(&set);
//   grid.SetTreeInfo(1, levels, count);  // level of each row 1..count: 1, 2, ...
//
// Only the rows shown are read and painted, so a dataset of any size binds,
// paints and scrolls in the same time. Rows all have one height.
//
// No cell is focused until one is chosen, by the user or by SetFocusCell;
// binding a dataset keeps the chosen cell while the rows still have it.
// The user moves the focus cell with the mouse and the arrow keys (Tab
// moves right, then on to the next row; without a focused cell the first
// key chooses the first row); F2, Enter, a click on the focused
// cell or a typed character opens the cell's in-place editor (control id 8)
// unless the column is read-only. The editor ends on Enter, Tab, Up, Down,
// Page Up, Page Down or when it loses the focus, and then sends its parent
// (the grid) WM_NOTIFY GVN_ENDLABELEDIT with a GV_DISPINFO: the cell, the
// editor's text and in item.lParam the key that ended it (0 for a loss of
// focus); Escape ends it without a word. The grid's own answer
// (OnEndInPlaceEdit) calls OnEndEditCell, which stores a changed text with
// SetItemText, and then moves the focus by the ending key.
//
// The parent hears of clicks (NM_CLICK, after the button is released) and
// double clicks (NM_DBLCLK) as a GV_DISPINFO whose item holds the cell hit
// (row and column -1 outside every cell).
#pragma once

#include "treegrid/export.h"
#include "treegrid/grid_cells.h"

#include <baseopr/mirror_ptr.h>
#include <dataset/dataset.h>
#include <mfc/afx.h>

#include <memory>
#include <unordered_map>
#include <vector>

class CTreeGridEditor;

struct KWTREEGRID_API CCellID {
    int row = -1;
    int col = -1;
    CCellID(int r = -1, int c = -1) : row(r), col(c) {}
    bool IsValid() const { return row >= 0 && col >= 0; }
    bool operator==(const CCellID& other) const { return row == other.row && col == other.col; }
};

// The mask bits of a GV_ITEM.
constexpr UINT GVIF_TEXT = 0x01;
constexpr UINT GVIF_STATE = 0x02;
constexpr UINT GVIF_PARAM = 0x04;

struct GV_ITEM {
    int row;
    int col;
    UINT mask;
    UINT nState;
    UINT nFormat;
    int iImage;
    COLORREF crBkClr;
    COLORREF crFgClr;
    LPARAM lParam;
    CString strText;
};

// The block of every notification of the grid and of its editor.
struct GV_DISPINFO {
    NMHDR hdr;
    GV_ITEM item;
};

// Sent by the in-place editor to the grid when an edit ends.
constexpr int GVN_ENDLABELEDIT = -176;
// The in-place editor's control id.
constexpr UINT IDC_INPLACE_CONTROL = 8;

class KWTREEGRID_API CTreeGridCtrl : public CWnd {
    DECLARE_DYNCREATE(CTreeGridCtrl)
public:
    CTreeGridCtrl(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);
    ~CTreeGridCtrl() override;

    // Registers the window class "TreeGridCtrl" for a module, unless it is there.
    static BOOL PASCAL RegisterWindowClass(HINSTANCE instance);
    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);

    // ---- size and layout ----
    virtual BOOL SetRowCount(int rows);
    virtual BOOL SetColumnCount(int columns);
    int GetRowCount() const { return m_rowCount; }
    int GetColumnCount() const { return int(m_columns.size()); }
    BOOL SetFixedRowCount(int rows);
    BOOL SetFixedColumnCount(int columns);
    int GetFixedRowCount() const { return m_fixedRows; }
    int GetFixedColumnCount() const { return m_fixedColumns; }
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const;
    void SetDefaultRowHeight(int height);
    int GetDefaultRowHeight() const { return m_rowHeight; }
    // Columns from a layout text (Caption, Width, ColumnName, Alignment,
    // HeaderAlignment, DisEnable/Enable); false for a damaged text, with
    // the grid unchanged.
    BOOL LoadGridXML(const CString& xml);
    // The field name a column's layout section gives ("" for none).
    CString GetLayoutColumnName(int column) const;
    void SetColumnReadOnly(int column, BOOL readOnly);
    BOOL IsColumnReadOnly(int column) const;
    CString GetHeaderText(int column) const;

    // ---- the tree ----
    // Makes the rows a tree drawn in the column: levels[i] is the level of
    // grid row i + 1 (1 the top); a row owns the rows below it of a higher
    // level. Every row starts expanded. A count of 0 ends the tree.
    void SetTreeInfo(int treeColumn, const UINT* levels, int count);
    int GetTreeColumn() const { return m_treeColumn; }
    int GetRowLevel(int row) const;
    BOOL IsRowExpanded(int row) const;
    // Shows or hides the rows a row owns.
    void ExpandRow(int row, BOOL expand);
    BOOL IsRowShown(int row) const;

    // ---- cells ----
    virtual CString GetItemText(int row, int column) const;
    // Shows the text in the cell; 0 for a cell out of range.
    virtual int SetItemText(int row, int column, const CString& text);
    // Gives the cell an object of the class (a CGridCellBase); false for
    // another class or a cell out of range.
    BOOL SetCellType(int row, int column, CRuntimeClass* cellClass);
    // The cell's object, or null for a plain cell without one.
    CGridCellBase* GetCell(int row, int column) const;
    CRect GetCellRect(int row, int column) const;
    // The cell under a client point; an invalid id outside every cell.
    CCellID GetCellFromPt(CPoint point) const;

    // ---- focus and selection ----
    CCellID GetFocusCell() const { return m_focus; }
    void SetFocusCell(CCellID cell);
    void SetFocusCell(int row, int column) { SetFocusCell(CCellID(row, column)); }
    void SetSelectedRange(int minRow, int minColumn, int maxRow, int maxColumn);
    BOOL IsCellSelected(int row, int column) const;
    // With single-column selection a click selects only the cell; else its whole row.
    void SetSingleColSelection(BOOL single) { m_singleColumn = single; }
    BOOL GetSingleColSelection() const { return m_singleColumn; }
    void EnsureVisible(int row, int column);
    int GetTopRow() const { return m_topRow; }

    // ---- editing ----
    // Opens the cell's editor; when key is the character just typed into
    // the grid, the editor starts with it, else with the cell's text.
    virtual void OnEditCell(int row, int column, CPoint point, UINT key);
    // An edit of the cell ended with the text: a changed text is stored (SetItemText).
    virtual void OnEndEditCell(int row, int column, CString text);
    BOOL IsEditing() const { return m_editor != nullptr; }
    // Ends the running edit as a loss of focus does (applied), or drops it.
    void EndEditing(BOOL apply = TRUE);
    CWnd* GetEditWnd() const;

    // Sends the owner (the parent when none is set) a WM_NOTIFY with a
    // GV_DISPINFO holding the cell, the mask given and an empty text.
    LRESULT SendMessageToParent(int row, int column, int code, UINT mask = 0);
    BOOL PreTranslateMessage(MSG* msg) override;

    COLORREF m_clrBack = RGB(255, 255, 255);
    COLORREF m_clrText = RGB(0, 0, 0);
    COLORREF m_clrFixedBack = RGB(236, 233, 216);
    COLORREF m_clrSelectedBack = RGB(204, 224, 255);
    COLORREF m_clrGridLine = RGB(192, 192, 192);

protected:
    DECLARE_MESSAGE_MAP()

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeat, UINT flags);
    afx_msg void OnChar(UINT ch, UINT repeat, UINT flags);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg LRESULT OnGetDlgCode(WPARAM, LPARAM);
    afx_msg LRESULT OnSetFont(WPARAM font, LPARAM redraw);
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM);
    // GVN_ENDLABELEDIT from the editor: OnEndEditCell, then the ending key moves the focus.
    afx_msg void OnEndInPlaceEdit(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnFreeEditor(WPARAM, LPARAM editor);

    // The text the grid shows in a cell: the cell's own text, else GetItemText.
    CString ShownText(int row, int column) const;
    // Moves the focus by a navigation key; false for any other key.
    BOOL MoveFocusByKey(UINT key);
    void SetTopRow(int row);
    void UpdateScrollBars();
    CFont* GridFont() const;
    int ShownRowCount() const;        // the non-fixed rows shown (the tree's collapsed rows hidden)
    int RowOfShown(int index) const;  // the grid row of a shown row
    int ShownIndexOf(int row) const;  // -1 for a hidden row
    int PageRows() const;
    int ColumnLeft(int column) const;
    void PaintCell(CDC* dc, int row, int column, const CRect& rect);
    void PaintTreeParts(CDC* dc, int row, CRect& rect);
    CRect ExpandBoxRect(int row, const CRect& cell) const;
    void RebuildShownRows();
    // The columns were replaced or changed in number.
    virtual void ColumnsChanged() {}
    void NotifyClick(int code, CCellID cell);

    friend class CTreeGridEditor;
    // Called by the editor when it ends; key 0 for a loss of focus.
    void EditorEnded(UINT key, bool apply);

    struct Column {
        int width = 80;
        CString title;
        CString fieldName;
        UINT format = DT_LEFT;
        UINT headerFormat = DT_CENTER;
        BOOL readOnly = FALSE;
    };
    std::vector<Column> m_columns;
    int m_rowCount = 0;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    int m_rowHeight = 20;
    int m_topRow = 0;   // the first shown non-fixed row, as an index of the shown rows
    int m_horzPos = 0;  // pixels scrolled to the left
    CCellID m_focus;
    CCellID m_selMin, m_selMax;
    BOOL m_singleColumn = FALSE;
    HFONT m_font = nullptr;
    std::unordered_map<long long, std::unique_ptr<CGridCellBase>> m_cells;
    std::unordered_map<long long, CString> m_texts;  // texts of a grid not shown from a dataset

    // The tree: levels of rows 1.., expanded flags, and the shown rows when some are hidden.
    int m_treeColumn = -1;
    std::vector<UINT> m_levels;
    std::vector<char> m_expanded;
    std::vector<int> m_shownRows;  // empty: every row shown
    CTreeGridEditor* m_editor = nullptr;
    std::vector<CTreeGridEditor*> m_retired;  // ended editors, freed once their own messages are over
    CCellID m_editCell;
    CString m_editStartText;
    UINT m_typedChar = 0;
    CCellID m_pressed;  // where the left button went down
};

class KWTREEGRID_API CTreeGridCtrlForDataSet : public CTreeGridCtrl {
    DECLARE_DYNCREATE(CTreeGridCtrlForDataSet)
public:
    CTreeGridCtrlForDataSet(int rows = 0, int columns = 0, int fixedRows = 0, int fixedColumns = 0);
    ~CTreeGridCtrlForDataSet() override;

    // Binds the dataset (null unbinds; not owned): one row per dataset row
    // below the header, the columns of the layout or one per field. Cell
    // objects and the tree are dropped; the focus cell stays where the rows
    // still have it, else no cell is focused. 1, or 0 when the grid cannot take it.
    virtual int SetDataSet(NDataModelDataSet* dataSet);
    NDataModelDataSet* GetDataSet() const { return m_dataSet.Get(); }
    // The field a column shows, or "".
    CString GetColumnName(int column) const;

    CString GetItemText(int row, int column) const override;
    // Stores the text in the column's field of dataset row `row` (and
    // shows it, dropping the cell's own text); 0 when the field refuses it.
    int SetItemText(int row, int column, const CString& text) override;

protected:
    void ColumnsChanged() override;

    CKWMirrorPtr<NDataModelDataSet> m_dataSet;
    std::vector<int> m_fieldIndex;  // the dataset field of each column, or -1
};
