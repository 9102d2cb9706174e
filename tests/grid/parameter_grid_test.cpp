// The component-parameter grid as a user meets it: a real grid in a real
// dialog on a parameter dataset with a row for every input mode, and the
// same grid object as a host binds and asks it.
#include "support/error_log.h"
#include "support/grid_host_dialog.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <controls/grid_ctrl_parms_value.h>
#include <dataservice/sys_com_params_set_table.h>
#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Fields = CSysComParamsSetTable::CFieldInfo;

// Has to agree with the HeaderStytle Height in kLayout, since the scrolling test works out its hit
// positions from it.
constexpr int kHeaderHeight = 22;
// Has to agree with the Rows Height in kLayout; it is the height expected of a row whose value
// does not wrap.
constexpr int kRowHeight = 20;

// Column 0 is the name, 80 wide, and column 1 the value, 120 wide. WordWrap is set on the value
// column alone, which the row height test relies on.
const wchar_t kLayout[] =
    L"<?xml version=\"1.0\" encoding=\"GB2312\" ?>"
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"80\" Alignment=\"left\"/>"
    L"<Section Caption=\"值\" ColumnName=\"parmvalue\" Width=\"120\" Alignment=\"left\" WordWrap=\"true\"/>"
    L"</GridHeaderFace>"
    L"<GridStytle><HeaderStytle Height=\"22\"/><Rows Height=\"20\"/></GridStytle></GridSet>";

// An entry is the display text, a backslash and the stored value, closed by a semicolon: 是 is
// shown for a stored 1. Order matters, because a closed list falls back to its last entry, here 否
// with 0.
const wchar_t kYesNo[] = L"是\\1;否\\0;";
// Too long for one line of the value column. It sits on a typed row (sm) and on a computed row
// (jsz), so the two can be compared with the same data.
const wchar_t kLong[] = L"按图纸说明另行计算并在施工方案中注明搭接与锚固的要求";

// One parameter as the tests describe it; addRow copies each member into the dataset field it
// belongs to. Name, mode and value have no default, so a short initialiser such as the one for bz
// leaves the rest at theirs.
struct ParmRow {
    const wchar_t* name;
    const wchar_t* mode;
    const wchar_t* value;
    const wchar_t* list = L"";
    // Either a regular expression, as on bh, or the name of a rule, as the zhengshu rows have it.
    const wchar_t* rule = L"";
    // 1 on bh, where a typed c-25 is stored as C@25; 2 on gs, where the text has to be a formula;
    // 0 on the other rows.
    int dataType = 0;
    int comtype = 101;
    // Takes the place of the usual wording in the cell of a mode 4 row: sgfsxcj shows this text,
    // while its editor text stays the same as that of tgzdzf.
    const wchar_t* invalidMsg = L"";
};

// The shown rows in ParmID order: grid row i has ParmID i + 1.
const ParmRow kRows[] = {
    {L"bh", L"1", L"B@1", L"", L"[A-Z]+@\\d+", 1},
    {L"gs", L"1", L"La+100", L"", L"", 2},
    {L"sfbh", L"2", L"1", kYesNo},
    {L"sfbh2", L"2", L"7", kYesNo},
    {L"sfqt", L"3", L"7", kYesNo},
    {L"sfjq", L"2", L"1", L"是\\1;否\\0;多\\x;", L"zhengshu"},
    {L"tgzdzf", L"4", L"", L"", L"", 0, 202},
    {L"sgfsxcj", L"4", L"", L"", L"", 0, 101, L"按施工方案"},
    {L"jdgs", L"5", L"3", L"", L"zhengshu"},
    {L"jdgs2", L"5", L"4"},
    {L"tx", L"6", L"4201"},
    {L"bz", L"7", L"自由"},
    {L"qt", L"9", L"5", L"", L"zhengshu"},
    {L"sm", L"1", kLong},
    {L"jsz", L"4", kLong},
};
// Counts the visible rows, 15 here. The hidden row that fillParams adds is not in it, so an
// unfiltered dataset holds kShownRows + 1 rows.
constexpr int kShownRows = int(std::size(kRows));

