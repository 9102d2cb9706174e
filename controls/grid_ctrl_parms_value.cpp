#include "controls/grid_ctrl_parms_value.h"

#include "controls/parms_value_rules.h"
#include "frame/globel_function.h"
#include "frame/specconst_reg_manager.h"

#include <dataservice/shape_tables.h>
#include <dataservice/sys_com_params_set_table.h>
#include <kernel/kw_error.h>
#include <logicdata/message_box.h>
#include <mfc/exceptions.h>
#include <projectdb/vo_component_manager.h>

using Fields = CSysComParamsSetTable::CFieldInfo;
using namespace ParmsValueRules;

namespace {

constexpr int kValueColumn = 1;
// The log level of faults inside grid callbacks.
constexpr int kGridLogLevel = 101;

void logFault(const wchar_t* format, CGridCell cell, const CString* text = nullptr) {
    CString line;
    if (text)
        line.Format(format, cell.x, cell.y, text->GetString());
    else
        line.Format(format, cell.x, cell.y);
    KWERROR::PrintInfo(line, kGridLogLevel);
}

}  // namespace

IMPLEMENT_DYNCREATE(CGridCtrl_ParmsValue, CGridCtrlForDataSet)

CGridCtrl_ParmsValue::CGridCtrl_ParmsValue() = default;
CGridCtrl_ParmsValue::~CGridCtrl_ParmsValue() = default;

void CGridCtrl_ParmsValue::SetDataSet(NDataModelDataSet* dataSet) {
    int row = GetRow();
    if (dataSet && dataSet->GetColNum(Fields::Hide) != -1) {
        dataSet->SetFilter(Fields::Hide, L"=", L"0");
        dataSet->DoFilter();
        dataSet->AddSortField(Fields::ParmID, 1);
        dataSet->Sort();
    }
    if (!dataSet || row < 0) row = 0;
    else if (row >= dataSet->GetRowCount()) row = dataSet->GetRowCount() - 1;
    CGridCtrlForDataSet::SetDataSet(dataSet);
    SetRow(row);
    if (m_columns.GetCount() > 1) SetCol(kValueColumn);
    // The focused row keeps its place, so no move sets its editor up: do it here.
    SetInputMode();
}

void CGridCtrl_ParmsValue::SetInputMode() {
    NDataModelDataSet* set = m_dataSet.Get();
    const int row = GetRow();
    if (!set || row < 0 || row >= set->GetRowCount() || !m_columns.Exists(kValueColumn)) return;
    const int mode = set->GetAsInteger(Fields::InputMode, row + 1);
    CGridColumn& column = m_columns[kValueColumn];
    column.SetEditStyle(EditStyleOf(mode));
    if (mode == kModeClosedList || mode == kModeOpenList) {
        SetListValue(set->GetAsString(Fields::listdata, row + 1));
        column.SetPickList(m_listTexts);
    } else if (EditStyleOf(mode) == kEditButton) {
        CancelEdit();
    }
}

CString CGridCtrl_ParmsValue::DiagramName(const CString& value) {
    CString name;
    CAccessSysData_CsfvectordiagramTable().GetVectorName(CVOComponentManager::Instance()->GetProjectGangJinMode(),
                                                         _wtoi(value), name);
    return name;
}

CString CGridCtrl_ParmsValue::GetCellText(CGridCell cell) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (set && cell.y >= set->GetRowCount()) return CString();
    if (cell.x != kValueColumn || !set || cell.y < 0) return CGridCtrlForDataSet::GetCellText(cell);
    try {
        const int row = cell.y + 1;
        const int mode = set->GetAsInteger(Fields::InputMode, row);
        const CString value = set->GetAsString(Fields::parmvalue, row);
        switch (mode) {
        case kModeTyped:
        case kModeFree: return value;
        case kModeClosedList:
        case kModeOpenList: {
            const CString list = set->GetAsString(Fields::listdata, row);
            if (list.IsEmpty()) return value;
            SetListValue(list);
            return ListDisplayText(m_listValues, m_listTexts, value, mode == kModeClosedList);
        }
        case kModeComputed:
            return ComputedCellText(set->GetAsInteger(Fields::comtype, row), set->GetAsString(Fields::parmname, row),
                                    set->GetAsString(Fields::InvalidMsg, row));
        case kModeDiagram: return DiagramName(value);
        default: return CGridCtrlForDataSet::GetCellText(cell);
        }
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    logFault(L"Error:CGridCtrl_ParmsValue::GetCellText%d,%d", cell);
    return CGridCtrlForDataSet::GetCellText(cell);
}

