// The parameter grids beyond the component-parameter grid, the parameter
// tree grid and the validating controls, each as a host places them, on
// sample data (and the sample project's parameter service).
#include "demo_resource.h"
#include "sample_window.h"
#include "samples.h"

#include <baseclass/fun.h>
#include <controls/grid_ctrl_com_params.h>
#include <controls/grid_ctrl_parm_liang.h>
#include <controls/grid_ctrl_xmtz.h>
#include <controls/parm_controls.h>
#include <controls/tree_grid_ctrl_parms_value.h>
#include <dataservice/sys_com_params_set_table.h>
#include <projectdb/project_var.h>
#include <projectdb/qdde_xmatt_table.h>

#include <functional>
#include <memory>

namespace demo {

namespace {

using Fields = CSysComParamsSetTable::CFieldInfo;
using XMAtt = CProject_QDDE_XMAttTable::CFieldInfo;

constexpr UINT kGridId = 100;

// The parameter service answers from the open project: the sample project.
void openSampleProject() {
    CProjectVar::Instance()->OpenProject(KwMfc::Fun::GetSysDataPath() + L"\\projects\\ProjectA.kwdb");
}

// A sample window holding one grid of any kind, made by `make`, over a
// dataset filled by `fill`.
class CGridWindow : public CSampleWindow {
public:
    std::function<BOOL(CGridWindow&)> m_make;
    std::unique_ptr<NDataModelDataSet> m_set;
    std::unique_ptr<NDataModelDataSet> m_reference;
    std::unique_ptr<CWnd> m_grid;