// The index is valid for a dataset that has been filtered and sorted by binding. Grid rows count
// from 0 and dataset rows from 1, so callers add 1 when they read the set: sm is grid row 13 and
// dataset row 14.
int gridRowOf(const wchar_t* name) {
    for (int i = 0; i < kShownRows; ++i)
        if (CString(kRows[i].name) == name) return i;
    // The failure is recorded without stopping the test, which goes on with row 0; later
    // mismatches in the same test may just follow from a misspelt name.
    ADD_FAILURE() << "no row " << CString(name).GetString();
    return 0;
}

void addRow(CSysComParamsSetTable& set, int parmId, const ParmRow& r, const wchar_t* hide) {
    // The new row lands at the end, so the order of the addRow calls is the stored order until a
    // grid sorts the set.
    const int row = set.InsertRow(0);
    set.SetAsInteger(Fields::ParmID, row, parmId);
    set.SetAsInteger(Fields::comtype, row, r.comtype);
    set.SetAsString(Fields::parmname, row, r.name);
    set.SetAsString(Fields::parmvalue, row, r.value);
    set.SetAsString(Fields::InputMode, row, r.mode);
    set.SetAsString(Fields::listdata, row, r.list);
    set.SetAsString(Fields::checkreg, row, r.rule);
    set.SetAsInteger(Fields::DataType, row, r.dataType);
    set.SetAsString(Fields::InvalidMsg, row, r.invalidMsg);
    // A null hide leaves the field untouched, which is not the same as storing 0 in it.
    if (hide) set.SetAsString(Fields::Hide, row, hide);
}

// The sample rows, stored in reverse ParmID order with two hidden rows among them.
void fillParams(CSysComParamsSetTable& set) {
    set.InitFieldStr();
    // Counting down puts jsz with ParmID 15 in dataset row 1 and bh with ParmID 1 last, so the
    // expected order can come from nothing but the sort.
    for (int i = kShownRows - 1; i >= 0; --i) {
        addRow(set, i + 1, kRows[i], L"0");
        // The hidden row gets ParmID 95 and follows sfjq directly, which makes it dataset row 11
        // of 16 before filtering.
        if (i == 5) addRow(set, 90 + i, {L"yc", L"1", L"隐藏"}, L"1");
    }
}

// The same rows in a dataset whose layout has no Hide field.
void fillWithoutHide(NDataModelDataSet& set) {
    // This set is never bound to a grid, so it still has its 16 rows in reverse order when they
    // are copied.
    CSysComParamsSetTable full;
    fillParams(full);
    for (int field = 0; field < full.GetFieldCount(); ++field)
        if (field != CSysComParamsSetTable::Hide_Index)
            set.AddField(full.GetFieldName(field), full.GetFieldDataType(field));
    for (int row = 1; row <= full.GetRowCount(); ++row) {
        const int added = set.InsertRow(0);
        // Leaving out Hide shifts the index of any field behind it, so the source is read by field
        // name and only the target by index.
        for (int field = 0; field < set.GetFieldCount(); ++field)
            set.SetAsString(field, added, full.GetAsString(set.GetFieldName(field), row));
    }
}

// ---------------------------------------------------------------------------
// the grid object as a host binds and asks it

class BoundGrid {
public:
    // Binding comes last because SetDataSet filters and sorts the set it is given: the rows must
    // already be there for grid row i to match kRows[i].
    BoundGrid() {
        EXPECT_TRUE(grid.LoadGridSet(kLayout)) << grid.GetLayoutError().GetString();
        fillParams(set);
        grid.SetDataSet(&set);
    }
    CString cell(const wchar_t* name) { return grid.GetCellText(CGridCell(1, gridRowOf(name))); }
    CString editor(const wchar_t* name) { return grid.GetEditText(CGridCell(1, gridRowOf(name))); }
    CString stored(const wchar_t* name) { return set.GetAsString(Fields::parmvalue, gridRowOf(name) + 1); }

    CGridCtrl_ParmsValue grid;
    CSysComParamsSetTable set;
};

