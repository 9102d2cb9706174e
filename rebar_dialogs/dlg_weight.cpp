/*
 * Edits the unit weights of three rebar types in one shared dataset, which a filter narrows to the
 * type of the current tab. ShowType moves that filter, and Renumber then brings the row numbers
 * and the grid's row count into line with the visible rows. Additions, deletions and recomputed
 * weights stay in memory until OnOK has checked every type, lifted the filter and written the
 * table. OnCancel reloads the dataset instead. A second small dialog only collects the two texts
 * that OnAdd turns into a row.
 */
#include "rebar_dialogs/dlg_weight.h"

#include "frame/opener.h"
#include "rebar_dialogs/weight_rules.h"
#include "resources/resource.h"

#include <logicdata/message_box.h>
#include <projectdb/project_info_table.h>

#include <vector>

namespace {

using Fields = CProject_SpecificGravityTable::CFieldInfo;
const wchar_t kCoefficientParm[] = L"bzxs";
// Indexed by tab, so the order must agree with TypeOfTab.
const wchar_t* const kTabNames[] = {L"普通钢筋", L"冷轧带肋", L"冷轧扭"};
const wchar_t* const kCoefficients[] = {L"0.00617", L"0.006165", L"0.00616539"};

const wchar_t kLayout[] =
    L"<?xml version=\"1.0\" encoding=\"GB2312\" ?><GridSet><GridHeaderFace>"
    L"<Section Alignment=\"left\" Caption=\"序号\" Width=\"40\" ColumnName=\"xh\"/>"
    L"<Section Alignment=\"left\" Caption=\"直径(mm)\" Width=\"100\" ColumnName=\"diameter\" Enable=\"0\" "
    L"ColumnColor=\"RGB(255,255,64)\"/>"
    L"<Section Alignment=\"left\" Caption=\"比重(kg/m)\" Width=\"100\" ColumnName=\"sg\"/>"
    L"</GridHeaderFace></GridSet>";

}  // namespace

CString CDlgWeight::CGridCtrl_Weight::GetCellText(CGridCell cell) {
    const int row = DataRowOf(cell);
    // Column 1 is the diameter, whose stored integer has to be turned into display text. Row 0
    // stands for no data row and goes to the base class, like the other columns.
    if (cell.x == 1 && row) return rebar_dialogs::WeightDiameterText(GetDataSet()->GetAsInteger(Fields::diameter, row));
    return CGridCtrlForDataSet::GetCellText(cell);
}

BEGIN_MESSAGE_MAP(CDlgWeight, CDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_WEIGHT_TAB, &CDlgWeight::OnTabChanged)
    ON_BN_CLICKED(IDC_WEIGHT_ADD, &CDlgWeight::OnAdd)
    ON_BN_CLICKED(IDC_WEIGHT_DELETE, &CDlgWeight::OnDelete)
    ON_CBN_SELCHANGE(IDC_WEIGHT_COEFFICIENT, &CDlgWeight::OnCoefficientChosen)
    ON_CBN_EDITCHANGE(IDC_WEIGHT_COEFFICIENT, &CDlgWeight::OnCoefficientTyped)
END_MESSAGE_MAP()

CDlgWeight::CDlgWeight(CWnd* parent) : CDialog(IDD_DLG_WEIGHT, parent) {}
CDlgWeight::~CDlgWeight() = default;

void CDlgWeight::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_WEIGHT_GRID, m_grid);
    DDX_Control(dx, IDC_WEIGHT_TAB, m_tab);
    DDX_Control(dx, IDC_WEIGHT_COEFFICIENT, m_coefficient);
}

// Tab 1 gives 5 and tab 2 gives 6. Any other value gives 1, including the -1 that GetCurSel
// returns when no tab is selected.
int CDlgWeight::TypeOfTab(int tab) { return tab == 1 ? 5 : tab == 2 ? 6 : 1; }

