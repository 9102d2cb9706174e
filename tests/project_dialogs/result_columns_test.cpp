// The result-column chooser: the columns of the result grid's layout, and
// the dialog driven as a user meets it on a copy of sample project A (whose
// setting hides zj and jt).
#include <frame/globel_function.h>
#include <frame/opener.h>
#include <project_dialogs/dlg_result_select_col.h>
#include <project_dialogs/result_columns.h>
#include <projectdb/rebar_tables.h>
#include <resources/project_ids.h>

#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using kwtest::ws;

const wchar_t kAllNames[] = L"gjlb;gjjb;zj;gs;jt;jsgs;wg;dj;cd;zz;djxs;jtgs;gsms;mtxs;mtgs";

LRESULT send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result);
    return LRESULT(result);
}

// The column items: the tree's top-level items, top to bottom.
std::vector<kwtest::TreeItem> columnItems(kwtest::DialogWindow& d) {
    std::vector<kwtest::TreeItem> items = d.TreeItems(IDC_RESULT_COL_TREE);
    std::erase_if(items, [](const kwtest::TreeItem& item) { return item.depth > 0; });
    return items;
}

// The column items as "caption" for a ticked one and "-caption" for an unticked one.
std::vector<std::wstring> itemsOf(kwtest::DialogWindow& d) {
    std::vector<std::wstring> items;
    for (const kwtest::TreeItem& item : columnItems(d))
        items.push_back((item.stateImage == 2 ? L"" : L"-") + ws(item.text));
    return items;
}

// Clicks the check box of the tree's n-th item as the mouse does: the press
// and the release are posted, as the tree waits for the release in its queue.
void clickCheckBox(kwtest::DialogWindow& d, int index) {
    HWND tree = d.Control(IDC_RESULT_COL_TREE);
    const HTREEITEM item = columnItems(d).at(size_t(index)).handle;
    union {
        RECT rect;
        HTREEITEM item;
    } asked{};
    asked.item = item;
    send(tree, TVM_GETITEMRECT, TRUE, LPARAM(&asked.rect));
    const LPARAM at = MAKELPARAM(asked.rect.left - 8, (asked.rect.top + asked.rect.bottom) / 2);
    PostMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(tree, WM_LBUTTONUP, 0, at);
}

int runChooser(kwtest::DialogDriver& driver,
               const std::function<void(kwtest::Screen&, kwtest::DialogWindow&)>& script) {
    return driver.Run([] { return Globel_Function::GetResult_SelectColDlg(); },
                      [&](kwtest::Screen& screen) {
                          kwtest::DialogWindow d = screen.WaitDialog(L"选择显示列");
                          script(screen, d);
                          d.WaitClosed();
                      });
}

}  // namespace

TEST(ResultColumnsTest, TheLayoutListsFifteenCaptionedColumns) {
    std::vector<std::pair<CString, CString>> columns;
    ASSERT_TRUE(project_dialogs::ResultColumnsOf(project_dialogs::kResultGridLayout, columns));
    ASSERT_EQ(columns.size(), 15u);
    EXPECT_EQ(ws(columns.front().first), L"钢筋类别");
    EXPECT_EQ(ws(columns.back().second), L"mtgs");
    std::vector<CString> names;
    for (const auto& column : columns) names.push_back(column.second);
    EXPECT_EQ(ws(project_dialogs::HiddenColumnSetting(names)), kAllNames);
    EXPECT_EQ(project_dialogs::HiddenColumnNames(L"zj;jt"), (std::vector<CString>{L"zj", L"jt"}));
    EXPECT_TRUE(project_dialogs::HiddenColumnNames(L"").empty());
    // Any case of GridHeaderFace; attribute names as written; other elements are not read.
    ASSERT_TRUE(project_dialogs::ResultColumnsOf(
        L"<G><gridheaderface><S Caption=\"a\" ColumnName=\"x\"/><S caption=\"b\" ColumnName=\"y\"/></gridheaderface>"
        L"<Other><S Caption=\"c\" ColumnName=\"z\"/></Other></G>",
        columns));
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(ws(columns[0].second), L"x");
    EXPECT_FALSE(project_dialogs::ResultColumnsOf(L"<G><GridHeaderFace>", columns));
}