TEST(ParameterGridShowTest, EachInputModeShowsItsValueAndStartsItsEditor) {
    // Opened ahead of the grid because the text of the tx row depends on the standard of the open
    // project.
    kwtest::SampleData samples(L"ProjectA");  // rebar standard mode 1
    BoundGrid g;
    struct Case {
        const wchar_t* name;
        const wchar_t* cell;
        const wchar_t* editor;
    };
    // Cell and editor text agree except in mode 4, where the cell says 按设置计算 or the row's own
    // message and the editor starts from 按规范计算.
    const Case cases[] = {
        {L"bh", L"B@1", L"B@1"},
        {L"sfbh", L"是", L"是"},
        {L"sfbh2", L"否", L"否"},  // no entry holds 7: the last one
        {L"sfqt", L"7", L"7"},     // an open list shows the value itself
        {L"tgzdzf", L"按设置计算", L"按规范计算"},
        {L"sgfsxcj", L"按施工方案", L"按规范计算"},
        {L"jdgs", L"3", L"3"},
        {L"tx", L"封闭箍筋11G", L"封闭箍筋11G"},
        {L"bz", L"自由", L"自由"},
        {L"qt", L"5", L"5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.cell(c.name), c.cell) << CString(c.name).GetString();
        EXPECT_EQ(g.editor(c.name), c.editor) << CString(c.name).GetString();
    }
    // The translation belongs to the value column; the name column of the same row shows its field
    // unchanged.
    EXPECT_EQ(g.grid.GetCellText(CGridCell(0, gridRowOf(L"tx"))), L"tx");
    // kShownRows is one past the last row: asking for it gives an empty text and no fault.
    EXPECT_EQ(g.grid.GetCellText(CGridCell(1, kShownRows)), L"");
    EXPECT_EQ(g.grid.GetEditText(CGridCell(1, kShownRows)), L"");
}

TEST(ParameterGridShowTest, DiagramNamesFollowTheOpenProjectsStandard) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"ProjectA", L"封闭箍筋11G"}, {L"ProjectB", L"封闭箍筋03G"}, {nullptr, L"封闭箍筋03G"}};
    for (const auto& [project, name] : cases) {
        // Lives for one pass of the loop, so each project is closed again before the next one is
        // opened. With no project at all the 03G name is expected, as for ProjectB.
        kwtest::SampleData samples(project);
        BoundGrid g;
        EXPECT_EQ(g.cell(L"tx"), name);
    }
}

TEST(ParameterGridBindTest, AHideFieldFiltersAndSortsTheRowsInPlace) {
    BoundGrid g;
    ASSERT_EQ(g.grid.GetRowCount(), kShownRows);
    // Filtering happens in the dataset itself and not in a copy held by the grid: the owner's
    // count drops from 16 to 15.
    ASSERT_EQ(g.set.GetRowCount(), kShownRows);  // the owner sees the filter
    for (int i = 0; i < kShownRows; ++i) {
        EXPECT_EQ(g.set.GetAsString(Fields::parmname, i + 1), kRows[i].name);
        EXPECT_EQ(g.grid.GetCellText(CGridCell(0, i)), kRows[i].name);
    }
    // A first binding puts the focus in the value column, not in the name column.
    EXPECT_EQ(g.grid.GetCellFocused(), CGridCell(1, 0));

    // Without the field every row is bound as it stands.
    NDataModelDataSet plain;
    fillWithoutHide(plain);
    g.grid.SetDataSet(&plain);
    ASSERT_EQ(g.grid.GetRowCount(), kShownRows + 1);
    // Neither filter nor sort has run, so the row stored first, jsz, is still on top.
    EXPECT_EQ(g.grid.GetCellText(CGridCell(0, 0)), kRows[kShownRows - 1].name);
    // Ten rows, jsz down to sfjq, were stored before the hidden one, which gives row 15 - 4 = 11.
    EXPECT_EQ(plain.GetAsString(Fields::parmname, kShownRows - 4), L"yc");
}

