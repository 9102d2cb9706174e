// The slab and beam parameter grids: their modes on the sample project's
// parameter service, and the beam grid's locks, grey cells and input
// history in a real dialog.
#include "support/grid_host_dialog.h"
#include "support/parameter_rows.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "support/sysdata_folder.h"

#include <controls/grid_ctrl_parm_liang.h>
#include <controls/input_history.h>
#include <controls/slab_beam_rules.h>
#include <dataservice/sys_com_params_set_table.h>
#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Fields = CSysComParamsSetTable::CFieldInfo;

TEST(SlabBeamRulesTest, EndSupportsLockOnTheEndSpansWithoutSupportLength) {
    using namespace controls;
    struct Case {
        const wchar_t* caption;
        int row;
        int rows;
        SpanEnds ends;
        bool locked;
    };
    const Case cases[] = {
        {L"zkj", 0, 3, {0, 0, 0, 0}, true},  // empty a1 and a2 count as 0
        {L"sbyzzgj", 0, 3, {-5, 5, 0, 0}, true},   {L"zkj", 0, 3, {0.1, 0, 0, 0}, false},
        {L"zkj", 1, 3, {0, 0, 0, 0}, false},  // inner spans are never locked
        {L"ykjjmcd", 2, 3, {0, 0, 0, 0}, true},    {L"ykj", 2, 3, {0, 0, 50, 0}, false},
        {L"zkj", 0, 1, {10, 0, 0, 0}, true},  // one row is the first and the last
        {L"a1", 1, 3, {9, 9, 9, 9}, true},    // always locked
        {L"kc", 1, 3, {9, 9, 9, 9}, true},         {L"A1", 1, 3, {0, 0, 0, 0}, false},  // captions are compared exactly
        {L"parmvalue", 0, 3, {0, 0, 0, 0}, false}, {L"zkj", 0, 0, {0, 0, 0, 0}, false},  // no rows
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsCellLocked(c.caption, c.row, c.rows, c.ends), c.locked) << CString(c.caption).GetString() << c.row;
    EXPECT_EQ(DecimalOf(L" 2.5 "), 2.5);
    EXPECT_EQ(DecimalOf(L"5abc"), 0);
    EXPECT_EQ(DecimalOf(L""), 0);
}

const wchar_t kParmLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"80\" Enable=\"0\"/>"
    L"<Section Caption=\"值\" ColumnName=\"parmvalue\" Width=\"120\"/>"
    L"</GridHeaderFace></GridSet>";

struct Row {
    const wchar_t* name;
    const wchar_t* mode;
    const wchar_t* value;
    int dataType;
};
// Of component type 101, sub-type "0"; the service lists sfjm and gives kd the rule shuzhi.
const Row kRows[] = {
    {L"kd", L"1", L"300", 0}, {L"sfjm", L"2", L"7", 0}, {L"sfjm", L"3", L"7", 0}, {L"bh", L"7", L"x", 1},
    {L"qt", L"8", L"4", 0},   {L"jdgs", L"5", L"3", 0}, {L"kd", L"5", L"3", 0},
};

void fill(CSysComParamsSetTable& set) {
    set.InitFieldStr();
    set.AddField(L"parmvalue_base", DM_FIELD_WSTRING);
    int id = 1;
    for (const Row& r : kRows) {
        const int row = kwtest::AddParameterRow(set, id++, r.name, r.value, r.mode);
        set.SetAsInteger(Fields::DataType, row, r.dataType);
        set.SetAsString(Fields::checkreg, row, L"zhengshu");  // never read: the rule is the service's
        set.SetAsString(L"parmvalue_base", row, L"高\\7;低\\8;");
    }
}

template <class Grid>
struct Bound {
    Bound() {
        EXPECT_TRUE(grid.LoadGridSet(kParmLayout));
        fill(set);
        grid.SetDataSet(&set);
    }
    int styleOf(int row) {
        grid.SetCursor(CGridCell(1, row), TRUE, TRUE);
        return grid.GetColumns()[1].GetEditStyle();
    }
    CString cell(int row) { return grid.GetCellText(CGridCell(1, row)); }
    CString store(int row, const wchar_t* typed) {
        CString text = typed;
        grid.SetEditText(CGridCell(1, row), text);
        return set.GetAsString(Fields::parmvalue, row + 1);
    }
    Grid grid;
    CSysComParamsSetTable set;
};

