// The grids of the project's floor joint-type table (CProject_FloorDJXSTable):
// one row per diameter range ("zjfw", a plain column here), one column per
// component kind.
//
// CGridCtrl_Djxs shows and offers joint-type names in its ten coded columns
// (jc, qsx, qsp, zhu, kjl, cl, ban, qt, sp_value, sz_value, by field name
// without regard to case) and stores their codes. The names come from the
// open project's joint-type list, read once when the grid is made; with an
// empty list the coded columns stay typed and show their codes. A code the
// list does not have (or none) shows as the list's last name, as the result
// grid shows it; an edit that ends with that name unchanged writes nothing,
// so the stored code stays.
//
// CGridCtrl_Fptf is the same frame with no coded column: every column is
// shown and stored by the dataset grid's own rules.
//
// Both keep the focused cell when another dataset is bound (moved onto the
// new dataset's last row when it is shorter).
#pragma once

#include "frame/export.h"

#include <grid/dataset_grid.h>

class KWCOMMONUI_API CGridCtrl_Djxs : public CGridCtrlForDataSet {
public:
    CGridCtrl_Djxs();
    ~CGridCtrl_Djxs() override;

    // Gives every coded column the names as its pick list; nothing while the grid has no rows.
    void InitInputMode();

    using CGridCtrlForDataSet::SetDataSet;
    CString GetEditText(CGridCell cell) override;
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) override;
    void GetCellColors(CGridCell cell, CDC* dc) override;
    void CellClick(CGridCell cell, UINT flags, int x, int y) override;
    void SetDataSet(NDataModelDataSet* dataSet) override;

protected:
    // Non-zero for the field name of a coded column.
    int JudgeColumnName(const CString& name);
    void SetPickList(int column, int unused = 0);
    // The text a coded field of a dataset row shows (and its editor starts with).
    CString GetCellText(int row, const CString& field);
    CString GetEditText(int row, const CString& field);
    // The code a typed or chosen text is stored as.
    CString SetEditText(int row, const CString& text);

    CString m_strDjxs;
};

class KWCOMMONUI_API CGridCtrl_Fptf : public CGridCtrlForDataSet {
public:
    CGridCtrl_Fptf();
    ~CGridCtrl_Fptf() override;

    void InitInputMode();

    using CGridCtrlForDataSet::SetDataSet;
    CString GetEditText(CGridCell cell) override;
    void SetEditText(CGridCell cell, CString& text) override;
    CString GetCellText(CGridCell cell) override;
    void GetCellColors(CGridCell cell, CDC* dc) override;
    void CellClick(CGridCell cell, UINT flags, int x, int y) override;
    void SetDataSet(NDataModelDataSet* dataSet) override;

protected:
    int JudgeColumnName(const CString&) { return 0; }
    void SetPickList(int column, int unused = 0);
};
