// The item-feature grid, the changed-line grid and its elevation-reference
// form: real grids in a real dialog, and the grid objects as a host asks them.
#include "support/grid_host_dialog.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <controls/grid_ctrl_xmtz.h>
#include <dataservice/sys_com_params_set_table.h>
#include <mfc/afx.h>
#include <projectdb/qdde_xmatt_table.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using XMAtt = CProject_QDDE_XMAttTable::CFieldInfo;
using Fields = CSysComParamsSetTable::CFieldInfo;

// Tests the item-feature grid, the grid that marks changed lines and the elevation-reference grid,
// all bound to small datasets made here. Some tests ask a grid object directly, without a window.
// Others host it in a dialog and send it keys, then compare the dataset, the notices and the
// message boxes that result. Work on a hosted grid between key strokes goes through
// OnDialogThread, because the grid lives on the dialog's thread.
const wchar_t kFeatureLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"特征\" ColumnName=\"parmdisplayname\" Width=\"90\"/>"
    L"<Section Caption=\"特征值\" ColumnName=\"parmvalue\" Width=\"90\"/>"
    L"<Section Caption=\"输出\" ColumnName=\"output1\" Width=\"60\"/>"
    L"</GridHeaderFace></GridSet>";

// Three features; the first one's "listdata" is its merge condition.
void fillFeatures(NDataModelDataSet& set) {
    set.AddField(XMAtt::ID, DM_FIELD_INTEGER);
    set.AddField(XMAtt::parmdisplayname, DM_FIELD_WSTRING);
    set.AddField(XMAtt::parmvalue, DM_FIELD_WSTRING);
    set.AddField(XMAtt::listdata, DM_FIELD_WSTRING);
    set.AddField(XMAtt::QDNumber, DM_FIELD_WSTRING);
    set.AddField(XMAtt::Output1, DM_FIELD_WSTRING);
    // The columns are the name, the value, the merge condition and the output. The third output,
    // "2", is neither of the two known values and is there to test the fallback.
    const wchar_t* rows[][4] = {
        {L"土壤类别", L"一类土", L"=一类土", L"1"},
        {L"挖土深度", L"2m", L"", L"0"},
        {L"运距", L"1km", L"", L"2"},
    };
    int id = 1;
    for (auto& r : rows) {
        const int row = set.InsertRow(0);
        set.SetAsInteger(XMAtt::ID, row, id++);
        set.SetAsString(XMAtt::parmdisplayname, row, r[0]);
        set.SetAsString(XMAtt::parmvalue, row, r[1]);
        set.SetAsString(XMAtt::listdata, row, r[2]);
        set.SetAsString(XMAtt::QDNumber, row, L"010101001");
        set.SetAsString(XMAtt::Output1, row, r[3]);
    }
}

// Reads one column from top to bottom as the grid shows it, so the result also tells the number of
// rows.
std::vector<CString> columnTexts(CGridCtrlForDataSet& grid, int column) {
    std::vector<CString> texts;
    for (int row = 0; row < grid.GetRowCount(); ++row) texts.push_back(grid.GetCellText(CGridCell(column, row)));
    return texts;
}

TEST(ItemFeatureGridTest, ShowsEachFieldAndTheOutputAsYesOrNo) {
    NDataModelDataSet set;
    fillFeatures(set);
    CGridCtrl_XMTZ grid;
    ASSERT_TRUE(grid.LoadGridSet(kFeatureLayout));
    // Unbound, nothing is shown.
    EXPECT_EQ(grid.GetCellText(CGridCell(2, 0)), L"");
    EXPECT_EQ(grid.GetEditText(CGridCell(0, 0)), L"");
    grid.SetDataSet(&set);
    EXPECT_EQ(columnTexts(grid, 0), (std::vector<CString>{L"土壤类别", L"挖土深度", L"运距"}));
    EXPECT_EQ(columnTexts(grid, 1), (std::vector<CString>{L"一类土", L"2m", L"1km"}));
    // The stored 1 and 0 appear as words. A value without an entry takes the text of the last one,
    // so "2" reads as no.
    EXPECT_EQ(columnTexts(grid, 2), (std::vector<CString>{L"是", L"否", L"否"}));  // 2 is no entry: the last
    EXPECT_EQ(grid.GetEditText(CGridCell(2, 0)), L"是");
    EXPECT_EQ(grid.GetCellText(CGridCell(1, 3)), L"");  // past the last row
    EXPECT_EQ(grid.GetColumns()[2].GetEditStyle(), kEditPickList);
    EXPECT_EQ(grid.GetColumns()[1].GetEditStyle(), kEditTyped);
    // The runtime class is the one of the base grid, so MFC's class information cannot tell this
    // grid from a CGridCtrl_ParmsValue. The changed-line grid below does report a name of its own.
    EXPECT_STREQ(grid.GetRuntimeClass()->m_lpszClassName, "CGridCtrl_ParmsValue");
}

