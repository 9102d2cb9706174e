// The tree-grid stand-in: its tree rule, and a real tree grid bound to a
// dataset in a real dialog, driven by mouse and keys.
#include "support/strings.h"
#include "support/tree_grid_host.h"

#include <treegrid/tree_grid.h>
#include <treegrid/tree_rows.h>

#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Notice = kwtest::TreeGridNotice;

// Rows are numbered from 1, and each flag belongs to the row at the same place. A collapsed row
// hides the rows after it until one comes that is no deeper than itself: with levels 1,2,3,2,1 and
// row 2 collapsed, row 3 goes and row 4 ends the run, which leaves 1, 2, 4, 5.
TEST(TreeRowsTest, CollapsedRowsHideWhatTheyOwn) {
    struct Case {
        std::vector<unsigned> levels;
        std::vector<char> expanded;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{1, 2, 2, 1, 2}, {1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}},
        {{1, 2, 2, 1, 2}, {0, 1, 1, 1, 1}, {1, 4, 5}},
        {{1, 2, 3, 2, 1}, {1, 0, 1, 1, 1}, {1, 2, 4, 5}},  // a collapsed row hides its grandchildren
        {{1, 2, 3, 2, 1}, {0, 0, 1, 1, 1}, {1, 5}},
        {{1, 1, 1}, {0, 0, 0}, {1, 2, 3}},  // rows without children stay
        {{}, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(kwtreegrid::ShownRows(c.levels, c.expanded), c.shown);
    // A row has children when the row right after it is deeper: with levels 1,2,1 that holds for
    // row 1, while row 2 is followed by level 1 and row 3 by nothing.
    EXPECT_TRUE(kwtreegrid::HasChildren({1, 2, 1}, 1));
    EXPECT_FALSE(kwtreegrid::HasChildren({1, 2, 1}, 2));
    EXPECT_FALSE(kwtreegrid::HasChildren({1, 2, 1}, 3));
}

// Names three of the four fields that fill adds, leaving out count. DisEnable makes the code
// column read-only, and the row height of 20 is what the collapse test multiplies to place a row.
const wchar_t kLayout[] =
    L"<?xml version=\"1.0\" encoding=\"GB2312\" ?>"
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"编号\" ColumnName=\"code\" Width=\"80\" Alignment=\"left\" HeaderAlignment=\"center\" "
    L"DisEnable=\"TRUE\"/>"
    L"<Section Caption=\"名称\" ColumnName=\"name\" Width=\"160\" Alignment=\"left\"/>"
    L"<Section Caption=\"单位\" ColumnName=\"unit\" Width=\"60\"/>"
    L"</GridHeaderFace><GridStytle><Rows Height=\"20\"/></GridStytle></GridSet>";

// Needs an empty dataset: the tests rely on the rows becoming 1 to 4 in this order, the same
// numbers as their grid rows, because grid row 0 is the header. The count field gets no values; it
// shows up as a fourth column only in a grid without a layout.
void fill(NDataModelDataSet& set) {
    set.AddField(L"code", DM_FIELD_WSTRING);
    set.AddField(L"name", DM_FIELD_WSTRING);
    set.AddField(L"unit", DM_FIELD_WSTRING);
    set.AddField(L"count", DM_FIELD_INTEGER);
    const wchar_t* rows[][3] = {{L"1", L"挖一般土方", L"m3"},
                                {L"1.1", L"人工挖土", L"m3"},
                                {L"1.2", L"机械挖土", L"m3"},
                                {L"2", L"回填方", L"m3"}};
    for (auto& r : rows) {
        const int row = set.InsertRow(0);
        set.SetAsString(L"code", row, r[0]);
        set.SetAsString(L"name", row, r[1]);
        set.SetAsString(L"unit", row, r[2]);
    }
}

std::vector<CString> column(CTreeGridCtrl& grid, int c) {
    std::vector<CString> texts;
    for (int row = 0; row < grid.GetRowCount(); ++row) texts.push_back(grid.GetItemText(row, c));
    return texts;
}

TEST(TreeGridTest, ShowsTheDatasetBelowTheHeaderByTheLayoutsFields) {
    NDataModelDataSet set;
    fill(set);
    CTreeGridCtrlForDataSet grid(0, 0, 0, 0);
    ASSERT_TRUE(grid.LoadGridXML(kLayout));
    EXPECT_FALSE(grid.LoadGridXML(L"<GridSet><GridHeaderFace>"));  // damaged: the grid keeps its layout
    EXPECT_EQ(grid.SetDataSet(&set), 1);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    EXPECT_EQ(grid.GetColumnName(1), L"name");
    // Columns run from 0 to 2, so 3 is past the end and gives an empty name.
    EXPECT_EQ(grid.GetColumnName(3), L"");
    EXPECT_EQ(column(grid, 0), (std::vector<CString>{L"编号", L"1", L"1.1", L"1.2", L"2"}));
    EXPECT_EQ(column(grid, 1)[2], L"人工挖土");
    EXPECT_TRUE(grid.IsColumnReadOnly(0));
    EXPECT_FALSE(grid.IsColumnReadOnly(1));
    // A stored text goes into the dataset row of the grid row.
    EXPECT_EQ(grid.SetItemText(4, 1, L"回填土"), 1);
    EXPECT_EQ(set.GetAsString(L"name", 4), L"回填土");
    // Cells take objects of the cell classes only.
    EXPECT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridBtnCellCombo)));
    EXPECT_FALSE(grid.SetCellType(1, 1, RUNTIME_CLASS(CTreeGridCtrl)));
    // The refused class leaves the combo object of the earlier call in place. A cell that was
    // given no type has no object, so a caller of GetCell must expect null.
    EXPECT_NE(dynamic_cast<CGridBtnCellCombo*>(grid.GetCell(1, 1)), nullptr);
    EXPECT_EQ(grid.GetCell(2, 1), nullptr);

    // Without a layout every field is a column; unbinding leaves the header.
    CTreeGridCtrlForDataSet plain;
    plain.SetDataSet(&set);
    EXPECT_EQ(plain.GetColumnCount(), 4);
    EXPECT_EQ(plain.GetItemText(0, 3), L"count");
    EXPECT_EQ(plain.SetDataSet(nullptr), 1);
    EXPECT_EQ(plain.GetRowCount(), 1);
    EXPECT_EQ(plain.GetItemText(1, 1), L"");
}

