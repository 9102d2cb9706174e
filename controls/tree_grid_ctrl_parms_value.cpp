/*
 * Gives each parameter row a value cell that fits its mode and takes typed values back into the
 * dataset. SetDataSet binds first and then has ReSetInputMode build the cell of each row;
 * SetItemText converts, checks and writes a value, rebuilds that cell and notifies the owner. The
 * list lookups all go through forEachEntry, so they agree on what an entry is. An in-place edit
 * ends in OnEndInPlaceEdit, which finishes the edit and then may move the focus and open the next
 * editor. Dataset rows count from 1 throughout.
 */
#include "controls/tree_grid_ctrl_parms_value.h"

#include "controls/grid_ctrl_parms_value.h"
#include "controls/parms_value_rules.h"

#include <baseclass/fun.h>
#include <dataservice/shape_tables.h>
#include <dataservice/sys_com_params_set_table.h>
#include <logicdata/message_box.h>
#include <projectdb/kw_com_params_opr.h>
#include <projectdb/vo_component_manager.h>

using Table = CSysComParamsSetTable;
using Fields = CSysComParamsSetTable::CFieldInfo;
using namespace controls;

namespace {

const wchar_t kYesNoTwo[] = L"是\\1;否\\2;";

// The entries of a list split at ';' and each at '\'; false at the first
// entry that is not of exactly two parts.
template <class Visit>
bool forEachEntry(const CString& list, Visit&& visit) {
    CStringArray entries, parts;
    KwMfc::Fun::SplitCString(list, L';', entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        KwMfc::Fun::SplitCString(entries[i], L'\\', parts);
        // Entries before the malformed one have already been visited: "A\1;B;C\3" hands over A and
        // 1, then gives false without reaching C.
        if (parts.GetSize() != 2) return false;
        // A visit that returns true ends the walk early, and the list still counts as well formed
        // although the rest was not looked at.
        if (visit(parts[0], parts[1])) break;
    }
    return true;
}

// The factor is applied before the cut to a whole number: a scroll bar 17 pixels wide gives 20.4,
// so 20.
int buttonWidth() { return int(GetSystemMetrics(SM_CXVSCROLL) * 1.2); }

}  // namespace

IMPLEMENT_DYNCREATE(CTreeGridCtrl_ParmsValue, CTreeGridCtrlForDataSet)

BEGIN_MESSAGE_MAP(CTreeGridCtrl_ParmsValue, CTreeGridCtrlForDataSet)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &CTreeGridCtrl_ParmsValue::OnEndInPlaceEdit)
END_MESSAGE_MAP()

CTreeGridCtrl_ParmsValue::CTreeGridCtrl_ParmsValue() : CTreeGridCtrlForDataSet(0, 0, 0, 0) {
    // The combo and push-button cells set up in ReSetInputMode are all handed the address of this
    // one member, so it is tied to the grid here, before any of them is made.
    m_btnData.SetGrid(this);
    m_btnData.Init(0, 0, 0xFFFFFF);
}

CTreeGridCtrl_ParmsValue::~CTreeGridCtrl_ParmsValue() = default;

// ---------------------------------------------------------------------------
// value lists

void CTreeGridCtrl_ParmsValue::GetListValue(CString list, CStringArray& texts, CStringArray& values) {
    texts.RemoveAll();
    values.RemoveAll();
    // Text and value are added together, which keeps the two arrays in step. The result is
    // ignored, so the pairs before a malformed entry stay.
    forEachEntry(list, [&](const CString& text, const CString& value) {
        texts.Add(text);
        values.Add(value);
        return false;
    });
}

// In "A\1;B\2" the value 2 gives B and 1, while 9 gives B and 0. Callers need the result to tell a
// real match from the last entry's text.
int CTreeGridCtrl_ParmsValue::GetName_ListData(CString value, CString list, CString& name) {
    name = value;
    CString found, last;
    bool matched = false, any = false;
    const bool wellFormed = forEachEntry(list, [&](const CString& text, const CString& entryValue) {
        any = true;
        last = text;
        if (!matched && entryValue == value) {
            matched = true;
            found = text;
        }
        // The walk goes on after a match because a malformed entry further on still overrules it:
        // name then stays the value itself. The matched flag keeps the first of several equal
        // entries.
        return false;
    });
    if (!wellFormed) return 1;
    if (matched) {
        name = found;
        return 1;
    }
    if (any) name = last;
    return 0;
}

// In "A\1;B\2" the text A gives 1 with result 1, and C gives 2 with result 0. A malformed list
// gives the text back with result 1, so a caller takes it as converted.
int CTreeGridCtrl_ParmsValue::GetValue_ListData(CString text, CString list, CString& value) {
    value = text;
    CString found, last;
    bool matched = false, any = false;
    const bool wellFormed = forEachEntry(list, [&](const CString& entryText, const CString& entryValue) {
        any = true;
        last = entryValue;
        if (!matched && entryText == text) {
            matched = true;
            found = entryValue;
        }
        return false;
    });
    if (!wellFormed) return 1;
    if (matched) {
        value = found;
        return 1;
    }
    if (any) value = last;
    return 0;
}

