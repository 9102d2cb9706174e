/*
 * Hands each operation on the value column to the input-mode description of the row concerned. A
 * method turns the grid cell into a dataset row with DataRowOf, where 0 means there is none, wraps
 * that row in a CParmRow and lets InputModeOf(parm.Mode()) show, convert or store. SetDataSet
 * binds first and prepares the editor last, because SetInputMode reads the mode of the focused row
 * from the bound data. SetEditText alone applies an edit of a cell; FinishEditing closes the
 * editor and tells the parent. Other columns fall through to the library grid.
 */
#include "controls/grid_ctrl_parms_value.h"

#include "controls/parm_input_modes.h"
#include "controls/parms_value_rules.h"
#include "frame/globel_function.h"
#include "frame/specconst_reg_manager.h"

#include <dataservice/sys_com_params_set_table.h>

using Fields = CSysComParamsSetTable::CFieldInfo;
using namespace controls;

IMPLEMENT_DYNCREATE(CGridCtrl_ParmsValue, CGridCtrlForDataSet)

CGridCtrl_ParmsValue::CGridCtrl_ParmsValue() = default;
CGridCtrl_ParmsValue::~CGridCtrl_ParmsValue() = default;

const CParmInputMode& CGridCtrl_ParmsValue::InputModeOf(int mode) const { return StandardParmInputMode(mode); }

CString CGridCtrl_ParmsValue::ParmValueListOf(const CParmRow& row) { return row.Text(Fields::listdata); }

CString CGridCtrl_ParmsValue::ParmRuleOf(const CParmRow& row) { return row.Text(Fields::checkreg); }

void CGridCtrl_ParmsValue::ToStoredCode(CString& text) { ToCodeText(text); }

void CGridCtrl_ParmsValue::SetDataSet(NDataModelDataSet* dataSet) {
    int row = GetRow();
    // A grid without a focused row keeps none: the user chooses it.
    const bool rowFocused = row >= 0;
    // Filtering has to precede the row clamp below, which must count only the rows still shown. A
    // dataset without a Hide field is bound as it comes, neither filtered nor sorted.
    if (dataSet && dataSet->GetColNum(Fields::Hide) != -1) {
        dataSet->SetFilter(Fields::Hide, L"=", L"0");
        dataSet->DoFilter();
        dataSet->AddSortField(Fields::ParmID, 1);
        dataSet->Sort();
    }
    // Keeps the focus inside the new data: with row 7 focused and 5 rows left, row becomes 4, the
    // last one counted from 0.
    if (!dataSet || row < 0)
        row = 0;
    else if (row >= dataSet->GetRowCount())
        row = dataSet->GetRowCount() - 1;
    m_rowHeights.Clear();
    CGridCtrlForDataSet::SetDataSet(dataSet);
    if (rowFocused) SetRow(row);
    if (m_columns.GetCount() > 1) SetCol(kValueColumn);
    // The focused row keeps its place, so no move sets its editor up: do it here.
    SetInputMode();
}

// The edit style belongs to the column, not to a row, so the value column carries the style of the
// focused row only. This has to run again whenever another row gets the focus or the data changes.
void CGridCtrl_ParmsValue::SetInputMode() {
    const int row = DataRowOf(CGridCell(kValueColumn, GetRow()));
    if (!row || !m_columns.Exists(kValueColumn)) return;
    CParmRow parm(*this, row);
    const CParmInputMode& mode = InputModeOf(parm.Mode());
    m_columns[kValueColumn].SetEditStyle(mode.EditStyle());
    mode.PrepareEditor(parm);
}

CString CGridCtrl_ParmsValue::GetCellText(CGridCell cell) {
    return ParmCellText(cell, L"CGridCtrl_ParmsValue::GetCellText");
}

CString CGridCtrl_ParmsValue::ParmCellText(CGridCell cell, const wchar_t* operation) {
    NDataModelDataSet* set = m_dataSet.Get();
    // Grid rows count from 0, so with 5 rows cell.y == 5 is already past the end and shows
    // nothing.
    if (set && cell.y >= set->GetRowCount()) return CString();
    const int row = DataRowOf(cell);
    if (cell.x != kValueColumn || !row) return CGridCtrlForDataSet::GetCellText(cell);
    return GuardedCall(
        CellFault(operation, cell.x, cell.y),
        [&] {
            CParmRow parm(*this, row);
            return InputModeOf(parm.Mode()).CellText(parm);
        },
        [&] { return CGridCtrlForDataSet::GetCellText(cell); });
}