TEST(SlabBeamGridTest, ModesShowOfferAndStoreThroughOneListEach) {
    kwtest::SampleData samples(L"ProjectA");
    Bound<CGridCtrl_ParmBanJin> slab;
    Bound<CGridCtrl_ParmLiang> beam;
    const std::vector<int> styles = {kEditTyped, kEditPickList, kEditPickList, kEditTyped,
                                     kEditTyped, kEditButton,   kEditButton};
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(slab.styleOf(row), styles[size_t(row)]) << row;
        EXPECT_EQ(beam.styleOf(row), styles[size_t(row)]) << row;
    }
    EXPECT_EQ(slab.cell(1), L"否");  // 7 is in no entry of the service's list: the last one's text
    EXPECT_EQ(beam.cell(2), L"7");   // mode 3 shows it as it is
    EXPECT_EQ(slab.cell(2), L"高");  // the slab grid's mode 3 reads "parmvalue_base"
    EXPECT_EQ(slab.cell(4), L"按设置计算");
    slab.styleOf(2);
    EXPECT_EQ(slab.grid.GetColumns()[1].GetPickList()[1], L"低");
    EXPECT_EQ(slab.store(2, L"低"), L"8");     // converted through the list it offered
    EXPECT_EQ(slab.store(3, L"a-b"), L"A-B");  // a code is only upper-cased
    EXPECT_EQ(slab.store(4, L"12"), L"12");    // mode 8 is typed here
    EXPECT_EQ(slab.store(5, L"9"), L"3");      // mode 5 without a rule: dropped
    EXPECT_EQ(slab.store(6, L""), L"");        // with a rule, an empty text is written

    // The beam grid remembers what its store took, not what a mode without an editor wrote.
    kwtest::SysDataFolder history;
    ASSERT_TRUE(
        CopyFileW(kwtest::SampleFolder() + L"\\sysdata\\KwSysData.kwdb", history.File(L"KwSysData.kwdb"), TRUE));
    EXPECT_EQ(beam.store(0, L"12"), L"12");
    EXPECT_EQ(beam.store(6, L"5"), L"5");
    EXPECT_EQ(controls::input_history::Read(L"kd"), L"12");
}

TEST(SlabBeamGridTest, ARefusedValueIsToldAndPutBack) {
    kwtest::SampleData samples(L"ProjectA");
    CSysComParamsSetTable set;
    fill(set);
    kwtest::GridHost<CGridCtrl_ParmBanJin> dialog(set, kParmLayout);
    dialog.m_setUp = [](CGridCtrl_ParmBanJin& g) { g.SetCursor(CGridCell(1, 0), TRUE, TRUE); };
    kwtest::DialogDriver driver;
    CString message, restored;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"abc");
        d.Key(VK_RETURN);
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        message = box.Text();
        box.Answer(IDOK);
        restored = d.FocusedText();
        d.Key(VK_ESCAPE);
        d.Type(IDC_GRID, L"12.5");  // the service's rule takes it; the row's "checkreg" would not
        d.Key(VK_RETURN);
    });
    EXPECT_EQ(message, L"输入不符合输入规则");
    EXPECT_EQ(restored, L"300");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, 1), L"12.5");
    EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

// A beam-span table: three spans, the first without support length.
const wchar_t kSpanLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"跨号\" ColumnName=\"kh\" Width=\"40\"/>"
    L"<Section Caption=\"左跨\" ColumnName=\"zkj\" Width=\"60\"/>"
    L"<Section Caption=\"a1\" ColumnName=\"a1\" Width=\"40\"/>"
    L"<Section Caption=\"左支座筋\" ColumnName=\"sbzzzgj\" Width=\"70\"/>"
    L"</GridHeaderFace></GridSet>";

