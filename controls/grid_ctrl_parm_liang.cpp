#include "controls/grid_ctrl_parm_liang.h"

#include "controls/input_history.h"
#include "controls/parm_input_modes.h"
#include "controls/parms_value_rules.h"
#include "controls/slab_beam_rules.h"

#include <dataservice/sys_com_params_set_table.h>
#include <projectdb/kw_com_params_opr.h>

using Fields = CSysComParamsSetTable::CFieldInfo;
using namespace controls;

namespace {

constexpr int kValueColumn = CGridCtrl_ParmsValue::kValueColumn;
constexpr COLORREF kLockedGrey = RGB(200, 200, 200);

// ---------------------------------------------------------------------------
// the modes of the slab and beam grids

// Modes 1, 7, 8 and every other number: typed, checked by the row's rule
// when there are a rule and a text, and shown as the common-parameter grid
// shows the mode.
class CSlabTypedMode : public CParmInputMode {
public:
    int EditStyle() const override { return kEditTyped; }
    CString CellText(CParmRow& row) const override { return ComParamsInputMode(row.Mode()).CellText(row); }
    void Store(CParmRow& row, CString& text) const override {
        if (row.PassesRule(text))
            row.GridStore(text);
        else
            row.Refuse();
    }
};

// Modes 2 and 3: a pick list; the chosen display text becomes its value.
class CSlabListMode : public CParmListMode {
public:
    using CParmListMode::CParmListMode;
    void Store(CParmRow& row, CString& text) const override {
        CGridCtrl_ParmsValue& grid = row.Grid();
        grid.SetListValue(ListOf(row));
        text = grid.GetListValue(text);
        if (row.PassesRule(text))
            row.GridStore(text);
        else
            row.Refuse();
    }
};

// Mode 3 of the slab grid: the list of the row's "parmvalue_base".
class CSlabBaseListMode : public CSlabListMode {
public:
    CSlabBaseListMode() : CSlabListMode(false) {}

protected:
    CString ListOf(CParmRow& row) const override { return row.Text(L"parmvalue_base"); }
};

// Modes 4 to 6 take a host's edit straight into the dataset once it passes
// the row's rule; without a rule, nothing.
void storeWithoutEditor(CParmRow& row, CString& text) {
    if (row.Rule().IsEmpty()) return;
    if (!row.PassesRule(text)) {
        row.Refuse();
        return;
    }
    row.WriteValue(text);
}

class CSlabComputedMode : public CParmComputedMode {
public:
    void Store(CParmRow& row, CString& text) const override { storeWithoutEditor(row, text); }
};
class CSlabButtonMode : public CParmButtonMode {
public:
    void Store(CParmRow& row, CString& text) const override { storeWithoutEditor(row, text); }
};
class CSlabDiagramMode : public CParmDiagramMode {
public:
    void Store(CParmRow& row, CString& text) const override { storeWithoutEditor(row, text); }
};

const CParmInputMode& slabBeamMode(int mode, bool slab) {
    static const CSlabTypedMode typed;
    static const CSlabListMode closedList(true);
    static const CSlabListMode openList(false);
    static const CSlabBaseListMode baseList;
    static const CSlabComputedMode computed;
    static const CSlabButtonMode button;
    static const CSlabDiagramMode diagram;
    switch (mode) {
    case kModeClosedList: return closedList;
    case kModeOpenList: return slab ? static_cast<const CParmInputMode&>(baseList) : openList;
    case kModeComputed: return computed;
    case kModeButton: return button;
    case kModeDiagram: return diagram;
    default: return typed;
    }
}

CString serviceRule(const CParmRow& row) {
    return CKwComParamsOpr::GetCheckReg(row.ComType(), row.Name(), row.Text(Fields::SubComType));
}

// ---------------------------------------------------------------------------
// the history

bool notRemembered(const CStringArray& names, const CString& key) {
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i] == key) return true;
    return false;
}

CString historyKey(CGridCtrlForDataSet& grid, CGridCell cell) {
    const CString caption = grid.GetFieldName(cell.x);
    NDataModelDataSet* set = grid.GetDataSet();
    if (caption == Fields::parmvalue && set) return set->GetAsString(Fields::parmname, cell.y + 1);
    return caption;
}

void recordCell(CGridCtrlForDataSet& grid, CGridCell cell, const CStringArray& names) {
    NDataModelDataSet* set = grid.GetDataSet();
    if (!set) return;
    const CString key = historyKey(grid, cell);
    if (key.IsEmpty() || key == controls::input_history::kNeverRemembered || notRemembered(names, key)) return;
    const CString value = set->GetAsString(grid.GetFieldName(cell.x), cell.y + 1);
    CString recorded;
    if (controls::input_history::Record(controls::input_history::Read(key), value, recorded))
        controls::input_history::Write(key, recorded);
}

}  // namespace