CString CGridCtrl_ParmsValue::GetEditText(CGridCell cell) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || cell.y < 0 || cell.y >= set->GetRowCount()) return CString();
    const int row = cell.y + 1;
    CString text;
    try {
        text = set->GetAsString(FieldIndexOf(cell.x), row);
        if (cell.x != kValueColumn) return text;
        const int mode = set->GetAsInteger(Fields::InputMode, row);
        switch (mode) {
        case kModeClosedList:
        case kModeOpenList: {
            const CString list = set->GetAsString(Fields::listdata, row);
            if (list.IsEmpty()) return text;
            SetListValue(list);
            return ListDisplayText(m_listValues, m_listTexts, text, mode == kModeClosedList);
        }
        case kModeDiagram: return DiagramName(text);
        case kModeComputed:
            return ComputedEditText(set->GetAsInteger(Fields::comtype, row), set->GetAsString(Fields::parmname, row),
                                    set->GetAsString(Fields::InvalidMsg, row));
        default: return text;
        }
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    logFault(L"Error:GetEditText%d,%d,%s", cell, &text);
    return text;
}

int CGridCtrl_ParmsValue::CheckParmValue_Regex(CString name, CString value, int dataType, CString ruleName) {
    if (value.IsEmpty()) return 1;
    if (dataType == 2 && ruleName.IsEmpty()) {
        double result = 0;
        return CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, name, value, result);
    }
    if (!ruleName.IsEmpty()) return Globel_Function::CheckRegex_RegName(value, ruleName);
    return 1;
}

void CGridCtrl_ParmsValue::RefuseEdit(CGridCell cell) {
    // The editor shows the stored value as it starts an edit of it: a list
    // row's display text, so that the list editor can offer it again.
    SetFocusedEditText(GetEditText(cell));
    UIFunction::KWMessageBox(L"输入不符合输入规则", CString(), 0);
}

void CGridCtrl_ParmsValue::SetEditText(CGridCell cell, CString& text) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || set->GetRowCount() < cell.y) return;
    if (cell.x != kValueColumn) {
        CGridCtrlForDataSet::SetEditText(cell, text);
        return;
    }
    if (cell.y < 0 || cell.y >= set->GetRowCount()) return;
    try {
        const int row = cell.y + 1;
        const CString name = set->GetAsString(Fields::parmname, row);
        const int mode = set->GetAsInteger(Fields::InputMode, row);
        const CString rule = set->GetAsString(Fields::checkreg, row);
        const int dataType = set->GetAsInteger(Fields::DataType, row);
        if (dataType == 1) ToCodeText(text);
        switch (mode) {
        case kModeTyped:
        case kModeClosedList:
        case kModeOpenList:
            if (mode != kModeTyped) {
                SetListValue(set->GetAsString(Fields::listdata, row));
                text = mode == kModeClosedList ? GetInputMode2ListValue(text) : GetListValue(text);
            }
            if (!CheckParmValue_Regex(name, text, dataType, rule)) return RefuseEdit(cell);
            CGridCtrlForDataSet::SetEditText(cell, text);
            return;
        case kModeComputed:
        case kModeButton:
        case kModeDiagram:
            // Only a checked value is written, straight into the dataset.
            if (text.IsEmpty() || rule.IsEmpty()) return;
            if (!Globel_Function::CheckRegex_RegName(text, rule)) return RefuseEdit(cell);
            set->SetAsString(FieldIndexOf(kValueColumn), row, text);
            return;
        case kModeFree: CGridCtrlForDataSet::SetEditText(cell, text); return;
        default:
            if (!text.IsEmpty() && !rule.IsEmpty() && !Globel_Function::CheckRegex_RegName(text, rule))
                return RefuseEdit(cell);
            CGridCtrlForDataSet::SetEditText(cell, text);
            return;
        }
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    logFault(L"Error:SetEditText%d,%d,%s", cell, &text);
}

