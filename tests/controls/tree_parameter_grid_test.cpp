// The parameter tree grid: its strict value-list lookups, the editor and
// caption each input mode gives a row, and a real tree grid in a real dialog
// edited by keys and mouse, on the sample project's parameter service.
#include "support/parameter_rows.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "support/tree_grid_host.h"

#include <controls/parms_value_rules.h>
#include <controls/tree_grid_ctrl_parms_value.h>
#include <dataservice/sys_com_params_set_table.h>
#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = CSysComParamsSetTable::CFieldInfo;
using Grid = CTreeGridCtrl_ParmsValue;

// The two lookups run in opposite directions over one list of text\value entries: GetName_ListData
// takes a value and gives its text, GetValue_ListData takes a text and gives its value. The result
// is 1 on a match and 0 otherwise, but the output is filled either way. With 是\1;否\2; and "1", the
// first finds 是 and returns 1, while the second meets no text "1", returns 0 and is left with 2
// from the last entry.
TEST(TreeParameterGridListTest, OnlyEntriesOfTextAndValueCount) {
    struct Case {
        const wchar_t* list;
        const wchar_t* in;
        int nameResult;
        const wchar_t* name;
        int valueResult;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"是\\1;否\\2;", L"1", 1, L"是", 0, L"2"},  // "1" is a value, not a text
        {L"是\\1;否\\2;", L"否", 0, L"否", 1, L"2"},
        {L"是\\1;否\\2;", L"7", 0, L"否", 0, L"2"},    // no entry: the last one's
        {L"是\\1;否;无\\3;", L"3", 1, L"3", 1, L"3"},  // a malformed entry: the input comes back
        {L"", L"7", 0, L"7", 0, L"7"},                 // an empty list changes nothing
        {L"A\\a;", L"A", 0, L"A", 1, L"a"},            // exact comparisons
        {L"A\\a;", L"a", 1, L"A", 0, L"a"},
    };
    for (const Case& c : cases) {
        // Both strings start empty in each round, so a "7" or "3" that comes back was put there by
        // the lookup itself and is no leftover of the case before.
        CString name, value;
        EXPECT_EQ(Grid::GetName_ListData(c.in, c.list, name), c.nameResult) << c.list << " " << c.in;
        EXPECT_EQ(name, c.name) << c.list << " " << c.in;
        EXPECT_EQ(Grid::GetValue_ListData(c.in, c.list, value), c.valueResult) << c.list << " " << c.in;
        EXPECT_EQ(value, c.value) << c.list << " " << c.in;
    }
    // Reading stops at the first entry that has no value: 是\1 is taken, 否 ends the walk, and the
    // well-formed 无\3 behind it is lost. The same rule cuts the drop-down of the "pd" row down to
    // 是.
    CStringArray texts, values;
    Grid::GetListValue(L"是\\1;否;无\\3;", texts, values);
    ASSERT_EQ(texts.GetSize(), 1);
    EXPECT_EQ(texts[0], L"是");
    EXPECT_EQ(values[0], L"1");
}

// The facts of a mode are checked here without a grid. The grid tests below rely on them: the cell
// kind and caption decide what viewOf sees, and takesTypedValue decides whether SetItemText
// writes.
TEST(TreeParameterGridModeTest, EachModeHasItsCellCaptionAndTypedInput) {
    using namespace controls;
    using Cell = TreeCellKind;
    using Caption = TreeCaption;
    struct Case {
        int mode;
        Cell cell;
        Caption caption;
        bool typed;
    };
    const Case cases[] = {
        {kModeTyped, Cell::kPlain, Caption::kValue, true},
        {kModeClosedList, Cell::kClosedList, Caption::kValue, true},
        {kModeOpenList, Cell::kOpenList, Caption::kValue, true},
        {kModeComputed, Cell::kButton, Caption::kComputed, false},
        {kModeButton, Cell::kButton, Caption::kValue, false},
        {kModeDiagram, Cell::kButton, Caption::kDiagram, false},
        {kModeFree, Cell::kButton, Caption::kValue, false},
        {kModeSettings, Cell::kButton, Caption::kBySettings, true},
        {kModeSettingsFixed, Cell::kButton, Caption::kBySettings, false},
        {0, Cell::kButton, Caption::kValue, true},  // other modes: the value on a button, typed input taken
        {10, Cell::kButton, Caption::kValue, true},
        {-1, Cell::kButton, Caption::kValue, true},
    };
    for (const Case& c : cases) {
        const TreeGridMode facts = TreeGridModeOf(c.mode);
        EXPECT_EQ(facts.cell, c.cell) << c.mode;
        EXPECT_EQ(facts.caption, c.caption) << c.mode;
        EXPECT_EQ(facts.takesTypedValue, c.typed) << c.mode;
    }
}

