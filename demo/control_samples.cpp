#include "sample_window.h"
#include "samples.h"

#include <controls/grid_ctrl_parms_value.h>
#include <controls/tt_combo_box.h>
#include <dataservice/sys_com_params_set_table.h>

namespace demo {

namespace {

using Fields = CSysComParamsSetTable::CFieldInfo;

constexpr UINT kGridId = 100;
constexpr int kWidth = 460;
constexpr int kHeight = 420;

const wchar_t kLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"110\" Alignment=\"left\" Enable=\"0\"/>"
    L"<Section Caption=\"参数值\" ColumnName=\"parmvalue\" Width=\"290\" Alignment=\"left\" WordWrap=\"true\"/>"
    L"</GridHeaderFace>"
    L"<GridStytle><HeaderStytle Height=\"24\"/><Rows Height=\"22\"/></GridStytle></GridSet>";

struct SampleParm {
    const wchar_t* name;
    const wchar_t* mode;
    const wchar_t* value;
    const wchar_t* list;
    const wchar_t* rule;
    int dataType;
    int comtype;
    const wchar_t* hide;
};

// One parameter of each input mode, and one hidden row that the grid leaves out.
const SampleParm kParms[] = {
    {L"gjbh", L"1", L"C@25", L"", L"[A-Z]+@\\d+", 1, 101, L"0"},
    {L"mgcd", L"1", L"LaE+100", L"", L"", 2, 101, L"0"},
    {L"sfjm", L"2", L"1", L"是\\1;否\\0;", L"", 0, 101, L"0"},
    {L"sfqt", L"3", L"2", L"是\\1;否\\0;", L"", 0, 101, L"0"},
    {L"tgzdzf", L"4", L"", L"", L"", 0, 202, L"0"},
    {L"jdgs", L"5", L"3", L"", L"zhengshu", 0, 101, L"0"},
    {L"gjtx", L"6", L"4201", L"", L"", 0, 101, L"0"},
    {L"bz", L"7", L"自由文字", L"", L"", 0, 101, L"0"},
    {L"qtcs", L"9", L"5", L"", L"zhengshu", 0, 101, L"0"},
    {L"sgsm", L"1", L"按图纸说明另行计算并在施工方案中注明搭接与锚固的要求", L"", L"", 0, 101, L"0"},
    {L"ycbl", L"1", L"隐藏", L"", L"", 0, 101, L"1"},
};

class CGridSampleWindow : public CSampleWindow {
public:
    BOOL CreateWindowAndGrid(CWnd* owner) {
        if (!CreateFrame(owner, L"构件参数", CRect(160, 100, 160 + kWidth, 100 + kHeight),
                         L"单击参数值或直接输入即可修改，回车确认，Esc 放弃。", 12))
            return FALSE;
        if (!m_grid.Create(ControlRect(), this, kGridId)) return FALSE;
        m_grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        m_grid.LoadGridSet(kLayout);
        fillParms();
        m_grid.SetDataSet(&m_parms);
        ShowWindow(SW_SHOW);
        return TRUE;
    }

    CGridCtrl_ParmsValue& Grid() { return m_grid; }

protected:
    // The grid reports each finished edit.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* block = reinterpret_cast<ParmEditNotify*>(lParam);
        if (block->notify.hdr.idFrom != kGridId || int(block->notify.hdr.code) != GN_PARM_EDITED) return FALSE;
        const int row = block->notify.row + 1;
        CString text;
        text.Format(L"最近修改: %s = %s (保存为 %s)", m_parms.GetAsString(Fields::parmname, row).GetString(),
                    block->notify.text.GetString(), m_parms.GetAsString(Fields::parmvalue, row).GetString());
        ReportEdit(text);
        *result = 0;
        return TRUE;
    }

