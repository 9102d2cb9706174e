// The rebar result, joint-type and unit-weight samples: the grids as a host
// places them, and the dialogs of the rebar details on sample project A.
#include "sample_window.h"
#include "samples.h"

#include <baseclass/fun.h>
#include <controls/grid_ctrl_cal_result.h>
#include <controls/grid_ctrl_djxs.h>
#include <dataservice/connect_manager.h>
#include <dataservice/qtgj.h>
#include <frame/globel_function.h>
#include <frame/kw_common_ui_interface.h>
#include <projectdb/project_var.h>
#include <projectdb/rebar_tables.h>
#include <resources/rebar_ids.h>

#include <memory>

namespace demo {

namespace {

constexpr UINT kGridId = 100;

// The samples work on project A, as a host opens its project.
bool openSampleProject() {
    return CProjectVar::Instance()->OpenProject(KwMfc::Fun::GetSysDataPath() + L"\\projects\\ProjectA.kwdb") != FALSE;
}

// ---- the result grid ----

const wchar_t kResultLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"钢筋类别\" ColumnName=\"gjlb\" Width=\"90\" Alignment=\"left\" Enable=\"0\"/>"
    L"<Section Caption=\"钢筋级别\" ColumnName=\"gjjb\" Width=\"110\" Alignment=\"left\"/>"
    L"<Section Caption=\"直径(mm)\" ColumnName=\"zj\" Width=\"60\" Alignment=\"left\"/>"
    L"<Section Caption=\"根数\" ColumnName=\"gs\" Width=\"50\" Alignment=\"left\"/>"
    L"<Section Caption=\"搭接形式\" ColumnName=\"djxs\" Width=\"90\" Alignment=\"left\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"24\"/><Rows Height=\"22\"/></GridStytle></GridSet>";

// The host's result grid, which builds the name lists.
class CDemoResultGrid : public CGridCtrl_CalReaultGrid {
public:
    void Init() { InitAry(); }
};

class CResultSampleWindow : public CSampleWindow {
public:
    BOOL CreateWindowAndGrid(CWnd* owner) {
        if (!CreateFrame(owner, L"钢筋计算结果", CRect(140, 90, 140 + 460, 90 + 330),
                         L"钢筋级别与搭接形式按名称显示和选择，保存为代码。", 12))
            return FALSE;
        if (!m_grid.Create(ControlRect(), this, kGridId)) return FALSE;
        m_grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        m_grid.LoadGridSet(kResultLayout);
        fill();
        m_grid.Init();
        m_grid.SetDataSet(&m_results);
        m_grid.InitInputMode();
        ShowWindow(SW_SHOW);
        return TRUE;
    }
    CDemoResultGrid& Grid() { return m_grid; }

protected:
    afx_msg void OnDestroy() {
        m_grid.SetDataSet(nullptr);
        CSampleWindow::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()

private:
    void fill() {
        for (const wchar_t* field : {L"gjlb", L"gjjb", L"zj", L"gs", L"djxs", L"resulttype", L"gjlx"})
            m_results.AddField(field, DM_FIELD_WSTRING);
        const wchar_t* const rows[][6] = {
            {L"上部通长筋", L"c3", L"25", L"2", L"6", L"1"}, {L"下部通长筋", L"CFE", L"22", L"4", L"7", L"1"},
            {L"箍筋", L"A", L"8", L"36", L"1", L"2"},        {L"腰筋", L"h", L"12", L"4", L"2", L"1"},
            {L"拉筋", L"Q9", L"6", L"18", L"9", L"2"},
        };
        for (const auto& r : rows) {
            const int row = m_results.InsertRow(0);
            const wchar_t* const fields[] = {L"gjlb", L"gjjb", L"zj", L"gs", L"djxs", L"resulttype"};
            for (int i = 0; i < 6; ++i) m_results.SetAsString(fields[i], row, r[i]);
        }
    }
    CDemoResultGrid m_grid;
    NDataModelDataSet m_results;
};

BEGIN_MESSAGE_MAP(CResultSampleWindow, CSampleWindow)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWnd* openResults(CWnd* owner, CString& error) {
    openSampleProject();
    auto* window = new CResultSampleWindow;
    if (window->CreateWindowAndGrid(owner)) return window;
    if (window->m_hWnd)
        window->DestroyWindow();
    else
        delete window;
    error = L"无法创建钢筋计算结果表格";
    return nullptr;
}

void editGrade(CWnd* window) {
    auto* sample = dynamic_cast<CResultSampleWindow*>(window);
    if (!sample) return;
    sample->Grid().SetFocus();
    sample->Grid().SetCursor(CGridCell(1, 2), TRUE, TRUE);
    sample->Grid().SetEditing(TRUE);
}

// ---- the floor joint types ----

const wchar_t kJointLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"直径范围\" ColumnName=\"zjfw\" Width=\"70\" Alignment=\"left\"/>"
    L"<Section Caption=\"基础\" ColumnName=\"jc\" Width=\"85\" Alignment=\"left\"/>"
    L"<Section Caption=\"墙水平\" ColumnName=\"qsx\" Width=\"85\" Alignment=\"left\"/>"
    L"<Section Caption=\"柱\" ColumnName=\"zhu\" Width=\"85\" Alignment=\"left\"/>"
    L"<Section Caption=\"板\" ColumnName=\"ban\" Width=\"85\" Alignment=\"left\"/>"
    L"<Section Caption=\"其他\" ColumnName=\"qt\" Width=\"85\" Alignment=\"left\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"24\"/><Rows Height=\"22\"/></GridStytle></GridSet>";

class CJointSampleWindow : public CSampleWindow {
public:
    BOOL CreateWindowAndGrid(CWnd* owner, CString& error) {
        auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
        if (!db || !m_joints.Query(db, CSQLSelect(CProject_FloorDJXSTable::TableName).OrderBy(L"id"))) {
            error = L"无法读取楼层搭接形式";
            return FALSE;
        }
        if (!CreateFrame(owner, L"楼层搭接形式", CRect(150, 100, 150 + 560, 100 + 260),
                         L"直径范围改后相邻行自动调整；代码 9 不在列表中，按原样显示。", 12))
            return FALSE;
        m_grid = std::make_unique<CGridCtrl_Djxs>();
        if (!m_grid->Create(ControlRect(), this, kGridId)) return FALSE;
        m_grid->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        m_grid->LoadGridSet(kJointLayout);
        m_grid->SetDataSet(&m_joints);
        ShowWindow(SW_SHOW);
        return TRUE;
    }

protected:
    // A new range rewrites the neighbouring rows; the grid then shows them again.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* block = reinterpret_cast<GridNotify*>(lParam);
        if (block->hdr.idFrom != kGridId || int(block->hdr.code) != GN_BEFORE_STORE) return FALSE;
        *result = 0;
        if (m_grid->GetFieldName(block->column) != CProject_FloorDJXSTable::CFieldInfo::zjfw) return TRUE;
        CKwCommonUIInterface* ui = CKwCommonUIInterface::Instance();
        if (!ui->JugeDjxsZj(block->text) || !ui->ChangeWithZj(&m_joints, block->row + 1, block->text)) {
            ReportEdit(L"直径范围 " + block->text + L" 不是有效的范围");
        } else {
            ReportEdit(L"直径范围改为 " + block->text);
            m_grid->SetDataSet(&m_joints);
        }
        *result = GN_REFUSE;
        return TRUE;
    }
    afx_msg void OnDestroy() {
        if (m_grid) m_grid->SetDataSet(nullptr);
        CSampleWindow::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()

private:
    // Made once the project is open: the grid reads the joint types when it is made.
    std::unique_ptr<CGridCtrl_Djxs> m_grid;
    CSQLDataSet m_joints;
};

BEGIN_MESSAGE_MAP(CJointSampleWindow, CSampleWindow)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWnd* openJoints(CWnd* owner, CString& error) {
    openSampleProject();
    auto* window = new CJointSampleWindow;
    if (window->CreateWindowAndGrid(owner, error)) return window;
    if (window->m_hWnd)
        window->DestroyWindow();
    else
        delete window;
    if (error.IsEmpty()) error = L"无法创建楼层搭接形式表格";
    return nullptr;
}

// ---- the dialogs ----

CString openWeights(CWnd* parent) {
    openSampleProject();
    CString line;
    line.Format(L"钢筋比重: 返回 %d", Globel_Function::GetGJ_WeightDlg(parent));
    return line;
}

CString openStirrups(CWnd* parent) {
    CString count;
    const int result = Globel_Function::GetCalGJGSDlg(L"柱", count, parent);
    CString line;
    line.Format(L"箍筋根数计算器: 返回 %d, 根数 %s", result, count.GetString());
    return line;
}

CString openResultColumns(CWnd*) {
    openSampleProject();
    const int result = Globel_Function::GetResult_SelectColDlg();
    CString line;
    line.Format(L"选择显示列: 返回 %d, 隐藏 %s", result, CProjectInfoOpr().GetInvisibleColumns().GetString());
    return line;
}

CString openWireMesh(CWnd* parent) {
    CString form = L"W-3", parameters = L"L$3000;B$2000;S$200;";
    const int result = Globel_Function::GetWPChooseDlg(0, form, parameters, parent);
    CString line;
    line.Format(L"选择网片: 返回 %d, %s %s", result, form.GetString(), parameters.GetString());
    return line;
}

// ---- the other-rebar editor ----

// Sample rows: a stirrup of figure 4201, a straight bar 1001 and the
// customised shape Z1 (by its log id, as a host keeps it).
CString otherRebarRows() {
    struct Row {
        const wchar_t *name, *th, *gj, *xl, *formula;
        std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> parms;
    };
    const Row rows[] = {
        {L"其他钢筋1", L"4201", L"A8@100/200", L"2", L"2*(H+B)", {{L"H", L"500"}, {L"B", L"300"}}},
        {L"其他钢筋2", L"1001", L"2B20", L"1", L"L", {{L"L", L"3600"}}},
        {L"其他钢筋 3", L"10000005", L"4B22", L"1", L"L1+L2", {{L"L1", L"300"}, {L"L2", L"200"}}},
    };
    std::unique_ptr<NDataModelDataSet> set(CKW_QTGJ::GetDataSet());
    for (const Row& r : rows) {
        std::unique_ptr<CKW_TranStringDataSet> parms(CJTParmDataSet::GetDataSet());
        for (const auto& [name, value] : r.parms) {
            const int p = parms->InsertRow(0);
            parms->SetAsString(CJTParmDataSet::CFieldInfo::parmname, p, name);
            parms->SetAsString(CJTParmDataSet::CFieldInfo::parmvalue, p, value);
        }
        CString parmsText;
        parms->SaveDataSetInfo(parmsText);
        const int row = set->InsertRow(0);
        set->SetAsInteger(CKW_QTGJ::index, row, row);
        set->SetAsString(CKW_QTGJ::steel_name, row, r.name);
        set->SetAsString(CKW_QTGJ::th, row, r.th);
        set->SetAsString(CKW_QTGJ::jt, row, r.th);
        set->SetAsString(CKW_QTGJ::gj, row, r.gj);
        set->SetAsString(CKW_QTGJ::xl, row, r.xl);
        set->SetAsString(CKW_QTGJ::JTParms, row, parmsText);
        set->SetAsString(CKW_QTGJ::JTFormula, row, r.formula);
    }
    CString xml;
    set->SaveDataSetXMLBuf_NoDelete(xml);
    return xml;
}

CString openOtherRebar(CWnd* parent, int typeCode, int stirrup, const CString& rows) {
    openSampleProject();
    CString figures, rowsOut;
    const int result = CKwCommonUIInterface::Instance()->GetQtgj(L"2B20", rows, typeCode, figures, rowsOut, parent,
                                                                 stirrup, L"", L"");
    CString line;
    line.Format(L"其它钢筋: 返回 %d, 图号 %s", result, figures.GetString());
    return line;
}

CString openBeamOtherRebar(CWnd* parent) { return openOtherRebar(parent, 101, 1, otherRebarRows()); }
CString openColumnOtherRebar(CWnd* parent) { return openOtherRebar(parent, 201, 0, L""); }

// ---- post-pour strips ----

// The schemes of a kind on project C, whose standard mode has every section type.
CString openStrips(int kind) {
    CProjectVar::Instance()->OpenProject(KwMfc::Fun::GetSysDataPath() + L"\\projects\\ProjectC.kwdb");
    CString xml;
    const int result = CKwCommonUIInterface::Instance()->ShowHjdDlg(L"后浇带设置", CHjdDataSetOpr::CType(kind), xml,
                                                                    L"后浇带");
    openSampleProject();  // the other samples work on project A
    CString line;
    line.Format(L"后浇带设置: 返回 %d, %d 字", result, xml.GetLength());
    return line;
}

CString openStripsWithList(CWnd*) { return openStrips(12); }
CString openStripsWithTypes(CWnd*) { return openStrips(19); }

// Once the values dialog is up, shows the hint of its quantity, as the
// user's click on "?" does; the hint is disabled to keep it out of the
// tour's way.
void CALLBACK showQuantityHint(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = FindWindowW(L"#32770", L"上部纵筋");
    if (!dialog || !IsWindowVisible(dialog)) return;
    KillTimer(nullptr, timer);
    RECT rect{};
    GetWindowRect(dialog, &rect);
    SetCursorPos(rect.left + 30, rect.top + 30);
    SendMessageW(GetDlgItem(dialog, IDC_HJD_HINT2), BM_CLICK, 0, 0);
    if (HWND hint = FindWindowW(L"#32770", L"变量信息说明")) {
        EnableWindow(hint, FALSE);
        RedrawWindow(hint, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

CString openRebarRowValues(CWnd*) {
    CStringArray names, values, checks, constLists, hints, examples, out;
    for (const wchar_t* text : {L"钢筋", L"钢筋数量", L"钢筋长度"}) names.Add(text);
    for (const wchar_t* text : {L"4C20", L"HJDK/200+1", L"HJDK+2*La"}) values.Add(text);
    for (const wchar_t* text : {L"($5A6.5$)", L"const", L"const"}) checks.Add(text);
    for (const wchar_t* text : {L"", L"HJDK", L"HJDK;La"}) constLists.Add(text);
    for (const wchar_t* text : {L"", L"HJDK:后浇带宽", L"HJDK:后浇带宽\r\nLa:锚固值"}) hints.Add(text);
    for (const wchar_t* text : {L"", L"如:HJDK/200+1", L"如:HJDK+2*La"}) examples.Add(text);
    SetTimer(nullptr, 0, 40, &showQuantityHint);
    const int result = CKwCommonUIInterface::Instance()->ShowSetValue(L"上部纵筋", names, values, checks, constLists,
                                                                      hints, examples, out);
    CString line;
    line.Format(L"设置值: 返回 %d", result);
    for (INT_PTR i = 0; i < out.GetSize(); ++i) line += L" " + out[i];
    return line;
}

}  // namespace

std::vector<DialogSample> RebarDialogSamples() {
    const wchar_t* const menu = L"钢筋(&R)";
    return {
        {menu, L"钢筋比重(&W)...", L"dialog_rebar_weights.png", &openWeights},
        {menu, L"箍筋根数计算器(&S)...", L"dialog_stirrup_count.png", &openStirrups},
        {menu, L"选择显示列(&C)...", L"dialog_result_columns.png", &openResultColumns},
        {menu, L"选择网片(&M)...", L"dialog_wire_mesh.png", &openWireMesh},
        {menu, L"梁其它钢筋(&O)...", L"dialog_other_rebar_beam.png", &openBeamOtherRebar},
        {menu, L"柱其它钢筋与收藏(&F)...", L"dialog_other_rebar_favourites.png", &openColumnOtherRebar},
        {menu, L"后浇带方案(&H)...", L"dialog_post_pour_schemes.png", &openStripsWithList},
        {menu, L"后浇带截面类型(&T)...", L"dialog_post_pour_sections.png", &openStripsWithTypes},
        {menu, L"后浇带钢筋值(&V)...", L"dialog_post_pour_values.png", &openRebarRowValues},
    };
}

std::vector<WindowSample> RebarWindowSamples() {
    return {
        {L"表格(&T)",
         L"钢筋计算结果(&R)...",
         &openResults,
         {{nullptr, L"grid_rebar_results.png"}, {&editGrade, L"grid_rebar_results_grade.png"}}},
        {L"表格(&T)", L"楼层搭接形式(&J)...", &openJoints, {{nullptr, L"grid_floor_joint_types.png"}}},
    };
}

}  // namespace demo