void fillSpans(NDataModelDataSet& set) {
    for (const wchar_t* field : {L"kh", L"zkj", L"a1", L"a2", L"a3", L"a4", L"sbzzzgj"})
        set.AddField(field, DM_FIELD_WSTRING);
    const wchar_t* a[][4] = {{L"", L"", L"", L""}, {L"100", L"0", L"0", L"0"}, {L"0", L"0", L"50", L"0"}};
    for (int i = 0; i < 3; ++i) {
        const int row = set.InsertRow(0);
        CString number;
        number.Format(L"%d", i + 1);
        set.SetAsString(L"kh", row, number);
        set.SetAsString(L"a1", row, a[i][0]);
        set.SetAsString(L"a2", row, a[i][1]);
        set.SetAsString(L"a3", row, a[i][2]);
        set.SetAsString(L"a4", row, a[i][3]);
    }
}

COLORREF backgroundOf(CGridCtrlForDataSet& grid, CGridCell cell) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    grid.GetCellColors(cell, &dc);
    return dc.GetBkColor();
}

TEST(BeamGridTest, LockedCellsStayLockedForMouseAndKeys) {
    kwtest::SampleData samples(L"ProjectA");
    kwtest::SysDataFolder history;
    controls::input_history::Write(L"sbzzzgj", L"error");  // no history, as a missing key
    NDataModelDataSet set;
    fillSpans(set);
    kwtest::GridHost<CGridCtrl_ParmLiang> dialog(set, kSpanLayout);
    dialog.m_setUp = [](CGridCtrl_ParmLiang& g) { g.SetCursor(CGridCell(1, 1), TRUE, TRUE); };
    kwtest::DialogDriver driver;
    int supportStyle = -1;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Key(VK_UP);  // the first span's end support: locked
        d.Type(IDC_GRID, L"5");
        d.Key(VK_RETURN);
        d.Key(VK_DOWN);  // an inner span
        d.Type(IDC_GRID, L"7");
        d.Key(VK_RETURN);
        d.Key(VK_RIGHT);  // a1 is never edited
        d.Type(IDC_GRID, L"9");
        d.Key(VK_RETURN);
        d.Key(VK_RIGHT);  // an inner span's end support
        supportStyle = d.OnDialogThread([&] { return dialog.m_grid.GetColumns()[3].GetEditStyle(); });
        d.Type(IDC_GRID, L"4");
        d.Key(VK_RETURN);
        d.Key(VK_DOWN);  // the last span's end support: a3 + a4 > 0
        d.Type(IDC_GRID, L"6");
        d.Key(VK_RETURN);
    });
    EXPECT_EQ(set.GetAsString(L"zkj", 1), L"");
    EXPECT_EQ(set.GetAsString(L"zkj", 2), L"7");
    EXPECT_EQ(set.GetAsString(L"a1", 2), L"100");
    EXPECT_EQ(set.GetAsString(L"sbzzzgj", 2), L"4");
    EXPECT_EQ(set.GetAsString(L"sbzzzgj", 3), L"6");
    EXPECT_EQ(backgroundOf(dialog.m_grid, CGridCell(1, 0)), RGB(200, 200, 200));
    EXPECT_EQ(backgroundOf(dialog.m_grid, CGridCell(3, 0)), RGB(200, 200, 200));
    EXPECT_NE(backgroundOf(dialog.m_grid, CGridCell(2, 0)), RGB(200, 200, 200));  // a1: locked, not greyed
    EXPECT_NE(backgroundOf(dialog.m_grid, CGridCell(3, 2)), RGB(200, 200, 200));
    EXPECT_EQ(controls::input_history::Read(L"zkj"), L"7");
    EXPECT_EQ(supportStyle, int(kEditTyped));  // nothing to offer
    EXPECT_EQ(controls::input_history::Read(L"sbzzzgj"), L"4|6");
    {
        // The slab grid never remembers.
        kwtest::SysDataFolder own;
        CGridCtrl_ParmBanJin slab;
        slab.LoadGridSet(kSpanLayout);
        NDataModelDataSet spans;
        fillSpans(spans);
        slab.SetDataSet(&spans);
        CString text = L"8";
        slab.SetEditText(CGridCell(1, 1), text);
        EXPECT_EQ(spans.GetAsString(L"zkj", 2), L"8");
        EXPECT_EQ(GetFileAttributesW(own.Path(L"\\Grid.ini")), INVALID_FILE_ATTRIBUTES);
    }

    // A grid the host made read-only stays so, clicked or not.
    NDataModelDataSet readOnly;
    fillSpans(readOnly);
    kwtest::GridHost<CGridCtrl_ParmLiang> host(readOnly, kSpanLayout);
    host.m_setUp = [](CGridCtrl_ParmLiang& g) {
        g.SetAllowEdit(FALSE);
        g.SetCursor(CGridCell(1, 1), TRUE, TRUE);
    };
    kwtest::DriveGridHost(host, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Key(VK_UP);
        d.Key(VK_DOWN);
        d.Type(IDC_GRID, L"7");
        d.Key(VK_RETURN);
    });
    EXPECT_EQ(readOnly.GetAsString(L"zkj", 2), L"");
}