TEST(TreeGridTest, NoCellIsFocusedUntilOneIsChosenAndRebindingKeepsTheChosenOne) {
    NDataModelDataSet set, shorter;
    fill(set);
    fill(shorter);
    // Deleted from the end, so that row 3 still has its number when its turn comes; rows 1 and 2
    // stay.
    shorter.DeleteRow(4);
    shorter.DeleteRow(3);
    CTreeGridCtrlForDataSet grid(0, 0, 0, 0);
    ASSERT_TRUE(grid.LoadGridXML(kLayout));
    grid.SetDataSet(&set);
    EXPECT_FALSE(grid.GetFocusCell().IsValid());
    grid.SetFocusCell(3, 1);
    grid.SetDataSet(&set);
    EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1));
    grid.SetDataSet(&shorter);  // the focused row is gone
    // The grid now has rows 0 to 2, and a focus on row 3 is dropped, not moved to the last row.
    EXPECT_FALSE(grid.GetFocusCell().IsValid());

    kwtest::TreeGridHost<CTreeGridCtrlForDataSet> dialog(set, kLayout);
    kwtest::DialogDriver driver;
    CCellID opened, afterDown;
    kwtest::DriveTreeGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        // Grid state is read on the dialog's thread into locals, and the checks wait until the
        // dialog has closed.
        opened = d.OnDialogThread([&] { return dialog.m_grid.GetFocusCell(); });
        d.ClickAt(IDC_TREE, dialog.CellCentre(d, 0, 1));  // the header takes the keys and chooses no cell
        d.Key(VK_DOWN);                                   // the first row
        afterDown = d.OnDialogThread([&] { return dialog.m_grid.GetFocusCell(); });
    });
    EXPECT_FALSE(opened.IsValid());
    EXPECT_EQ(afterDown, CCellID(1, 0));
}

