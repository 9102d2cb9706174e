// The grid framework as a user meets it: a real grid in a real dialog,
// driven with keys, typed characters and mouse clicks.
#include "support/grid_host_dialog.h"
#include "support/strings.h"

#include <grid/dataset_grid.h>
#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Both heights repeat the numbers in the layout's HeaderStytle and Rows entries. Click positions
// are computed from them, so change the two places together or the clicks land on other rows.
constexpr int kHeaderHeight = 22;
constexpr int kRowHeight = 20;

// The order of the sections gives the column indexes, and the widths give the click positions:
// name covers x 0 to 99 and count starts at 100, so x 110 lies in column 1. Enable="0" makes the
// id column the read-only cell of the edit test.
const wchar_t kLayout[] =
    L"<?xml version=\"1.0\" encoding=\"GB2312\" ?>"
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"名称\" ColumnName=\"name\" Width=\"100\" Alignment=\"left\"/>"
    L"<Section Caption=\"数量\" ColumnName=\"count\" Width=\"60\"/>"
    L"<Section Caption=\"是否\" ColumnName=\"flag\" Width=\"60\"/>"
    L"<Section Caption=\"图号\" ColumnName=\"th\" Width=\"60\"/>"
    L"<Section Caption=\"序号\" ColumnName=\"id\" Width=\"40\" Enable=\"0\"/>"
    L"</GridHeaderFace>"
    L"<GridStytle><HeaderStytle Height=\"22\"/><Rows Height=\"20\"/></GridStytle></GridSet>";

// Follows the order of the sections in kLayout. The values index GetColumns() and are the x of a
// CGridCell, so a new section needs its entry at the same place.
enum Column { kName, kCount, kFlag, kShape, kId };

using Notice = kwtest::GridNotice;

// A dataset grid that counts how an edit reaches it.
class CCountingGrid : public CGridCtrlForDataSet {
public:
    int setEditTextCalls = 0;
    int finishCalls = 0;
    std::vector<int> heights;  // per-row heights; empty: the default
    CString typed;             // the characters EditChange heard of

    // Notes the character before the base class handles it, so the record does not depend on what
    // the editor then does with it.
    void EditChange(UINT ch, UINT repeat, UINT flags) override {
        typed += wchar_t(ch);
        CGridCtrlForDataSet::EditChange(ch, repeat, flags);
    }
    // Counts before the store is tried, so a value that the field refuses is counted as well.
    void SetEditText(CGridCell cell, CString& text) override {
        ++setEditTextCalls;
        CGridCtrlForDataSet::SetEditText(cell, text);
    }
    void FinishEditing() override {
        ++finishCalls;
        CGridCtrlForDataSet::FinishEditing();
    }
    // A row outside the vector, a negative one included, gets the base class's height. With the
    // vector empty the grid therefore behaves as if this override were not there.
    int GetRowHeight(int row) override {
        return row >= 0 && size_t(row) < heights.size() ? heights[size_t(row)] : CGridCtrlForDataSet::GetRowHeight(row);
    }
};

// The host with the sample's pick list and button columns.
class CGridDialog : public kwtest::GridHost<CCountingGrid> {
public:
    explicit CGridDialog(NDataModelDataSet& set) : GridHost(set, kLayout) {}

    // Answers to -184: a rewrite of the text and the result.
    std::function<LRESULT(CString&)> m_beforeStore = [](CString&) { return LRESULT(0); };

protected:
    // Indexes the columns, so the layout must be loaded by the time this runs. The base version
    // comes last and finds the pick list and the button style already in place.
    void PrepareGrid() override {
        m_grid.GetColumns()[kFlag].SetEditStyle(kEditPickList);
        CStringArray picks;
        picks.Add(L"是");
        picks.Add(L"否");
        m_grid.GetColumns()[kFlag].SetPickList(picks);
        m_grid.GetColumns()[kShape].SetEditStyle(kEditButton);
        GridHost::PrepareGrid();
    }
    // The block's text goes to m_beforeStore by reference, so a rewrite there lands in the block
    // the grid sent. Other notifications are answered with 0. The code in the header is unsigned
    // and the grid's codes are negative, hence the cast.
    LRESULT Answer(GridNotify& block, WPARAM, LPARAM) override {
        return int(block.hdr.code) == GN_BEFORE_STORE ? m_beforeStore(block.text) : 0;
    }
};