// ---------------------------------------------------------------------------
// rows

bool CTreeGridCtrl_ParmsValue::HasRow(int row) const {
    NDataModelDataSet* set = m_dataSet.Get();
    // The column test comes with the row range because a dataset without an InputMode field has no
    // mode for RowMode to read.
    return set && set->GetColNum(Fields::InputMode) != -1 && row >= 1 && row <= set->GetRowCount();
}

int CTreeGridCtrl_ParmsValue::RowMode(int row) const {
    // Needs a bound dataset and a valid row, which callers check first. A text that is not a
    // number gives 0, which TreeGridModeOf treats as an other mode.
    return _wtoi(m_dataSet->GetAsString(Table::InputMode_Index, row));
}

CString CTreeGridCtrl_ParmsValue::GetRowListData(int row) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set) return CString();
    const CString name = set->GetAsString(Fields::parmname, row);
    // These two names get the fixed list whatever the component type, without asking GetListData.
    if (name == CComParmsSet_ParmName::ZDCMG || name == CComParmsSet_ParmName::ZDCDJ) return kYesNoTwo;
    return CKwComParamsOpr::GetListData(set->GetAsInteger(Fields::comtype, row), name,
                                        set->GetAsString(Fields::SubComType, row));
}

CString CTreeGridCtrl_ParmsValue::GetButtonCellText(int row) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || row < 1 || row > set->GetRowCount()) return CString();
    const CString value = set->GetAsString(Table::parmvalue_Index, row);
    switch (TreeGridModeOf(RowMode(row)).caption) {
    case TreeCaption::kComputed:
        return TreeComputedCaption(set->GetAsString(Table::parmname_Index, row),
                                   set->GetAsString(Table::InvalidMsg_Index, row));
    case TreeCaption::kDiagram: {
        CString diagram;
        CAccessSysData_CsfvectordiagramTable().GetVectorName(CVOComponentManager::Instance()->GetProjectGangJinMode(),
                                                             _wtoi(value), diagram);
        // The diagram is looked up by the project's rebar mode and the number in the value; when
        // no name comes back, the caption is the standard wording.
        return diagram.IsEmpty() ? CString(kByStandard) : diagram;
    }
    case TreeCaption::kBySettings: return kBySettings;
    case TreeCaption::kValue: break;
    }
    return value;
}

int CTreeGridCtrl_ParmsValue::ReSetInputMode(CCellID cell) {
    const int row = cell.row;
    if (!HasRow(row) || GetColumnCount() <= kValueColumn) return 0;
    const TreeCellKind kind = TreeGridModeOf(RowMode(row)).cell;
    switch (kind) {
    case TreeCellKind::kPlain: SetCellType(row, kValueColumn, RUNTIME_CLASS(TreeGridCtrl::CGridCell)); return 1;
    case TreeCellKind::kClosedList:
    case TreeCellKind::kOpenList: {
        const CString list = GetRowListData(row);
        SetCellType(row, kValueColumn, RUNTIME_CLASS(CGridBtnCellCombo));
        // Fetched after SetCellType, since the cast relies on the cell having just been given this
        // class. The push-button branch below does the same.
        auto* combo = static_cast<CGridBtnCellCombo*>(GetCell(row, kValueColumn));
        combo->SetBtnDataBase(&m_btnData);
        combo->SetupBtns(0, DFC_SCROLL, DFCS_SCROLLDOWN, CGridBtnCellBase::CTL_ALIGN_RIGHT, buttonWidth(), FALSE, L"");
        combo->SetComboStyle(2);
        CStringArray texts, values;
        GetListValue(list, texts, values);
        combo->SetComboString(texts);
        const CString value = m_dataSet->GetAsString(Table::parmvalue_Index, row);
        CString name;
        const int found = GetName_ListData(value, list, name);
        // Without a match, name holds the last entry's text. A closed list shows that, but an open
        // list must show what is stored: for "A\1;B\2" and the value 9, closed shows B and open
        // shows 9.
        combo->SetText(kind == TreeCellKind::kOpenList && !found ? value : name);
        return 1;
    }
    case TreeCellKind::kButton: break;
    }
    SetCellType(row, kValueColumn, RUNTIME_CLASS(CGridBtnCell_PushBtn));
    auto* button = static_cast<CGridBtnCell_PushBtn*>(GetCell(row, kValueColumn));
    button->SetBtnDataBase(&m_btnData);
    button->SetupBtns(0, DFC_BUTTON, DFCS_BUTTONPUSH, CGridBtnCellBase::CTL_ALIGN_RIGHT, buttonWidth(), FALSE, L"...");
    button->SetText(GetButtonCellText(row));
    return 1;
}

int CTreeGridCtrl_ParmsValue::ReSetInputMode() { return ReSetInputMode(GetFocusCell()); }

