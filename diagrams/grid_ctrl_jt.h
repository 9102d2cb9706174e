// The grid of other-rebar rows (QTGJ rows) that draws each row's shape.
//
// A dataset-bound grid whose drawing column shows the row's shape, with its
// text parameters showing the row's own values, and whose rows take the
// shape's default height (tall shapes, tall rows). A double click on a
// drawing opens the shape-parameter editor for the row and writes the
// edited parameters ("jtparms") and formula ("jtformula") back into it.
//
//   grid.LoadGridSet(layout);       // the QTGJ columns
//   grid.SetDataSet(2, 4, &rows);   // figure-number and drawing columns
//
// Shape ids: one holding "Z" or "z" names a customised shape of the open
// project; any other is read as a number (a system figure number, or a
// customised shape's log id; 0 or less none). Documents are opened once per
// shape from the shared drawing cache and kept while the grid lives.
#pragma once

#include "frame/export.h"

#include <baseclass/parms.h>
#include <grid/dataset_grid.h>
#include <mfc/map.h>
#include <vectorview/vector_graphic.h>

class KWCOMMONUI_API CGridCtrl_JT : public CGridCtrlForDataSet {
    DECLARE_DYNCREATE(CGridCtrl_JT)
public:
    CGridCtrl_JT();
    ~CGridCtrl_JT() override;

    // Binds the dataset with its figure-number and drawing columns (the
    // drawing column is also the drawn field's position); 0, 0 and null unbind.
    virtual void SetDataSet(int thColumn, int jtColumn, NDataModelDataSet* dataSet);
    using CGridCtrlForDataSet::SetDataSet;

    // Reloads the customised shapes' heights from the open project.
    void InitCsSteelRowsDefaultHeight();
    // Edits the shape parameters of a row (from 0) in the shape-parameter editor.
    void DoModifySteelDiagramParms(int row);
    // 1 when the id holds "Z" or "z", else 0.
    int CheckDiagramId(const CString& id);
    int GetSteeldiagramRowHeight(int figure);
    int GetCsSteeldiagramRowHeight(const CString& id);
    // The shape's document, opened on first use; null without a drawing.
    CGraphicDocument* GetDocument(int id);
    CGraphicDocument* GetCsDocument(const CString& id);
    // The parameters of a row (from 0) from its "jtparms".
    void GetDiagramParms(int row, CParms& parms);
    void GetParmsFromDataset(NDataModelDataSet* dataSet, CParms& parms);
    // Each text parameter shows its value from the list, or its name without one.
    void SetDiagramText(CGraphicDocument* document, CParms& parms);
    void SetCsDiagramText(const CString& id, CGraphicDocument* document, CParms& parms);
    // A new parameter dataset; the caller deletes it.
    CKW_TranStringDataSet* GetJtDataSet();

    int GetRowHeight(int row) override;
    void PaintCell(CDC* dc, CGridCell cell, CRect rect) override;
    void SetCursor(CGridCell cell, BOOL select, BOOL show) override;

protected:
    DECLARE_MESSAGE_MAP()
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

    void InitRowsDefaultHeight();
    // The drawing field of a dataset row.
    CString drawingIdOf(int dataRow) const;

    CVectorViewCoordTran m_CoordTran;
    CVectorGraphic m_Graphic;
    CMap<int, int, CGraphicDocument*, CGraphicDocument*> m_mapDocuments;
    CMap<CString, const CString&, CGraphicDocument*, CGraphicDocument*> m_mapCsDocuments;
    CMap<int, int, int, int> m_mapRowHeights;
    CMap<CString, const CString&, CString, const CString&> m_mapCsRowHeights;
    int m_bCsDiagram = 0;
    int m_nThColumn = 0;
    int m_nJtColumn = 0;
};