// name (text), count (integer), flag (text), th (text), id (integer).
void fillSample(NDataModelDataSet& set, int rows) {
    set.AddField(L"name", DM_FIELD_WSTRING);
    set.AddField(L"count", DM_FIELD_INTEGER);
    set.AddField(L"flag", DM_FIELD_WSTRING);
    set.AddField(L"th", DM_FIELD_WSTRING);
    set.AddField(L"id", DM_FIELD_INTEGER);
    for (int i = 1; i <= rows; ++i) {
        // The new row goes to the end, and dataset rows count from 1: row i holds 钢筋i, the count i
        // * 10 and the id i. The grid counts from 0, so its row 1 is dataset row 2, with 钢筋2 and
        // 20.
        int row = set.InsertRow(0);
        CString name;
        name.Format(L"钢筋%d", i);
        set.SetAsString(L"name", row, name);
        set.SetAsInteger(L"count", row, i * 10);
        set.SetAsString(L"flag", row, L"是");
        set.SetAsString(L"th", row, L"4201");
        set.SetAsInteger(L"id", row, i);
    }
}

// A click into the grid at a client point, handled before the script goes on.
void clickAt(kwtest::DialogWindow& d, int x, int y, UINT message = WM_LBUTTONDOWN) {
    PostMessageW(d.Control(IDC_GRID), message, MK_LBUTTON, MAKELPARAM(x, y));
    // A left press is followed by its release. Any other message is posted alone, so a right click
    // here is just the press.
    if (message == WM_LBUTTONDOWN) PostMessageW(d.Control(IDC_GRID), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    d.Key(VK_SHIFT);  // a key nobody handles: it returns once the click was handled
}

// Row 2 gives 22 + 2 * 20 + 10 = 72. This holds while the grid is not scrolled and its rows have
// the default height.
int rowCentre(int row) { return kHeaderHeight + row * kRowHeight + kRowHeight / 2; }

TEST(GridEditTest, TypedTextIsShownToTheParentThenStoredOnce) {
    struct Case {
        const char* name;
        std::function<LRESULT(CString&)> parent;
        const wchar_t* stored;
    };
    const Case cases[] = {
        {"accepted", [](CString&) { return LRESULT(0); }, L"箍筋"},
        {"rewritten by the parent",
         [](CString& text) {
             // Changes the text in the notification block. The notice expected below still reads
             // 箍筋 because it is recorded before this answer is given.
             text += L"A";
             return LRESULT(0);
         },
         L"箍筋A"},
    };
    // Each case gets its own dataset and dialog, so the call counters start at 0 and no stored
    // text carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NDataModelDataSet set;
        fillSample(set, 3);
        CGridDialog dialog(set);
        dialog.m_beforeStore = c.parent;
        kwtest::DialogDriver driver;
        kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen&, kwtest::DialogWindow& d) {
            d.Key(VK_DOWN);  // row 1
            d.Type(IDC_GRID, L"箍筋");
            d.Key(VK_RETURN);
        });
        EXPECT_EQ(set.GetAsString(L"name", 2), c.stored);
        // The neighbouring row must keep its text: the edit was made on grid row 1, which is
        // dataset row 2.
        EXPECT_EQ(set.GetAsString(L"name", 1), L"钢筋1");
        EXPECT_EQ(dialog.NoticesOf(GN_BEFORE_STORE), (std::vector<Notice>{{GN_BEFORE_STORE, 0, 1, L"箍筋"}}));
        EXPECT_EQ(dialog.m_grid.setEditTextCalls, 1);
        EXPECT_EQ(dialog.m_grid.finishCalls, 1);
        EXPECT_TRUE(driver.MessageBoxes().empty());
    }
}