TEST(ParameterGridBindTest, TheFocusedRowIsKeptOrClampedToTheLastRow) {
    BoundGrid g;
    g.grid.SetRow(9);
    CSysComParamsSetTable other;
    other.InitFieldStr();
    // Stored with ParmID 2 ahead of 1, so that the write at the end of the test reaches bh only if
    // binding has sorted the set.
    addRow(other, 2, kRows[1], L"0");
    addRow(other, 1, kRows[0], L"0");
    CSysComParamsSetTable big;
    fillParams(big);
    struct Case {
        NDataModelDataSet* set;
        CGridCell focus;
    };
    // The cases build on each other. Row 9 exists among the 15 rows of big and is kept; other has
    // 2 rows, so 9 becomes 1; without a dataset the focus returns to row 0.
    const Case cases[] = {{&big, CGridCell(1, 9)}, {&other, CGridCell(1, 1)}, {nullptr, CGridCell(1, 0)}};
    for (const Case& c : cases) {
        g.grid.SetDataSet(c.set);
        EXPECT_EQ(g.grid.GetCellFocused(), c.focus);
    }
    g.grid.InitDataValue(&other);
    EXPECT_EQ(g.grid.GetRowCount(), 2);
    g.grid.UpdateSZData(L"C@9");
    EXPECT_EQ(other.GetAsString(Fields::parmvalue, 1), L"C@9");  // row 0 after the sort: bh
}

TEST(ParameterGridStoreTest, ModesWithoutAnEditorStoreOnlyWhatTheirRuleChecks) {
    BoundGrid g;
    kwtest::SampleData samples;
    struct Case {
        const wchar_t* name;
        const wchar_t* text;
        const wchar_t* stored;
    };
    // The cases share one grid and run in order, so a text wrongly stored by one would show up in
    // a later case on the same row.
    const Case cases[] = {
        {L"jdgs", L"12", L"12"},                                // mode 5 with a rule: checked, written straight
        {L"jdgs2", L"12", L"4"},                                // mode 5 without a rule: nothing is stored
        {L"jdgs2", L"", L"4"},         {L"tgzdzf", L"8", L""},  // mode 4 without a rule
        {L"bz", L"任意-x", L"任意-x"},                          // mode 7 is never checked
    };
    for (const Case& c : cases) {
        // SetEditText takes a non-const reference, so the literal needs a CString of its own to be
        // passed in.
        CString text = c.text;
        g.grid.SetEditText(CGridCell(1, gridRowOf(c.name)), text);
        EXPECT_EQ(g.stored(c.name), c.stored) << CString(c.name).GetString();
    }
    // A closed list with no entries ends in a logged fault and stores nothing.
    g.set.SetAsString(Fields::listdata, gridRowOf(L"sfbh") + 1, L";");
    CString text = L"是";
    const std::string logged = kwtest::LoggedBy([&] { g.grid.SetEditText(CGridCell(1, gridRowOf(L"sfbh")), text); });
    EXPECT_EQ(g.stored(L"sfbh"), L"1");
    // The logged line ends in column 1, row 2 and the refused text; the three bytes are 是 in
    // UTF-8.
    EXPECT_NE(logged.find("[101] Error:SetEditText1,2,\xE6\x98\xAF"), std::string::npos);
    // The list helper of the value lists.
    CString out;
    // The answer comes through the last argument: 否 is looked up among the display texts and its
    // stored value 0 is handed out.
    EXPECT_EQ(g.grid.GetParmListValue(CGridCell(1, 0), L"否", kYesNo, out), 1);
    EXPECT_EQ(out, L"0");
    EXPECT_EQ(g.grid.GetParmListValue(CGridCell(1, 0), L"否", L"", out), 1);
    EXPECT_EQ(out, L"否");
}

// ---------------------------------------------------------------------------
// a real grid in a real dialog

using Notice = kwtest::GridNotice;

// Counts the calls and passes them on unchanged. The dialog tests use it to tell an edit applied
// once from one applied twice or not at all, which the stored value alone cannot show.
class CCountingParmsGrid : public CGridCtrl_ParmsValue {
public:
    int setEditTextCalls = 0;
    void SetEditText(CGridCell cell, CString& text) override {
        ++setEditTextCalls;
        CGridCtrl_ParmsValue::SetEditText(cell, text);
    }
};

