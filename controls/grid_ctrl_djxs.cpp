#include "controls/grid_ctrl_djxs.h"

#include <projectdb/kw_com_params_opr.h>
#include <projectdb/rebar_tables.h>

#include <algorithm>

namespace {

// Binds the dataset and puts the focus back on the cell it had, on the new
// dataset's last row when that is shorter.
void bindKeepingFocus(CGridCtrlForDataSet& grid, NDataModelDataSet* dataSet) {
    const CGridCell focused = grid.GetCellFocused();
    grid.CGridCtrlForDataSet::SetDataSet(dataSet);
    if (grid.GetRowCount() == 0) return;
    grid.SetCellFocused(CGridCell(focused.x, std::min(focused.y, grid.GetRowCount() - 1)));
}

}  // namespace

// ---- CGridCtrl_Djxs ----

CGridCtrl_Djxs::CGridCtrl_Djxs() : m_strDjxs(CKwComParamsOpr::GetDjxs()) {}
CGridCtrl_Djxs::~CGridCtrl_Djxs() = default;

int CGridCtrl_Djxs::JudgeColumnName(const CString& name) {
    using F = CProject_FloorDJXSTable::CFieldInfo;
    static const wchar_t* const coded[] = {F::jc, F::qsx, F::qsp, F::zhu,      F::kjl,
                                           F::cl, F::ban, F::qt,  F::sp_value, F::sz_value};
    for (const wchar_t* field : coded)
        if (name.CompareNoCase(field) == 0) return 1;
    return 0;
}

void CGridCtrl_Djxs::InitInputMode() {
    if (GetRowCount() == 0) return;
    for (int i = 0; i < m_columns.GetCount(); ++i)
        if (JudgeColumnName(GetFieldName(i))) SetPickList(i);
}

void CGridCtrl_Djxs::SetPickList(int column, int) {
    if (!GetDataSet()) return;
    if (!m_strDjxs.IsEmpty() && m_columns.Exists(column)) {
        SetListValue(m_strDjxs);
        m_columns[column].SetEditStyle(kEditPickList);
        m_columns[column].SetPickList(m_listTexts);
    }
    CancelEdit();
}

CString CGridCtrl_Djxs::GetCellText(int row, const CString& field) {
    NDataModelDataSet* set = GetDataSet();
    if (!set) return CString();
    const CString code = set->GetAsString(field, row);
    SetListValue(m_strDjxs);
    // No list: the code as it is stored.
    if (m_listTexts.IsEmpty()) return code;
    for (INT_PTR i = 0; i < m_listValues.GetSize() && i < m_listTexts.GetSize(); ++i)
        if (m_listValues[i] == code) return m_listTexts[i];
    // Not in the list: the list's last name. An edit left unchanged writes
    // nothing, so the stored code stays.
    return m_listTexts[m_listTexts.GetSize() - 1];
}

CString CGridCtrl_Djxs::GetEditText(int row, const CString& field) { return GetCellText(row, field); }

CString CGridCtrl_Djxs::SetEditText(int row, const CString& text) {
    if (!GetDataSet()) return CString();
    SetListValue(m_strDjxs);
    return GetListValue(text);
}

CString CGridCtrl_Djxs::GetCellText(CGridCell cell) {
    const CString field = GetFieldName(cell.x);
    if (JudgeColumnName(field)) return DataRowOf(cell) ? GetCellText(cell.y + 1, field) : CString();
    return CGridCtrlForDataSet::GetCellText(cell);
}

CString CGridCtrl_Djxs::GetEditText(CGridCell cell) { return GetCellText(cell); }

void CGridCtrl_Djxs::SetEditText(CGridCell cell, CString& text) {
    if (JudgeColumnName(GetFieldName(cell.x))) text = SetEditText(cell.y + 1, text);
    CGridCtrlForDataSet::SetEditText(cell, text);
}

void CGridCtrl_Djxs::GetCellColors(CGridCell cell, CDC* dc) {
    if (GetDataSet()) CGridCtrlForDataSet::GetCellColors(cell, dc);
}

void CGridCtrl_Djxs::CellClick(CGridCell cell, UINT flags, int x, int y) {
    CVirtualGridCtrl::CellClick(cell, flags, x, y);
}

void CGridCtrl_Djxs::SetDataSet(NDataModelDataSet* dataSet) {
    bindKeepingFocus(*this, dataSet);
    InitInputMode();
}

// ---- CGridCtrl_Fptf ----

CGridCtrl_Fptf::CGridCtrl_Fptf() = default;
CGridCtrl_Fptf::~CGridCtrl_Fptf() = default;

void CGridCtrl_Fptf::InitInputMode() {
    if (GetRowCount() == 0) return;
    for (int i = 0; i < m_columns.GetCount(); ++i)
        if (JudgeColumnName(GetFieldName(i))) SetPickList(i);
}

void CGridCtrl_Fptf::SetPickList(int, int) {
    if (GetDataSet()) CancelEdit();
}

CString CGridCtrl_Fptf::GetCellText(CGridCell cell) { return CGridCtrlForDataSet::GetCellText(cell); }
CString CGridCtrl_Fptf::GetEditText(CGridCell cell) { return CGridCtrlForDataSet::GetCellText(cell); }
void CGridCtrl_Fptf::SetEditText(CGridCell cell, CString& text) { CGridCtrlForDataSet::SetEditText(cell, text); }

void CGridCtrl_Fptf::GetCellColors(CGridCell cell, CDC* dc) {
    if (GetDataSet()) CGridCtrlForDataSet::GetCellColors(cell, dc);
}

void CGridCtrl_Fptf::CellClick(CGridCell cell, UINT flags, int x, int y) {
    CVirtualGridCtrl::CellClick(cell, flags, x, y);
}

void CGridCtrl_Fptf::SetDataSet(NDataModelDataSet* dataSet) {
    bindKeepingFocus(*this, dataSet);
    InitInputMode();
}