TEST(ItemFeatureGridTest, TheUserChoosesTheOutputAndTypesValuesAsTheyAre) {
    NDataModelDataSet set;
    fillFeatures(set);
    kwtest::GridHost<CGridCtrl_XMTZ> dialog(set, kFeatureLayout);
    // The cursor starts on the output cell of the first line; the keys below are counted from
    // there.
    dialog.m_setUp = [](CGridCtrl_XMTZ& g) { g.SetCursor(CGridCell(2, 0), TRUE, TRUE); };
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"否");  // the merge condition "=一类土" plays no part
        d.Key(VK_RETURN);
        d.Key(VK_DOWN);
        d.Key(VK_DOWN);
        // Two steps down lead to grid row 2, which is dataset row 3. The step to the left then
        // reaches the value column, where text is typed freely.
        d.Type(IDC_GRID, L"是");
        d.Key(VK_RETURN);
        d.Key(VK_LEFT);
        d.Type(IDC_GRID, L"5km");
        d.Key(VK_RETURN);
    });
    // The chosen word is not what is stored: the dataset receives the 0 or 1 behind it.
    EXPECT_EQ(set.GetAsString(XMAtt::Output1, 1), L"0");
    EXPECT_EQ(set.GetAsString(XMAtt::Output1, 3), L"1");
    EXPECT_EQ(set.GetAsString(XMAtt::parmvalue, 3), L"5km");
    EXPECT_EQ(set.GetAsString(XMAtt::listdata, 1), L"=一类土");
    EXPECT_EQ(dialog.NoticesOf(GN_PARM_EDITED),
              (std::vector<kwtest::GridNotice>{
                  {GN_PARM_EDITED, 2, 0, L"否"}, {GN_PARM_EDITED, 2, 2, L"是"}, {GN_PARM_EDITED, 1, 2, L"5km"}}));
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST(ItemFeatureGridTest, NoLineIsFocusedUntilTheUserChoosesOneAndRebindingKeepsIt) {
    NDataModelDataSet set;
    fillFeatures(set);
    kwtest::GridHost<CGridCtrl_XMTZ> dialog(set, kFeatureLayout);
    kwtest::DialogDriver driver;
    int opened = 0, afterAdding = 0, afterDown = 0;
    CGridCell afterRebinding;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        opened = d.OnDialogThread([&] { return dialog.m_grid.GetRow(); });
        // With no current row there is no cell to edit, so the text must vanish without a store
        // notice; the last check of this test relies on it.
        d.Type(IDC_GRID, L"x");  // no line takes it
        d.Key(VK_RETURN);
        afterAdding = d.OnDialogThread([&] {
            set.InsertRow(0);
            // Binding the same dataset again makes the grid take in the new row. It must neither
            // choose a line where none was chosen nor, further down, lose the one that was.
            dialog.m_grid.SetDataSet(&set);  // a line added and bound again
            return dialog.m_grid.GetRow();
        });
        d.Key(VK_DOWN);  // the first line
        afterDown = d.OnDialogThread([&] { return dialog.m_grid.GetRow(); });
        d.Key(VK_DOWN);
        afterRebinding = d.OnDialogThread([&] {
            dialog.m_grid.SetDataSet(&set);
            return dialog.m_grid.GetCellFocused();
        });
    });
    EXPECT_EQ(opened, -1);
    EXPECT_EQ(afterAdding, -1);
    EXPECT_EQ(afterDown, 0);
    // The first key down chose row 0 and the second row 1. Both the row and the column outlast the
    // new binding.
    EXPECT_EQ(afterRebinding, CGridCell(1, 1));
    EXPECT_EQ(columnTexts(dialog.m_grid, 1), (std::vector<CString>{L"一类土", L"2m", L"1km", L""}));
    EXPECT_TRUE(dialog.NoticesOf(GN_BEFORE_STORE).empty());
}

// Paints nothing: the colours a cell leaves in a DC.
COLORREF backgroundOf(CGridCtrlForDataSet& grid, CGridCell cell) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // A colour that no grid here uses. If GetCellColors sets no background, it comes back
    // unchanged and shows that.
    dc.SetBkColor(RGB(1, 2, 3));
    grid.GetCellColors(cell, &dc);
    return dc.GetBkColor();
}