TEST(GridEditTest, EveryTypedCharacterReachesEditChangeWhereverItWasTyped) {
    NDataModelDataSet set;
    fillSample(set, 2);
    CGridDialog dialog(set);
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"a");  // at the grid: opens the editor with it
        d.Key('B');              // at the editor itself
        d.Key(VK_RETURN);
    });
    // The key 'B' is pressed without Shift and so arrives as a lower-case b. The first character
    // counts too, although it was typed at the grid before an editor was open.
    EXPECT_EQ(dialog.m_grid.typed, L"ab");
    EXPECT_EQ(set.GetAsString(L"name", 1), L"ab");
}

TEST(GridEditTest, AnAnswerOfTwoRefusesAndTheEditorStaysOpen) {
    NDataModelDataSet set;
    fillSample(set, 3);
    CGridDialog dialog(set);
    // The refusal comes before the grid applies the text, which is why both counters stay at 0
    // below.
    dialog.m_beforeStore = [](CString&) { return GN_REFUSE; };
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"xy");
        d.Key(VK_RETURN);
        EXPECT_EQ(d.FocusedText(), L"xy");  // still in the editor
        d.Key(VK_ESCAPE);                   // gives the edit up
    });
    EXPECT_EQ(set.GetAsString(L"name", 1), L"钢筋1");
    EXPECT_EQ(dialog.m_grid.setEditTextCalls, 0);
    EXPECT_EQ(dialog.m_grid.finishCalls, 0);
}

TEST(GridEditTest, AValueTheFieldRefusesIsToldOnceAndTheStoredValueComesBack) {
    NDataModelDataSet set;
    fillSample(set, 3);
    CGridDialog dialog(set);
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        // The focus starts in column 0 of row 0, so one step to the right reaches count, whose
        // stored value in this row is 10.
        d.Key(VK_RIGHT);  // the integer column
        d.Type(IDC_GRID, L"abc");
        d.Key(VK_RETURN);
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        EXPECT_EQ(box.Text(), L"请输入整数!");
        box.Answer(IDOK);
        EXPECT_EQ(d.FocusedText(), L"10");  // the editor is open on the stored value
        // This second Enter would raise setEditTextCalls to 2 if an unchanged text were applied
        // again.
        d.Key(VK_RETURN);                   // unchanged: nothing more is applied
    });
    EXPECT_EQ(set.GetAsInteger(L"count", 1), 10);
    // The box took the focus from the editor; the edit was still applied only once.
    EXPECT_EQ(dialog.m_grid.setEditTextCalls, 1);
    // One call for the whole script, although Enter was pressed twice.
    EXPECT_EQ(dialog.m_grid.finishCalls, 1);
    EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

TEST(GridEditTest, PickListsButtonsAndReadOnlyCells) {
    NDataModelDataSet set;
    fillSample(set, 3);
    CGridDialog dialog(set);
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Key(VK_RIGHT);
        d.Key(VK_RIGHT);  // the pick list
        // Text typed into a pick list cell is stored like any other. This is the single
        // SetEditText call expected at the end.
        d.Type(IDC_GRID, L"否");
        d.Key(VK_RETURN);
        d.Key(VK_RIGHT);  // the button cell: Enter presses it, typing opens nothing
        d.Key(VK_RETURN);
        d.Type(IDC_GRID, L"9");
        d.Key(VK_RIGHT);  // read-only
        d.Type(IDC_GRID, L"9");
    });
    EXPECT_EQ(set.GetAsString(L"flag", 1), L"否");
    EXPECT_EQ(set.GetAsString(L"th", 1), L"4201");
    EXPECT_EQ(set.GetAsInteger(L"id", 1), 1);
    // One press gives one notice, with the cell's column, row and text. The 9 typed afterwards
    // neither presses the button again nor changes 4201.
    EXPECT_EQ(dialog.NoticesOf(GN_CELL_BUTTON), (std::vector<Notice>{{GN_CELL_BUTTON, 3, 0, L"4201"}}));
    EXPECT_EQ(dialog.m_grid.setEditTextCalls, 1);
}