    BOOL Open(CWnd* owner, const wchar_t* caption, const wchar_t* hint, CSize size) {
        if (!CreateFrame(owner, caption, CRect(CPoint(160, 100), size), hint, 12)) return FALSE;
        if (!m_make(*this)) return FALSE;
        m_grid->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        ShowWindow(SW_SHOW);
        return TRUE;
    }

protected:
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom != kGridId) return FALSE;
        CString text;
        if (int(header->code) == GN_PARM_EDITED) {
            auto* block = reinterpret_cast<ParmEditNotify*>(lParam);
            text.Format(L"最近修改: 第%d行 第%d列 = %s", block->notify.row + 1, block->notify.column,
                        block->notify.text.GetString());
        } else if (int(header->code) == TGN_PARM_WRITTEN) {
            auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
            text.Format(L"最近修改: 第%d行 = %s", info->item.row,
                        m_set->GetAsString(Fields::parmvalue, info->item.row).GetString());
        } else {
            return FALSE;
        }
        ReportEdit(text);
        *result = 0;
        return TRUE;
    }
    afx_msg void OnDestroy() {
        if (auto* grid = dynamic_cast<CGridCtrlForDataSet*>(m_grid.get())) grid->SetDataSet(nullptr);
        if (auto* tree = dynamic_cast<CTreeGridCtrlForDataSet*>(m_grid.get())) tree->SetDataSet(nullptr);
        CSampleWindow::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGridWindow, CSampleWindow)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CWnd* openWindow(CWnd* owner, CString& error, const wchar_t* caption, const wchar_t* hint, CSize size,
                 std::function<BOOL(CGridWindow&)> make) {
    auto* window = new CGridWindow;
    window->m_make = std::move(make);
    if (window->Open(owner, caption, hint, size)) return window;
    if (window->m_hWnd)
        window->DestroyWindow();
    else
        delete window;
    error.Format(L"无法创建%s", caption);
    return nullptr;
}

template <class Grid>
Grid* makeGrid(CGridWindow& window, const wchar_t* layout) {
    auto grid = std::make_unique<Grid>();
    Grid* made = grid.get();
    if (!made->Create(window.ControlRect(), &window, kGridId)) return nullptr;
    made->LoadGridSet(layout);
    window.m_grid = std::move(grid);
    return made;
}

void addParm(NDataModelDataSet& set, int id, int comtype, const wchar_t* name, const wchar_t* mode,
             const wchar_t* value, const wchar_t* list = L"", int dataType = 0) {
    const int row = set.InsertRow(0);
    set.SetAsInteger(Fields::ParmID, row, id);
    set.SetAsInteger(Fields::comtype, row, comtype);
    set.SetAsString(Fields::SubComType, row, L"0");
    set.SetAsString(Fields::parmname, row, name);
    set.SetAsString(Fields::parmvalue, row, value);
    set.SetAsString(Fields::InputMode, row, mode);
    set.SetAsString(Fields::listdata, row, list);
    set.SetAsInteger(Fields::DataType, row, dataType);
    set.SetAsString(Fields::Hide, row, L"0");
}

// The common parameters of a beam, on the service's lists and rules.
std::unique_ptr<NDataModelDataSet> commonParameters() {
    auto set = std::make_unique<CSysComParamsSetTable>();
    set->InitFieldStr();
    addParm(*set, 1, 101, L"kd", L"1", L"300");
    addParm(*set, 2, 101, L"sfjm", L"2", L"1");
    addParm(*set, 3, 101, L"ZDCMG", L"2", L"1");
    addParm(*set, 4, 101, L"bz", L"3", L"按图施工");
    addParm(*set, 5, 101, L"tgzdzf", L"4", L"");
    addParm(*set, 6, 101, L"gjtx", L"6", L"4201");
    addParm(*set, 7, 101, L"pzfs", L"8", L"");
    addParm(*set, 8, 101, L"jdgs", L"5", L"3");
    return set;
}

const wchar_t kParmLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"120\" Alignment=\"left\" Enable=\"0\"/>"
    L"<Section Caption=\"参数值\" ColumnName=\"parmvalue\" Width=\"260\" Alignment=\"left\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"24\"/><Rows Height=\"22\"/></GridStytle></GridSet>";

CWnd* openCommonParameters(CWnd* owner, CString& error) {
    openSampleProject();
    return openWindow(owner, error, L"公共参数", L"参数值的列表与规则来自工程的参数设置。", CSize(460, 300),
                      [](CGridWindow& w) {
                          auto* grid = makeGrid<CGridCtrl_ComParams>(w, kParmLayout);
                          if (!grid) return FALSE;
                          w.m_set = commonParameters();
                          grid->SetDataSet(w.m_set.get());
                          return TRUE;
                      });
}

// Item features of a bill item.
const wchar_t kFeatureLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"特征\" ColumnName=\"parmdisplayname\" Width=\"120\" Enable=\"0\"/>"
    L"<Section Caption=\"特征值\" ColumnName=\"parmvalue\" Width=\"180\"/>"
    L"<Section Caption=\"输出\" ColumnName=\"output1\" Width=\"70\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"24\"/><Rows Height=\"22\"/></GridStytle></GridSet>";

std::unique_ptr<NDataModelDataSet> features() {
    auto set = std::make_unique<NDataModelDataSet>();
    set->AddField(XMAtt::ID, DM_FIELD_INTEGER);
    for (const wchar_t* field :
         {XMAtt::parmdisplayname, XMAtt::parmvalue, XMAtt::listdata, XMAtt::QDNumber, XMAtt::Output1})
        set->AddField(field, DM_FIELD_WSTRING);
    const wchar_t* rows[][3] = {{L"土壤类别", L"一、二类土", L"1"},
                                {L"挖土深度", L"2m以内", L"1"},
                                {L"弃土运距", L"1km", L"0"},
                                {L"工作面", L"按规范", L"0"}};
    int id = 1;
    for (auto& r : rows) {
        const int row = set->InsertRow(0);
        set->SetAsInteger(XMAtt::ID, row, id++);
        set->SetAsString(XMAtt::parmdisplayname, row, r[0]);
        set->SetAsString(XMAtt::parmvalue, row, r[1]);
        set->SetAsString(XMAtt::QDNumber, row, L"010101001");
        set->SetAsString(XMAtt::Output1, row, r[2]);
    }
    return set;
}

CWnd* openItemFeatures(CWnd* owner, CString& error) {
    return openWindow(owner, error, L"项目特征", L"输出列选择“是”或“否”。", CSize(460, 260), [](CGridWindow& w) {
        auto* grid = makeGrid<CGridCtrl_XMTZ>(w, kFeatureLayout);
        if (!grid) return FALSE;
        w.m_set = features();
        grid->SetDataSet(w.m_set.get());
        return TRUE;
    });
}

// Changed lines against the parameters as they were.
CWnd* openChangedLines(CWnd* owner, CString& error) {
    openSampleProject();
    return openWindow(owner, error, L"参数修改对比", L"与原值不同的行以红色底显示。", CSize(460, 300),
                      [](CGridWindow& w) {
                          auto* grid = makeGrid<CGridCtrl_ShowChangeLine>(w, kParmLayout);
                          if (!grid) return FALSE;
                          w.m_set = commonParameters();
                          w.m_reference = commonParameters();
                          w.m_set->SetAsString(Fields::parmvalue, 1, L"350");
                          w.m_set->SetAsString(Fields::parmvalue, 4, L"另行计算");
                          grid->SetDataSet(w.m_set.get());
                          grid->CheckHasChange(w.m_reference.get());
                          return TRUE;
                      });
}

// A beam-span table: the first span has no support length, so its end
// supports are locked and grey.
const wchar_t kSpanLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"跨号\" ColumnName=\"kh\" Width=\"50\"/>"
    L"<Section Caption=\"左跨筋\" ColumnName=\"zkj\" Width=\"80\"/>"
    L"<Section Caption=\"a1\" ColumnName=\"a1\" Width=\"50\"/>"
    L"<Section Caption=\"a2\" ColumnName=\"a2\" Width=\"50\"/>"
    L"<Section Caption=\"左支座筋\" ColumnName=\"sbzzzgj\" Width=\"90\"/>"
    L"<Section Caption=\"右跨筋\" ColumnName=\"ykj\" Width=\"80\"/>"
    L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"24\"/><Rows Height=\"22\"/></GridStytle></GridSet>";

std::unique_ptr<NDataModelDataSet> spans() {
    auto set = std::make_unique<NDataModelDataSet>();
    for (const wchar_t* field : {L"kh", L"zkj", L"a1", L"a2", L"a3", L"a4", L"sbzzzgj", L"ykj"})
        set->AddField(field, DM_FIELD_WSTRING);
    const wchar_t* rows[][8] = {{L"1", L"", L"0", L"0", L"0", L"0", L"", L""},
                                {L"2", L"2C25", L"150", L"150", L"0", L"0", L"2C20", L"2C25"},
                                {L"3", L"2C25", L"150", L"0", L"200", L"0", L"2C20", L"3C25"}};
    const wchar_t* fields[] = {L"kh", L"zkj", L"a1", L"a2", L"a3", L"a4", L"sbzzzgj", L"ykj"};
    for (auto& r : rows) {
        const int row = set->InsertRow(0);
        for (int i = 0; i < 8; ++i) set->SetAsString(fields[i], row, r[i]);
    }
    return set;
}

CWnd* openBeamSpans(CWnd* owner, CString& error) {
    openSampleProject();
    return openWindow(owner, error, L"梁跨参数", L"灰色单元格不可编辑；输入过的值会再次提供。", CSize(540, 260),
                      [](CGridWindow& w) {
                          auto* grid = makeGrid<CGridCtrl_ParmLiang>(w, kSpanLayout);
                          if (!grid) return FALSE;
                          w.m_set = spans();
                          grid->SetDataSet(w.m_set.get());
                          return TRUE;
                      });
}

// Edits the value of the second span's left bar.
void editBeamSpan(CWnd* window) {
    auto* w = dynamic_cast<CGridWindow*>(window);
    auto* grid = w ? dynamic_cast<CGridCtrl_ParmLiang*>(w->m_grid.get()) : nullptr;
    if (!grid) return;
    grid->SetFocus();
    grid->SetCursor(CGridCell(1, 1), TRUE, TRUE);
    grid->SetEditing(TRUE);
}

// The parameter tree grid.
const wchar_t kTreeLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"120\" Alignment=\"left\" HeaderAlignment=\"center\" "
    L"DisEnable=\"TRUE\"/>"
    L"<Section Caption=\"参数值\" ColumnName=\"parmvalue\" Width=\"240\" Alignment=\"left\"/>"
    L"</GridHeaderFace><GridStytle><Rows Height=\"22\"/></GridStytle></GridSet>";

CWnd* openTreeGrid(CWnd* owner, CString& error) {
    openSampleProject();
    return openWindow(owner, error, L"参数树表", L"列表参数用下拉选择，“...”参数按设置或规范计算。", CSize(460, 300),
                      [](CGridWindow& w) {
                          auto grid = std::make_unique<CTreeGridCtrl_ParmsValue>();
                          if (!grid->Create(w.ControlRect(), &w, kGridId)) return FALSE;
                          grid->LoadGridXML(kTreeLayout);
                          w.m_set = commonParameters();
                          grid->SetDataSet(w.m_set.get());
                          w.m_grid = std::move(grid);
                          return TRUE;
                      });
}

// Opens the combo editor of the tree grid's yes/no parameter.
void editTreeGrid(CWnd* window) {
    auto* w = dynamic_cast<CGridWindow*>(window);
    auto* grid = w ? dynamic_cast<CTreeGridCtrl_ParmsValue*>(w->m_grid.get()) : nullptr;
    if (!grid) return;
    grid->SetFocus();
    grid->SetFocusCell(2, 1);
    grid->OnEditCell(2, 1, CPoint(-1, -1), VK_F2);
}

// The validating controls on one dialog.
class CParmControlsDialog : public CDialog {
public:
    CParmControlsDialog(CWnd* parent) : CDialog(IDD_DEMO_PARM_CONTROLS, parent) {}
    CString m_values;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_DEMO_PARM_CHECK, m_check);
        DDX_Control(dx, IDC_DEMO_PARM_COMBO, m_combo);
        DDX_Control(dx, IDC_DEMO_PARM_COLOR, m_color);
        DDX_Control(dx, IDC_DEMO_PARM_EDIT, m_edit);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_check.SetDataList(L"0\\1");
        m_check.SetValue(L"1");
        m_combo.SetDataList(L"绑扎\\1;焊接\\2;机械连接\\3;");
        m_combo.SetValue(L"2");
        m_color.SetDataList(L"一级\\1;二级\\2;三级\\3;");
        m_color.SetItemColor(1, RGB(255, 220, 220));
        m_color.SetItemColor(2, RGB(220, 255, 220));
        m_color.SetItemColor(3, RGB(220, 220, 255));
        m_color.SetValue(L"2");
        m_edit.SetRegularExp(L"zhengshu");
        m_edit.SetValue(L"300");
        return TRUE;
    }
    void OnOK() override {
        m_values.Format(L"是否加密=%s, 连接方式=%s, 抗震等级=%s, 长度=%s", m_check.GetValue().GetString(),
                        m_combo.GetValue().GetString(), m_color.GetValue().GetString(), m_edit.GetValue().GetString());
        CDialog::OnOK();
    }

