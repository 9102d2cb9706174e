/*
 * Runs two dialogs: one chooses components and component types from an XML structure, the other
 * chooses floors and folders. The opener calls SetInitInfo before the first dialog runs, OnOK
 * copies the choices from the controls into members, and the getters hand them out afterwards.
 * OnComponentMethod opens the second dialog and takes over its arrays when it ends with OK. The
 * folder tree owns a heap record per folder item, created in fillFolders, read in OnOK and freed
 * in DestroyWindow.
 */
#include "project_dialogs/unit_project_dialog.h"

#include "frame/opener.h"
#include "resources/resource.h"

#include <logicdata/message_box.h>
#include <projectdb/structure_tables.h>

#include <map>
#include <memory>
#include <set>

namespace {

// Setting GWL_STYLE replaces the whole style, so the basic window bits have to be given again
// along with the tree's own.
constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;

// BST_INDETERMINATE is above zero too and counts as ticked.
bool ticked(CWnd* dialog, int id) { return dialog->SendDlgItemMessage(id, BM_GETCHECK) > 0; }

}  // namespace

namespace project_dialogs {

// Gives one entry per row, in row order, so callers can use the same index for both lists. For the
// (folder, parent) rows (5,0), (7,5), (9,8), all below kFirstSystemFolder, the result is 0, 5, 0,
// since 8 was never placed. A child listed before its parent, or under a skipped folder, goes to
// the root as well.
std::vector<int> FolderParents(const std::vector<FolderRow>& rows) {
    std::vector<int> parents;
    std::set<int> placed = {0};
    for (const FolderRow& row : rows) {
        if (row.folderId >= kFirstSystemFolder) {
            parents.push_back(kSkippedFolder);
            continue;
        }
        // A parent that is unknown here goes to the root rather than under
        // whatever folder came before, which the user did not choose.
        parents.push_back(placed.count(row.parentId) ? row.parentId : 0);
        // Added after the parent test, so a folder naming itself as parent, such as (4,4), goes to
        // the root instead of under an item that does not exist yet.
        placed.insert(row.folderId);
    }
    return parents;
}

}  // namespace project_dialogs

// ---------------------------------------------------------------------------
// CDialog_UnitProject

BEGIN_MESSAGE_MAP(CDialog_UnitProject, CDialog)
    ON_BN_CLICKED(IDC_UNIT_PROJECT_COMPONENT_METHOD, &CDialog_UnitProject::OnComponentMethod)
END_MESSAGE_MAP()

CDialog_UnitProject::CDialog_UnitProject(CWnd* parent) : CDialog(IDD_UNIT_PROJECT, parent) {}

CDialog_UnitProject::~CDialog_UnitProject() = default;

// Has to come before the dialog runs, because OnInitDialog reads both values.
void CDialog_UnitProject::SetInitInfo(int mode, const CString& xml) {
    m_nMode = mode;
    m_strXml = xml;
}

// Appends to the caller's array without clearing it; the same holds for GetSelComType.
void CDialog_UnitProject::GetSelGJ(CStringArray& components) const { components.Append(m_arrSelGJ); }

void CDialog_UnitProject::GetSelComType(CStringArray& types) const { types.Append(m_arrSelComType); }

void CDialog_UnitProject::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_UNIT_PROJECT_TREE, m_tree);
}

BOOL CDialog_UnitProject::OnInitDialog() {
    CDialog::OnInitDialog();
    // Mode 1 loads the tree in mode 2 and shows the two merge boxes; every other mode uses 3 and
    // hides them. The hidden boxes still exist, so OnOK can read them in either case.
    const int treeMode = m_nMode == 1 ? 2 : 3;
    if (m_nMode != 1) {
        GetDlgItem(IDC_UNIT_PROJECT_MERGE_QUANTITIES)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_UNIT_PROJECT_MERGE_REBAR)->ShowWindow(SW_HIDE);
    }
    if (!m_tree.InitTree(treeMode, m_strXml, 1, 1)) {
        // Nothing could be chosen from an empty tree: say so and close as cancelled.
        UIFunction::KWMessageBox(L"要导入的构件结构信息为空或无法读取!", L"", MB_ICONWARNING);
        // The return must follow at once, as the code below works on a filled tree.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    SendDlgItemMessage(IDC_UNIT_PROJECT_OVERWRITE, BM_SETCHECK, BST_CHECKED);
    m_tree.SelectAllItems(1);
    m_tree.Expand(m_tree.GetRootItem(), TVE_EXPAND);
    return TRUE;
}

