// The rebar result grid and the joint-type grids: coded columns shown and
// edited through their names, on the sample projects.
#include <controls/grid_ctrl_cal_result.h>
#include <controls/grid_ctrl_djxs.h>
#include <dataservice/connect_manager.h>
#include <projectdb/rebar_tables.h>

#include "support/grid_host_dialog.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kwtest::ws;

// The host's grid: it builds the name lists, as a derived grid must.
class CHostResultGrid : public CGridCtrl_CalReaultGrid {
public:
    // A separate call lets a test choose when the lists are built, and so look at the cells before
    // and after.
    void Init() { InitAry(); }
};

// The order of the sections fixes the column numbers used in the tests below: 0 is gjjb, 1 is
// djxs, 2 is resulttype and 3 is gjlx.
const wchar_t kResultLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"钢筋级别\" ColumnName=\"gjjb\" Width=\"110\"/>"
    L"<Section Caption=\"搭接形式\" ColumnName=\"djxs\" Width=\"90\"/>"
    L"<Section Caption=\"类型\" ColumnName=\"resulttype\" Width=\"40\"/>"
    L"<Section Caption=\"钢筋类型\" ColumnName=\"gjlx\" Width=\"40\"/>"
    L"</GridHeaderFace></GridSet>";

// Appends one row, and creates the fields on the first call, while the set still has none. The row
// number that InsertRow returns counts from 1, but grid cells count from 0, so grid row 0 is data
// set row 1.
void addResult(NDataModelDataSet& set, const wchar_t* grade, const wchar_t* joint, int resultType,
               const wchar_t* type) {
    if (set.GetFieldCount() == 0) {
        set.AddField(L"gjjb", DM_FIELD_WSTRING);
        set.AddField(L"djxs", DM_FIELD_WSTRING);
        set.AddField(L"resulttype", DM_FIELD_INTEGER);
        set.AddField(L"gjlx", DM_FIELD_WSTRING);
    }
    const int row = set.InsertRow(0);
    set.SetAsString(L"gjjb", row, grade);
    set.SetAsString(L"djxs", row, joint);
    set.SetAsInteger(L"resulttype", row, resultType);
    set.SetAsString(L"gjlx", row, type);
}

}  // namespace

TEST(ResultGridTest, CodedCellsAndTheirEditorsShowTheSameNames) {
    kwtest::SampleData sample(L"ProjectA");
    struct Case {
        const wchar_t* grade;
        const wchar_t* gradeName;
        const wchar_t* joint;
        const wchar_t* jointName;
    };
    const Case cases[] = {
        {L"c3", L"HRB400(C)", L"1", L"绑扎"},             // two characters: upper-cased, the letter kept
        {L"CFE", L"HRBF400E(CFE)", L"6", L"直螺纹连接"},  // three letters kept
        {L"h", L"HRBF335(BF)", L"8", L"套管冷挤压"},      // an alias
        {L"A", L"HPB300(A)", L"9", L"套管冷挤压"},        // an unknown joint: the last name
        {L"Q9", L"冷轧带肋(G)", L"", L"套管冷挤压"},      // an unknown grade: the last name
    };
    NDataModelDataSet set;
    // Rows are added in the order of the cases, so case i is grid row i in the loop below.
    for (const Case& c : cases) addResult(set, c.grade, c.joint, 1, L"");
    CHostResultGrid grid;
    ASSERT_TRUE(grid.LoadGridSet(kResultLayout));
    grid.SetDataSet(&set);
    // Before the lists are built a coded cell shows its code.
    EXPECT_EQ(ws(grid.GetCellText(CGridCell(0, 0))), L"c3");
    grid.Init();
    // The cell and its editor are checked against the same name, since a user who opens a cell
    // should find the text it showed.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(ws(cases[i].grade));
        EXPECT_EQ(ws(grid.GetCellText(CGridCell(0, i))), cases[i].gradeName);
        EXPECT_EQ(ws(grid.GetEditText(CGridCell(0, i))), cases[i].gradeName);
        EXPECT_EQ(ws(grid.GetCellText(CGridCell(1, i))), cases[i].jointName);
        EXPECT_EQ(ws(grid.GetEditText(CGridCell(1, i))), cases[i].jointName);
    }
    // The set has five rows, so row 9 lies past its end and gives an empty text.
    EXPECT_EQ(ws(grid.GetCellText(CGridCell(0, 9))), L"");
    grid.SetDataSet(nullptr);
}