// The host that checks each -185 block it is sent.
class CParmDialog : public kwtest::GridHost<CCountingParmsGrid> {
public:
    explicit CParmDialog(NDataModelDataSet& set) : GridHost(set, kLayout) {}

    // Faults in the -185 blocks seen.
    std::vector<CString> m_blockFaults;

protected:
    // Sees the notifications of the grid and collects faults instead of asserting, so the test
    // judges them after the dialog has closed.
    LRESULT Answer(GridNotify& block, WPARAM wParam, LPARAM lParam) override {
        if (int(block.hdr.code) == GN_PARM_EDITED) {
            // The cast is valid only behind the code check above, as other notifications do not
            // carry the longer block.
            auto* parm = reinterpret_cast<ParmEditNotify*>(lParam);
            if (block.hdr.hwndFrom != m_grid.m_hWnd || wParam != IDC_GRID) m_blockFaults.push_back(L"sender");
            // The common part must be at offset zero, because the same lParam is read both as a
            // GridNotify and as a ParmEditNotify.
            if (static_cast<void*>(&parm->notify) != parm) m_blockFaults.push_back(L"layout");
            if (parm->names.GetSize() != 0 || parm->values.GetSize() != 0) m_blockFaults.push_back(L"arrays");
        }
        return 0;
    }
};

// Focuses the value cell of a row before the dialog shows.
std::function<void(CCountingParmsGrid&)> focusValueOf(const wchar_t* name) {
    // Looked up now and captured as a number, since the returned function runs later, when the
    // dialog is set up.
    const int row = gridRowOf(name);
    return [row](CCountingParmsGrid& g) { g.SetCursor(CGridCell(1, row), TRUE, TRUE); };
}

// The entries of the open pick list, whose edit has the focus.
std::vector<CString> pickListEntries(kwtest::DialogWindow& d) {
    std::vector<CString> entries;
    // The focus is in the edit child of the combo box, and the list messages have to go to its
    // parent.
    HWND list = GetParent(d.FocusedWindow());
    DWORD_PTR count = 0;
    // The time limit keeps a stuck dialog thread from hanging the test; count then stays 0 and the
    // list comes back empty.
    SendMessageTimeoutW(list, CB_GETCOUNT, 0, 0, SMTO_NORMAL, 5000, &count);
    for (int i = 0; i < int(count); ++i) {
        // Cleared for each entry, so a message that times out gives an empty text and not the
        // previous one. An entry must fit in 63 characters.
        wchar_t text[64] = {};
        SendMessageTimeoutW(list, CB_GETLBTEXT, WPARAM(i), LPARAM(text), SMTO_NORMAL, 5000, nullptr);
        entries.push_back(text);
    }
    return entries;
}