    afx_msg void OnDestroy() {
        m_grid.SetDataSet(nullptr);
        CSampleWindow::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()

private:
    void fillParms() {
        m_parms.InitFieldStr();
        int parmId = 0;
        for (const SampleParm& p : kParms) {
            // Stored in reverse order: the grid shows them by ParmID.
            const int row = m_parms.InsertRow(1);
            m_parms.SetAsInteger(Fields::ParmID, row, ++parmId);
            m_parms.SetAsInteger(Fields::comtype, row, p.comtype);
            m_parms.SetAsString(Fields::parmname, row, p.name);
            m_parms.SetAsString(Fields::parmvalue, row, p.value);
            m_parms.SetAsString(Fields::InputMode, row, p.mode);
            m_parms.SetAsString(Fields::listdata, row, p.list);
            m_parms.SetAsString(Fields::checkreg, row, p.rule);
            m_parms.SetAsInteger(Fields::DataType, row, p.dataType);
            m_parms.SetAsString(Fields::Hide, row, p.hide);
        }
    }

    CGridCtrl_ParmsValue m_grid;
    CSysComParamsSetTable m_parms;
};

BEGIN_MESSAGE_MAP(CGridSampleWindow, CSampleWindow)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// Opens the sample window (it deletes itself when closed); null when it
// could not be made.
CWnd* openGrid(CWnd* owner, CString& error) {
    auto* window = new CGridSampleWindow;
    if (window->CreateWindowAndGrid(owner)) return window;
    if (window->m_hWnd)
        window->DestroyWindow();  // deletes it
    else
        delete window;
    error = L"无法创建构件参数表格";
    return nullptr;
}

// Opens the in-place editor on the value of the sample's parameter.
void editParameter(CWnd* window, const CString& name) {
    auto* sample = dynamic_cast<CGridSampleWindow*>(window);
    if (!sample) return;
    CGridCtrl_ParmsValue& grid = sample->Grid();
    NDataModelDataSet* set = grid.GetDataSet();
    for (int row = 1; set && row <= set->GetRowCount(); ++row) {
        if (set->GetAsString(Fields::parmname, row) != name) continue;
        grid.SetFocus();
        grid.SetCursor(CGridCell(1, row - 1), TRUE, TRUE);
        grid.SetEditing(TRUE);
        return;
    }
}

// A tooltip combo box of joint kinds, one of them too long for the box and
// one disabled.
class CComboSampleWindow : public CSampleWindow {
public:
    BOOL CreateWindowAndCombo(CWnd* owner) {
        if (!CreateFrame(owner, L"连接方式", CRect(180, 120, 520, 400),
                         L"指向过长的项可看到完整文字；闪光对焊暂不能选。", 12))
            return FALSE;
        CRect place = ControlRect();
        HWND combo = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                                       place.left + 10, place.top + 10, 150, 200, m_hWnd, HMENU(INT_PTR(kGridId)),
                                       AfxGetInstanceHandle(), nullptr);
        ::SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        if (!m_combo.SubclassWindow(combo)) return FALSE;
        m_combo.SetDataList(L"绑扎\\1;直螺纹连接（直径16及以上的纵筋，含加锁母）\\2;电渣压力焊\\3;闪光对焊\\4;");
        m_combo.SetDisabledItem(3, 1);
        m_combo.SetTipText(0, L"搭接长度按规范计算");
        m_combo.SetValue(L"1");
        ShowWindow(SW_SHOW);
        return TRUE;
    }
    CTTComboBox& Combo() { return m_combo; }

private:
    CTTComboBox m_combo;
};

CWnd* openCombo(CWnd* owner, CString& error) {
    auto* window = new CComboSampleWindow;
    if (window->CreateWindowAndCombo(owner)) return window;
    if (window->m_hWnd)
        window->DestroyWindow();  // deletes it
    else
        delete window;
    error = L"无法创建连接方式下拉框";
    return nullptr;
}

// Drops the list and points at the long item, whose tip then shows.
void pointAtLongItem(CWnd* window) {
    auto* sample = dynamic_cast<CComboSampleWindow*>(window);
    if (!sample) return;
    CTTComboBox& combo = sample->Combo();
    combo.ShowDropDown(TRUE);
    CWnd* list = combo.GetListBox();
    if (!list) return;
    RECT item;
    list->SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    list->PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2));
}

}  // namespace

std::vector<WindowSample> ControlWindowSamples() {
    return {{L"表格(&T)",
             L"构件参数(&C)...",
             &openGrid,
             {{nullptr, L"grid_component_parameters.png"},
              // The pick list of a yes/no parameter open.
              {[](CWnd* window) { editParameter(window, L"sfjm"); }, L"grid_component_parameters_edit.png"}}},
            {L"控件(&K)", L"提示下拉框(&P)...", &openCombo, {{&pointAtLongItem, L"combo_tooltip_item.png"}}}};
}

}  // namespace demo