CString CGridCtrl_ParmsValue::GetEditText(CGridCell cell) {
    const int row = DataRowOf(cell);
    if (!row) return CString();
    // Declared outside the guarded call so that the fallback can return it: if the mode's
    // conversion fails, the editor gets the stored text as read, and if the read itself fails, an
    // empty one.
    CString text;
    return GuardedCall(
        CellFault(L"GetEditText", cell.x, cell.y, &text),
        [&] {
            text = m_dataSet->GetAsString(FieldIndexOf(cell.x), row);
            if (cell.x != kValueColumn) return text;
            CParmRow parm(*this, row);
            return InputModeOf(parm.Mode()).EditText(parm, text);
        },
        [&] { return text; });
}

// The order of the tests decides. Empty passes before any check, so a value can be cleared; a
// formula that has a rule is judged by the rule alone and not evaluated. The evaluated number is
// dropped, since only the verdict counts.
int CheckParmValueRule(const CString& name, const CString& value, int dataType, const CString& ruleName) {
    if (value.IsEmpty()) return 1;
    if (dataType == kDataTypeFormula && ruleName.IsEmpty()) {
        double result = 0;
        return CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, name, value, result);
    }
    if (!ruleName.IsEmpty()) return Globel_Function::CheckRegex_RegName(value, ruleName);
    return 1;
}

int CGridCtrl_ParmsValue::CheckParmValue_Regex(CString name, CString value, int dataType, CString ruleName) {
    return CheckParmValueRule(name, value, dataType, ruleName);
}

void CGridCtrl_ParmsValue::SetEditText(CGridCell cell, CString& text) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || set->GetRowCount() < cell.y) return;
    if (cell.x != kValueColumn) {
        CGridCtrlForDataSet::SetEditText(cell, text);
        return;
    }
    const int row = DataRowOf(cell);
    if (!row) return;
    GuardedCall(CellFault(L"SetEditText", cell.x, cell.y, &text), [&] {
        CParmRow parm(*this, row);
        // The code conversion comes before Store, so that the rule check there sees the text in
        // the form that will be stored.
        if (parm.DataType() == kDataTypeCode) ToStoredCode(text);
        InputModeOf(parm.Mode()).Store(parm, text);
    });
}

CString CGridCtrl_ParmsValue::GetInputMode2ListValue(CString text) {
    return ClosedListValue(m_listValues, m_listTexts, text);
}

// Besides answering, a non-empty list becomes the grid's current value list, which
// GetInputMode2ListValue then works on. An empty list leaves the current one alone and returns the
// value unchanged.
int CGridCtrl_ParmsValue::GetParmListValue(CGridCell, CString value, CString list, CString& out) {
    out = value;
    if (!list.IsEmpty()) {
        SetListValue(list);
        out = GetListValue(value);
    }
    return 1;
}

// Writes past the input mode: no conversion and no rule check. The + 1 turns the grid row, counted
// from 0, into the dataset row, counted from 1, so focused row 2 writes row 3.
void CGridCtrl_ParmsValue::UpdateSZData(CString text) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (set && set->GetRowCount() > 0) set->SetAsString(Fields::parmvalue, GetRow() + 1, text);
}