// ---------------------------------------------------------------------------
// slab

IMPLEMENT_DYNCREATE(CGridCtrl_ParmBanJin, CGridCtrl_ComParams)

CGridCtrl_ParmBanJin::CGridCtrl_ParmBanJin() = default;
CGridCtrl_ParmBanJin::~CGridCtrl_ParmBanJin() = default;

const CParmInputMode& CGridCtrl_ParmBanJin::InputModeOf(int mode) const { return slabBeamMode(mode, true); }

CString CGridCtrl_ParmBanJin::ParmRuleOf(const CParmRow& row) { return serviceRule(row); }

void CGridCtrl_ParmBanJin::ToStoredCode(CString& text) { text.MakeUpper(); }

void CGridCtrl_ParmBanJin::SetInputMode() { CGridCtrl_ComParams::SetInputMode(); }

void CGridCtrl_ParmBanJin::SetEditText(CGridCell cell, CString& text) { CGridCtrl_ComParams::SetEditText(cell, text); }

CString CGridCtrl_ParmBanJin::GetCellText(CGridCell cell) {
    return ParmCellText(cell, L"CGridCtrl_ParmBanJin::GetCellText");
}

void CGridCtrl_ParmBanJin::GetCellColors(CGridCell cell, CDC* dc) { CGridCtrl_ComParams::GetCellColors(cell, dc); }

void CGridCtrl_ParmBanJin::EditChange(UINT ch, UINT repeat, UINT flags) {
    CGridCtrl_ComParams::EditChange(ch, repeat, flags);
}

void CGridCtrl_ParmBanJin::CellClick(CGridCell cell, UINT flags, int x, int y) {
    // The click leaves editing as the host set it.
    CVirtualGridCtrl::CellClick(cell, flags, x, y);
}

void CGridCtrl_ParmBanJin::InitGride(CGridCell cell) { recordCell(*this, cell, m_namesNotRemembered); }

int CGridCtrl_ParmBanJin::GetSimilarValue(CStringArray& entries, CString key, CString typed, CString& completion,
                                          int& matched) {
    return controls::input_history::GetSimilarValue(entries, key, typed, completion, matched);
}

int CGridCtrl_ParmBanJin::CompareStrings(CString typed, CString entry) {
    return controls::input_history::CompareStrings(typed, entry);
}

int CGridCtrl_ParmBanJin::Equals(wchar_t a, wchar_t b) { return controls::input_history::Equals(a, b); }

void CGridCtrl_ParmBanJin::SetInputBUJIYI(CString name) { m_namesNotRemembered.Add(name); }

// ---------------------------------------------------------------------------
// beam

IMPLEMENT_DYNCREATE(CGridCtrl_ParmLiang, CGridCtrl_ComParams)

CGridCtrl_ParmLiang::CGridCtrl_ParmLiang() = default;
CGridCtrl_ParmLiang::~CGridCtrl_ParmLiang() = default;

const CParmInputMode& CGridCtrl_ParmLiang::InputModeOf(int mode) const { return slabBeamMode(mode, false); }

CString CGridCtrl_ParmLiang::ParmRuleOf(const CParmRow& row) { return serviceRule(row); }

void CGridCtrl_ParmLiang::ToStoredCode(CString& text) { text.MakeUpper(); }

BOOL CGridCtrl_ParmLiang::IsCellLocked(CGridCell cell) {
    NDataModelDataSet* set = m_dataSet.Get();
    const CString caption = GetFieldName(cell.x);
    const int rows = set ? set->GetRowCount() : 0;
    SpanEnds ends;
    if (set && cell.y >= 0 && cell.y < rows) {
        ends.a1 = DecimalOf(set->GetAsString(L"a1", cell.y + 1));
        ends.a2 = DecimalOf(set->GetAsString(L"a2", cell.y + 1));
        ends.a3 = DecimalOf(set->GetAsString(L"a3", cell.y + 1));
        ends.a4 = DecimalOf(set->GetAsString(L"a4", cell.y + 1));
    }
    return controls::IsCellLocked(caption, cell.y, rows, ends);
}

bool CGridCtrl_ParmLiang::Greyed(CGridCell cell) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || set->GetRowCount() == 0 || !IsEndSupportCaption(GetFieldName(cell.x))) return false;
    return IsCellLocked(cell) != FALSE;
}

BOOL CGridCtrl_ParmLiang::IsCellReadOnly(CGridCell cell) {
    return CGridCtrl_ComParams::IsCellReadOnly(cell) || IsCellLocked(cell);
}