TEST(TreeParameterGridModeTest, ComputedCaptionsGoByTheNameAlone) {
    // CGSZ and tgzdzf of any component type; gzqtqdbgz only in the component-parameter grid.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"CGSZ", L"按设置计算"},      {L"tgzdzf", L"按设置计算"}, {L"qtgj", L"自定义"},   {L"dkjj", L"自定义"},
        {L"bdjqj", L"自定义"},         {L"sxjqj", L"自定义"},      {L"jyzjj", L"自定义"},  {L"sgfsxcj", L"自定义"},
        {L"gzqtqdbgz", L"按规范计算"}, {L"QTGJ", L"按规范计算"},   {L"gd", L"按规范计算"},
    };
    // The second argument is the caption given back for names such as qtgj, which bring their own
    // wording. Names are compared exactly, so QTGJ does not count as qtgj and falls to 按规范计算, as
    // the unlisted gd does. In the grid the wording comes from the row's InvalidMsg, which is how
    // sgfsxcj shows 按施工方案.
    for (const auto& [name, caption] : cases)
        EXPECT_EQ(controls::TreeComputedCaption(name, L"自定义"), caption) << CString(name).GetString();
}

// One parameter row in short form. Modes and values are strings because the dataset stores them
// so, and the last two members have defaults, so a row names them only when it needs them.
struct Row {
    const wchar_t* name;
    const wchar_t* mode;
    const wchar_t* value;
    int dataType = 0;
    const wchar_t* invalidMsg = L"";
};

// Grid row i + 1 shows kRows[i]; all of component type 101, sub-type "0".
const Row kRows[] = {
    {L"kd", L"1", L"300"},  // the service's rule "shuzhi"
    {L"sfjm", L"2", L"7"},  // 是\1;否\0; from the service
    {L"sfjm", L"3", L"7"},
    {L"ZDCMG", L"2", L"1"},  // always 是\1;否\2;
    {L"bh", L"1", L"B@1", 1},
    {L"jdgs", L"5", L"3"},
    {L"qt", L"8", L"4"},
    {L"tgzdzf", L"4", L""},
    {L"sgfsxcj", L"4", L"", 0, L"按施工方案"},
    {L"gd", L"4", L""},
    {L"tx", L"6", L"4201"},
    {L"pd", L"2", L"3"},  // a list with a malformed entry
    {L"gs", L"9", L"5"},
};
constexpr int kRowCount = int(std::size(kRows));

// Finds a row by name and mode together, since "sfjm" is there twice, in modes 2 and 3. The result
// counts from 1 because grid row 0 is the header. A miss records a failure and returns 0, so the
// calling test goes on but is already marked as failed.
int gridRowOf(const wchar_t* name, const wchar_t* mode) {
    for (int i = 0; i < kRowCount; ++i)
        if (CString(kRows[i].name) == name && CString(kRows[i].mode) == mode) return i + 1;
    ADD_FAILURE() << "no row";
    return 0;
}

// InitFieldStr comes first because it creates the fields that the rows are then written to.
// AddParameterRow returns the number of the new row, and the two fields it takes no argument for
// are set on that row. Dataset rows count from 1 as the grid's do, so one number serves both in
// the checks.
void fill(CSysComParamsSetTable& set) {
    set.InitFieldStr();
    int id = 1;
    for (const Row& r : kRows) {
        const int row = kwtest::AddParameterRow(set, id++, r.name, r.value, r.mode);
        set.SetAsInteger(Fields::DataType, row, r.dataType);
        set.SetAsString(Fields::InvalidMsg, row, r.invalidMsg);
    }
}