// The same code "A" reads HPB300(A) in ProjectA and HPB235(A) here. Grade names thus depend on the
// open project, which is why the sample is opened before Init builds the lists.
TEST(ResultGridTest, GradeAThroughTheProjectsStandard) {
    kwtest::SampleData sample(L"ProjectB");  // the 03G standard
    NDataModelDataSet set;
    addResult(set, L"A", L"1", 1, L"");
    CHostResultGrid grid;
    ASSERT_TRUE(grid.LoadGridSet(kResultLayout));
    grid.SetDataSet(&set);
    grid.Init();
    EXPECT_EQ(ws(grid.GetCellText(CGridCell(0, 0))), L"HPB235(A)");
    grid.SetDataSet(nullptr);
}

// Each case starts from grade C2, joint 1 and rebar type "x", edits one cell, and then compares
// all three fields. A store that touches a field it should leave alone is therefore noticed as
// well.
TEST(ResultGridTest, StoringNamesAsCodesAndTheRebarTypeOfResultType2) {
    kwtest::SampleData sample(L"ProjectA");
    struct Case {
        int resultType;
        int column;
        const wchar_t* typed;
        const wchar_t* grade;  // stored afterwards
        const wchar_t* joint;
        const wchar_t* type;
    };
    // A grade stored in a row with resulttype 2 also rewrites gjlx: "冷轧扭(F)" stores F and sets
    // gjlx to 4, while "HRB400E(CE)" stores CE and empties it. The two columns treat unknown text
    // differently: the grade column refuses "Q9", but the joint column keeps "焊" as typed. Editing
    // the joint leaves gjlx at "x".
    const Case cases[] = {
        {2, 0, L"冷轧扭(F)", L"F", L"1", L"4"},
        {2, 0, L"HRB400E(CE)", L"CE", L"1", L""},
        {2, 0, L"冷轧带肋(G)", L"G", L"1", L"2"},
        {1, 0, L"HRB500(E)", L"E", L"1", L"x"},  // resulttype 1: gjlx untouched
        {2, 0, L"Q9", L"C2", L"1", L"x"},        // refused: nothing in the row changes
        {2, 0, L"B", L"B", L"1", L"1"},          // a valid code typed as it is
        {2, 1, L"闪光对焊", L"C2", L"7", L"x"},
        {2, 1, L"焊", L"C2", L"焊", L"x"},  // not a name: stored as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ws(c.typed));
        // A new set and grid for each case keep one edit from showing up in the next.
        NDataModelDataSet set;
        addResult(set, L"C2", L"1", c.resultType, L"x");
        CHostResultGrid grid;
        ASSERT_TRUE(grid.LoadGridSet(kResultLayout));
        grid.SetDataSet(&set);
        grid.Init();
        CString text = c.typed;
        grid.SetEditText(CGridCell(c.column, 0), text);
        EXPECT_EQ(ws(set.GetAsString(L"gjjb", 1)), c.grade);
        EXPECT_EQ(ws(set.GetAsString(L"djxs", 1)), c.joint);
        EXPECT_EQ(ws(set.GetAsString(L"gjlx", 1)), c.type);
        grid.SetDataSet(nullptr);
    }
}

TEST(ResultGridTest, TheUserPicksAGradeNameInARealGrid) {
    kwtest::SampleData sample(L"ProjectA");
    NDataModelDataSet set;
    addResult(set, L"C", L"1", 2, L"1");
    // The second row is the one edited; the first stays as a control for the last check.
    addResult(set, L"C", L"1", 2, L"1");
    // A layout whose field names are upper case: the pick list and the store agree.
    CString layout = kResultLayout;
    // The data set still calls the field gjjb, so the grid has to match column and field names
    // without regard to case, both when it fills the list and when it stores.
    layout.Replace(L"\"gjjb\"", L"\"GJJB\"");
    kwtest::GridHost<CHostResultGrid> dialog(set, layout);
    dialog.m_setUp = [](CHostResultGrid& grid) {
        // The lists are built first, then the input modes are set. Afterwards the grade column
        // offers 16 names and the joint column 8.
        grid.Init();
        grid.InitInputMode();
        // Grid row 1 is data set row 2, the row checked after the dialog has run.
        grid.SetCursor(CGridCell(0, 1), TRUE, TRUE);
    };
    kwtest::DriveGridHost(dialog, [](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"冷轧扭(F)");
        d.Key(VK_RETURN);
    });
    EXPECT_EQ(dialog.m_grid.GetColumns()[0].GetEditStyle(), kEditPickList);
    EXPECT_EQ(dialog.m_grid.GetColumns()[0].GetPickList().GetSize(), 16);
    EXPECT_EQ(dialog.m_grid.GetColumns()[1].GetPickList().GetSize(), 8);
    EXPECT_EQ(ws(set.GetAsString(L"gjjb", 2)), L"F");
    // The commit in the editor takes the same path as SetEditText above: with resulttype 2, grade
    // F also moves gjlx from 1 to 4.
    EXPECT_EQ(ws(set.GetAsString(L"gjlx", 2)), L"4");
    EXPECT_EQ(ws(set.GetAsString(L"gjjb", 1)), L"C");
}

