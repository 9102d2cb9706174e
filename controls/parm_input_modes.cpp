#include "controls/parm_input_modes.h"

#include "controls/grid_ctrl_parms_value.h"
#include "controls/parms_value_rules.h"
#include "frame/globel_function.h"

#include <dataservice/shape_tables.h>
#include <dataservice/sys_com_params_set_table.h>
#include <logicdata/message_box.h>
#include <projectdb/vo_component_manager.h>

using Fields = CSysComParamsSetTable::CFieldInfo;
using namespace controls;

namespace {

// The diagram name of a stored diagram number in the open project's standard mode.
CString diagramName(const CString& value) {
    CString name;
    CAccessSysData_CsfvectordiagramTable().GetVectorName(CVOComponentManager::Instance()->GetProjectGangJinMode(),
                                                         _wtoi(value), name);
    return name;
}

// Stores a text that passed its check through the dataset grid; refuses any other.
void storeIf(bool passed, CParmRow& row, CString& text) {
    if (passed)
        row.GridStore(text);
    else
        row.Refuse();
}

}  // namespace

// ---------------------------------------------------------------------------
// the row

CParmRow::CParmRow(CGridCtrl_ParmsValue& grid, int dataRow) : m_grid(grid), m_dataRow(dataRow) {}

CGridCell CParmRow::ValueCell() const { return CGridCell(CGridCtrl_ParmsValue::kValueColumn, m_dataRow - 1); }

CString CParmRow::Text(const wchar_t* field) const { return m_grid.m_dataSet->GetAsString(field, m_dataRow); }

int CParmRow::Integer(const wchar_t* field) const { return m_grid.m_dataSet->GetAsInteger(field, m_dataRow); }

int CParmRow::Mode() const { return Integer(Fields::InputMode); }
CString CParmRow::Name() const { return Text(Fields::parmname); }
CString CParmRow::Value() const { return Text(Fields::parmvalue); }
CString CParmRow::ValueList() const { return m_grid.ParmValueListOf(*this); }
CString CParmRow::Rule() const { return m_grid.ParmRuleOf(*this); }
int CParmRow::DataType() const { return Integer(Fields::DataType); }
int CParmRow::ComType() const { return Integer(Fields::comtype); }
CString CParmRow::InvalidMsg() const { return Text(Fields::InvalidMsg); }

CString CParmRow::GridText() const { return m_grid.CGridCtrlForDataSet::GetCellText(ValueCell()); }

void CParmRow::GridStore(CString& text) const { m_grid.CGridCtrlForDataSet::SetEditText(ValueCell(), text); }

void CParmRow::WriteValue(const CString& text) const {
    m_grid.m_dataSet->SetAsString(m_grid.FieldIndexOf(CGridCtrl_ParmsValue::kValueColumn), m_dataRow, text);
}

bool CParmRow::Passes(const CString& text) const {
    return m_grid.CheckParmValue_Regex(Name(), text, DataType(), Rule()) != 0;
}

bool CParmRow::PassesRule(const CString& text) const {
    const CString rule = Rule();
    return text.IsEmpty() || rule.IsEmpty() || Globel_Function::CheckRegex_RegName(text, rule);
}

void CParmRow::Refuse() const {
    // The editor shows the stored value as it starts an edit of it: a list
    // row's display text, so that the list editor can offer it again.
    m_grid.SetFocusedEditText(m_grid.GetEditText(ValueCell()));
    UIFunction::KWMessageBox(L"输入不符合输入规则", CString(), 0);
}

// ---------------------------------------------------------------------------
// the modes

CParmInputMode::~CParmInputMode() = default;

void CParmInputMode::PrepareEditor(CParmRow& row) const {
    if (EditStyle() == kEditButton) row.Grid().CancelEdit();
}

CString CParmInputMode::EditText(CParmRow&, const CString& stored) const { return stored; }

int CParmTypedMode::EditStyle() const { return kEditTyped; }
CString CParmTypedMode::CellText(CParmRow& row) const { return row.Value(); }
void CParmTypedMode::Store(CParmRow& row, CString& text) const { storeIf(row.Passes(text), row, text); }

int CParmListMode::EditStyle() const { return kEditPickList; }

void CParmListMode::PrepareEditor(CParmRow& row) const {
    CGridCtrl_ParmsValue& grid = row.Grid();
    grid.SetListValue(ListOf(row));
    grid.GetColumns()[CGridCtrl_ParmsValue::kValueColumn].SetPickList(grid.GetListTexts());
}

CString CParmListMode::DisplayText(CParmRow& row, const CString& stored) const {
    const CString list = ListOf(row);
    if (list.IsEmpty()) return stored;
    CGridCtrl_ParmsValue& grid = row.Grid();
    grid.SetListValue(list);
    return ListDisplayText(grid.GetListValues(), grid.GetListTexts(), stored, m_closed);
}

CString CParmListMode::CellText(CParmRow& row) const { return DisplayText(row, row.Value()); }

CString CParmListMode::EditText(CParmRow& row, const CString& stored) const { return DisplayText(row, stored); }

void CParmListMode::Store(CParmRow& row, CString& text) const {
    CGridCtrl_ParmsValue& grid = row.Grid();
    grid.SetListValue(ListOf(row));
    text = m_closed ? grid.GetInputMode2ListValue(text) : grid.GetListValue(text);
    storeIf(row.Passes(text), row, text);
}

int CParmNoEditorMode::EditStyle() const { return kEditButton; }

void CParmNoEditorMode::Store(CParmRow& row, CString& text) const {
    if (text.IsEmpty() || row.Rule().IsEmpty()) return;
    if (row.PassesRule(text))
        row.WriteValue(text);
    else
        row.Refuse();
}

CString CParmComputedMode::CellText(CParmRow& row) const {
    return ComputedCellText(row.ComType(), row.Name(), row.InvalidMsg());
}

CString CParmComputedMode::EditText(CParmRow& row, const CString&) const {
    return ComputedEditText(row.ComType(), row.Name(), row.InvalidMsg());
}

CString CParmButtonMode::CellText(CParmRow& row) const { return row.GridText(); }

CString CParmDiagramMode::CellText(CParmRow& row) const { return diagramName(row.Value()); }

CString CParmDiagramMode::EditText(CParmRow&, const CString& stored) const { return diagramName(stored); }

int CParmFreeMode::EditStyle() const { return kEditButton; }
void CParmFreeMode::Store(CParmRow& row, CString& text) const { row.GridStore(text); }

CString CParmOtherMode::CellText(CParmRow& row) const { return row.GridText(); }

void CParmOtherMode::Store(CParmRow& row, CString& text) const { storeIf(row.PassesRule(text), row, text); }

const CParmInputMode& StandardParmInputMode(int mode) {
    static const CParmTypedMode typed;
    static const CParmListMode closedList(true);
    static const CParmListMode openList(false);
    static const CParmComputedMode computed;
    static const CParmButtonMode button;
    static const CParmDiagramMode diagram;
    static const CParmFreeMode free;
    static const CParmOtherMode other;
    switch (mode) {
    case kModeTyped: return typed;
    case kModeClosedList: return closedList;
    case kModeOpenList: return openList;
    case kModeComputed: return computed;
    case kModeButton: return button;
    case kModeDiagram: return diagram;
    case kModeFree: return free;
    default: return other;
    }
}
