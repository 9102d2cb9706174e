// Project-structure and bill-item samples: the item features, the bill and
// norm items of node 010101, the import choice and its component-method
// picker, on sample project A and the sample other project, and the floor
// and component check tree in a window of the demo's own.
#include "sample_window.h"
#include "samples.h"

#include <baseclass/fun.h>
#include <dataset/dataset.h>
#include <frame/globel_function.h>
#include <frame/kw_common_ui_interface.h>
#include <project_dialogs/floor_gj_tree_ctrl.h>
#include <projectdb/project_var.h>
#include <projectdb/qdde_xmatt_table.h>
#include <tools/fixtures/sample_rows.h>

#include <objbase.h>

#include <memory>

namespace demo {

namespace {

using fixtures::kHierarchy;

// Sample project A with its libraries, and the sample other project, once;
// COM for the XML DOM of the trees.
bool openSampleProjects(CString& error) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const CString folder = KwMfc::Fun::GetSysDataPath();
    if (!CProjectVar::Instance()->OpenProject(folder + L"\\projects\\ProjectA.kwdb") ||
        !CProjectVar::Instance()->OpenExternProject(folder + L"\\projects\\ExternProject.kwdb")) {
        error = L"无法打开示例工程";
        return false;
    }
    Globel_Function::ReConnectQDDataBase();
    Globel_Function::ReConnectDEDataBase();
    return true;
}

CString openItemFeatures(CWnd*) {
    CString error;
    if (!openSampleProjects(error)) return error;
    using XMAtt = CProject_QDDE_XMAttTable::CFieldInfo;
    NDataModelDataSet features;
    NDataModelAddLayoutFields(features, CProject_QDDE_XMAttTable::Fields);
    const wchar_t* lines[][3] = {{L"土壤类别", L"一类土", L"=一类土"}, {L"弃土运距", L"", L""}};
    int id = 1;
    for (auto& line : lines) {
        const int row = features.InsertRow(0);
        features.SetAsInteger(XMAtt::ID, row, id);
        features.SetAsString(XMAtt::parmdisplayname, row, line[0]);
        features.SetAsString(XMAtt::parmvalue, row, line[1]);
        features.SetAsString(XMAtt::listdata, row, line[2]);
        features.SetAsString(XMAtt::QDNumber, row, L"010101001");
        features.SetAsInteger(XMAtt::Output1, row, id++ == 1 ? 1 : 0);
    }
    NDataModelDataSet variables;
    fixtures::FillBillVariables(variables);
    const int result = CKwCommonUIInterface::GetInPutFromDlg_QDDE_XMTZ(&features, &variables, L"010101001");
    CString line;
    line.Format(L"项目特征: 返回 %d, %d 条特征", result, features.GetRowCount());
    return line;
}

CString openBillItems(CWnd* parent) {
    CString error;
    if (!openSampleProjects(error)) return error;
    NDataModelDataSet* chosen = nullptr;
    const int result = CKwCommonUIInterface::Instance()->AddQdde(L"010101", chosen, parent);
    CString line;
    line.Format(L"添加清单: 返回 %d, 选中 %d 行", result, chosen ? chosen->GetRowCount() : 0);
    delete chosen;
    return line;
}

CString openUnitProject(CWnd*) {
    CString error;
    if (!openSampleProjects(error)) return error;
    CStringArray components, types;
    CUIntArray floors, folders;
    int overwrite = 0, clear = 0;
    const int result = Globel_Function::GetUnitProject_SelComID(1, kHierarchy, components, types, overwrite, floors,
                                                                folders, clear);
    CString line;
    line.Format(L"选择要导入构件: 返回 %d, %d 个构件, %d 个类型, 覆盖 %d, 构件法楼层 %d 个, 构件夹 %d 个", result,
                int(components.GetSize()), int(types.GetSize()), overwrite, int(floors.GetSize()),
                int(folders.GetSize()));
    return line;
}

// The component-method picker is opened from the import choice: a timer
// presses its button once the import dialog shows, and when the picker has
// closed again it cancels the import dialog too.
struct PickerOpener {
    static inline UINT_PTR timer = 0;
    static inline bool pressed = false;