TEST(TreeGridTest, TheUserEditsCellsWithTheMouseAndKeys) {
    NDataModelDataSet set;
    fill(set);
    kwtest::TreeGridHost<CTreeGridCtrlForDataSet> dialog(set, kLayout);
    kwtest::DialogDriver driver;
    int editorId = 0;
    CString editorText;
    // Each step starts where the one before left the focus: Tab takes it from (1,1) to (1,2), Down
    // to (2,2) and Left to (2,1), where F2 opens the editor.
    kwtest::DriveTreeGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.ClickAt(IDC_TREE, dialog.CellCentre(d, 1, 1));  // focuses the cell
        d.ClickAt(IDC_TREE, dialog.CellCentre(d, 1, 1));  // a click on the focused cell edits it
        // The id and the text must be read while the editor is open and has the focus, so before
        // Escape ends the edit.
        editorId = GetDlgCtrlID(d.FocusedWindow());
        editorText = d.FocusedText();
        d.Key(VK_ESCAPE);  // nothing is stored
        d.Type(IDC_TREE, L"挖基坑");
        d.Key(VK_TAB);  // stored, and the focus moves right
        d.Type(IDC_TREE, L"m2");
        d.Key(VK_DOWN);  // stored, and the focus moves down
        d.Key(VK_LEFT);
        d.Key(VK_F2);
        d.Key(VK_RETURN);                                 // unchanged: nothing is written
        d.ClickAt(IDC_TREE, dialog.CellCentre(d, 3, 0));  // a read-only column
        d.Type(IDC_TREE, L"x");
        d.DoubleClickAt(IDC_TREE, dialog.CellCentre(d, 4, 2));
    });
    EXPECT_EQ(editorId, int(IDC_INPLACE_CONTROL));
    EXPECT_EQ(editorText, L"挖一般土方");
    EXPECT_EQ(set.GetAsString(L"name", 1), L"挖基坑");
    EXPECT_EQ(set.GetAsString(L"unit", 1), L"m2");
    EXPECT_EQ(set.GetAsString(L"name", 2), L"人工挖土");
    EXPECT_EQ(set.GetAsString(L"code", 3), L"1.2");
    // A double click counts as two clicks and one double click, so (4,2) stands here twice. Keys
    // and typing add no NM_CLICK.
    EXPECT_EQ(dialog.NoticesOf(NM_CLICK), (std::vector<Notice>{{int(NM_CLICK), 1, 1},
                                                               {int(NM_CLICK), 1, 1},
                                                               {int(NM_CLICK), 3, 0},
                                                               {int(NM_CLICK), 4, 2},
                                                               {int(NM_CLICK), 4, 2}}));
    EXPECT_EQ(dialog.NoticesOf(NM_DBLCLK), (std::vector<Notice>{{int(NM_DBLCLK), 4, 2}}));
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// Records every edit end the grid's editor reports.
class CEndRecordingGrid : public CTreeGridCtrlForDataSet {
public:
    // One finished edit: the cell, the text the editor held and the key that ended it, 0 when it
    // ended by losing the focus.
    struct End {
        int row, column;
        CString text;
        UINT key;
        bool operator==(const End&) const = default;
    };
    std::vector<End> m_ends;

protected:
    // MFC searches the derived class's message map first and stops at the handler it finds, so
    // this one has to pass the notification on to OnEndInPlaceEdit itself; otherwise the grid's
    // own handling of the end would be skipped.
    void OnEndInPlaceEditRecorded(NMHDR* header, LRESULT* result) {
        auto* info = reinterpret_cast<GV_DISPINFO*>(header);
        m_ends.push_back({info->item.row, info->item.col, info->item.strText, UINT(info->item.lParam)});
        OnEndInPlaceEdit(header, result);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEndRecordingGrid, CTreeGridCtrlForDataSet)
    ON_NOTIFY(GVN_ENDLABELEDIT, IDC_INPLACE_CONTROL, &CEndRecordingGrid::OnEndInPlaceEditRecorded)
END_MESSAGE_MAP()

TEST(TreeGridTest, TheEditorReportsItsEndWithTheKeyAndComboCellsOfferTheirStrings) {
    NDataModelDataSet set;
    fill(set);
    kwtest::TreeGridHost<CEndRecordingGrid> dialog(set, kLayout);
    CBtnDataBase buttons;
    // Runs once the dataset is bound, so cell (2,2) exists by then. SetCellType has to come before
    // GetCell, which gives null for a cell without an object, and it is what makes the cast to the
    // combo class valid.
    dialog.m_setUp = [&](CEndRecordingGrid& g) {
        g.SetCellType(2, 2, RUNTIME_CLASS(CGridBtnCellCombo));
        auto* combo = static_cast<CGridBtnCellCombo*>(g.GetCell(2, 2));
        combo->SetBtnDataBase(&buttons);
        combo->SetupBtns(0, DFC_SCROLL, DFCS_SCROLLDOWN, CGridBtnCellBase::CTL_ALIGN_RIGHT, 20, FALSE, L"");
        CStringArray units;
        units.Add(L"m3");
        units.Add(L"t");
        combo->SetComboString(units);
        g.SetFocusCell(2, 2);
    };
    kwtest::DialogDriver driver;
    std::vector<CString> offered;
    kwtest::DriveTreeGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_TREE, L"t");  // opens the combo editor with the typed text
        // The keyboard focus is in the combo's edit child, so its parent is the window that
        // answers the CB_ messages.
        HWND combo = GetParent(d.FocusedWindow());
        const int count = int(SendMessageW(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            // CB_GETLBTEXT takes no buffer size, so the buffer must hold the longest string
            // offered; m3 needs three characters with its terminator.
            wchar_t text[16] = {};
            SendMessageW(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
            offered.push_back(text);
        }
        d.Key(VK_RETURN);
        // Return has stored the text and left the focus on (2,2), so Up leads to (1,2), a cell
        // without a combo.
        d.Key(VK_UP);
        d.Type(IDC_TREE, L"kg");
        d.Type(IDC_TREE_OTHER, L"");  // the editor loses the focus: the edit ends as it stands
    });
    EXPECT_EQ(offered, (std::vector<CString>{L"m3", L"t"}));
    EXPECT_EQ(set.GetAsString(L"unit", 2), L"t");
    EXPECT_EQ(set.GetAsString(L"unit", 1), L"kg");
    EXPECT_EQ(dialog.m_grid.m_ends, (std::vector<CEndRecordingGrid::End>{{2, 2, L"t", VK_RETURN}, {1, 2, L"kg", 0}}));
}