TEST(ResultColumnsTest, HiddenColumnsAreUntickedAndOKWritesThemBackInTreeOrder) {
    kwtest::SampleProjectCopy project(L"ProjectA");
    kwtest::DialogDriver driver;
    std::vector<std::wstring> items;
    EXPECT_EQ(runChooser(driver,
                         [&](kwtest::Screen&, kwtest::DialogWindow& d) {
                             items = itemsOf(d);
                             d.Click(IDOK);
                         }),
              1);
    ASSERT_EQ(items.size(), 15u);
    EXPECT_EQ(items[2], L"-直径(mm)");
    EXPECT_EQ(items[4], L"-简图");
    EXPECT_EQ(items[0], L"钢筋类别");
    EXPECT_EQ(ws(CProjectInfoOpr().GetInvisibleColumns()), L"zj;jt");
}

TEST(ResultColumnsTest, ColumnsHiddenAndShownByClicksAndTheButtons) {
    kwtest::SampleProjectCopy project(L"ProjectA");
    kwtest::DialogDriver driver;
    // Untick the first column and tick 简图 again.
    EXPECT_EQ(runChooser(driver,
                         [](kwtest::Screen&, kwtest::DialogWindow& d) {
                             clickCheckBox(d, 0);
                             clickCheckBox(d, 4);
                             d.Click(IDOK);
                         }),
              1);
    EXPECT_EQ(ws(CProjectInfoOpr().GetInvisibleColumns()), L"gjlb;zj");
    bool allEnabled = true, noneEnabled = true;
    EXPECT_EQ(runChooser(driver,
                         [&](kwtest::Screen&, kwtest::DialogWindow& d) {
                             d.Click(IDC_RESULT_COL_NONE);
                             noneEnabled = d.IsEnabled(IDC_RESULT_COL_NONE);
                             allEnabled = d.IsEnabled(IDC_RESULT_COL_ALL);
                             d.Click(IDOK);
                         }),
              1);
    EXPECT_FALSE(noneEnabled);
    EXPECT_TRUE(allEnabled);
    EXPECT_EQ(ws(CProjectInfoOpr().GetInvisibleColumns()), kAllNames);
    EXPECT_EQ(runChooser(driver,
                         [](kwtest::Screen&, kwtest::DialogWindow& d) {
                             d.Click(IDC_RESULT_COL_ALL);
                             d.Click(IDOK);
                         }),
              1);
    EXPECT_EQ(ws(CProjectInfoOpr().GetInvisibleColumns()), L"");
    // Cancel stores nothing.
    EXPECT_EQ(runChooser(driver,
                         [](kwtest::Screen&, kwtest::DialogWindow& d) {
                             d.Click(IDC_RESULT_COL_NONE);
                             d.Click(IDCANCEL);
                         }),
              0);
    EXPECT_EQ(ws(CProjectInfoOpr().GetInvisibleColumns()), L"");
}

namespace {
// A chooser whose layout cannot be read.
class CDamagedLayoutChooser : public CDlg_Result_SelectCol {
protected:
    CString LayoutText() const override { return L"<GridSet><GridHeaderFace>"; }
};
}  // namespace

TEST(ResultColumnsTest, WhenTheColumnsCannotBeListedTheSettingIsKept) {
    kwtest::SampleProjectCopy project(L"ProjectA");
    kwtest::DialogDriver driver;
    const int result = driver.Run(
        [] {
            return frame::OpenDialog<CDamagedLayoutChooser>([](CDamagedLayoutChooser&) {},
                                                            [](CDamagedLayoutChooser&) {});
        },
        [](kwtest::Screen& screen) {
            screen.WaitMessageBox().Answer(IDOK);
            kwtest::DialogWindow d = screen.WaitDialog(L"选择显示列");
            EXPECT_TRUE(itemsOf(d).empty());
            d.Click(IDOK);
            d.WaitClosed();
        });
    EXPECT_EQ(result, 0);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(ws(driver.MessageBoxes()[0].text), L"无法列出结果表的列，显示列的设置保持不变!");
    EXPECT_EQ(ws(CProjectInfoOpr().GetInvisibleColumns()), L"zj;jt");
}