void CGridCtrl_ParmsValue::FinishEditing() {
    // The edit was applied (or refused, and then the editor is still open)
    // by SetEditText; here it is only reported.
    const CGridCell cell = GetEditCell();
    if (GetEditLock() || !GetEditing() || !GetEditWindow() || IsCellReadOnly(cell)) return;
    // Taken before HideEdit, while the editor is still open. The report carries this text,
    // upper-cased for a code row, and not the value read back from the dataset.
    CString text = GetEditorText();
    const int row = DataRowOf(cell);
    if (row && m_dataSet->GetAsInteger(Fields::DataType, row) == kDataTypeCode) text.MakeUpper();
    // The editor closes before the tests below, so an edit that is not reported still ends.
    HideEdit();
    if (!row || m_dataSet->GetFieldCount() < cell.x || !m_columns.Exists(cell.x)) return;
    // A pick-list column reports every finished edit; for any other column the mode of the row
    // decides.
    if (m_columns[cell.x].GetEditStyle() != kEditPickList && !InputModeOf(CParmRow(*this, row).Mode()).ReportsEdits())
        return;
    CWnd* parent = GetParent();
    if (!parent) return;
    ParmEditNotify block{};
    block.notify.hdr.hwndFrom = m_hWnd;
    block.notify.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    block.notify.hdr.code = UINT(GN_PARM_EDITED);
    block.notify.column = cell.x;
    block.notify.row = cell.y;
    block.notify.text = text;
    // SendMessage returns only after the parent has handled the message, which is why a block on
    // the stack is enough. A posted message would be read after the block is gone.
    parent->SendMessage(WM_NOTIFY, block.notify.hdr.idFrom, reinterpret_cast<LPARAM>(&block));
}

// The library's colours come first and are then overridden: the background on the focused row
// only, the text colour on every cell.
void CGridCtrl_ParmsValue::GetCellColors(CGridCell cell, CDC* dc) {
    GuardedCall(CellFault(L"GetCellColors", cell.x, cell.y), [&] {
        CGridCtrlForDataSet::GetCellColors(cell, dc);
        if (cell.y == GetRow()) dc->SetBkColor(m_clrCurRowBack);
        dc->SetTextColor(cell == GetCellFocused() ? m_clrFocusText : m_clrText);
    });
}

int CGridCtrl_ParmsValue::MeasureRowHeight(const RowHeightInputs& inputs) {
    int height = inputs.defaultHeight;
    if (inputs.cells.empty()) return height;
    // A memory DC of the screen measures as the desktop window's DC does
    // (its default font); it is kept, since getting a DC per row is slow.
    if (!m_measuringDc.GetSafeHdc()) m_measuringDc.CreateCompatibleDC(nullptr);
    for (const auto& [width, text] : inputs.cells) {
        SIZE size{};
        ::GetTextExtentPoint32W(m_measuringDc, text.GetString(), text.GetLength(), &size);
        // The height found so far is handed on from cell to cell. With the 40-pixel margin, a text
        // of 140 pixels in a column of 100 changes nothing, while one of 141 asks for two lines.
        height = WrappedRowHeight(height, CSize(size.cx, size.cy), width);
    }
    return height;
}

// The result is both what is measured and what the cache compares, so anything new that influences
// the height must be added here, or a stale height would be kept.
RowHeightInputs CGridCtrl_ParmsValue::RowHeightInputsOf(int row) {
    RowHeightInputs inputs;
    inputs.defaultHeight = m_rows.GetHeight();
    const int dataRow = DataRowOf(CGridCell(kValueColumn, row));
    if (!dataRow) return inputs;
    try {
        CParmRow parm(*this, dataRow);
        // A column's caption is also its field name. The first column with an empty caption ends
        // the scan, so wrapping columns after it do not count.
        for (int i = 0; m_columns.Exists(i) && !m_columns[i].GetCaption().IsEmpty(); ++i) {
            const CGridColumn& column = m_columns[i];
            if (!column.GetWordWrap()) continue;
            if (column.GetCaption() == Fields::parmvalue && !InputModeOf(parm.Mode()).WidensRow()) continue;
            inputs.cells.emplace_back(column.GetWidth(), parm.Text(column.GetCaption()));
        }
    } catch (...) {
        // The cells found so far stand.
    }
    return inputs;
}

int CGridCtrl_ParmsValue::GetRowMaxHeight(int row) { return MeasureRowHeight(RowHeightInputsOf(row)); }

// Texts and widths are gathered on every call; only the slower measuring is spared while they stay
// the same. GetRowMaxHeight measures without the cache.
int CGridCtrl_ParmsValue::GetRowHeight(int row) {
    return m_rowHeights.HeightOf(row, RowHeightInputsOf(row),
                                 [this](const RowHeightInputs& inputs) { return MeasureRowHeight(inputs); });
}

void CGridCtrl_ParmsValue::TraceDataSet(NDataModelDataSet* dataSet) { Globel_Function::TraceDataSet(dataSet); }