namespace {

// Columns 1 to 4 hold joint codes and column 0 a plain range. "JC" is in upper case on purpose, to
// test the lookup by name.
const wchar_t kJointLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"直径范围\" ColumnName=\"zjfw\" Width=\"70\"/>"
    L"<Section Caption=\"基础\" ColumnName=\"JC\" Width=\"90\"/>"
    L"<Section Caption=\"墙水平\" ColumnName=\"qsx\" Width=\"90\"/>"
    L"<Section Caption=\"其他\" ColumnName=\"qt\" Width=\"90\"/>"
    L"<Section Caption=\"柱\" ColumnName=\"zhu\" Width=\"90\"/>"
    L"</GridHeaderFace></GridSet>";

// The sample floor joint types of project A.
void readFloorJoints(CSQLDataSet& set) {
    // A failed ASSERT leaves only this helper, so the calling test runs on to its own checks.
    // Ordering by id gives the rows the fixed positions that the tests address.
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    ASSERT_TRUE(db);
    ASSERT_TRUE(set.Query(db, CSQLSelect(CProject_FloorDJXSTable::TableName).OrderBy(L"id")));
}

}  // namespace

TEST(JointTypeGridTest, CodedColumnsShowNamesAndUnknownCodesAsTheLastName) {
    kwtest::SampleData sample(L"ProjectA");
    CSQLDataSet set;
    readFloorJoints(set);
    // Both grids are bound to the same set: the first translates codes into names, the second
    // shows what is stored. Comparing them tells a wrong translation from wrong data.
    CGridCtrl_Djxs grid;
    CGridCtrl_Fptf plain;
    ASSERT_TRUE(grid.LoadGridSet(kJointLayout));
    ASSERT_TRUE(plain.LoadGridSet(kJointLayout));
    grid.SetDataSet(&set);
    plain.SetDataSet(&set);
    struct Case {
        CGridCell cell;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {{0, 0}, L"6-10"},        // the range column is plain
        {{1, 0}, L"绑扎"},        // "JC": the case of the name is ignored
        {{2, 0}, L"单面焊接"},    // a listed code
        {{3, 1}, L"套管冷挤压"},  // "9", a code the list does not have: the last name
        {{4, 2}, L"套管冷挤压"},  // an empty cell too
        {{1, 2}, L"闪光对焊"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.x << "," << c.cell.y);
        EXPECT_EQ(ws(grid.GetCellText(c.cell)), c.shown);
        EXPECT_EQ(ws(grid.GetEditText(c.cell)), c.shown);
        // The plain grid must show the stored text itself; the + 1 turns the grid row into the
        // data set's row number.
        EXPECT_EQ(ws(plain.GetCellText(c.cell)), ws(set.GetAsString(plain.GetFieldName(c.cell.x), c.cell.y + 1)));
        EXPECT_EQ(ws(plain.GetEditText(c.cell)), ws(plain.GetCellText(c.cell)));
    }
    EXPECT_EQ(grid.GetColumns()[1].GetEditStyle(), kEditPickList);
    EXPECT_EQ(grid.GetColumns()[1].GetPickList().GetSize(), 8);
    EXPECT_EQ(grid.GetColumns()[0].GetEditStyle(), kEditTyped);
    EXPECT_EQ(plain.GetColumns()[1].GetEditStyle(), kEditTyped);
    // Without a list the plain grid writes the name itself into qsx, where the translating grid
    // would store a code. This comes after the comparisons because both grids read the same set.
    CString text = L"直螺纹连接";
    plain.SetEditText(CGridCell(2, 0), text);
    EXPECT_EQ(ws(set.GetAsString(L"qsx", 1)), L"直螺纹连接");
    grid.SetDataSet(nullptr);
    plain.SetDataSet(nullptr);
}

