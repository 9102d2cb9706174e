// The common-parameter grid on the sample project's parameter service: its
// lists and rules come from the service, mode 8 is worded and never stored.
#include "support/grid_host_dialog.h"
#include "support/parameter_rows.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <controls/grid_ctrl_com_params.h>
#include <dataservice/sys_com_params_set_table.h>
#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = CSysComParamsSetTable::CFieldInfo;

const wchar_t kLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"80\" Enable=\"0\"/>"
    L"<Section Caption=\"值\" ColumnName=\"parmvalue\" Width=\"120\"/>"
    L"</GridHeaderFace></GridSet>";

struct Row {
    const wchar_t* name;
    const wchar_t* mode;
    const wchar_t* value;
    const wchar_t* list;  // the row's own list, which the service's replaces
};
const Row kRows[] = {
    {L"sfjm", L"2", L"1", L"甲\\1;乙\\0;"},
    {L"bz", L"2", L"5", L"是\\1;"},  // the service has no list for bz
    {L"bz", L"3", L"5", L"是\\1;"},
    {L"qt", L"8", L"4", L""},
    {L"kd", L"1", L"300", L""},  // the service's rule: shuzhi
};

// The rows in a dataset with the given fields of the parameter table.
void fill(NDataModelDataSet& set, bool withCheckReg) {
    CSysComParamsSetTable full;
    full.InitFieldStr();
    for (int field = 0; field < full.GetFieldCount(); ++field)
        if (withCheckReg || field != CSysComParamsSetTable::checkreg_Index)
            set.AddField(full.GetFieldName(field), full.GetFieldDataType(field));
    int id = 1;
    for (const Row& r : kRows) {
        const int row = kwtest::AddParameterRow(set, id++, r.name, r.value, r.mode);
        set.SetAsString(Fields::listdata, row, r.list);
    }
}

TEST(CommonParameterGridTest, ListsComeFromTheServiceAndModeEightIsWorded) {
    kwtest::SampleData samples(L"ProjectA");
    NDataModelDataSet set;
    fill(set, true);
    CGridCtrl_ComParams grid;
    ASSERT_TRUE(grid.LoadGridSet(kLayout));
    grid.SetDataSet(&set);
    std::vector<CString> cells, editors;
    for (int row = 0; row < 5; ++row) {
        cells.push_back(grid.GetCellText(CGridCell(1, row)));
        editors.push_back(grid.GetEditText(CGridCell(1, row)));
    }
    EXPECT_EQ(cells, (std::vector<CString>{L"是", L"5", L"5", L"按设置计算", L"300"}));
    EXPECT_EQ(editors, cells);
    grid.SetCursor(CGridCell(1, 3), TRUE, TRUE);
    EXPECT_EQ(grid.GetColumns()[1].GetEditStyle(), kEditButton);
    CString text = L"9";
    grid.SetEditText(CGridCell(1, 3), text);  // mode 8 stores nothing
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, 4), L"4");
    // An empty "checkreg" is no rule: a plain text passes.
    text = L"abc";
    grid.SetEditText(CGridCell(1, 4), text);
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, 5), L"abc");
    EXPECT_STREQ(grid.GetRuntimeClass()->m_pfnGetBaseClass()->m_lpszClassName, "CGridCtrl_ParmsValue");
}

TEST(CommonParameterGridTest, TheUserPicksFromTheServicesListAndMeetsItsRule) {
    kwtest::SampleData samples(L"ProjectA");
    NDataModelDataSet set;
    fill(set, false);  // no "checkreg": the service gives the rules
    kwtest::GridHost<CGridCtrl_ComParams> dialog(set, kLayout);
    dialog.m_setUp = [](CGridCtrl_ComParams& g) { g.SetCursor(CGridCell(1, 0), TRUE, TRUE); };
    kwtest::DialogDriver driver;
    CString message;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"否");
        d.Key(VK_RETURN);
        for (int i = 0; i < 4; ++i) d.Key(VK_DOWN);
        d.Type(IDC_GRID, L"abc");
        d.Key(VK_RETURN);
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        message = box.Text();
        box.Answer(IDOK);
        d.Key(VK_ESCAPE);
    });
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, 1), L"0");
    EXPECT_EQ(message, L"输入不符合输入规则");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, 5), L"300");
    EXPECT_EQ(dialog.NoticesOf(GN_PARM_EDITED), (std::vector<kwtest::GridNotice>{{GN_PARM_EDITED, 1, 0, L"否"}}));
}

}  // namespace