TEST(ParameterGridEditTest, AnAcceptedEditIsConvertedCheckedStoredOnceAndReported) {
    kwtest::SampleData samples;
    struct Case {
        const wchar_t* name;
        const wchar_t* typed;
        const wchar_t* stored;
        const wchar_t* reported;  // the editor's text in the -185 block
    };
    const Case cases[] = {
        {L"bh", L"c-25", L"C@25", L"C-25"},              // a code text, upper-cased in the report only
        {L"gs", L"La*2+100", L"La*2+100", L"La*2+100"},  // a formula over special constants
        {L"gs", L"", L"", L""},                          // empty passes without a check
        {L"sfbh", L"否", L"0", L"否"},                   // a closed list stores the entry's value
        {L"sfbh", L"也许", L"0", L"也许"},               // and the last value for a text of none
        {L"sfqt", L"是", L"1", L"是"},                   // an open list stores an entry's value
        {L"sfqt", L"9", L"9", L"9"},                     // or the text itself
        {L"qt", L"12", L"12", L"12"},                    // another mode, checked by its rule
        {L"sm", L"短", L"短", L"短"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.name).GetString());
        SCOPED_TRACE(CString(c.typed).GetString());
        // A fresh set for each case: sfbh, gs and sfqt occur twice and must start from the sample
        // value again.
        CSysComParamsSetTable set;
        fillParams(set);
        CParmDialog dialog(set);
        dialog.m_setUp = focusValueOf(c.name);
        kwtest::DialogDriver driver;
        kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
            // With nothing to type, no keystroke would open the editor, so F2 opens it and Delete
            // clears the stored text.
            if (*c.typed) {
                d.Type(IDC_GRID, c.typed);
            } else {
                d.Key(VK_F2);
                d.Key(VK_DELETE);
            }
            d.Key(VK_RETURN);
        });
        const int row = gridRowOf(c.name);
        EXPECT_EQ(set.GetAsString(Fields::parmvalue, row + 1), c.stored);
        EXPECT_EQ(dialog.m_grid.setEditTextCalls, 1);
        // Exactly one notice, naming the value column and the grid row. It carries the editor's
        // text and not the stored one: for sfbh it says 否 while the set holds 0.
        EXPECT_EQ(dialog.NoticesOf(GN_PARM_EDITED), (std::vector<Notice>{{GN_PARM_EDITED, 1, row, c.reported}}));
        EXPECT_TRUE(dialog.m_blockFaults.empty());
        EXPECT_TRUE(driver.MessageBoxes().empty());
    }
}

TEST(ParameterGridEditTest, ARefusedEditIsToldPutsTheStoredValueBackAndStoresNothing) {
    kwtest::SampleData samples;
    struct Case {
        const wchar_t* name;
        const wchar_t* typed;
        const wchar_t* restored;  // the editor's text after the message
        const wchar_t* stored;
    };
    // In the sfjq case 多 is a valid entry with the value x, which zhengshu refuses; the stored 1
    // stays and the editor shows it as 是 again.
    const Case cases[] = {
        {L"bh", L"25", L"B@1", L"B@1"},          // breaks the row's rule once converted
        {L"gs", L"La*(", L"La+100", L"La+100"},  // no valid formula
        {L"sfjq", L"多", L"是", L"1"},           // the entry's value breaks the rule: the display text comes back
        {L"qt", L"1.5", L"5", L"5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.name).GetString());
        CSysComParamsSetTable set;
        fillParams(set);
        CParmDialog dialog(set);
        dialog.m_setUp = focusValueOf(c.name);
        CString restored;
        CString message;
        kwtest::DialogDriver driver;
        kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
            d.Type(IDC_GRID, c.typed);
            d.Key(VK_RETURN);
            // The box is modal and has to be answered first; only then is the focus back in the
            // editor, where the restored text can be read.
            kwtest::MessageBoxWindow box = screen.WaitMessageBox();
            message = box.Text();
            box.Answer(IDOK);
            restored = d.FocusedText();
            d.Key(VK_ESCAPE);
        });
        EXPECT_EQ(message, L"输入不符合输入规则");
        EXPECT_EQ(restored, c.restored);
        EXPECT_EQ(set.GetAsString(Fields::parmvalue, gridRowOf(c.name) + 1), c.stored);
        // The box took the focus from the editor: the edit was still applied once and never reported.
        EXPECT_EQ(dialog.m_grid.setEditTextCalls, 1);
        EXPECT_TRUE(dialog.NoticesOf(GN_PARM_EDITED).empty());
        EXPECT_EQ(driver.MessageBoxes().size(), 1u);
    }
}

