/*
 * Runs the dialog on one in-memory dataset, m_pRows, which OnInitDialog loads for the node and the
 * grid displays directly. The add and delete handlers change that dataset, then call arrange to
 * sort and number it again, and only then select a row, since sorting moves rows. OnOK copies the
 * picked group into m_pResult and writes the dataset to the database; a cancelled dialog skips
 * both. Rows count from 1 throughout, and 0 means no row.
 */
#include "project_dialogs/bill_items_dialog.h"

#include "frame/module_instance.h"
#include "frame/opener.h"
#include "frame/text_dialogs.h"
#include "project_dialogs/bill_items_rules.h"
#include "project_dialogs/item_features_dialog.h"
#include "resources/resource.h"

#include <dataservice/qdde_library_tables.h>
#include <logicdata/message_box.h>
#include <projectdb/qdde_customize_table.h>

#include <memory>
#include <vector>

using Field = CProject_QddeCustomizeTable::CFieldInfo;
using project_dialogs::IsBillItem;

namespace {

// ColumnName ties each column to a dataset field; OnGridClick relies on this when it compares the
// clicked column's name with qdde_attr.
const wchar_t kLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"序号\" Width=\"50\" ColumnName=\"qdde_index\" Alignment=\"left\" HeaderAlignment=\"center\" DisEnable=\"TRUE\"/>"
    L"<Section Caption=\"编号\" Width=\"120\" ColumnName=\"qdde_code\" Alignment=\"left\" HeaderAlignment=\"center\" DisEnable=\"TRUE\"/>"
    L"<Section Caption=\"名称\" Width=\"250\" ColumnName=\"qdde_name\" Alignment=\"left\" HeaderAlignment=\"center\" DisEnable=\"TRUE\"/>"
    L"<Section Caption=\"单位\" Width=\"40\" ColumnName=\"qdde_unit\" Alignment=\"left\" HeaderAlignment=\"center\" DisEnable=\"TRUE\"/>"
    L"<Section Caption=\"项目特征\" Width=\"80\" ColumnName=\"qdde_attr\" Alignment=\"left\" HeaderAlignment=\"center\" DisEnable=\"TRUE\"/>"
    L"</GridHeaderFace></GridSet>";

// The column of the tree's lines and buttons.
constexpr int kTreeColumn = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgAddQdDe, CDialog)
    ON_BN_CLICKED(IDC_ADDQDDE_ADD_BILL, &CDlgAddQdDe::OnAddBill)
    ON_BN_CLICKED(IDC_ADDQDDE_ADD_NORM, &CDlgAddQdDe::OnAddNorm)
    ON_BN_CLICKED(IDC_ADDQDDE_DELETE, &CDlgAddQdDe::OnDeleteRow)
    ON_NOTIFY(NM_CLICK, IDC_ADDQDDE_GRID, &CDlgAddQdDe::OnGridClick)
    ON_NOTIFY(NM_DBLCLK, IDC_ADDQDDE_GRID, &CDlgAddQdDe::OnGridDoubleClick)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgAddQdDe::CDlgAddQdDe(CWnd* parent) : CDialog(IDD_ADDQDDE, parent) {
    // The template names the tree grid's window class, which this module's
    // templates need registered for the module.
    CTreeGridCtrl::RegisterWindowClass(frame::ModuleInstance());
}

// Frees the rows if the window was never destroyed through OnDestroy, which otherwise has already
// deleted them and set the pointer to null.
CDlgAddQdDe::~CDlgAddQdDe() { delete m_pRows; }

// Gives up ownership: the member is cleared, so a second call returns null. It works after the
// window has gone, because OnDestroy leaves m_pResult alone.
NDataModelDataSet* CDlgAddQdDe::TakeResult() {
    NDataModelDataSet* result = m_pResult;
    m_pResult = nullptr;
    return result;
}

void CDlgAddQdDe::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ADDQDDE_GRID, m_grid);
}