CString CGridCtrl_ParmLiang::HistoryKey(CGridCell cell) { return historyKey(*this, cell); }

void CGridCtrl_ParmLiang::OfferHistory() {
    const int column = GetCol();
    if (!m_columns.Exists(column)) return;
    CGridColumn& focused = m_columns[column];
    INT_PTR ours = -1;
    for (INT_PTR i = 0; i < m_historyColumns.GetSize(); ++i)
        if (int(m_historyColumns[i]) == column) ours = i;
    // A column the history made a pick list is a typed one.
    if (ours >= 0 && column != kValueColumn) focused.SetEditStyle(kEditTyped);
    if (ours >= 0) m_historyColumns.RemoveAt(ours);
    // Only where the user types freely: a list row keeps its own list.
    if (focused.GetEditStyle() != kEditTyped) return;
    const CString key = HistoryKey(GetCellFocused());
    if (key.IsEmpty() || notRemembered(m_namesNotRemembered, key)) return;
    CStringArray entries;
    controls::input_history::PickList(controls::input_history::Read(key), entries);
    if (entries.GetSize() == 0) return;
    focused.SetEditStyle(kEditPickList);
    focused.SetPickList(entries);
    m_historyColumns.Add(UINT(column));
}

void CGridCtrl_ParmLiang::SetInputMode() {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || set->GetRowCount() == 0 || !m_columns.Exists(kValueColumn)) return;
    CGridCtrl_ComParams::SetInputMode();
    OfferHistory();
}

void CGridCtrl_ParmLiang::CellClick(CGridCell cell, UINT flags, int x, int y) {
    // The locks are the cells' own (IsCellReadOnly); the click leaves
    // editing as the host set it.
    CVirtualGridCtrl::CellClick(cell, flags, x, y);
}

void CGridCtrl_ParmLiang::SetEditText(CGridCell cell, CString& text) {
    NDataModelDataSet* set = m_dataSet.Get();
    if (!set || IsCellLocked(cell)) return;
    const int row = DataRowOf(cell);
    // The modes without an editor (4 to 6) write without the grid's store, and are not remembered.
    const bool remembered = row && !(cell.x == kValueColumn &&
                                     InputModeOf(CParmRow(*this, row).Mode()).EditStyle() == kEditButton);
    CGridCtrl_ComParams::SetEditText(cell, text);
    // Recorded once stored: the field holds the text as it was converted.
    if (remembered && set->GetAsString(GetFieldName(cell.x), row) == text) InitGride(cell);
}

CString CGridCtrl_ParmLiang::GetCellText(CGridCell cell) {
    return ParmCellText(cell, L"CGridCtrl_ParmLiang::GetCellText");
}

void CGridCtrl_ParmLiang::GetCellColors(CGridCell cell, CDC* dc) {
    CGridCtrl_ComParams::GetCellColors(cell, dc);
    GuardedCall(CellFault(L"GetCellColors", cell.x, cell.y), [&] {
        if (Greyed(cell)) dc->SetBkColor(kLockedGrey);
    });
}

void CGridCtrl_ParmLiang::EditChange(UINT ch, UINT repeat, UINT flags) {
    CGridCtrl_ComParams::EditChange(ch, repeat, flags);
    if (ch < 32 || ch > 255) return;
    CStringArray entries;
    const CString key = HistoryKey(GetCellFocused());
    controls::input_history::Entries(controls::input_history::Read(key), entries);
    if (entries.GetSize() == 0) return;
    CEdit* box = GetEditBox();
    if (!box) return;
    const CString typed = box->GetWindowText();
    CString completion;
    int matched = 0;
    if (!GetSimilarValue(entries, key, typed, completion, matched)) return;
    box->SetWindowText(completion);
    box->SendMessage(EM_SETSEL, WPARAM(typed.GetLength()), LPARAM(completion.GetLength()));
    box->SendMessage(EM_SCROLLCARET);
    box->SetFocus();
}

void CGridCtrl_ParmLiang::InitGride(CGridCell cell) { recordCell(*this, cell, m_namesNotRemembered); }

int CGridCtrl_ParmLiang::GetSimilarValue(CStringArray& entries, CString key, CString typed, CString& completion,
                                         int& matched) {
    return controls::input_history::GetSimilarValue(entries, key, typed, completion, matched);
}

int CGridCtrl_ParmLiang::CompareStrings(CString typed, CString entry) {
    return controls::input_history::CompareStrings(typed, entry);
}

int CGridCtrl_ParmLiang::Equals(wchar_t a, wchar_t b) { return controls::input_history::Equals(a, b); }

void CGridCtrl_ParmLiang::SetInputBUJIYI(CString name) { m_namesNotRemembered.Add(name); }