// The controls are read here because they are gone once the dialog has closed; the members outlive
// them.
void CDialog_UnitProject::OnOK() {
    m_tree.GetSelGJ(m_arrSelGJ);
    m_tree.GetSelComType(m_arrSelComType);
    m_bMergeQuantities = ticked(this, IDC_UNIT_PROJECT_MERGE_QUANTITIES) ? 1 : 0;
    m_bMergeRebar = ticked(this, IDC_UNIT_PROJECT_MERGE_REBAR) ? 1 : 0;
    m_bOverwrite = ticked(this, IDC_UNIT_PROJECT_OVERWRITE) ? 1 : 0;
    EndDialog(IDOK);
}

// The picker is copied from inside the result callback. Cancelling returns 0 and leaves the
// earlier choice alone, while OK replaces it: the arrays are emptied first, so opening the picker
// twice does not add the two choices together.
void CDialog_UnitProject::OnComponentMethod() {
    frame::RunDialogInModule<CDlg_Select_Component>([](CDlg_Select_Component&) {},
                                                    [this](CDlg_Select_Component& picker, INT_PTR result) {
                                                        if (result != IDOK) return 0;
                                                        m_arrFloorID.RemoveAll();
                                                        m_arrFolderID.RemoveAll();
                                                        m_arrFloorID.Append(picker.m_arrFloorID);
                                                        m_arrFolderID.Append(picker.m_arrFolderID);
                                                        m_nClearTarget = picker.m_nClearTarget;
                                                        return 1;
                                                    },
                                                    nullptr);
}

// ---------------------------------------------------------------------------
// CDlg_Select_Component

BEGIN_MESSAGE_MAP(CDlg_Select_Component, CDialog)
    ON_BN_CLICKED(IDC_SELECT_COMPONENT_ALL, &CDlg_Select_Component::OnSelectAll)
    ON_BN_CLICKED(IDC_SELECT_COMPONENT_NONE, &CDlg_Select_Component::OnSelectNone)
    ON_WM_CANCELMODE()
END_MESSAGE_MAP()

CDlg_Select_Component::CDlg_Select_Component(CWnd* parent) : CDialog(IDD_SELECT_COMPONENT, parent) {}

CDlg_Select_Component::~CDlg_Select_Component() = default;

void CDlg_Select_Component::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECT_COMPONENT_FLOORS, m_floorTree);
    DDX_Control(dx, IDC_SELECT_COMPONENT_FOLDERS, m_folderTree);
}

BOOL CDlg_Select_Component::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches both tree members; filling them before it
    // would work on trees without a window.
    CDialog::OnInitDialog();
    fillFloors();
    fillFolders();
    return TRUE;
}

void CDlg_Select_Component::fillFloors() {
    SetWindowLongPtrW(m_floorTree.m_hWnd, GWL_STYLE,
                      kTreeStyle | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS);
    using Field = CProject_FloorTable::CFieldInfo;
    // The dataset is owned here and freed on return. Its rows count from 1.
    std::unique_ptr<NDataModelDataSet> floors(CExternFloorTable().GetDataSet());
    if (!floors) return;
    for (int row = 1; row <= floors->GetRowCount(); ++row)
        m_floorTree.InsertOwnItem(floors->GetAsString(Field::lcmc, row),
                                  DWORD_PTR(floors->GetAsInteger(Field::id, row)), TVI_ROOT);
}

