// CGridCtrlForDataSet: a grid that shows and edits a dataset. Grid row r is
// dataset row r + 1; column c shows the field its caption (the layout's
// ColumnName) names. The grid holds the dataset in a mirror pointer and
// never owns it: a destroyed dataset leaves the grid unbound.
#pragma once

#include "virtual_grid.h"

#include <baseopr/mirror_ptr.h>
#include <dataset/dataset.h>

class KWGRID_API CGridCtrlForDataSet : public CVirtualGridCtrl {
    DECLARE_DYNCREATE(CGridCtrlForDataSet)
public:
    CGridCtrlForDataSet();
    ~CGridCtrlForDataSet() override;

    // The field's text of row + 1.
    CString GetCellText(CGridCell cell) override;
    CString GetEditText(CGridCell cell) override;
    // Writes the column's field of row + 1; a text the field refuses (a
    // number field given a word) stores nothing and tells the user.
    void SetEditText(CGridCell cell, CString& text) override;
    void SetDataSet(NDataModelDataSet* dataSet) override;
    // Binds with columns built from field names, header texts and widths
    // (index by index; missing texts are the field name, missing widths 64).
    virtual void SetDataSet(NDataModelDataSet* dataSet, const CStringArray& fields, const CStringArray& titles,
                            const CDWordArray& widths);
    // The bound dataset; the argument is kept for callers that pass one.
    NDataModelDataSet* GetDataSet(int = 1) const { return m_dataSet.Get(); }

    // The field grid column c shows ("" for no such column).
    CString GetFieldName(int column) const;
    // The dataset row a cell's row shows (grid row r is dataset row r + 1),
    // or 0 when no dataset is bound or the dataset has no such row.
    int DataRowOf(CGridCell cell) const;

protected:
    // The dataset's field index of a column, or -1.
    int FieldIndexOf(int column) const;
    // The row count follows the dataset's.
    void RefreshRowCount();

    CKWMirrorPtr<NDataModelDataSet> m_dataSet;
};
