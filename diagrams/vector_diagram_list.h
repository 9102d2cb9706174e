// Rebar-shape drawings for choosing.
//
// CVectorDiagram is one selectable cell: a parametric diagram view that
// paints its drawing off screen, framed red while selected and blue
// otherwise, and reports a left click (kClickMessage) or a double click
// (kDoubleClickMessage) to its parent with itself in lParam.
//
// CVectorDiagramList is a scrolling grid of such cells over a list of
// drawings (memory files, usually the shared ones of CSteeldiagramManager):
//
//   list.SetDiaWidth(150); list.SetDiaHeight(100);   // the cell pitch
//   list.SubclassDlgItem(IDC_LIST, this);            // or Create
//   list.InitDia();                                  // once: makes the cells
//   list.SetVectorFiles(files, FALSE);               // not owned
//   list.RedrawVector();
//
// Only the cells of the visible rows exist; scrolling reopens the visible
// drawings into them. A click on a cell selects the drawing it shows and is
// passed on to the list's parent with the drawing's index in lParam.
#pragma once

#include "diagrams/diagram_list_layout.h"
#include "diagrams/vector_view_parm_parms.h"
#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/file.h>

class NDataModelDataSet;

class KWCOMMONUI_API CVectorDiagram : public CVectorViewParm_Parms {
    DECLARE_DYNCREATE(CVectorDiagram)
public:
    // A left click (WM_USER+11) and a double click (WM_USER+12); lParam the
    // cell from a cell, the selected index from a list.
    static constexpr UINT kClickMessage = WM_USER + 11;
    static constexpr UINT kDoubleClickMessage = WM_USER + 12;
    // The frame's colours: selected, not selected.
    static constexpr COLORREF kSelectedColor = RGB(255, 0, 0);
    static constexpr COLORREF kFrameColor = RGB(0, 0, 255);

    CVectorDiagram();
    ~CVectorDiagram() override;

    // The owner repaints.
    void SetSelect(int select) { m_bSelect = select; }
    int GetSelect() const { return m_bSelect; }
    // Appends the name and the text of every text parameter, in drawing order.
    void GetParms(CStringArray& names, CStringArray& texts);
    using CVectorViewParm_Parms::GetParms;

    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    int m_bSelect = 0;

private:
    void paintCell(CDC& dc, const CRect& client);
    // A cell whose painting failed is logged once, not at every repaint.
    bool m_bPaintFaultLogged = false;
};

class KWCOMMONUI_API CVectorDiagramList : public CWnd {
    DECLARE_DYNAMIC(CVectorDiagramList)
public:
    using DrawInfo = diagrams::DiagramListLayout;
    static constexpr const wchar_t* kClassName = L"VectorDiagramListClass";
    // The pitch the lists start with.
    static constexpr int kDefaultDiaWidth = 150;
    static constexpr int kDefaultDiaHeight = 100;

    CVectorDiagramList();
    ~CVectorDiagramList() override;

    void SetDiaWidth(int width) { m_nDiaWidth = width; }
    void SetDiaHeight(int height) { m_nDiaHeight = height; }
    void SetDiaCount(int count) { m_nDiaCount = count; }
    void SetSelectItem(int item) { m_nSelItem = item; }
    int GetSelItem() const { return m_nSelItem; }
    // Not owned: receives the selected drawing's parameters; its values are
    // shown on the selected cell.
    void SetSelVectorDataSet(NDataModelDataSet* dataSet) { m_pSelVectorDataSet = dataSet; }
    NDataModelDataSet* GetSelVectorDataSet() const { return m_pSelVectorDataSet; }

    using CWnd::Create;
    BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCTW& cs) override;
    // Registers "VectorDiagramListClass" with the current module once; 1 when it exists.
    static BOOL RegisterWindowClass();

    // Lays the cells out for the client size and makes their windows; call once.
    void InitDia();
    // Replaces the drawings (the old ones deleted only when owned) and scrolls
    // to the top; the owner then calls RedrawVector.
    void SetVectorFiles(const CArray<CMemFile*, CMemFile*>& files, int ownFiles);
    void FreeVectorFiles();
    // Shows the drawings of the visible rows in the cells.
    void RedrawVector();
    // Scrolls so that the row is the top one (clamped into the rows).
    void SetTopRow(int row);
    // Scrolls the selected drawing's row to the top.
    void ReSetVectorPos();
    // Sets a cell's selection flag; no repaint.
    void SelectDiagram(int cell, int select);
    // Fills the selection dataset from the cell that shows the selected
    // drawing: 0 when it is not shown, else 1.
    int GetCurSelItemVectorParm2DataSet();

    const DrawInfo& GetDrawInfo() const { return m_DrawInfo; }
    int GetTopRow() const { return m_nTopRow; }
    int GetDiaCount() const { return m_nDiaCount; }
    // The cell windows, row by row.
    int GetCellCount() const { return int(m_arrDiagrams.GetSize()); }
    CVectorDiagram* GetCell(int index) const;

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    LRESULT OnCellClick(WPARAM wParam, LPARAM lParam);
    LRESULT OnCellDoubleClick(WPARAM wParam, LPARAM lParam);

    DrawInfo CalDrawInfo();
    void CreateDiagramWindows();
    void UpdateVScroll();

    int m_nTopRow = 0;
    DrawInfo m_DrawInfo;
    CArray<CWnd*, CWnd*> m_arrDiagrams;
    CArray<CMemFile*, CMemFile*> m_arrVectorFiles;
    int m_nDiaWidth = kDefaultDiaWidth;
    int m_nDiaHeight = kDefaultDiaHeight;
    int m_nDiaCount = 0;
    int m_bOwnFiles = 0;
    int m_nSelItem = 0;
    NDataModelDataSet* m_pSelVectorDataSet = nullptr;

private:
    LRESULT cellChosen(LPARAM cell, UINT message);
    void storeTopRow(int row);
};
