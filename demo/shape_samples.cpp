// The rebar-shape dialogs and the shape grid, on the sample library and a
// copy of sample project A (so that what the user deletes or imports in the
// demo leaves the samples as they are).
#include "sample_window.h"
#include "samples.h"

#include <baseclass/fun.h>
#include <dataservice/qtgj.h>
#include <dataset/dataset.h>
#include <diagrams/choose_graph.h>
#include <diagrams/cs_steel_diagram_manager.h>
#include <diagrams/grid_ctrl_jt.h>
#include <diagrams/steel_diagram_manager.h>
#include <frame/kw_common_ui_interface.h>
#include <projectdb/project_var.h>
#include <tools/fixtures/sample_rows.h>

#include <memory>

namespace demo {

namespace {

// Opens the demo's copy of sample project A once.
void openSampleProject() {
    static bool opened = false;
    if (opened) return;
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    const CString copy = CString(temp) + L"kwdemo_ProjectA.kwdb";
    CopyFileW(KwMfc::Fun::GetSysDataPath() + L"\\projects\\ProjectA.kwdb", copy, FALSE);
    opened = CProjectVar::Instance()->OpenProject(copy) != FALSE;
}

// The chooser opened on the closed stirrups (4 segments, 2 hooks).
class CStirrupChooser : public CDlg_ChooseGraph {
public:
    using CDlg_ChooseGraph::CDlg_ChooseGraph;
    BOOL OnInitDialog() override {
        CDlg_ChooseGraph::OnInitDialog();
        m_comboBends.SetCurSel(2);
        OnBendsChosen();
        m_comboHooks.SetCurSel(2);
        OnHooksChosen();
        return TRUE;
    }
};

CString chooseShape(CWnd* parent) {
    openSampleProject();
    CStirrupChooser dialog(parent);
    const INT_PTR result = dialog.DoModal();
    CString line;
    line.Format(L"选择钢筋图形: 返回 %d, 图号 %s", int(result == IDOK), dialog.m_strChosenId.GetString());
    return line;
}

// The chooser opened on the project's customised shapes.
class CCustomisedChooser : public CDlg_ChooseGraph {
public:
    using CDlg_ChooseGraph::CDlg_ChooseGraph;
    BOOL OnInitDialog() override {
        CDlg_ChooseGraph::OnInitDialog();
        m_radioFeatures.SetCheck(BST_UNCHECKED);
        m_radioCustomised.SetCheck(BST_CHECKED);
        OnCustomised();
        return TRUE;
    }
};

CString chooseCustomised(CWnd* parent) {
    openSampleProject();
    CCustomisedChooser dialog(parent);
    const INT_PTR result = dialog.DoModal();
    CString line;
    line.Format(L"选择自定义钢筋: 返回 %d, 图号 %s", int(result == IDOK), dialog.m_strChosenId.GetString());
    return line;
}

CString restrictedChooser(CWnd* parent) {
    CUIntArray ids;
    for (UINT id : {1001u, 2101u, 4001u, 4101u, 4200u, 4201u, 4221u}) ids.Add(id);
    CString id;
    const int result = CKwCommonUIInterface::Instance()->ChoooseGraph(ids, id, parent);
    CString line;
    line.Format(L"限定图形选择: 返回 %d, 图号 %s", result, id.GetString());
    return line;
}

CString manageCustomised(CWnd* parent) {
    openSampleProject();
    CDlg_CsSteelDiagramManager dialog(parent);
    for (const wchar_t* id : {L"Z1", L"Z10", L"Z2"}) dialog.m_arrIds.Add(id);
    dialog.DoModal();
    CString line;
    line.Format(L"自定义简图管理: 导入 %d, 删除 %d", dialog.m_bImported, dialog.m_bDeleted);
    return line;
}

CString pickUpSettings(CWnd* parent) {
    CDlg_CsSteelPickUpSet dialog(parent);
    dialog.m_nMode = 1;
    dialog.m_strLower = L"5";
    dialog.m_strUpper = L"200";
    const INT_PTR result = dialog.DoModal();
    CString line;
    line.Format(L"提取设置: 返回 %d, 方式 %d, 线宽 %s~%s", int(result == IDOK), dialog.m_nMode,
                dialog.m_strLower.GetString(), dialog.m_strUpper.GetString());
    return line;
}

CString editParameters(CWnd* parent) {
    std::unique_ptr<CKW_TranStringDataSet> parms(CJTParmDataSet::GetDataSet());
    for (const auto& [name, value] : {std::pair{L"H", L"600"}, std::pair{L"B", L"400"}}) {
        const int row = parms->InsertRow(0);
        parms->SetAsString(CJTParmDataSet::CFieldInfo::parmname, row, name);
        parms->SetAsString(CJTParmDataSet::CFieldInfo::parmvalue, row, value);
    }
    CString formula;
    const int result = CKwCommonUIInterface::Instance()->SteelParmModify(
        CSteeldiagramManager::Instance()->GetDiagramFile(4201), 4201, L"2*(H+B)+2*11.9*d", parms.get(), formula, parent,
        1);
    CString line;
    line.Format(L"参数修改: 返回 %d, 公式 %s", result, formula.GetString());
    return line;
}

// ---- the shape grid ----

constexpr UINT kGridId = 100;
const wchar_t kGridLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"序号\" ColumnName=\"index\" Width=\"40\" Alignment=\"left\"/>"
    L"<Section Caption=\"钢筋名称\" ColumnName=\"steelname\" Width=\"80\" Alignment=\"left\"/>"
    L"<Section Caption=\"图号\" ColumnName=\"th\" Width=\"50\" Alignment=\"left\"/>"
    L"<Section Caption=\"箍筋\" ColumnName=\"gj\" Width=\"100\" Alignment=\"left\"/>"
    L"<Section Caption=\"简图\" ColumnName=\"jt\" Width=\"200\" Alignment=\"left\"/>"
    L"<Section Caption=\"数量\" ColumnName=\"xl\" Width=\"50\" Alignment=\"left\"/>"
    L"</GridHeaderFace></GridSet>";

using fixtures::ShapeParmsText;

class CShapeGridWindow : public CSampleWindow {
public:
    BOOL CreateWindowAndGrid(CWnd* owner, CString& error) {
        openSampleProject();
        if (!CreateFrame(owner, L"其他钢筋 - 简图", CRect(140, 90, 140 + 600, 90 + 460),
                         L"双击简图即可修改钢筋参数和长度公式。", 14)) {
            error = L"无法创建窗口";
            return FALSE;
        }
        m_rows.reset(CKW_QTGJ::GetDataSet());
        const struct {
            const wchar_t *name, *figure, *notation, *count;
            CString parms;
        } rows[] = {
            {L"其他钢筋1", L"4201", L"A8@100", L"2", ShapeParmsText({{L"H", L"500"}, {L"B", L"300"}})},
            {L"其他钢筋2", L"Z1", L"C12@150", L"4", ShapeParmsText({{L"L1", L"800"}, {L"L2", L"400"}})},
            {L"其他钢筋3", L"1001", L"C20", L"6", ShapeParmsText({{L"L", L"3600"}})},
            {L"其他钢筋4", L"2101", L"C16", L"2", CString()},
        };
        int index = 0;
        for (const auto& r : rows) {
            const int row = m_rows->InsertRow(0);
            CString number;
            number.Format(L"%d", ++index);
            m_rows->SetAsString(CKW_QTGJ::index, row, number);
            m_rows->SetAsString(CKW_QTGJ::steel_name, row, r.name);
            m_rows->SetAsString(CKW_QTGJ::th, row, r.figure);
            m_rows->SetAsString(CKW_QTGJ::gj, row, r.notation);
            m_rows->SetAsString(CKW_QTGJ::jt, row, r.figure);
            m_rows->SetAsString(CKW_QTGJ::xl, row, r.count);
            m_rows->SetAsString(CKW_QTGJ::JTParms, row, r.parms);
        }
        if (!m_grid.Create(ControlRect(), this, kGridId)) {
            error = L"无法创建简图表格";
            return FALSE;
        }
        m_grid.SetFont(CFont::FromHandle(Font()));
        m_grid.LoadGridSet(kGridLayout);
        m_grid.SetDataSet(2, 4, m_rows.get());
        ShowWindow(SW_SHOW);
        return TRUE;
    }

protected:
    afx_msg void OnDestroy() {
        m_grid.SetDataSet(0, 0, nullptr);
        CSampleWindow::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<NDataModelDataSet> m_rows;
    CGridCtrl_JT m_grid;
};

BEGIN_MESSAGE_MAP(CShapeGridWindow, CSampleWindow)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWnd* openShapeGrid(CWnd* owner, CString& error) {
    auto* window = new CShapeGridWindow;
    if (window->CreateWindowAndGrid(owner, error)) return window;
    if (window->GetSafeHwnd())
        window->DestroyWindow();
    else
        delete window;
    return nullptr;
}

}  // namespace

std::vector<DialogSample> ShapeDialogSamples() {
    const wchar_t* const menu = L"钢筋图形(&S)";
    return {
        {menu, L"选择钢筋图形(&C)...", L"dialog_choose_graph.png", &chooseShape},
        {menu, L"选择自定义钢筋(&U)...", L"dialog_choose_graph_customised.png", &chooseCustomised},
        {menu, L"限定图形选择(&R)...", L"dialog_choose_graph_restricted.png", &restrictedChooser},
        {menu, L"自定义简图管理(&M)...", L"dialog_cs_steel_manager.png", &manageCustomised},
        {menu, L"提取设置(&P)...", L"dialog_cs_pickup_settings.png", &pickUpSettings},
        {menu, L"钢筋参数修改(&E)...", L"dialog_steel_parm_modify.png", &editParameters},
    };
}

std::vector<WindowSample> ShapeWindowSamples() {
    return {{L"钢筋图形(&S)", L"简图表格(&G)...", &openShapeGrid, {{nullptr, L"window_shape_grid.png"}}}};
}

}  // namespace demo
