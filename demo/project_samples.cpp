#include "sample_window.h"
#include "samples.h"

#include <dataset/dataset.h>
#include <project_dialogs/left_include_tree.h>
#include <project_dialogs/tree_ctrl_text_color.h>

namespace demo {

namespace {

// A bill-item list coded by level, some items coloured (a COLORREF number).
const struct {
    const wchar_t* code;
    const wchar_t* name;
    const wchar_t* color;
} kBillItems[] = {
    {L"01", L"土石方工程", L""},       {L"0101", L"土方工程", L""},
    {L"010101", L"平整场地", L"255"},  {L"010102", L"挖一般土方", L""},
    {L"0102", L"石方工程", L""},       {L"05", L"混凝土及钢筋混凝土工程", L""},
    {L"0515", L"钢筋工程", L"32768"},  {L"051501", L"现浇构件钢筋", L"16711680"},
    {L"051502", L"预制构件钢筋", L""},
};

class CTreeSampleWindow : public CSampleWindow {
public:
    BOOL CreateWindowAndTree(CWnd* owner) {
        if (!CreateFrame(owner, L"清单项目", CRect(200, 120, 560, 520), L"彩色项为已套用做法的清单项，粗体为当前分部。",
                         12))
            return FALSE;
        if (!m_tree.Create(
                WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS | TVS_SHOWSELALWAYS,
                ControlRect(), this, 100))
            return FALSE;
        m_tree.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
        for (const wchar_t* field : {L"code", L"name", L"color"}) m_items.AddField(field, DM_FIELD_WSTRING);
        for (const auto& item : kBillItems) {
            int row = m_items.InsertRow(0);
            m_items.SetAsString(L"code", row, item.code);
            m_items.SetAsString(L"name", row, item.name);
            m_items.SetAsString(L"color", row, item.color);
        }
        m_builder.BuildTreeTextColor(&m_items, L"color", &m_tree);
        for (HTREEITEM top = m_tree.GetRootItem(); top; top = m_tree.GetNextSiblingItem(top)) {
            m_tree.Expand(top, TVE_EXPAND);
            for (HTREEITEM child = m_tree.GetChildItem(top); child; child = m_tree.GetNextSiblingItem(child))
                m_tree.Expand(child, TVE_EXPAND);
        }
        HTREEITEM steel = m_tree.GetChildItem(m_tree.GetNextSiblingItem(m_tree.GetRootItem()));
        m_tree.SetItemBold(steel, 1);
        ShowWindow(SW_SHOW);
        return TRUE;
    }

private:
    NDataModelDataSet m_items;
    CLeftIncludeTree m_builder{L"code", L"name", 1};
    CTreeCtrlTextColor m_tree;
};

CWnd* openTree(CWnd* owner, CString& error) {
    auto* window = new CTreeSampleWindow;
    if (window->CreateWindowAndTree(owner)) return window;
    if (window->m_hWnd)
        window->DestroyWindow();  // deletes it
    else
        delete window;
    error = L"无法创建清单项目树";
    return nullptr;
}

}  // namespace

std::vector<WindowSample> ProjectWindowSamples() {
    return {{L"树(&R)", L"清单项目彩色树(&C)...", &openTree, {{nullptr, L"tree_coloured_bill_items.png"}}}};
}

}  // namespace demo