TEST(ChangedLineGridTest, MarksTheRowsThatDifferFromTheReference) {
    NDataModelDataSet set, same, caseOnly, longer;
    for (NDataModelDataSet* s : {&set, &same, &caseOnly, &longer}) fillFeatures(*s);
    // Dataset row 3 is grid row 2. Only the case of its value differs, which must already count as
    // a change.
    caseOnly.SetAsString(XMAtt::parmvalue, 3, L"1KM");
    longer.InsertRow(0);
    CGridCtrl_ShowChangeLine grid;
    ASSERT_TRUE(grid.LoadGridSet(kFeatureLayout));
    grid.CheckHasChange(&set);  // no dataset bound: no marks
    EXPECT_EQ(grid.ChangeMarks().GetSize(), 0);
    grid.SetDataSet(&set);
    // The colour before any comparison, kept so that the end of the test can show that it returns.
    const COLORREF plain = backgroundOf(grid, CGridCell(0, 1));

    grid.CheckHasChange(&caseOnly);
    ASSERT_EQ(grid.ChangeMarks().GetSize(), 3);
    EXPECT_EQ(grid.ChangeMarks()[0], 0u);
    EXPECT_EQ(grid.ChangeMarks()[2], 1u);
    // One differing field marks the whole line: the name cell is tinted although only the value
    // differs.
    EXPECT_EQ(backgroundOf(grid, CGridCell(0, 2)), RGB(255, 220, 220));
    EXPECT_EQ(backgroundOf(grid, CGridCell(1, 0)), RGB(255, 255, 255));  // the current row's colour too

    grid.CheckHasChange(&same);
    EXPECT_EQ(backgroundOf(grid, CGridCell(0, 2)), RGB(255, 255, 255));
    // Rows are compared one with one, so a reference with four rows against three cannot be used.
    // It clears all marks, as no reference at all does, and the cells go back to their plain
    // colour.
    for (NDataModelDataSet* reference : {&longer, static_cast<NDataModelDataSet*>(nullptr)}) {
        grid.CheckHasChange(reference);
        EXPECT_EQ(grid.ChangeMarks().GetSize(), 0);
        EXPECT_EQ(backgroundOf(grid, CGridCell(0, 1)), plain);
    }
    EXPECT_STREQ(grid.GetRuntimeClass()->m_lpszClassName, "CGridCtrl_ShowChangeLine");
    // Creation through the runtime class hands over a new object, which the unique_ptr deletes.
    // The cast proves that it is of the derived type and not merely of a base class.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CGridCtrl_ShowChangeLine)->CreateObject());
    EXPECT_NE(dynamic_cast<CGridCtrl_ShowChangeLine*>(made.get()), nullptr);
}

const wchar_t kParmLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"80\"/>"
    L"<Section Caption=\"值\" ColumnName=\"parmvalue\" Width=\"120\"/>"
    L"</GridHeaderFace></GridSet>";

TEST(ElevationGridTest, TakesTheReferenceWordsAsTheyAreAndChecksEverythingElse) {
    kwtest::SampleData samples;
    CSysComParamsSetTable set;
    set.InitFieldStr();
    const int row = set.InsertRow(0);
    set.SetAsInteger(Fields::ParmID, row, 1);
    set.SetAsString(Fields::parmname, row, L"fjcc");
    set.SetAsString(Fields::parmvalue, row, L"300");
    set.SetAsString(Fields::InputMode, row, L"1");
    // This names the input rule for the value; the reference words have to get past it.
    set.SetAsString(Fields::checkreg, row, L"zhengshu");
    set.SetAsString(Fields::Hide, row, L"0");
    kwtest::GridHost<CGridCtrl_Fjcc> dialog(set, kParmLayout);
    dialog.m_setUp = [](CGridCtrl_Fjcc& g) { g.SetCursor(CGridCell(1, 0), TRUE, TRUE); };
    kwtest::DialogDriver driver;
    CString storedAfterWord, message;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"同挖土深度");
        d.Key(VK_RETURN);
        // Read before the next text is typed, so that it is clear which of the two entries was
        // stored.
        storedAfterWord = d.OnDialogThread([&] { return set.GetAsString(Fields::parmvalue, 1); });
        d.Type(IDC_GRID, L"同挖土深度 ");  // with a blank it is no reference word
        d.Key(VK_RETURN);
        // The refusal opens a message box, which must be answered before the grid can take another
        // key.
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        message = box.Text();
        box.Answer(IDOK);
        // Gives up the refused text that is still being edited, so that closing the dialog does
        // not try to store it again.
        d.Key(VK_ESCAPE);
    });
    EXPECT_EQ(storedAfterWord, L"同挖土深度");
    EXPECT_EQ(message, L"输入不符合输入规则");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, 1), L"同挖土深度");
    EXPECT_TRUE(CGridCtrl_Fjcc::IsElevationReference(L"天棚底标高"));
    // Only a whole reference word counts; the beginning of one does not.
    EXPECT_FALSE(CGridCtrl_Fjcc::IsElevationReference(L"天棚底"));
}

}  // namespace