TEST(ParameterGridEditTest, PickListsOfferTheDisplayTextsAndButtonModesOpenNoEditor) {
    kwtest::SampleData samples;
    CSysComParamsSetTable set;
    fillParams(set);
    CParmDialog dialog(set);
    std::vector<CString> offered;
    CString startText;
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"");
        // The focus starts on row 0, so three steps down reach sfbh2.
        for (int i = 0; i < gridRowOf(L"sfbh2"); ++i) d.Key(VK_DOWN);
        d.Key(VK_F2);
        // The stored 7 matches no entry, so the editor starts from the last display text.
        startText = d.FocusedText();
        offered = pickListEntries(d);
        d.Key(VK_ESCAPE);
        // The names must stay in ascending row order, here 6, 8, 10 and 11, because the loop below
        // only ever moves down.
        for (const wchar_t* name : {L"tgzdzf", L"jdgs", L"tx", L"bz"}) {
            while (d.OnDialogThread([&] { return dialog.m_grid.GetRow(); }) < gridRowOf(name)) d.Key(VK_DOWN);
            // Typing, F2 and Return are all tried, as each could start or finish an edit in a row
            // that has an editor.
            d.Type(IDC_GRID, L"8");
            d.Key(VK_F2);
            d.Key(VK_RETURN);
        }
    });
    EXPECT_EQ(startText, L"否");
    EXPECT_EQ(offered, (std::vector<CString>{L"是", L"否"}));
    for (const wchar_t* name : {L"tgzdzf", L"jdgs", L"tx", L"bz"})
        EXPECT_EQ(set.GetAsString(Fields::parmvalue, gridRowOf(name) + 1), kRows[gridRowOf(name)].value);
    // Zero calls is stronger than unchanged values: no edit was even attempted.
    EXPECT_EQ(dialog.m_grid.setEditTextCalls, 0);
    EXPECT_TRUE(dialog.NoticesOf(GN_PARM_EDITED).empty());
}

TEST(ParameterGridEditTest, TheNameColumnIsStoredByTheGridAndReportedExceptOnComputedRows) {
    kwtest::SampleData samples;
    struct Case {
        const wchar_t* name;
        bool reported;
    };
    const Case cases[] = {{L"bz", true}, {L"tgzdzf", false}};
    for (const Case& c : cases) {
        CSysComParamsSetTable set;
        fillParams(set);
        CParmDialog dialog(set);
        const int row = gridRowOf(c.name);
        // Column 0 this time: the name is edited, so the mode of the row should matter for the
        // notice but not for storing.
        dialog.m_setUp = [row](CCountingParmsGrid& g) { g.SetCursor(CGridCell(0, row), TRUE, TRUE); };
        kwtest::DialogDriver driver;
        kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
            d.Type(IDC_GRID, L"新名");
            d.Key(VK_RETURN);
        });
        EXPECT_EQ(set.GetAsString(Fields::parmname, row + 1), L"新名");
        std::vector<Notice> expected;
        if (c.reported) expected.push_back({GN_PARM_EDITED, 0, row, L"新名"});
        EXPECT_EQ(dialog.NoticesOf(GN_PARM_EDITED), expected);
    }
}

// ---------------------------------------------------------------------------
// row heights and scrolling

int textHeight() {
    // Measures with the font a fresh device context has selected. The expected heights hold as
    // long as the grid measures its text with the same font.
    HDC dc = GetDC(GetDesktopWindow());
    SIZE size{};
    GetTextExtentPoint32W(dc, L"高", 1, &size);
    ReleaseDC(GetDesktopWindow(), dc);
    return size.cy;
}

TEST(ParameterGridRowsTest, LongWrappedValuesMakeTwoLineRowsButComputedOnesNever) {
    BoundGrid g;
    // Two lines plus 2 pixels, but never less than a plain row: a text height of 16 gives 34, one
    // of 8 gives 18 and so stays at 20.
    const int wrapped = std::max(kRowHeight, 2 * textHeight() + 2);
    struct Case {
        const wchar_t* name;
        int height;
    };
    // jsz holds the same long value as sm, yet its cell shows the short computed wording, and the
    // height follows what is shown.
    const Case cases[] = {{L"sm", wrapped}, {L"jsz", kRowHeight}, {L"bh", kRowHeight}};
    for (const Case& c : cases) {
        EXPECT_EQ(g.grid.GetRowMaxHeight(gridRowOf(c.name)), c.height) << CString(c.name).GetString();
        EXPECT_EQ(g.grid.GetRowHeight(gridRowOf(c.name)), c.height);
    }
    // Rows outside the data, past the end or negative, get the plain height.
    EXPECT_EQ(g.grid.GetRowMaxHeight(kShownRows), kRowHeight);
    EXPECT_EQ(g.grid.GetRowMaxHeight(-1), kRowHeight);
    // A row follows its data at once.
    g.set.SetAsString(Fields::parmvalue, gridRowOf(L"sm") + 1, L"短");
    EXPECT_EQ(g.grid.GetRowHeight(gridRowOf(L"sm")), kRowHeight);
    // A column that does not wrap never widens its row.
    g.set.SetAsString(Fields::parmname, 1, kLong);
    EXPECT_EQ(g.grid.GetRowHeight(0), kRowHeight);
}