void CDlg_Select_Component::fillFolders() {
    SetWindowLongPtrW(
        m_folderTree.m_hWnd, GWL_STYLE,
        kTreeStyle | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS);
    using Field = CProject_ComFolderTable::CFieldInfo;
    // A null dataset leaves the tree without even its root item.
    std::unique_ptr<NDataModelDataSet> folders(CExternComFolderTable().GetNotRepeatComFolder());
    if (!folders) return;
    // The root has item data 0 instead of a record, which DestroyWindow takes as nothing to
    // delete.
    HTREEITEM root = m_folderTree.InsertOwnItem(L"所有构件夹", 0, TVI_ROOT);
    // Maps folder ids to their items; 0 stands for the root, matching the 0 that FolderParents
    // returns.
    std::map<int, HTREEITEM> items = {{0, root}};
    std::vector<project_dialogs::FolderRow> rows;
    for (int row = 1; row <= folders->GetRowCount(); ++row)
        rows.push_back({folders->GetAsInteger(Field::comfolderid, row), folders->GetAsInteger(Field::parentid, row)});
    // All rows are read before this call because a folder's place depends on the rows ahead of it.
    // Each result is the root, an earlier folder or the skip mark, so a parent is handled before
    // its children.
    const std::vector<int> parents = project_dialogs::FolderParents(rows);
    for (int row = 1; row <= folders->GetRowCount(); ++row) {
        const int parent = parents[size_t(row - 1)];
        if (parent == project_dialogs::kSkippedFolder) continue;
        // The record belongs to the tree item from the insertion on; when the insertion fails no
        // item holds it, so it is deleted on the spot.
        auto* record = new CFolderInfo;
        record->m_strName = folders->GetAsString(Field::foldername, row);
        record->m_nFolderID = rows[size_t(row - 1)].folderId;
        // This is the parent stored in the row, which differs from the displayed one when the
        // folder was moved to the root.
        record->m_nParentID = rows[size_t(row - 1)].parentId;
        record->m_nAllowOwnerCom = folders->GetAsInteger(Field::allowownercom, row);
        HTREEITEM item = m_folderTree.InsertOwnItem(record->m_strName, reinterpret_cast<DWORD_PTR>(record),
                                                    items[parent]);
        if (!item) {
            delete record;
            continue;
        }
        items[record->m_nFolderID] = item;
        // The root is left out, so OnOK can read a record from each listed item without testing
        // for null.
        m_folderItems.push_back(item);
    }
    m_folderTree.Expand(m_folderTree.GetRootItem(), TVE_EXPAND);
}

// Acts on the folder tree alone; the ticks of the floors stay as they are.
void CDlg_Select_Component::OnSelectAll() { m_folderTree.SelectAllItems(1); }

void CDlg_Select_Component::OnSelectNone() { m_folderTree.SelectAllItems(0); }

// Takes just the items whose state is exactly kTicked. The ids are copied out of the records now,
// since DestroyWindow deletes those.
void CDlg_Select_Component::OnOK() {
    for (HTREEITEM item : m_folderItems)
        if (m_folderTree.GetMutiTreeItemState(item) == CKwMutiTreeCtrl::kTicked)
            m_arrFolderID.Add(UINT(reinterpret_cast<CFolderInfo*>(m_folderTree.GetItemData(item))->m_nFolderID));
    // Floors were inserted flat, so walking the siblings reaches them all. Their item data is the
    // floor id itself, not a pointer.
    for (HTREEITEM item = m_floorTree.GetRootItem(); item; item = m_floorTree.GetNextSiblingItem(item))
        if (m_floorTree.GetMutiTreeItemState(item) == CKwMutiTreeCtrl::kTicked)
            m_arrFloorID.Add(UINT(m_floorTree.GetItemData(item)));
    // Keeps the raw check state, not a yes or no: 0 is unchecked, 1 checked.
    m_nClearTarget = int(SendDlgItemMessage(IDC_SELECT_COMPONENT_CLEAR, BM_GETCHECK));
    EndDialog(IDOK);
}

// Frees the folder records while the tree's window still exists, because the item data is the only
// way to reach them. The base call, which destroys the window, therefore comes last.
BOOL CDlg_Select_Component::DestroyWindow() {
    // Depth first from the first root item, children before later siblings.
    std::vector<HTREEITEM> pending;
    // Without a tree window, as when creation failed or the window is already gone, the walk has
    // nothing to visit.
    if (HTREEITEM root = m_folderTree.GetSafeHwnd() ? m_folderTree.GetRootItem() : nullptr) pending.push_back(root);
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        // The sibling is pushed before the child, so the child is popped first. For a root R with
        // children A and B, and A1 under A, the order is R, A, A1, B.
        if (HTREEITEM next = m_folderTree.GetNextSiblingItem(item)) pending.push_back(next);
        if (HTREEITEM child = m_folderTree.GetChildItem(item)) pending.push_back(child);
        if (DWORD_PTR data = m_folderTree.GetItemData(item)) {
            delete reinterpret_cast<CFolderInfo*>(data);
            // Cleared so that the item does not keep a pointer to the deleted record until
            // DeleteAllItems removes it.
            m_folderTree.SetItemData(item, 0);
        }
    }
    // The handles stop being valid with the items removed next.
    m_folderItems.clear();
    if (m_folderTree.GetSafeHwnd()) m_folderTree.DeleteAllItems();
    return CDialog::DestroyWindow();
}