private:
    CParmControlButton m_check;
    CParmControlComboBox m_combo;
    CParmControlColorComboBox m_color;
    CParmControlEdit m_edit;
};

CString openParmControls(CWnd* parent) {
    CParmControlsDialog dialog(parent);
    return dialog.DoModal() == IDOK ? dialog.m_values : CString(L"取消");
}

}  // namespace

std::vector<WindowSample> ParameterGridWindowSamples() {
    const wchar_t* const menu = L"表格(&T)";
    return {
        {menu, L"公共参数(&O)...", &openCommonParameters, {{nullptr, L"grid_common_parameters.png"}}},
        {menu, L"项目特征(&F)...", &openItemFeatures, {{nullptr, L"grid_item_features.png"}}},
        {menu, L"参数修改对比(&L)...", &openChangedLines, {{nullptr, L"grid_changed_lines.png"}}},
        {menu,
         L"梁跨参数(&B)...",
         &openBeamSpans,
         {{nullptr, L"grid_beam_spans.png"}, {&editBeamSpan, L"grid_beam_spans_edit.png"}}},
        {menu,
         L"参数树表(&R)...",
         &openTreeGrid,
         {{nullptr, L"tree_grid_parameters.png"}, {&editTreeGrid, L"tree_grid_parameters_edit.png"}}},
    };
}

std::vector<DialogSample> ParmControlDialogSamples() {
    return {{L"对话框(&D)", L"参数控件(&P)...", L"dialog_parm_controls.png", &openParmControls}};
}

}  // namespace demo
