/*
 * Adapts the parameter grid by overriding a few of its operations. The feature grid replaces
 * reading, storing and editor setup, so its cells bypass the input modes, and it translates the
 * output column through the grid's current value list, which is loaded again before each use. The
 * changed-line grid keeps marks that CheckHasChange computes on demand and GetCellColors reads
 * while painting. The elevation grid chooses for each edit between the library's plain store and
 * the checked one.
 */
#include "controls/grid_ctrl_xmtz.h"

#include "frame/guarded_call.h"

#include <baseclass/own_draw_ui.h>
#include <projectdb/qdde_xmatt_table.h>

#include <algorithm>
#include <iterator>

using XMAtt = CProject_QDDE_XMAttTable::CFieldInfo;

namespace {

// Each entry is a display text, a backslash and the stored value, closed by a semicolon. The order
// matters: FieldText falls back to the last entry, so 否 has to stay last.
const wchar_t kYesNoList[] = L"是\\1;否\\0;";

}  // namespace

// ---------------------------------------------------------------------------
// item features

// A feature line is acted on (deleted, filled) only once the user has chosen it.
CGridCtrl_XMTZ::CGridCtrl_XMTZ() { ClearFocusedRow(); }
CGridCtrl_XMTZ::~CGridCtrl_XMTZ() = default;

bool CGridCtrl_XMTZ::IsOutputColumn(int column) const { return GetFieldName(column) == XMAtt::Output1; }

void CGridCtrl_XMTZ::SetInputMode() {
    NDataModelDataSet* set = m_dataSet.Get();
    // Without rows the pick list is not set up, so this must run again once data is bound, as
    // SetDataSet does at its end.
    if (!set || set->GetRowCount() == 0) return;
    for (int i = 0; m_columns.Exists(i); ++i) {
        if (!IsOutputColumn(i)) continue;
        m_columns[i].SetEditStyle(kEditPickList);
        SetListValue(kYesNoList);
        m_columns[i].SetPickList(GetListTexts());
        CancelEdit();
    }
}

CString CGridCtrl_XMTZ::FieldText(CGridCell cell) {
    // A grid row beyond the dataset, or no dataset, shows nothing.
    const int row = DataRowOf(cell);
    if (!row) return CString();
    const CString field = GetFieldName(cell.x);
    const CString stored = m_dataSet->GetAsString(field, row);
    if (!IsOutputColumn(cell.x)) return stored;
    SetListValue(kYesNoList);
    const CStringArray& values = GetListValues();
    const CStringArray& texts = GetListTexts();
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (values[i] == stored) return texts[i];
    // A stored value in neither entry, such as an empty one, shows 否; the dataset is not changed
    // by that.
    return texts[texts.GetSize() - 1];
}

CString CGridCtrl_XMTZ::GetCellText(CGridCell cell) { return FieldText(cell); }

CString CGridCtrl_XMTZ::GetEditText(CGridCell cell) { return FieldText(cell); }

// Calls the library's store directly, so neither an input mode nor a rule sees the text. For the
// output column the caller's string is changed too: 是 comes back as 1.
void CGridCtrl_XMTZ::SetEditText(CGridCell cell, CString& text) {
    if (IsOutputColumn(cell.x)) {
        SetListValue(kYesNoList);
        text = GetListValue(text);
    }
    CGridCtrlForDataSet::SetEditText(cell, text);
}

// ---------------------------------------------------------------------------
// changed lines

IMPLEMENT_DYNCREATE(CGridCtrl_ShowChangeLine, CGridCtrl_ParmsValue)

CGridCtrl_ShowChangeLine::CGridCtrl_ShowChangeLine()
    : m_changedColor(COwnDrawUI::m_HasChangColColor), m_unchangedColor(COwnDrawUI::m_NoChangeColClr) {}

CGridCtrl_ShowChangeLine::~CGridCtrl_ShowChangeLine() { m_changeMarks.RemoveAll(); }

// The marks are a snapshot: after an edit or a new binding the host has to call this again.
// Clearing them first means that a failed comparison leaves no colours of an earlier one.
void CGridCtrl_ShowChangeLine::CheckHasChange(NDataModelDataSet* reference) {
    m_changeMarks.RemoveAll();
    NDataModelDataSet* set = m_dataSet.Get();
    if (!reference || !set) return;
    if (set->GetFieldCount() != reference->GetFieldCount() || set->GetRowCount() != reference->GetRowCount()) return;
    for (int row = 1; row <= set->GetRowCount(); ++row) {
        UINT changed = 0;
        // Fields are paired by position, not by name, and the first difference settles the row.
        // The mark of dataset row 1 lands at index 0, which is grid row 0.
        for (int field = 0; field < set->GetFieldCount() && !changed; ++field)
            if (set->GetAsString(field, row) != reference->GetAsString(field, row)) changed = 1;
        m_changeMarks.Add(changed);
    }
}

void CGridCtrl_ShowChangeLine::GetCellColors(CGridCell cell, CDC* dc) {
    CGridCtrl_ParmsValue::GetCellColors(cell, dc);
    // Set after the parameter grid's colours, so on a row with a mark this background also
    // replaces that of the focused row.
    if (cell.y >= 0 && cell.y < m_changeMarks.GetSize())
        dc->SetBkColor(m_changeMarks[cell.y] ? m_changedColor : m_unchangedColor);
}

// ---------------------------------------------------------------------------
// elevation references

CGridCtrl_Fjcc::CGridCtrl_Fjcc() = default;
CGridCtrl_Fjcc::~CGridCtrl_Fjcc() = default;

bool CGridCtrl_Fjcc::IsElevationReference(const CString& text) {
    static const wchar_t* const words[] = {L"设计室外地坪", L"至自然地坪标高", L"桩顶至自然地坪", L"装饰底标高",
                                           L"装饰高度",     L"天棚底标高",     L"保温层高度",     L"随墙底标高",
                                           L"同挖土深度",   L"同室外地坪标高"};
    // The whole text must equal a word; a word with a blank or anything else added goes through
    // the normal checks.
    return std::any_of(std::begin(words), std::end(words), [&](const wchar_t* word) { return text == word; });
}

void CGridCtrl_Fjcc::SetEditText(CGridCell cell, CString& text) {
    if (IsElevationReference(text))
        CGridCtrlForDataSet::SetEditText(cell, text);
    else
        CGridCtrl_ParmsValue::SetEditText(cell, text);
}