// Two columns bound to dataset fields by ColumnName: column 0 is the name, column 1 the value. The
// tests use these positions as plain numbers, so a new or moved section here means changing them
// all.
const wchar_t kLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"参数\" ColumnName=\"parmname\" Width=\"90\" DisEnable=\"TRUE\"/>"
    L"<Section Caption=\"值\" ColumnName=\"parmvalue\" Width=\"150\"/>"
    L"</GridHeaderFace></GridSet>";

// What a row's value cell is and shows.
struct CellView {
    CString kind;  // "plain", "combo" or "button"
    CString text;
    std::vector<CString> offered;
    // Comparing all members lets a whole cell be checked in one EXPECT_EQ; a member added to the
    // struct joins the comparison by itself.
    bool operator==(const CellView&) const = default;
};
// GoogleTest picks this up to print both sides of a failed comparison. The strings pass through
// std::wstring because PrintToString knows how to quote and escape that type.
std::ostream& operator<<(std::ostream& out, const CellView& v) {
    out << testing::PrintToString(std::wstring(v.kind.GetString())) << " "
        << testing::PrintToString(std::wstring(v.text.GetString()));
    for (const CString& o : v.offered) out << " " << testing::PrintToString(std::wstring(o.GetString()));
    return out;
}

CellView viewOf(Grid& grid, int row) {
    CellView view;
    CGridCellBase* cell = grid.GetCell(row, 1);
    // A cell's own text wins over the grid's. The row may have no cell object or one without text,
    // and then the text is asked from the grid, which is also how a null cell is kept from being
    // used.
    view.text = cell && cell->HasText() ? cell->GetText() : grid.GetItemText(row, 1);
    if (auto* combo = dynamic_cast<CGridBtnCellCombo*>(cell)) {
        view.kind = L"combo";
        for (INT_PTR i = 0; i < combo->GetComboStringArray().GetSize(); ++i)
            view.offered.push_back(combo->GetComboStringArray()[i]);
        // Closed and open lists are expected to have the same combo style; what tells them apart
        // in these tests is the text shown for an unknown value. These checks record a failure by
        // themselves, so the caller needs no further test of the editor's look.
        EXPECT_EQ(combo->GetComboStyle(), 2);
        EXPECT_EQ(combo->GetButtonType(0), UINT(DFC_SCROLL));
    } else if (auto* button = dynamic_cast<CGridBtnCell_PushBtn*>(cell)) {
        view.kind = L"button";
        EXPECT_EQ(button->GetButtonText(0), L"...");
    } else {
        view.kind = cell ? L"plain" : L"none";
    }
    return view;
}