TEST(GridEditTest, TheEditLockAndSetAllowEditKeepEveryCellClosed) {
    // Two separate switches with the same expected effect. Each runs in m_setUp, before the script
    // sends its first key.
    const std::function<void(CCountingGrid&)> setUps[] = {
        [](CCountingGrid& g) { g.SetEditLock(TRUE); },
        [](CCountingGrid& g) { g.SetAllowEdit(FALSE); },
    };
    for (const auto& setUp : setUps) {
        NDataModelDataSet set;
        fillSample(set, 2);
        CGridDialog dialog(set);
        dialog.m_setUp = setUp;
        kwtest::DialogDriver driver;
        kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen&, kwtest::DialogWindow& d) {
            // Typing, F2 and Enter are tried in turn, and none of them may open an editor that
            // leads to a store.
            d.Type(IDC_GRID, L"x");
            d.Key(VK_F2);
            d.Key(VK_RETURN);
        });
        EXPECT_EQ(set.GetAsString(L"name", 1), L"钢筋1");
        EXPECT_EQ(dialog.m_grid.setEditTextCalls, 0);
    }
}

TEST(GridNavigationTest, KeysAndClicksMoveTheFocusAndTellTheParent) {
    NDataModelDataSet set;
    fillSample(set, 3);
    CGridDialog dialog(set);
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"");  // focus the grid
        d.Key(VK_DOWN);
        d.Key(VK_DOWN);
        d.Key(VK_DOWN);  // past the last row: stays
        d.Key(VK_UP);
        // The point is x 110, y 72. Column 0 is 100 wide, so the click falls 10 pixels into column
        // 1.
        clickAt(d, 110, rowCentre(2));  // column 1, row 2
        clickAt(d, 10, rowCentre(2), WM_RBUTTONDOWN);
        // The y is 22 + 7 * 20 + 10 = 172, while three rows end at 82. Such a click gives no
        // notice and leaves the focus where it was.
        clickAt(d, 10, rowCentre(7));  // below the last row
    });
    // One notice for each real move: the third Down at the last row adds none, while the right
    // click does move the focus to column 0.
    EXPECT_EQ(dialog.NoticesOf(GN_FOCUS_CHANGED), (std::vector<Notice>{{GN_FOCUS_CHANGED, 0, 1, L"钢筋2"},
                                                                       {GN_FOCUS_CHANGED, 0, 2, L"钢筋3"},
                                                                       {GN_FOCUS_CHANGED, 0, 1, L"钢筋2"},
                                                                       {GN_FOCUS_CHANGED, 1, 2, L"30"},
                                                                       {GN_FOCUS_CHANGED, 0, 2, L"钢筋3"}}));
    // Neither the right click nor the click below the rows counts as a pick.
    EXPECT_EQ(dialog.NoticesOf(GN_CELL_PICKED), (std::vector<Notice>{{GN_CELL_PICKED, 1, 2, L"30"}}));
    EXPECT_EQ(dialog.NoticesOf(GN_RIGHT_CLICK), (std::vector<Notice>{{GN_RIGHT_CLICK, 0, 2, L"钢筋3"}}));
    EXPECT_EQ(dialog.m_focused, CGridCell(0, 2));
}

TEST(GridScrollTest, MovingToAColumnOutOfSightScrollsItIn) {
    NDataModelDataSet set;
    fillSample(set, 2);
    CGridDialog dialog(set);
    dialog.m_setUp = [](CCountingGrid& g) {
        // Unscrolled, the count column would now start at x 900 and end at 960, beyond the limit
        // of 900 checked below.
        g.GetColumns()[kName].SetWidth(900);
        g.Refresh();
    };
    // Starts at -1 so that the check for left >= 0 fails if the script never reads the position.
    int left = -1;
    int right = -1;
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"");
        d.Key(VK_RIGHT);
        // The grid belongs to the dialog's thread, so its geometry is read there, and before the
        // dialog closes.
        d.OnDialogThread([&] {
            left = dialog.m_grid.GetColumnLeft(kCount);
            right = dialog.m_grid.GetColumnRight(kCount);
        });
    });
    EXPECT_EQ(dialog.m_focused, CGridCell(kCount, 0));
    EXPECT_GE(left, 0);
    EXPECT_LT(right, 900);  // scrolled: the wide first column moved out to the left
}

