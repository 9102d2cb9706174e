/*
 * Runs the three-value dialog and its hint window. The caller hands over the lists before the
 * dialog opens; OnInitDialog puts them in the edits, leaving an edit checks its row, and OnOK
 * checks all three again before it keeps the values for GetValues. Rows are numbered from 1 to 3,
 * while the control arrays and lists count from 0. One modeless hint window, created with the
 * dialog, serves every row.
 */
#include "rebar_dialogs/hjd_set_value.h"

#include "rebar_dialogs/hjd_value_rules.h"
#include "resources/resource.h"

#include <dataset/dataset.h>
#include <logicdata/message_box.h>
#include <logicdata/vector_parms_table.h>

namespace {

// The three arrays run in parallel and are indexed by row - 1.
const int kEdits[] = {IDC_HJD_VALUE1, IDC_HJD_VALUE2, IDC_HJD_VALUE3};
const int kLabels[] = {IDC_HJD_NAME1, IDC_HJD_NAME2, IDC_HJD_NAME3};
const int kExamples[] = {IDC_HJD_EXAMPLE1, IDC_HJD_EXAMPLE2, IDC_HJD_EXAMPLE3};

const wchar_t kRefused[] = L"输入不合法!";

// The target is emptied first, so both arguments must be different arrays.
void copyList(const CStringArray& from, CStringArray& to) {
    to.RemoveAll();
    for (INT_PTR i = 0; i < from.GetSize(); ++i) to.Add(from[i]);
}

}  // namespace

CDlg_ShowHintInfo::CDlg_ShowHintInfo(CWnd* parent) : CDialog(IDD_HJD_HINT_INFO, parent) {}
CDlg_ShowHintInfo::~CDlg_ShowHintInfo() = default;

void CDlg_ShowHintInfo::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_HJD_HINT_TEXT, m_edit);
}

BOOL CDlg_ShowHintInfo::OnInitDialog() {
    CDialog::OnInitDialog();
    RefreshText();
    return TRUE;
}

void CDlg_ShowHintInfo::RefreshText() {
    // Does nothing until the window exists; OnInitDialog then shows whatever text was set earlier.
    if (m_edit.GetSafeHwnd()) m_edit.SetWindowText(m_strText);
}

BEGIN_MESSAGE_MAP(CDlg_Hjd_SetValue, CDialog_Common)
    ON_EN_KILLFOCUS(IDC_HJD_VALUE1, &CDlg_Hjd_SetValue::OnLeaveValue1)
    ON_EN_KILLFOCUS(IDC_HJD_VALUE2, &CDlg_Hjd_SetValue::OnLeaveValue2)
    ON_EN_KILLFOCUS(IDC_HJD_VALUE3, &CDlg_Hjd_SetValue::OnLeaveValue3)
    ON_BN_CLICKED(IDC_HJD_HINT1, &CDlg_Hjd_SetValue::OnHint1)
    ON_BN_CLICKED(IDC_HJD_HINT2, &CDlg_Hjd_SetValue::OnHint2)
    ON_BN_CLICKED(IDC_HJD_HINT3, &CDlg_Hjd_SetValue::OnHint3)
END_MESSAGE_MAP()

CDlg_Hjd_SetValue::CDlg_Hjd_SetValue(CWnd* parent) : CDialog_Common(IDD_HJD_SET_VALUE, parent) {}

// The hint window is created with new and does not delete itself, so it is freed here.
CDlg_Hjd_SetValue::~CDlg_Hjd_SetValue() { delete m_pHintDlg; }

void CDlg_Hjd_SetValue::SetValueInfo(const CStringArray& names, const CStringArray& values,
                                     const CStringArray& checks) {
    copyList(names, m_arrNames);
    copyList(values, m_arrValues);
    copyList(checks, m_arrChecks);
}
void CDlg_Hjd_SetValue::SetConstList(const CStringArray& constLists) { copyList(constLists, m_arrConstLists); }
void CDlg_Hjd_SetValue::SetExampleInfo(const CStringArray& examples) { copyList(examples, m_arrExamples); }
void CDlg_Hjd_SetValue::SetHintInfo(const CStringArray& hints) { copyList(hints, m_arrHints); }
void CDlg_Hjd_SetValue::GetValues(CStringArray& values) const { copyList(m_arrValues, values); }