// With no names to offer, a coded column acts like a plain one: "3" is shown as it is, not as a
// last name, and "焊" is stored as typed.
TEST(JointTypeGridTest, WithoutAJointTypeListTheCodedColumnsStayTyped) {
    NDataModelDataSet set;
    set.AddField(L"zjfw", DM_FIELD_WSTRING);
    set.AddField(L"jc", DM_FIELD_WSTRING);
    set.SetAsString(L"jc", set.InsertRow(0), L"3");
    kwtest::SampleData sample;  // no project: an empty list
    CGridCtrl_Djxs grid;
    ASSERT_TRUE(grid.LoadGridSet(kJointLayout));
    grid.SetDataSet(&set);
    EXPECT_EQ(grid.GetColumns()[1].GetEditStyle(), kEditTyped);
    EXPECT_EQ(ws(grid.GetCellText(CGridCell(1, 0))), L"3");
    CString text = L"焊";
    grid.SetEditText(CGridCell(1, 0), text);
    EXPECT_EQ(ws(set.GetAsString(L"jc", 1)), L"焊");
    grid.SetDataSet(nullptr);
}

TEST(JointTypeGridTest, TheUserPicksAJointTypeAndRebindingKeepsTheFocus) {
    kwtest::SampleData sample(L"ProjectA");
    CSQLDataSet set;
    readFloorJoints(set);
    // This set has two rows, one fewer than the focused row needs, so binding it forces the focus
    // to move.
    NDataModelDataSet shorter;
    shorter.AddField(L"zjfw", DM_FIELD_WSTRING);
    shorter.InsertRow(0);
    shorter.InsertRow(0);
    kwtest::GridHost<CGridCtrl_Djxs> dialog(set, kJointLayout);
    // The cursor starts on qsx in data set row 3, where the name typed below is stored as code 6.
    dialog.m_setUp = [](CGridCtrl_Djxs& grid) { grid.SetCursor(CGridCell(2, 2), TRUE, TRUE); };
    CGridCell afterSameLength, afterShorter;
    CString shownInEditor;
    kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        d.Type(IDC_GRID, L"直螺纹连接");
        d.Key(VK_RETURN);
        // Opening and leaving the editors of "9" (3, 1) and of an empty code
        // (4, 2) unchanged keeps the codes, though both show the last name.
        for (const std::vector<UINT>& moves : {std::vector<UINT>{VK_RIGHT, VK_UP}, {VK_RIGHT, VK_DOWN}}) {
            // From (2, 2), right and up lead to (3, 1); from there, right and down lead to (4, 2).
            for (UINT key : moves) d.Key(key);
            d.Key(VK_F2);
            // Collects what each editor shows, to prove that the last name really was in the
            // editor when Return left it.
            shownInEditor += d.FocusedText() + L";";
            d.Key(VK_RETURN);
        }
        // Two steps left return from (4, 2) to (2, 2), the cell whose focus the rebinding is
        // checked on.
        d.Key(VK_LEFT);
        d.Key(VK_LEFT);
        d.OnDialogThread([&] {
            // Binding a set with enough rows keeps the focus at (2, 2). The shorter one ends at
            // grid row 1, so the focus becomes (2, 1): the row is cut to the last one and the
            // column stays. The first set is bound again before the dialog goes on.
            dialog.m_grid.SetDataSet(&set);
            afterSameLength = dialog.m_grid.GetCellFocused();
            dialog.m_grid.SetDataSet(&shorter);
            afterShorter = dialog.m_grid.GetCellFocused();
            dialog.m_grid.SetDataSet(&set);
        });
    });
    EXPECT_EQ(ws(set.GetAsString(L"qsx", 3)), L"6");
    EXPECT_EQ(ws(shownInEditor), L"套管冷挤压;套管冷挤压;");
    // Had the unchanged editors written back the name they showed, these two would now hold the
    // last entry's code instead of "9" and an empty text.
    EXPECT_EQ(ws(set.GetAsString(L"qt", 2)), L"9");
    EXPECT_EQ(ws(set.GetAsString(L"zhu", 3)), L"");
    EXPECT_EQ(afterSameLength, CGridCell(2, 2));
    EXPECT_EQ(afterShorter, CGridCell(2, 1));
}