TEST(GridScrollTest, TheScrollPositionIsARowIndexAndScrollingMovesWholeRows) {
    NDataModelDataSet set;
    fillSample(set, 100);
    CGridDialog dialog(set);
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [](kwtest::Screen&, kwtest::DialogWindow& d) {
        HWND grid = d.Control(IDC_GRID);
        PostMessageW(grid, WM_VSCROLL, SB_LINEDOWN, 0);
        PostMessageW(grid, WM_VSCROLL, SB_LINEDOWN, 0);
        // The scroll messages are posted. Waiting for this key makes sure both were handled before
        // the scroll bar is read.
        d.Key(VK_SHIFT);
        SCROLLINFO info{sizeof(info), SIF_ALL};
        GetScrollInfo(grid, SB_VERT, &info);
        // Two lines down give position 2, a row index and not 2 * 20 pixels. The maximum is the
        // last index, 99 for 100 rows. With a page of 1 the bar can reach that maximum; a larger
        // page would stop it earlier.
        EXPECT_EQ(info.nPos, 2);
        EXPECT_EQ(info.nMax, 99);
        EXPECT_EQ(info.nPage, 1u);
        d.Type(IDC_GRID, L"");
        d.Key(VK_END);
    });
    EXPECT_EQ(dialog.m_focused.y, 99);
    EXPECT_EQ(dialog.m_scrollPos, dialog.m_topRow);
    // The last row is shown whole, at the bottom.
    ASSERT_GT(dialog.m_topRow, 80);
    // A top row of 99 would put the last row directly under the header. Staying below that shows
    // the grid scrolled no further than it had to.
    EXPECT_LT(dialog.m_topRow, 99);
}

TEST(GridScrollTest, RowsOfTheirOwnHeightsPaintHitAndScrollAsWholeRows) {
    NDataModelDataSet set;
    fillSample(set, 30);
    CGridDialog dialog(set);
    dialog.m_setUp = [](CCountingGrid& g) {
        g.heights.assign(30, kRowHeight);
        // Row 0 now covers y 22 to 41, row 1 covers 42 to 81 and row 2 covers 82 to 101.
        g.heights[1] = 2 * kRowHeight;  // a wrapped row
        g.Refresh();
    };
    // -2 is no row, so a click whose result was never read cannot pass the checks.
    int rowUnder = -2;
    int rowAfter = -2;
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        // Row 1 is twice as high: its lower half is row 1, the band after it row 2.
        clickAt(d, 10, kHeaderHeight + kRowHeight + 3 * kRowHeight / 2);
        // The click was at y 22 + 20 + 30 = 72. With equal heights that point would belong to row
        // 2.
        rowUnder = d.OnDialogThread([&] { return dialog.m_grid.GetRow(); });
        clickAt(d, 10, kHeaderHeight + 3 * kRowHeight + kRowHeight / 2);
        // The click was at y 22 + 60 + 10 = 92, which would be row 3 if row 1 had the default
        // height.
        rowAfter = d.OnDialogThread([&] { return dialog.m_grid.GetRow(); });
        PostMessageW(d.Control(IDC_GRID), WM_VSCROLL, SB_LINEDOWN, 0);
        PostMessageW(d.Control(IDC_GRID), WM_VSCROLL, SB_LINEDOWN, 0);
        d.Key(VK_SHIFT);
        // Two lines down: row 2 is on top, whatever the height of row 1.
        d.OnDialogThread([&] {
            EXPECT_EQ(dialog.m_grid.GetTopRow(), 2);
            // The two steps moved 20 and 40 pixels. Row 2 must start exactly under the header, and
            // a hit one pixel below that edge must find it.
            EXPECT_EQ(dialog.m_grid.GetRowTopBottom(2).top, kHeaderHeight);
            EXPECT_EQ(dialog.m_grid.GetRowAt(10, kHeaderHeight + 1), 2);
        });
    });
    EXPECT_EQ(rowUnder, 1);
    EXPECT_EQ(rowAfter, 2);
}

}  // namespace