BOOL CDlgWeight::OnInitDialog() {
    CDialog::OnInitDialog();
    m_grid.LoadGridSet(kLayout);
    m_grid.SetAllowEdit(TRUE);
    m_grid.SetFixedCount(1);

    m_pDataSet = m_table.GetDataSet();
    // The pointer stays null on this path, which is why OnOK and OnCancel test it.
    if (!m_pDataSet) {
        UIFunction::KWMessageBox(L"没有打开的工程，无法读取钢筋比重!", L"", MB_ICONWARNING);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    // Sorted by id, the last row holds the highest one: with ids 1, 2 and 9, m_nMaxId becomes 9
    // and the next added row gets 10. This must come before ShowType, which would hide the ids of
    // the other types.
    m_pDataSet->ResetSortField();
    m_pDataSet->AddSortField(Fields::id, 1);
    m_pDataSet->Sort();
    m_pDataSet->ResetFilter(1);
    m_nMaxId = m_pDataSet->GetRowCount() ? m_pDataSet->GetAsInteger(Fields::id, m_pDataSet->GetRowCount()) : 0;

    ShowType(1);
    m_pDataSet->ResetSortField();
    m_pDataSet->AddSortField(Fields::diameter, 1);
    m_pDataSet->Sort();
    m_grid.SetDataSet(m_pDataSet);
    Renumber();

    for (int i = 0; i < 3; ++i) m_tab.InsertItem(i, kTabNames[i]);

    CString stored;
    // Without a stored coefficient the list stays empty, and so does m_strCoefficient, which OnOK
    // then does not write.
    if (CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(kCoefficientParm, stored)) {
        for (int i = 0; i < 3; ++i) m_coefficient.InsertString(i, kCoefficients[i]);
        m_coefficient.SetWindowText(stored);
        m_strCoefficient = stored;
    }
    return TRUE;
}

void CDlgWeight::ShowType(int type) {
    CString value;
    value.Format(L"%d", type);
    // The old condition is removed first, so only one type is selected at a time.
    m_pDataSet->ResetFilter(0);
    m_pDataSet->SetFilter(Fields::gjlx, L"=", value);
    m_pDataSet->DoFilter();
}

// Works on the filtered rows, so each type is numbered from 1.
void CDlgWeight::Renumber() {
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row) {
        CString number;
        number.Format(L"%d", row);
        m_pDataSet->SetAsString(Fields::xh, row, number);
    }
    m_grid.SetRowCount(m_pDataSet->GetRowCount());
    m_grid.Invalidate();
}

void CDlgWeight::OnTabChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    // Editing ends while the grid still shows the old type; after the filter has moved, the same
    // cell would belong to another row.
    m_grid.SetEditing(FALSE);
    const int tab = m_tab.GetCurSel();
    // The coefficient controls belong to the first tab only, as Recompute changes only type 1.
    const int show = tab == 0 ? SW_SHOW : SW_HIDE;
    for (int id : {IDC_WEIGHT_COEFFICIENT, IDC_WEIGHT_FORMULA_LABEL, IDC_WEIGHT_EQUALS_LABEL, IDC_WEIGHT_SQUARE_LABEL})
        GetDlgItem(id)->ShowWindow(show);
    ShowType(TypeOfTab(tab));
    Renumber();
    if (m_grid.GetRowCount()) m_grid.SetCellFocused(CGridCell(m_grid.GetCol(), 0));
}

void CDlgWeight::OnAdd() {
    CString diameter, weight;
    if (!frame::OpenDialog<CDlgWeightSet>([](CDlgWeightSet&) {},
                                          [&](CDlgWeightSet& ask) {
                                              diameter = ask.m_strDiameter;
                                              weight = ask.m_strWeight;
                                          },
                                          this))
        return;
    const int row = m_pDataSet->InsertRow(0);
    m_grid.SetRowCount(m_pDataSet->GetRowCount());
    // The counter only goes up, so an id freed by a delete is not given out again while the dialog
    // is open.
    m_pDataSet->SetAsInteger(Fields::id, row, ++m_nMaxId);
    // The type of the current tab, so the new row fits the active filter.
    m_pDataSet->SetAsInteger(Fields::gjlx, row, TypeOfTab(m_tab.GetCurSel()));
    m_pDataSet->SetAsInteger(Fields::diameter, row, rebar_dialogs::WeightDiameterFromText(diameter));
    m_pDataSet->SetAsString(Fields::sg, row, weight);
    Renumber();
}