TEST(TreeParameterGridTest, EachInputModeGivesItsCellAndCaption) {
    kwtest::SampleData samples(L"ProjectA");  // rebar standard mode 1
    CSysComParamsSetTable set;
    fill(set);
    Grid grid;
    ASSERT_TRUE(grid.LoadGridXML(kLayout));
    EXPECT_EQ(grid.SetDataSet(&set), 1);
    // Ordered as kRows, so grid row n is compared with entry n - 1. The two "sfjm" rows both hold
    // 7, which is in no entry: mode 2 shows the last entry's text 否, while mode 3 shows the 7
    // itself.
    const std::vector<CellView> expected = {
        {L"plain", L"300", {}},           {L"combo", L"否", {L"是", L"否"}},  // 7 is in no entry: the last one's text
        {L"combo", L"7", {L"是", L"否"}}, {L"combo", L"是", {L"是", L"否"}},
        {L"plain", L"B@1", {}},           {L"button", L"3", {}},
        {L"button", L"按设置计算", {}},   {L"button", L"按设置计算", {}},
        {L"button", L"按施工方案", {}},   {L"button", L"按规范计算", {}},
        {L"button", L"封闭箍筋11G", {}},  {L"combo", L"3", {L"是"}},  // only the entries before the malformed one
        {L"button", L"按设置计算", {}},
    };
    for (int row = 1; row <= kRowCount; ++row) EXPECT_EQ(viewOf(grid, row), expected[size_t(row) - 1]) << row;

    // A host that changes a row's mode sets its editor again.
    set.SetAsString(Fields::InputMode, 1, L"7");
    // Changing the InputMode field is followed by an explicit call to rebuild the cell. Row 1 goes
    // from a plain cell to a button and keeps its value 300.
    EXPECT_EQ(grid.ReSetInputMode(CCellID(1, 1)), 1);
    EXPECT_EQ(viewOf(grid, 1), (CellView{L"button", L"300", {}}));
    // The header row and the first row past the end have no parameter behind them, so both are
    // refused with 0.
    EXPECT_EQ(grid.ReSetInputMode(CCellID(0, 1)), 0);
    EXPECT_EQ(grid.ReSetInputMode(CCellID(kRowCount + 1, 1)), 0);
    // This dataset has the value field but no InputMode. The grid still accepts it, yet there is
    // no mode to build an editor from: the call returns 0 and the row has no cell object.
    NDataModelDataSet noModes;
    noModes.AddField(Fields::parmvalue, DM_FIELD_WSTRING);
    noModes.InsertRow(0);
    EXPECT_EQ(grid.SetDataSet(&noModes), 1);
    EXPECT_EQ(grid.ReSetInputMode(CCellID(1, 1)), 0);
    EXPECT_EQ(grid.GetCell(1, 1), nullptr);
    EXPECT_STREQ(grid.GetRuntimeClass()->m_lpszClassName, "CTreeGridCtrl_ParmsValue");
}

TEST(TreeParameterGridTest, TypedValuesAreConvertedCheckedWrittenAndReported) {
    kwtest::SampleData samples(L"ProjectA");
    CSysComParamsSetTable set;
    fill(set);
    kwtest::TreeGridHost<Grid> dialog(set, kLayout);
    kwtest::DialogDriver driver;
    CString message;
    // The script fills these while the dialog is open, and they are checked after it has closed.
    int focusedEditor = 0;
    CCellID afterTab;
    kwtest::DriveTreeGridHost(dialog, driver, [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
        auto at = [&](const wchar_t* name, const wchar_t* mode) {
            return dialog.CellCentre(d, gridRowOf(name, mode), 1);
        };
        d.ClickAt(IDC_TREE, at(L"kd", L"1"));
        d.Type(IDC_TREE, L"12.5");
        d.Key(VK_RETURN);
        // No click comes before this text, so it depends on Return leaving the focus on the "kd"
        // cell. That row's rule wants digits, and the 12.5 written before must survive the
        // refusal.
        d.Type(IDC_TREE, L"abc");  // breaks the rule
        d.Key(VK_RETURN);
        // The message box is modal, so it has to be answered before the next click can reach the
        // grid.
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        message = box.Text();
        box.Answer(IDOK);
        d.ClickAt(IDC_TREE, at(L"ZDCMG", L"2"));
        d.Type(IDC_TREE, L"否");
        d.Key(VK_RETURN);
        d.ClickAt(IDC_TREE, at(L"sfjm", L"3"));
        d.Type(IDC_TREE, L"未知");  // no display text: written as typed
        d.Key(VK_RETURN);
        d.ClickAt(IDC_TREE, at(L"bh", L"1"));
        // Stored as C@D: the letters become capitals and the dash becomes @.
        d.Type(IDC_TREE, L"c-d");
        d.Key(VK_RETURN);
        d.ClickAt(IDC_TREE, at(L"jdgs", L"5"));
        d.Type(IDC_TREE, L"9");  // mode 5 takes no typed value
        d.Key(VK_RETURN);
        d.ClickAt(IDC_TREE, at(L"qt", L"8"));
        d.Type(IDC_TREE, L"6");
        d.Key(VK_TAB);  // written, and the editor of the row below opens
        // Read before Escape, while the editor that Tab opened still has the focus; afterwards its
        // control id could no longer be seen.
        focusedEditor = GetDlgCtrlID(d.FocusedWindow());
        d.Key(VK_ESCAPE);
        // The grid belongs to the dialog's thread, so the script has its focus cell read there
        // instead of calling the grid directly.
        afterTab = d.OnDialogThread([&] { return dialog.m_grid.GetFocusCell(); });
        d.Key(VK_RIGHT);  // the arrows left and right do nothing
        d.Key(VK_TAB);    // Tab moves down
    });
    EXPECT_EQ(message, L"输入不符合规则!");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, gridRowOf(L"kd", L"1")), L"12.5");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, gridRowOf(L"ZDCMG", L"2")), L"2");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, gridRowOf(L"sfjm", L"3")), L"未知");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, gridRowOf(L"bh", L"1")), L"C@D");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, gridRowOf(L"jdgs", L"5")), L"3");
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, gridRowOf(L"qt", L"8")), L"6");
    EXPECT_EQ(viewOf(dialog.m_grid, gridRowOf(L"ZDCMG", L"2")).text, L"否");
    EXPECT_EQ(focusedEditor, int(IDC_INPLACE_CONTROL));
    // "qt" is row 7, so Tab leads to row 8. Right must not move the focus, and the second Tab then
    // ends on row 9; had Right changed the column, the last comparison would fail.
    const int below = gridRowOf(L"qt", L"8") + 1;
    EXPECT_EQ(afterTab, CCellID(below, 1));
    EXPECT_EQ(dialog.m_grid.GetFocusCell(), CCellID(below + 1, 1));
    using Notice = kwtest::TreeGridNotice;
    // One notice for each value written, in the order of the edits, not of the rows. The refused
    // "abc" and the "9" typed on a mode 5 row send none.
    EXPECT_EQ(dialog.NoticesOf(TGN_PARM_WRITTEN), (std::vector<Notice>{{TGN_PARM_WRITTEN, gridRowOf(L"kd", L"1"), 1},
                                                                       {TGN_PARM_WRITTEN, gridRowOf(L"ZDCMG", L"2"), 1},
                                                                       {TGN_PARM_WRITTEN, gridRowOf(L"sfjm", L"3"), 1},
                                                                       {TGN_PARM_WRITTEN, gridRowOf(L"bh", L"1"), 1},
                                                                       {TGN_PARM_WRITTEN, gridRowOf(L"qt", L"8"), 1}}));
    // Only the broken rule brings up a message. The unknown text 未知 is accepted and the mode 5
    // input is dropped, both silently.
    EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