TEST(TreeGridTest, TreeRowsCollapseUnderTheirBoxAndTheRestMovesUp) {
    NDataModelDataSet set;
    fill(set);
    kwtest::TreeGridHost<CTreeGridCtrlForDataSet> dialog(set, kLayout);
    const UINT levels[] = {1, 2, 2, 1};
    POINT box{};
    dialog.m_setUp = [&](CTreeGridCtrlForDataSet& g) {
        // Column 1 carries the tree, and the four levels go to rows 1 to 4, which puts rows 2 and
        // 3 under row 1.
        g.SetTreeInfo(1, levels, 4);
        const CRect cell = g.GetCellRect(1, 1);
        // Worked out before the script starts, 8 pixels in from the cell's left edge. Both clicks
        // can use the same point, because row 1 stays put when its children hide.
        box = POINT{cell.left + 8, (cell.top + cell.bottom) / 2};
    };
    kwtest::DialogDriver driver;
    CCellID under;
    bool childShown = true;
    int levelOfChild = 0;
    kwtest::DriveTreeGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.ClickAt(IDC_TREE, box);
        d.OnDialogThread([&] {
            childShown = dialog.m_grid.IsRowShown(2);
            // With rows 2 and 3 hidden, row 4 stands right below row 1. A point inside its new
            // rect must lead back to (4,1), not to the hidden row that stood there before.
            const CRect second = dialog.m_grid.GetCellRect(4, 1);
            under = dialog.m_grid.GetCellFromPt(CPoint(second.left + 30, second.top + 5));
            levelOfChild = dialog.m_grid.GetRowLevel(2);
        });
        d.ClickAt(IDC_TREE, box);
    });
    EXPECT_FALSE(childShown);
    EXPECT_EQ(under, CCellID(4, 1));
    // The header and rows 1 to 3 stand above row 4, each 20 high, so its top is 80. The grid
    // object outlives its window and can still be asked after the dialog has closed.
    EXPECT_EQ(dialog.m_grid.GetCellRect(4, 1).top, 4 * 20);  // expanded again
    EXPECT_EQ(levelOfChild, 2);
}

}  // namespace