void CDlgWeight::OnDelete() {
    const int row = m_grid.GetRow();
    if (m_pDataSet->GetRowCount() == 0 || row < 0 || row >= m_pDataSet->GetRowCount()) return;
    if (UIFunction::KWMessageBox(L"是否确定删除此行", L"", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // An open edit is dropped before its row goes, so it cannot end up in the row that moves up.
    m_grid.CancelEdit();
    // The grid counts rows from 0, the dataset from 1.
    m_pDataSet->DeleteRow(row + 1);
    Renumber();
}

void CDlgWeight::OnCoefficientChosen() {
    const int index = m_coefficient.GetCurSel();
    if (index < 0) return;
    CString text;
    // Read from the list, because the edit part does not yet show the new choice when this
    // notification arrives.
    m_coefficient.GetLBText(index, text);
    Recompute(text);
}

// Runs at each change of the text, so unfinished numbers pass through here too, and every accepted
// one recomputes at once.
void CDlgWeight::OnCoefficientTyped() {
    CString text;
    m_coefficient.GetWindowText(text);
    const CString error = rebar_dialogs::CoefficientTypingError(text);
    if (!error.IsEmpty()) {
        MessageBox(error, L"错误提示", MB_OK);
        return;
    }
    // An empty or zero coefficient would wipe every weight: keep them.
    if (rebar_dialogs::IsPositiveNumberText(text)) Recompute(text);
}

// Overwrites the weight of every type 1 row, also those edited by hand. By the formula in the
// header, 10 mm with 0.00617 gives 0.617 kg/m.
void CDlgWeight::Recompute(const CString& coefficient) {
    m_grid.CancelEdit();
    ShowType(1);
    const double value = _wtof(coefficient);
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row)
        m_pDataSet->SetAsString(Fields::sg, row,
                                rebar_dialogs::WeightOf(m_pDataSet->GetAsInteger(Fields::diameter, row), value));
    m_pDataSet->ResetSortField();
    m_pDataSet->AddSortField(Fields::diameter, 1);
    m_pDataSet->Sort();
    m_grid.SetDataSet(m_pDataSet);
    Renumber();
    // Kept for OnOK, which stores it with the project.
    m_strCoefficient = coefficient;
}

void CDlgWeight::OnOK() {
    if (!m_pDataSet) return;
    m_grid.SetEditing(FALSE);
    // Remembered because the check below moves the filter through all three types.
    const int current = TypeOfTab(m_tab.GetCurSel());
    m_strError.Empty();
    for (int tab = 0; tab < 3; ++tab) {
        ShowType(TypeOfTab(tab));
        std::vector<rebar_dialogs::WeightRow> rows;
        for (int row = 1; row <= m_pDataSet->GetRowCount(); ++row)
            rows.push_back({m_pDataSet->GetAsInteger(Fields::diameter, row), m_pDataSet->GetAsString(Fields::sg, row)});
        // Errors of all tabs are collected, so the user sees them in one message.
        m_strError += rebar_dialogs::WeightRowErrors(kTabNames[tab], rows);
    }
    // Back to the visible tab before any return that keeps the dialog open.
    ShowType(current);
    if (!m_strError.IsEmpty()) {
        UIFunction::KWMessageBox(m_strError, L"", MB_ICONWARNING);
        return;
    }
    // The write has to cover all types, not just the filtered one. If it fails, the filter is put
    // back for the open dialog.
    m_pDataSet->ResetFilter(1);
    if (!m_pDataSet->DoSqlUpdate()) {
        ShowType(current);
        UIFunction::KWMessageBox(L"钢筋比重未能保存到工程，请检查工程文件是否可写!", L"", MB_ICONWARNING);
        return;
    }
    // The weights are already stored here, so a failure only warns and the dialog still closes.
    if (!m_strCoefficient.IsEmpty() &&
        !CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(kCoefficientParm, m_strCoefficient))
        UIFunction::KWMessageBox(L"比重系数未能保存到工程!", L"", MB_ICONWARNING);
    CDialog::OnOK();
}

void CDlgWeight::OnCancel() {
    if (m_pDataSet) {
        m_grid.CancelEdit();
        // The grid lets go of the dataset before its rows are replaced.
        m_grid.SetDataSet(nullptr);
        // The dataset is shared: drop what this dialog changed in it.
        m_table.ReloadDataSet();
    }
    CDialog::OnCancel();
}

// ---- CDlgWeightSet ----

CDlgWeightSet::CDlgWeightSet(CWnd* parent) : CDialog(IDD_DLG_WEIGHT_SET, parent) {}
CDlgWeightSet::~CDlgWeightSet() = default;

void CDlgWeightSet::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // Both values stay plain text here; OnAdd converts the diameter and stores the weight as
    // typed.
    DDX_Text(dx, IDC_WEIGHT_SET_DIAMETER, m_strDiameter);
    DDX_Text(dx, IDC_WEIGHT_SET_WEIGHT, m_strWeight);
}