TEST(TreeParameterGridTest, AnEditThatWritesNothingSaysSo) {
    kwtest::SampleData samples(L"ProjectA");
    CSysComParamsSetTable set;
    fill(set);
    Grid grid;
    ASSERT_TRUE(grid.LoadGridXML(kLayout));
    grid.SetDataSet(&set);
    for (const wchar_t* mode : {L"4", L"5", L"6", L"9"}) {
        // The comparisons go through CString so that contents are compared; two wide literals
        // would be compared by address.
        const int row = mode == CString(L"4")   ? gridRowOf(L"gd", L"4")
                        : mode == CString(L"5") ? gridRowOf(L"jdgs", L"5")
                        : mode == CString(L"6") ? gridRowOf(L"tx", L"6")
                                                : gridRowOf(L"gs", L"9");
        // None of the four rows holds "8" beforehand, so a write that slipped through would show
        // as a changed value.
        const CString before = set.GetAsString(Fields::parmvalue, row);
        EXPECT_EQ(grid.SetItemText(row, 1, L"8"), 0) << CString(mode).GetString();
        EXPECT_EQ(set.GetAsString(Fields::parmvalue, row), before);
    }
    // The empty value is taken although the rule of "kd" asks for at least one digit: the rule is
    // not applied to empty input.
    EXPECT_EQ(grid.SetItemText(gridRowOf(L"kd", L"1"), 1, L""), 1);  // an empty value always passes
    EXPECT_EQ(set.GetAsString(Fields::parmvalue, 1), L"");
    // The name column is stored by the tree grid itself.
    EXPECT_EQ(grid.SetItemText(1, 0, L"kd2"), 1);
    EXPECT_EQ(set.GetAsString(Fields::parmname, 1), L"kd2");
}

}  // namespace