    static HWND importDialog() {
        HWND found = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM out) -> BOOL {
                wchar_t caption[32] = L"";
                GetWindowTextW(window, caption, 32);
                if (IsWindowVisible(window) && wcscmp(caption, L"选择要导入构件") == 0) {
                    *reinterpret_cast<HWND*>(out) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = importDialog();
        if (!dialog || !IsWindowEnabled(dialog)) return;  // not yet, or the picker is open
        const int command = pressed ? IDCANCEL : 4021;
        pressed = true;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, command)));
    }
};

CString openComponentMethod(CWnd* parent) {
    PickerOpener::pressed = false;
    PickerOpener::timer = SetTimer(nullptr, 0, 20, &PickerOpener::tick);
    const CString line = openUnitProject(parent);
    KillTimer(nullptr, PickerOpener::timer);
    return line;
}

// The check tree of project A, type first, as a host places it.
class CCheckTreeWindow : public CSampleWindow {
public:
    BOOL CreateWindowAndTree(CWnd* owner, CString& error) {
        if (!openSampleProjects(error)) return FALSE;
        if (!CreateFrame(owner, L"楼层构件选择树", CRect(200, 80, 560, 600),
                         L"单击复选框勾选或取消，父项随子项显示部分勾选。", 12))
            return FALSE;
        if (!m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, ControlRect(), this, 100)) return FALSE;
        m_tree.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        if (!m_tree.InitTree(0, kHierarchy, 1, 0)) {
            error = L"无法建立构件树";
            return FALSE;
        }
        m_tree.MoveWindow(ControlRect());
        ShowWindow(SW_SHOW);
        return TRUE;
    }
    CFloor_GJTreeCtrl& Tree() { return m_tree; }

private:
    CFloor_GJTreeCtrl m_tree;
};

CWnd* openCheckTree(CWnd* owner, CString& error) {
    auto* window = new CCheckTreeWindow;
    if (window->CreateWindowAndTree(owner, error)) return window;
    if (window->m_hWnd)
        window->DestroyWindow();  // deletes it
    else
        delete window;
    if (error.IsEmpty()) error = L"无法创建楼层构件选择树";
    return nullptr;
}

// Everything shown, the columns of floor 1 ticked: its group and the top item show partly ticked.
void tickColumns(CWnd* window) {
    auto* sample = dynamic_cast<CCheckTreeWindow*>(window);
    if (!sample) return;
    CFloor_GJTreeCtrl& tree = sample->Tree();
    std::vector<HTREEITEM> pending = {tree.GetRootItem()};
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        tree.Expand(item, TVE_EXPAND);
        for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
            pending.push_back(child);
    }
    HTREEITEM group = tree.GetChildItem(tree.GetRootItem());
    tree.SetItemSelect(tree.GetChildItem(group), 1);
    tree.SelectItem(tree.GetRootItem());
    tree.EnsureVisible(tree.GetRootItem());
}

}  // namespace

std::vector<DialogSample> ProjectSelectionDialogSamples() {
    const wchar_t* const menu = L"工程与清单(&P)";
    return {
        {menu, L"项目特征(&F)...", L"dialog_item_features.png", &openItemFeatures},
        {menu, L"添加清单(&B)...", L"dialog_bill_items.png", &openBillItems},
        {menu, L"选择要导入构件(&U)...", L"dialog_unit_project.png", &openUnitProject},
        {menu, L"选择构件法构件(&C)...", L"dialog_component_method.png", &openComponentMethod},
    };
}

std::vector<WindowSample> ProjectSelectionWindowSamples() {
    return {{L"工程与清单(&P)", L"楼层构件选择树(&T)", &openCheckTree, {{&tickColumns, L"window_check_tree.png"}}}};
}

}  // namespace demo