BOOL CDlgAddQdDe::OnInitDialog() {
    CDialog::OnInitDialog();
    m_grid.LoadGridXML(kLayout);
    m_pRows = CAccessProject_QddeCustomizeTable().GetDataSet(m_strNodeCode);
    if (!m_pRows) {
        UIFunction::KWMessageBox(L"无法读取工程的清单数据!", L"", MB_ICONWARNING);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    arrange();
    // New rows take their ids by counting up from here in memory, so several can be added before
    // anything is saved.
    m_nMaxID = CAccessProject_QddeCustomizeTable().GetMaxID();
    m_grid.SetSingleColSelection(TRUE);
    return TRUE;
}

// Has to follow every insertion or deletion. Sorting comes first because the tree levels are
// matched to rows by position, one entry per row.
void CDlgAddQdDe::arrange() {
    const std::vector<int> levels = project_dialogs::ArrangeBillItems(*m_pRows);
    const std::vector<UINT> treeLevels(levels.begin(), levels.end());
    m_grid.SetDataSet(m_pRows);
    m_grid.SetTreeInfo(kTreeColumn, treeLevels.data(), int(treeLevels.size()));
}

void CDlgAddQdDe::selectRow(int row) {
    m_grid.SetFocusCell(row, 0);
    m_grid.SetSelectedRange(row, 0, row, m_grid.GetColumnCount() - 1);
    m_grid.EnsureVisible(row, 0);
}

// Finds a row again after arrange has moved it; the id stays the same while the row number does
// not.
int CDlgAddQdDe::rowOfId(int id) const {
    for (int row = 1; row <= m_pRows->GetRowCount(); ++row)
        if (m_pRows->GetAsInteger(Field::qdde_id, row) == id) return row;
    return 0;
}

int CDlgAddQdDe::focusedRow() const {
    const int row = m_grid.GetFocusCell().row;
    // Also yields 0 for the header row, for a focus left beyond the end after deletions, and when
    // no rows are loaded.
    return m_pRows && row > 0 && row <= m_pRows->GetRowCount() ? row : 0;
}

void CDlgAddQdDe::OnAddBill() {
    // Worked out before the insertion, so the new blank row is not among those searched for the
    // highest serial.
    const CString code = project_dialogs::NextBillCode(*m_pRows, m_strNodeCode);
    CString number, name, unit;
    CAccessQDData_RuleIndex_mTable().GetQdInfo(m_strNodeCode, number, name, unit);
    CString features;
    // Features are kept as XML text inside the row. Without a standard set the text stays empty,
    // which editFeatures takes as an empty list.
    if (std::unique_ptr<NDataModelDataSet> standard{CAccessQDData_QDAttTable().GetDataSet_QDNumber(number)})
        standard->SaveDataSetXMLBuf(features);

    const int row = m_pRows->InsertRow(0);
    const int id = ++m_nMaxID;
    m_pRows->SetAsInteger(Field::qdde_id, row, id);
    m_pRows->SetAsString(Field::qdde_code, row, code);
    // Code and parent being equal is what makes this a bill item for IsBillItem; the level below
    // only steers the tree.
    m_pRows->SetAsString(Field::qdde_parent, row, code);
    m_pRows->SetAsString(Field::qdde_level, row, L"1");
    m_pRows->SetAsString(Field::qdde_node, row, m_strNodeCode);
    m_pRows->SetAsString(Field::qdde_name, row, name);
    m_pRows->SetAsString(Field::qdde_unit, row, unit);
    // The visible cell holds just this fixed caption, which is clicked to open the features; their
    // data is in qdde_att_content.
    m_pRows->SetAsString(Field::qdde_attr, row, L"项目特征");
    m_pRows->SetAsString(Field::qdde_att_content, row, features);
    m_pRows->SetAsString(Field::qdde_add, row, L"1");
    arrange();
    selectRow(rowOfId(id));
}

void CDlgAddQdDe::OnAddNorm() {
    // A norm item needs a row to belong to. With an empty list the handler returns without a
    // message, as there is nothing to select.
    const int at = focusedRow();
    if (at <= 0) {
        if (m_pRows->GetRowCount() > 0) UIFunction::KWMessageBox(L"请相中要插入的行!", L"", 0);
        return;
    }
    CString number = L"1-1";
    const bool entered = frame::RunDialogInModule<CDlg_Common>(
        [&](CDlg_Common& dialog) {
            dialog.m_strCaption = L"定额编号输入";
            dialog.m_strLabel = L"定额编号";
            dialog.m_strValue = number;
        },
        [&](CDlg_Common& dialog, INT_PTR result) {
            if (result != IDOK) return false;
            number = dialog.GetValue();
            return true;
        },
        this);
    if (!entered) return;

    // A number the library does not know still gets its row, without name and unit.
    CString name, unit;
    if (std::unique_ptr<CKWSQLTableCtrl> norm{CAccessDEData_RationTable().GetTableCtrl_DeNumber(number)};
        norm && norm->TableNextRow()) {
        norm->GetAsString(CDERationTable::CFieldInfo::subname, name);
        norm->GetAsString(CDERationTable::CFieldInfo::unit, unit);
    }
    // Parent and node are copied from the focused row, whether it is a bill item or a norm item,
    // so the new row joins the same group either way. They are read before InsertRow, which may
    // shift row numbers.
    const CString parent = m_pRows->GetAsString(Field::qdde_parent, at);
    const CString node = m_pRows->GetAsString(Field::qdde_node, at);
    const int row = m_pRows->InsertRow(0);
    const int id = ++m_nMaxID;
    m_pRows->SetAsInteger(Field::qdde_id, row, id);
    m_pRows->SetAsString(Field::qdde_code, row, number);
    m_pRows->SetAsString(Field::qdde_parent, row, parent);
    m_pRows->SetAsString(Field::qdde_level, row, L"2");
    m_pRows->SetAsString(Field::qdde_node, row, node);
    m_pRows->SetAsString(Field::qdde_name, row, name);
    m_pRows->SetAsString(Field::qdde_unit, row, unit);
    // The sort by parent brings the new row from where it was inserted to its group, and its id,
    // the highest so far, puts it last there.
    arrange();
    selectRow(rowOfId(id));
}

void CDlgAddQdDe::OnDeleteRow() {
    const int row = focusedRow();
    if (row <= 0) return;
    // Deleting a bill item takes its norm items along. The returned row is still right after
    // arrange, because removing rows does not change the order of the rest.
    const int focus = project_dialogs::DeleteBillRow(*m_pRows, row);
    arrange();
    if (focus > 0) selectRow(focus);
}

// Edits a separate dataset built from the stored XML, so cancelling leaves the row untouched. The
// dialog only borrows both datasets, which are declared before it and therefore outlive it.
void CDlgAddQdDe::editFeatures(int row) {
    std::unique_ptr<NDataModelDataSet> features(CAccessQDData_QDAttTable().GetEmptyDataSet());
    const CString stored = m_pRows->GetAsString(Field::qdde_att_content, row);
    const bool readable = stored.IsEmpty() || features->LoadDataSetXMLBuf(stored, 0);
    if (!readable)
        UIFunction::KWMessageBox(L"该清单的项目特征数据已损坏，无法读取，原数据保留不变!", L"", MB_ICONWARNING);
    std::unique_ptr<NDataModelDataSet> variables(CAccessQDData_RuleIndex_mTable().GetVariableDataSet(m_strNodeCode));
    CDialog_QDDE_XMTZ dialog;
    dialog.m_pXMTZDataSet = features.get();
    dialog.m_pVariableDataSet = variables.get();
    if (dialog.DoModal() != IDOK) return;
    // Damaged features stay as they were stored unless the user gave new lines.
    if (!readable && features->GetRowCount() == 0) return;
    CString xml;
    // The old content is replaced only when the new XML could be produced.
    if (features->SaveDataSetXMLBuf(xml)) m_pRows->SetAsString(Field::qdde_att_content, row, xml);
}

void CDlgAddQdDe::OnGridClick(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* info = reinterpret_cast<const GV_DISPINFO*>(header);
    const int row = info->item.row;
    if (!m_pRows || row <= 0 || row > m_pRows->GetRowCount()) return;
    // Norm items have no features to open, so a click in their cell does nothing.
    if (m_grid.GetColumnName(info->item.col) != Field::qdde_attr || !IsBillItem(*m_pRows, row)) return;
    editFeatures(row);
}

void CDlgAddQdDe::OnGridDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    // Same path as the OK button, so a double click on a norm item gets the message and the dialog
    // stays open.
    OnOK();
}

void CDlgAddQdDe::OnOK() {
    const int row = focusedRow();
    if (row <= 0 || !IsBillItem(*m_pRows, row)) {
        UIFunction::KWMessageBox(L"请选中清单!", L"", 0);
        return;
    }
    // A result may be left from an earlier OK whose pick was not taken over.
    delete m_pResult;
    m_pResult = CAccessProject_QddeCustomizeTable().GetEmptyDataSet();
    project_dialogs::CopyBillItem(*m_pRows, row, *m_pResult);
    if (!m_pRows->DoSqlUpdate()) {
        // Nothing was written: the pick is not handed over and the dialog stays open.
        delete m_pResult;
        m_pResult = nullptr;
        UIFunction::KWMessageBox(L"清单数据保存失败，请稍后重试!\n" + m_pRows->GetLastError(), L"", MB_ICONWARNING);
        return;
    }
    EndDialog(IDOK);
}

void CDlgAddQdDe::OnDestroy() {
    // The grid shows the dataset through a plain pointer, so it is detached before the rows are
    // deleted.
    m_grid.SetDataSet(nullptr);
    delete m_pRows;
    m_pRows = nullptr;
    CDialog::OnDestroy();
}
