/*
 * Fills a check tree with the columns of a grid layout and turns its unticked items into the
 * project's stored list of hidden columns. The captions shown in the tree are the keys into
 * m_mapColumns, which gives the column names back both when ticks are loaded and when they are
 * saved. OnInitDialog builds the items first and sets their ticks after; m_bListed, set while
 * filling, decides whether OnOK may write to the project.
 */
#include "project_dialogs/dlg_result_select_col.h"

#include "project_dialogs/result_columns.h"
#include "resources/resource.h"

#include <logicdata/message_box.h>
#include <projectdb/rebar_tables.h>

#include <algorithm>

BEGIN_MESSAGE_MAP(CDlg_Result_SelectCol, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_RESULT_COL_TREE, &CDlg_Result_SelectCol::OnTreeClick)
    ON_BN_CLICKED(IDC_RESULT_COL_ALL, &CDlg_Result_SelectCol::OnAll)
    ON_BN_CLICKED(IDC_RESULT_COL_NONE, &CDlg_Result_SelectCol::OnNone)
END_MESSAGE_MAP()

CDlg_Result_SelectCol::CDlg_Result_SelectCol(CWnd* parent) : CDialog(IDD_RESULT_SELECT_COL, parent) {
    m_mapColumns.InitHashTable(10);
}
CDlg_Result_SelectCol::~CDlg_Result_SelectCol() = default;

void CDlg_Result_SelectCol::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RESULT_COL_TREE, m_tree);
}

CString CDlg_Result_SelectCol::LayoutText() const { return project_dialogs::kResultGridLayout; }

BOOL CDlg_Result_SelectCol::OnInitDialog() {
    CDialog::OnInitDialog();
    FillTree();
    if (m_bListed) {
        SetChecks();
    } else {
        UIFunction::KWMessageBox(L"无法列出结果表的列，显示列的设置保持不变!", L"", MB_ICONWARNING);
    }
    return TRUE;
}

void CDlg_Result_SelectCol::FillTree() {
    m_strLayout = LayoutText();
    std::vector<std::pair<CString, CString>> columns;
    // An empty column list counts as a failure too; otherwise OK would overwrite the stored
    // setting with a choice made from no columns.
    m_bListed = project_dialogs::ResultColumnsOf(m_strLayout, columns) && !columns.empty();
    if (!m_bListed) return;
    for (const auto& [caption, name] : columns) {
        m_tree.InsertItem(caption, TVI_ROOT, TVI_LAST);
        // The caption is the key, so captions have to be distinct: a second column with the same
        // caption would replace the first one's name here.
        m_mapColumns.SetAt(caption, name);
    }
}

void CDlg_Result_SelectCol::SetChecks() {
    // Check states take on items that exist only after the style is set again.
    const LONG_PTR style = GetWindowLongPtrW(m_tree.m_hWnd, GWL_STYLE);
    SetWindowLongPtrW(m_tree.m_hWnd, GWL_STYLE, style & ~LONG_PTR(TVS_CHECKBOXES));
    SetWindowLongPtrW(m_tree.m_hWnd, GWL_STYLE, style | TVS_CHECKBOXES);
    const std::vector<CString> hidden = project_dialogs::HiddenColumnNames(CProjectInfoOpr().GetInvisibleColumns());
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item)) {
        CString name;
        m_mapColumns.Lookup(m_tree.GetItemText(item), name);
        // A column is ticked when its name is not in the hidden list, so with an empty list all
        // items come up ticked.
        m_tree.SetCheck(item, std::find(hidden.begin(), hidden.end(), name) == hidden.end());
    }
}

void CDlg_Result_SelectCol::OnTreeClick(NMHDR*, LRESULT* result) {
    *result = 0;
    // The notification carries no position, so the cursor's is taken and turned from screen into
    // client coordinates, which HitTest expects.
    CPoint point;
    GetCursorPos(&point);
    m_tree.ScreenToClient(&point);
    TVHITTESTINFO hit{};
    hit.pt = point;
    m_tree.HitTest(&hit);
    // A click on a check box also selects its item; the tree toggles the box itself.
    if (hit.hItem && (hit.flags & TVHT_ONITEMSTATEICON)) m_tree.SelectItem(hit.hItem);
}

void CDlg_Result_SelectCol::CheckAll(BOOL check) {
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item))
        m_tree.SetCheck(item, check);
    // The button for the state just reached is disabled: after all items are ticked, only clearing
    // them is offered, and the reverse.
    GetDlgItem(IDC_RESULT_COL_NONE)->EnableWindow(check);
    GetDlgItem(IDC_RESULT_COL_ALL)->EnableWindow(!check);
}

void CDlg_Result_SelectCol::OnAll() { CheckAll(TRUE); }
void CDlg_Result_SelectCol::OnNone() { CheckAll(FALSE); }

void CDlg_Result_SelectCol::OnOK() {
    // Without the columns there is no choice to store: the setting stays.
    if (!m_bListed) {
        EndDialog(IDCANCEL);
        return;
    }
    std::vector<CString> hidden;
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item)) {
        if (m_tree.GetCheck(item)) continue;
        CString name;
        if (m_mapColumns.Lookup(m_tree.GetItemText(item), name)) hidden.push_back(name);
    }
    if (!CProjectInfoOpr().SetInvisibleColumns(project_dialogs::HiddenColumnSetting(hidden))) {
        UIFunction::KWMessageBox(L"显示列的设置未能保存到工程!", L"", MB_ICONWARNING);
        // The dialog stays open when saving fails, so the ticks are kept and OK can be tried
        // again.
        return;
    }
    CDialog::OnOK();
}