BOOL CDlg_Hjd_SetValue::OnInitDialog() {
    CDialog_Common::OnInitDialog();
    if (!m_strTitle.IsEmpty()) SetWindowText(m_strTitle);
    if (m_arrNames.GetSize() == 3 && m_arrValues.GetSize() == 3) {
        for (int i = 0; i < 3; ++i) {
            SetDlgItemText(kLabels[i], m_arrNames[i]);
            SetDlgItemText(kEdits[i], m_arrValues[i]);
        }
    }
    // The text is read back from the edit, so the example also fits when the lists were not three
    // long and the template's text stayed. Row 1 has no example filled in.
    for (int row = 2; row <= 3; ++row) {
        CString text;
        GetDlgItemText(kEdits[row - 1], text);
        SetDlgItemText(kExamples[row - 1], ExampleText(row, text));
    }
    if (!m_pHintDlg) {
        // The hint template holds a rich edit, whose window class must be registered before Create
        // or the window cannot be made.
        AfxInitRichEdit2();
        m_pHintDlg = new CDlg_ShowHintInfo(this);
        m_pHintDlg->Create(IDD_HJD_HINT_INFO, this);
    }
    return TRUE;
}

CString CDlg_Hjd_SetValue::ExampleText(int row, const CString& text) const {
    if (!m_pParmDataSet) return rebar_dialogs::hjd_value_rules::EntryOf(m_arrExamples, row - 1);
    std::vector<std::pair<CString, CString>> names;
    // Dataset rows count from 1. The pairs keep the dataset's row order, so whoever fills the
    // dataset decides in which order the names are handed on.
    for (int r = 1; r <= m_pParmDataSet->GetRowCount(); ++r)
        names.emplace_back(m_pParmDataSet->GetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, r),
                           m_pParmDataSet->GetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, r));
    return rebar_dialogs::hjd_value_rules::ReplaceParmNames(text, names);
}

bool CDlg_Hjd_SetValue::CheckRow(int row, const CString& text) {
    if (rebar_dialogs::hjd_value_rules::ValueAccepted(
            text, rebar_dialogs::hjd_value_rules::EntryOf(m_arrChecks, row - 1),
            rebar_dialogs::hjd_value_rules::EntryOf(m_arrConstLists, row - 1)))
        return true;
    UIFunction::KWMessageBox(kRefused, L"", 0);
    return false;
}

void CDlg_Hjd_SetValue::LeaveRow(int row) {
    // Without exactly three checks, leaving an edit neither checks, changes to upper case nor
    // refreshes the example.
    if (m_arrChecks.GetSize() != 3) return;
    CString text;
    GetDlgItemText(kEdits[row - 1], text);
    if (row == 1) {
        text.MakeUpper();
        SetDlgItemText(kEdits[0], text);
        CheckRow(1, text);
        return;
    }
    // The result is not used here: a refused value stays in the edit and its example is refreshed
    // all the same. It is OnOK that holds the dialog open.
    CheckRow(row, text);
    SetDlgItemText(kExamples[row - 1], ExampleText(row, text));
}

void CDlg_Hjd_SetValue::OnLeaveValue1() { LeaveRow(1); }
void CDlg_Hjd_SetValue::OnLeaveValue2() { LeaveRow(2); }
void CDlg_Hjd_SetValue::OnLeaveValue3() { LeaveRow(3); }

void CDlg_Hjd_SetValue::ToggleHint(int row) {
    if (!m_pHintDlg || !m_pHintDlg->GetSafeHwnd()) return;
    m_pHintDlg->SetHintText(rebar_dialogs::hjd_value_rules::HintOfRow(m_arrHints, row));
    m_pHintDlg->RefreshText();
    // The shown flag belongs to the window, not to a row, so a press on any row's button hides a
    // visible hint.
    if (m_bHintShown) {
        m_pHintDlg->ShowWindow(SW_HIDE);
        m_bHintShown = 0;
        return;
    }
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // The hint opens 20 pixels right of the pointer, and neither call activates it, so the focus
    // stays in this dialog.
    m_pHintDlg->SetWindowPos(nullptr, cursor.x + 20, cursor.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pHintDlg->ShowWindow(SW_SHOWNOACTIVATE);
    m_bHintShown = 1;
}

void CDlg_Hjd_SetValue::OnHint1() { ToggleHint(1); }
void CDlg_Hjd_SetValue::OnHint2() { ToggleHint(2); }
void CDlg_Hjd_SetValue::OnHint3() { ToggleHint(3); }

void CDlg_Hjd_SetValue::OnOK() {
    // The stored values are cleared before the checks, so after a refused OK GetValues returns
    // nothing until a later OK succeeds.
    m_arrValues.RemoveAll();
    CStringArray accepted;
    for (int row = 1; row <= 3; ++row) {
        CString text;
        GetDlgItemText(kEdits[row - 1], text);
        if (row == 1) {
            text.MakeUpper();
            // The upper-case text goes back into the edit, so what is checked, stored and seen is
            // the same.
            SetDlgItemText(kEdits[0], text);
        }
        // Rows below the refused one are not looked at, and the rows already accepted are dropped
        // with the local list.
        if (!CheckRow(row, text)) return;
        accepted.Add(text);
    }
    copyList(accepted, m_arrValues);
    EndDialog(IDOK);
}

void CDlg_Hjd_SetValue::OnCancel() { EndDialog(IDCANCEL); }