int CTreeGridCtrl_ParmsValue::SetDataSet(NDataModelDataSet* dataSet) {
    if (!CTreeGridCtrlForDataSet::SetDataSet(dataSet)) return 0;
    // A dataset without modes still counts as bound; its cells are just left as the base made
    // them.
    if (!dataSet || dataSet->GetColNum(Fields::InputMode) == -1) return 1;
    for (int row = 1; row <= dataSet->GetRowCount(); ++row) ReSetInputMode(CCellID(row, kValueColumn));
    return 1;
}

int CTreeGridCtrl_ParmsValue::CheckParmValue_Regex(CString name, CString value, int dataType, CString ruleName) {
    return CheckParmValueRule(name, value, dataType, ruleName);
}

int CTreeGridCtrl_ParmsValue::SetItemText(int row, int column, const CString& text) {
    const CString field = GetColumnName(column);
    // The column is recognised by its field name, ignoring case; every other column goes to the
    // base without conversion, check or notification.
    if (field.IsEmpty() || field.CompareNoCase(Fields::parmvalue) != 0)
        return CTreeGridCtrlForDataSet::SetItemText(row, column, text);
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set) return 0;
    if (!HasRow(row)) return CTreeGridCtrlForDataSet::SetItemText(row, column, text);
    if (column != kValueColumn) {
        CTreeGridCtrlForDataSet::SetItemText(row, column, text);
        SendMessageToParent(row, column, TGN_PARM_WRITTEN);
        return 1;
    }
    CString value = text;
    const int dataType = set->GetAsInteger(Table::DataType_Index, row);
    // Done before the list lookup and the check, so both see the stored form: "a-b" is looked up
    // as "A@B".
    if (dataType == kDataTypeCode) ToCodeText(value);
    // A row that takes no typed value: nothing is written, and the edit says so.
    if (!TreeGridModeOf(RowMode(row)).takesTypedValue) return 0;
    const CString name = set->GetAsString(Table::parmname_Index, row);
    const CString rule = CKwComParamsOpr::GetCheckReg(set->GetAsInteger(Fields::comtype, row),
                                                      set->GetAsString(Fields::parmname, row),
                                                      set->GetAsString(Fields::SubComType, row));
    CString converted;
    // On a 0 converted holds the last entry's value, which must not replace what was typed; the
    // typed text then goes on to the check as it is.
    if (GetValue_ListData(value, GetRowListData(row), converted)) value = converted;
    // The rule is applied to the stored value, not the display text: with the yes/no list, 是 is
    // checked as 1.
    if (!CheckParmValue_Regex(name, value, dataType, rule)) {
        UIFunction::KWMessageBox(L"输入不符合规则!", CString(), 0);
        return 0;
    }
    if (!CTreeGridCtrlForDataSet::SetItemText(row, kValueColumn, value)) return 0;
    // The cell shows the new value as its mode words it.
    ReSetInputMode(CCellID(row, kValueColumn));
    // Comes last, so the owner is told only after the write has succeeded and the cell has been
    // rebuilt.
    SendMessageToParent(row, column, TGN_PARM_WRITTEN, GVIF_TEXT | GVIF_PARAM);
    return 1;
}

// ---------------------------------------------------------------------------
// mouse and keys

void CTreeGridCtrl_ParmsValue::OnLButtonDown(UINT flags, CPoint point) { CTreeGridCtrl::OnLButtonDown(flags, point); }

// Calls CTreeGridCtrl by name, as the button-down and key handlers do, so a handler in
// CTreeGridCtrlForDataSet would not run.
void CTreeGridCtrl_ParmsValue::OnLButtonUp(UINT flags, CPoint point) { CTreeGridCtrl::OnLButtonUp(flags, point); }

void CTreeGridCtrl_ParmsValue::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    CTreeGridCtrl::OnKeyUp(key, repeat, flags);
}

void CTreeGridCtrl_ParmsValue::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (key == VK_LEFT || key == VK_RIGHT) return;
    // Tab and Enter are handed on as Down, so the base only has to know the arrow key and the
    // focus stays in its column.
    if (key == VK_TAB || key == VK_RETURN) key = VK_DOWN;
    CTreeGridCtrl::OnKeyDown(key, repeat, flags);
}

void CTreeGridCtrl_ParmsValue::OnEndInPlaceEdit(NMHDR* header, LRESULT* result) {
    *result = 0;
    // Checked before the grid is touched, as the notification can arrive when its window no longer
    // exists.
    if (!::IsWindow(m_hWnd)) return;
    auto* info = reinterpret_cast<GV_DISPINFO*>(header);
    OnEndEditCell(info->item.row, info->item.col, info->item.strText);
    const UINT key = UINT(info->item.lParam);
    // The range VK_PRIOR to VK_DOWN takes in Page Up, Page Down, End, Home and the four arrows.
    // Enter is outside it, so it ends the edit here without opening another editor.
    if (key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN)) {
        OnKeyDown(key, 0, 0);
        // Read after OnKeyDown, which may have moved the focus. Left and Right move nothing there,
        // so the same cell's editor opens again.
        const CCellID focus = GetFocusCell();
        OnEditCell(focus.row, focus.col, CPoint(-1, -1), key);
    }
}