CString CGridCtrl_ParmsValue::GetInputMode2ListValue(CString text) {
    return ClosedListValue(m_listValues, m_listTexts, text);
}

int CGridCtrl_ParmsValue::GetParmListValue(CGridCell, CString value, CString list, CString& out) {
    out = value;
    if (!list.IsEmpty()) {
        SetListValue(list);
        out = GetListValue(value);
    }
    return 1;
}

void CGridCtrl_ParmsValue::UpdateSZData(CString text) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (set && set->GetRowCount() > 0) set->SetAsString(Fields::parmvalue, GetRow() + 1, text);
}

void CGridCtrl_ParmsValue::FinishEditing() {
    // The edit was applied (or refused, and then the editor is still open)
    // by SetEditText; here it is only reported.
    const CGridCell cell = GetEditCell();
    if (GetEditLock() || !GetEditing() || !GetEditWindow() || IsCellReadOnly(cell)) return;
    CString text = GetEditorText();
    NDataModelDataSet* set = m_dataSet.Get();
    const bool ofSet = set && cell.y < set->GetRowCount();
    if (ofSet && set->GetAsInteger(Fields::DataType, cell.y + 1) == 1) text.MakeUpper();
    HideEdit();
    if (!ofSet || set->GetFieldCount() < cell.x || !m_columns.Exists(cell.x)) return;
    if (m_columns[cell.x].GetEditStyle() != kEditPickList &&
        set->GetAsInteger(Fields::InputMode, cell.y + 1) == kModeComputed)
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
    parent->SendMessage(WM_NOTIFY, block.notify.hdr.idFrom, reinterpret_cast<LPARAM>(&block));
}

void CGridCtrl_ParmsValue::GetCellColors(CGridCell cell, CDC* dc) {
    try {
        CGridCtrlForDataSet::GetCellColors(cell, dc);
        if (cell.y == GetRow()) dc->SetBkColor(m_clrCurRowBack);
        dc->SetTextColor(cell == GetCellFocused() ? m_clrFocusText : m_clrText);
    } catch (...) {
        logFault(L"Error:GetCellColors%d,%d", cell);
    }
}

int CGridCtrl_ParmsValue::GetRowHeight(int row) { return GetRowMaxHeight(row); }

int CGridCtrl_ParmsValue::GetRowMaxHeight(int row) {
    int height = m_rows.GetHeight();
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || row < 0 || row + 1 > set->GetRowCount()) return height;
    try {
        for (int i = 0; m_columns.Exists(i) && !m_columns[i].GetCaption().IsEmpty(); ++i) {
            const CGridColumn& column = m_columns[i];
            if (!column.GetWordWrap()) continue;
            // The computed wording never widens its row.
            if (column.GetCaption() == Fields::parmvalue &&
                set->GetAsInteger(Fields::InputMode, row + 1) == kModeComputed)
                continue;
            const CString text = set->GetAsString(column.GetCaption(), row + 1);
            HWND desktop = ::GetDesktopWindow();
            HDC dc = ::GetDC(desktop);
            SIZE size{};
            ::GetTextExtentPoint32W(dc, text.GetString(), text.GetLength(), &size);
            ::ReleaseDC(desktop, dc);
            height = WrappedRowHeight(height, CSize(size.cx, size.cy), column.GetWidth());
        }
    } catch (...) {
        // The height found so far stands.
    }
    return height;
}
