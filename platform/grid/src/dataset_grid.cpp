/*
 * Fills a grid's cells from a bound dataset and writes edits back to it. Cell access looks up the
 * dataset row and the field index anew, while the row count is copied on binding. An unbound grid,
 * an unknown field or a row outside the dataset reads as empty text and ignores edits.
 */
#include "grid/dataset_grid.h"

#include <mfc/app.h>

IMPLEMENT_DYNCREATE(CGridCtrlForDataSet, CVirtualGridCtrl)

CGridCtrlForDataSet::CGridCtrlForDataSet() = default;
CGridCtrlForDataSet::~CGridCtrlForDataSet() = default;

CString CGridCtrlForDataSet::GetFieldName(int column) const {
    return m_columns.Exists(column) ? m_columns[column].GetCaption() : CString();
}

int CGridCtrlForDataSet::FieldIndexOf(int column) const {
    NDataModelDataSet* set = m_dataSet.Get();
    return set && m_columns.Exists(column) ? set->GetColNum(m_columns[column].GetCaption()) : -1;
}

// With 3 dataset rows, y 0 to 2 gives 1 to 3; y 3, or the -1 of a grid without a focused row,
// gives 0.
int CGridCtrlForDataSet::DataRowOf(CGridCell cell) const {
    NDataModelDataSet* set = m_dataSet.Get();
    return set && cell.y >= 0 && cell.y < set->GetRowCount() ? cell.y + 1 : 0;
}

void CGridCtrlForDataSet::RefreshRowCount() {
    NDataModelDataSet* set = m_dataSet.Get();
    SetRowCount(set ? set->GetRowCount() : 0);
}

CString CGridCtrlForDataSet::GetCellText(CGridCell cell) {
    const int row = DataRowOf(cell);
    const int field = FieldIndexOf(cell.x);
    if (!row || field < 0) return CString();
    return m_dataSet->GetAsString(field, row);
}

// The qualified call skips overrides, so a derived grid that changes the shown text still edits
// the stored one.
CString CGridCtrlForDataSet::GetEditText(CGridCell cell) { return CGridCtrlForDataSet::GetCellText(cell); }

void CGridCtrlForDataSet::SetEditText(CGridCell cell, CString& text) {
    const int row = DataRowOf(cell);
    const int field = FieldIndexOf(cell.x);
    if (!row || field < 0) return;
    NDataModelDataSet* set = m_dataSet.Get();
    if (set->SetAsString(field, row, text)) return;
    // The field's type does not take the text: keep the stored value.
    SetFocusedEditText(set->GetAsString(field, row));
    // The text goes back before the box opens, because the box runs a message loop of its own.
    const int type = set->GetFieldDataType(field);
    AfxMessageBox(type == DM_FIELD_INTEGER ? L"请输入整数!"
                  : type == DM_FIELD_FLOAT ? L"请输入数字!"
                                           : L"输入的值无效!",
                  MB_OK | MB_ICONWARNING);
}

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet) {
    // A running edit is dropped first; applied later, its text would go to the new dataset.
    CancelEdit();
    m_dataSet = dataSet;
    RefreshRowCount();
}

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet, const CStringArray& fields, const CStringArray& titles,
                                     const CDWordArray& widths) {
    CancelEdit();
    m_columns.Clear();
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
        CGridColumn column;
        column.SetCaption(fields[i]);
        column.SetTitle(i < titles.GetSize() ? titles[i] : fields[i]);
        if (i < widths.GetSize()) column.SetWidth(int(widths[i]));
        m_columns.Add(column);
    }
    CGridCtrlForDataSet::SetDataSet(dataSet);
}