TEST(ParameterGridRowsTest, TheGridPaintsHitsAndScrollsByWholeRowsOfTheirOwnHeights) {
    kwtest::SampleData samples;
    CSysComParamsSetTable set;
    fillParams(set);
    CParmDialog dialog(set);
    const int tall = gridRowOf(L"sm");
    const int wrapped = std::max(kRowHeight, 2 * textHeight() + 2);
    // The start values differ from the expected results, so a reading that never took place fails.
    // That is why below starts at -2: -1 is the answer it is tested for.
    int tallTop = -1, tallBottom = -1, below = -2, afterTall = -2, scrolledTop = -1, firstAtTop = -2, pastEnd = -2;
    kwtest::DialogDriver driver;
    kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        HWND grid = d.Control(IDC_GRID);
        // Scroll so that the tall row is the first shown one.
        for (int i = 0; i < tall; ++i) PostMessageW(grid, WM_VSCROLL, SB_LINEDOWN, 0);
        // Posted messages are only queued, so the grid could be read too early. The Shift press
        // follows them and changes no cell.
        d.Key(VK_SHIFT);
        // The grid belongs to the dialog's thread, so its state is read there, in one go between
        // two messages.
        d.OnDialogThread([&] {
            scrolledTop = dialog.m_grid.GetTopRow();
            CRect band = dialog.m_grid.GetRowTopBottom(tall);
            tallTop = band.top;
            tallBottom = band.bottom;
            // With wrapped at 34 the tall row covers y 22 to 55: 55 is its last pixel, 57 lies in
            // the next row, and 81 is past that row, the last one, which ends at 75.
            firstAtTop = dialog.m_grid.GetRowAt(10, kHeaderHeight + wrapped - 1);
            afterTall = dialog.m_grid.GetRowAt(10, kHeaderHeight + wrapped + 1);
            below = dialog.m_grid.GetRowAt(10, kHeaderHeight + wrapped + kRowHeight + 5);  // below the last row
        });
        PostMessageW(grid, WM_VSCROLL, SB_LINEDOWN, 0);
        d.Key(VK_SHIFT);
        pastEnd = d.OnDialogThread([&] { return dialog.m_grid.GetTopRow(); });
        // A click on the row after the tall one focuses it.
        PostMessageW(grid, WM_VSCROLL, SB_LINEUP, 0);
        // The scroll up has made the tall row the top one again, so y = 22 + 34 + 10 = 66 is the
        // middle of the row after it. x = 100 is beyond the 80 wide name column and hits the value
        // cell.
        PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, kHeaderHeight + wrapped + kRowHeight / 2));
        PostMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(100, kHeaderHeight + wrapped + kRowHeight / 2));
        d.Key(VK_SHIFT);
    });
    EXPECT_EQ(scrolledTop, tall);
    EXPECT_EQ(tallTop, kHeaderHeight);
    EXPECT_EQ(tallBottom, kHeaderHeight + wrapped);
    EXPECT_EQ(firstAtTop, tall);
    EXPECT_EQ(afterTall, tall + 1);
    EXPECT_EQ(below, -1);
    EXPECT_EQ(pastEnd, tall + 1);  // one line down moves one row, however tall
    // The click has to find the row by summing real heights; dividing by a fixed row height would
    // give (66 - 22) / 20 = 2 rows below the top instead of 1.
    EXPECT_EQ(dialog.m_grid.GetCellFocused(), CGridCell(1, tall + 1));
}

}  // namespace