TEST(BeamGridTest, TypedColumnsOfferTheirHistoryAndCompleteFromIt) {
    kwtest::SampleData samples(L"ProjectA");
    kwtest::SysDataFolder history;
    controls::input_history::Write(L"zkj", L"100|200|250|A1B|abx");
    controls::input_history::Write(L"kh", L"9");
    NDataModelDataSet set;
    fillSpans(set);
    kwtest::GridHost<CGridCtrl_ParmLiang> dialog(set, kSpanLayout);
    dialog.m_setUp = [](CGridCtrl_ParmLiang& g) {
        g.SetInputBUJIYI(L"kh");
        g.SetCursor(CGridCell(1, 1), TRUE, TRUE);
    };
    kwtest::DialogDriver driver;
    std::vector<CString> offered;
    CString afterTwo, afterTwentyFive, afterAb;
    int selStart = -1, selEnd = -1;
    int nameStyle = -1;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.OnDialogThread([&] {
            const CStringArray& list = dialog.m_grid.GetColumns()[1].GetPickList();
            for (INT_PTR i = 0; i < list.GetSize(); ++i) offered.push_back(list[i]);
        });
        d.Type(IDC_GRID, L"2");
        afterTwo = d.FocusedText();  // 200 and 250 begin with it: nothing completed
        d.Key(VK_ESCAPE);
        d.Type(IDC_GRID, L"25");
        afterTwentyFive = d.FocusedText();
        DWORD start = 0, end = 0;
        SendMessageW(d.FocusedWindow(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
        selStart = int(start);
        selEnd = int(end);
        d.Key(VK_RETURN);
        d.Key(VK_DOWN);
        d.Type(IDC_GRID, L"AB");
        afterAb = d.FocusedText();
        d.Key(VK_ESCAPE);
        d.Key(VK_LEFT);
        nameStyle = d.OnDialogThread([&] { return dialog.m_grid.GetColumns()[0].GetEditStyle(); });
        d.Type(IDC_GRID, L"8");
        d.Key(VK_RETURN);
    });
    EXPECT_EQ(offered, (std::vector<CString>{L"abx", L"A1B", L"250", L"200", L"100"}));
    EXPECT_EQ(afterTwo, L"2");
    EXPECT_EQ(afterTwentyFive, L"250");
    EXPECT_EQ(selStart, 2);
    EXPECT_EQ(selEnd, 3);
    EXPECT_EQ(set.GetAsString(L"zkj", 2), L"250");
    EXPECT_EQ(afterAb, L"abx");
    EXPECT_EQ(nameStyle, int(kEditTyped));  // a name not remembered gets no history
    EXPECT_EQ(controls::input_history::Read(L"kh"), L"9");
    EXPECT_EQ(controls::input_history::Read(L"zkj"), L"100|200|250|A1B|abx");  // 250 again: not moved
}

}  // namespace
