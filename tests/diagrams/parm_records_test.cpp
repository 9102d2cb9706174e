// The drawing's parameters as records and as rows of a diagram-parameter
// dataset, in both directions, on a view whose window was never created.
#include "diagram_test_support.h"

#include <gtest/gtest.h>

using namespace kwtest;

namespace {

// Checks how a parametric view moves its parameters between the drawing, an array of records and a
// dataset. SetUp loads the test drawing, gives the view the diagram id 80502 and sets up the
// table's fields before rows are added. GetParms lists the records, GetVectorDataSet writes them
// as rows under that id, and SetParmValue_DataSet carries rows of the same id back into the
// drawing. The _GraphVO forms do the same without regard to the id. The view's id therefore
// decides which rows a call may touch.
struct ParmRecords : testing::Test {
    void SetUp() override {
        load(view, testShape(L"view_parameters"));
        view.SetValue(L"80502");
        table.InitFieldStr();
    }
    CVectorViewParm_Parms view;
    CProject_VectorParmsTable table;
};

// Puts a record on one line: kind, name=value, type, rule, description and message. GetString is
// needed because Format takes plain character pointers for %s.
CString recordText(const CVectorViewParm_Parms::TransVectorViewParm& r) {
    CString text;
    text.Format(L"%s %s=%s t%d rule=%s des=%s msg=%s", r.m_strParmMode.GetString(), r.m_strParmName.GetString(),
                r.m_strParmValue.GetString(), r.m_nParmType, r.m_strRegularExp.GetString(), r.m_strParmDes.GetString(),
                r.m_strMsgInfo.GetString());
    return text;
}

}  // namespace

TEST_F(ParmRecords, ListsEveryParameterInDrawingOrder) {
    // GetParms returns a new array that the caller has to delete.
    std::unique_ptr<CVectorViewParm_Parms::CParmArray> records(view.GetParms());
    std::vector<CString> texts;
    for (INT_PTR i = 0; i < records->GetSize(); ++i) texts.push_back(recordText((*records)[i]));
    // The records are grouped by kind: texts, lines, circles, arcs, then polyline vertices. A name
    // may occur several times, L1 four times here. Shapes without a text of their own give their
    // info as the value.
    const std::vector<CString> expected = {
        L"TextParm L1=300 t2 rule= des= msg=m1",
        L"TextParm L2=350 t2 rule= des= msg=",
        L"TextParm L3=0 t2 rule= des= msg=",
        L"TextParm L4=500 t2 rule= des= msg=",
        L"TextParm GJ=A8@100 t1 rule=($A6.5@100$) des= msg=",
        // A text parameter without a name is listed too.
        L"TextParm =说明 t0 rule= des= msg=",
        L"TextParm zsc= t0 rule= des= msg=",
        L"TextParm wzcd6= t0 rule= des= msg=",
        L"Line L1=lineinfo t0 rule= des= msg=",
        // The unnamed line and circle are no parameters; a named arc is a circle and an arc.
        L"Circle R1= t0 rule= des= msg=",
        L"Arc R1= t0 rule= des= msg=",
        L"PLine L1=i0 t0 rule= des= msg=",
        L"PLine L1=i2 t0 rule= des= msg=",
    };
    EXPECT_EQ(texts, expected);
}

TEST_F(ParmRecords, WritesOneRowPerNameWhereTheLastRecordDecides) {
    // A row left under the view's own id must vanish when the drawing is written.
    addRow(table, L"80502", L"old", L"gone");
    EXPECT_EQ(view.GetVectorDataSet(&table), 1);
    // The 13 records become 9 rows. L1 keeps the place of its first record, but value, type and
    // kind come from the last: 300, lineinfo and i0 give way to i2, type 0, PLine. In the same way
    // R1 ends up as Arc.
    const std::vector<CString> expected = {
        L"80502 L1=i2 0 PLine",     L"80502 L2=350 2 TextParm",    L"80502 L3=0 2 TextParm",
        L"80502 L4=500 2 TextParm", L"80502 GJ=A8@100 1 TextParm", L"80502 =说明 0 TextParm",
        L"80502 zsc= 0 TextParm",   L"80502 wzcd6= 0 TextParm",    L"80502 R1= 0 Arc",
    };
    EXPECT_EQ(rows(table), expected);
}

TEST_F(ParmRecords, WritingOneDrawingKeepsTheOtherDrawingsRowsOfASharedDataset) {
    addRow(table, L"4201", L"H", L"600");
    addRow(table, L"80502", L"L2", L"stale");
    addRow(table, L"4201", L"B", L"400");
    view.GetVectorDataSet(&table);
    const std::vector<CString> all = rows(table);
    // Two rows of 4201 and nine new ones make 11. The stale L2 is gone and the other drawing's
    // rows keep their order in front, so index 2 is L1 and index 3 is L2.
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[0], CString(L"4201 H=600"));
    EXPECT_EQ(all[1], CString(L"4201 B=400"));
    EXPECT_EQ(all[3], CString(L"80502 L2=350 2 TextParm"));

    // The form that ignores the diagram id empties the dataset.
    view.GetVectorDataSet_GraphVO(&table);
    EXPECT_EQ(rows(table).size(), 9u);
}

TEST_F(ParmRecords, LoadsTheValuesOfItsOwnRowsBackIntoTheDrawing) {
    addRow(table, L"80502", L"L2", L"420", L"m2");
    addRow(table, L"80502", L"L1", L"new");
    addRow(table, L"80502", L"R1", L"arcinfo");
    // This row belongs to another diagram, so L4 stays at 500 after the first load. The _GraphVO
    // form further down ignores the id and sets 999.
    addRow(table, L"4201", L"L4", L"999");
    EXPECT_EQ(view.SetParmValue_DataSet(&table), 1);
    EXPECT_EQ(view.GetParmValue(L"L2"), CString(L"420"));
    EXPECT_EQ(textParm(view, L"L2")->GetMsgInfo(), CString(L"m2"));
    EXPECT_EQ(view.GetParmValue(L"L4"), CString(L"500"));
    std::unique_ptr<CVectorViewParm_Parms::CParmArray> records(view.GetParms());
    std::vector<CString> named;
    for (INT_PTR i = 0; i < records->GetSize(); ++i)
        if ((*records)[i].m_strParmName == L"L1" || (*records)[i].m_strParmName == L"R1")
            named.push_back((*records)[i].m_strParmMode + L"=" + (*records)[i].m_strParmValue);
    // The text, the line and both named vertices of L1 take the value.
    EXPECT_EQ(named, (std::vector<CString>{L"TextParm=new", L"Line=new", L"Circle=arcinfo", L"Arc=arcinfo",
                                           L"PLine=new", L"PLine=new"}));

    EXPECT_EQ(view.SetParmValue_DataSet_GraphVO(&table), 1);
    EXPECT_EQ(view.GetParmValue(L"L4"), CString(L"999"));
    EXPECT_EQ(view.SetParmValue_DataSet(nullptr), 0);
    EXPECT_EQ(view.SetParmValue_DataSet_GraphVO(nullptr), 0);
}

TEST_F(ParmRecords, TheWritersRefuseANullDataset) {
    EXPECT_EQ(view.GetVectorDataSet(nullptr), 0);
    EXPECT_EQ(view.GetVectorDataSet_GraphVO(nullptr), 0);
}

TEST_F(ParmRecords, ARoundTripKeepsEveryValue) {
    // The rows are saved first and serve as the reference for the second view.
    view.GetVectorDataSet(&table);
    // The test drawing with another value in every place a dataset fills
    // (the text parameter without a name keeps its own: no row can reach it),
    // so that only the load makes its rows equal.
    CVectorViewParm_Parms other;
    load(other, drawingBytes(LR"(textparm L1 "1" at=150,-60 h=40 type=2 msg="x1"
textparm L2 "2" at=340,250 h=40 type=2 msg="x2"
textparm L3 "3" at=150,560 h=40 type=2 msg="x3"
textparm L4 "4" at=-40,250 h=40 type=2
textparm GJ "B10@200" at=150,250 h=40 type=1 msg="x5"
textparm "" "说明" at=0,-140 h=40
textparm zsc "z" at=0,-220 h=40
textparm wzcd6 "w" at=200,-220 h=40
line 0,0 300,0 name=L1 info="other"
arc at=150,250 r=140 from=0 to=90 name=R1 info="arc"
pline 0,0 0,500 300,500 | v0 name=L1 info="j0" | v2 name=L1 info="j2"
)"));
    // Without the same id the load would find no rows of its own and the old values would stay.
    other.SetValue(L"80502");
    other.SetParmValue_DataSet(&table);
    CProject_VectorParmsTable again;
    again.InitFieldStr();
    other.GetVectorDataSet(&again);
    // Empty values have to be loaded too: "z" must give way to the empty zsc. L1 comes back as i2
    // because the load puts the row's value on its text, its line and both vertices.
    EXPECT_EQ(rows(again), rows(table));
}

TEST_F(ParmRecords, LooksUpAndSetsTheFirstTextParameterOfAName) {
    EXPECT_EQ(view.GetParmValue(L"L2"), CString(L"350"));
    // A name that is not found is returned as the value, so a number such as 25 stands for itself.
    EXPECT_EQ(view.GetParmValue(L"25"), CString(L"25"));
    view.SetParmValue(L"L3", L"7");
    EXPECT_EQ(view.GetParmValue(L"L3"), CString(L"7"));
    // Setting an unknown name must simply return; there is no result to check.
    view.SetParmValue(L"nobody", L"7");

    CVectorViewParm_Parms twice;
    load(twice, drawingBytes(L"textparm A \"1\" at=0,0 h=10\ntextparm A \"2\" at=0,50 h=10\n"));
    // SetParmValue stops at the first text named A, unlike a load from a dataset, which reaches
    // each shape of the name.
    twice.SetParmValue(L"A", L"9");
    std::unique_ptr<CVectorViewParm_Parms::CParmArray> records(twice.GetParms());
    EXPECT_EQ((*records)[0].m_strParmValue, CString(L"9"));
    EXPECT_EQ((*records)[1].m_strParmValue, CString(L"2"));
}

TEST_F(ParmRecords, AnEmptyDrawingEmptiesTheDataset) {
    CVectorViewParm_Parms empty;
    load(empty, drawingBytes(L"line 0,0 10,0\ncircle at=0,0 r=5\n"));
    // This view never gets an id through SetValue. The row stored under 0 is removed and, with no
    // named shape, nothing replaces it.
    addRow(table, L"0", L"x", L"1");
    std::unique_ptr<CVectorViewParm_Parms::CParmArray> records(empty.GetParms());
    EXPECT_EQ(records->GetSize(), 0);
    empty.GetVectorDataSet(&table);
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST(EvalParam, ReportsOnlyWhatEvaluates) {
    CVectorViewParm_Parms view;
    CString result = L"unchanged";
    EXPECT_EQ(view.EvalParam(L"350*2+100", result), 1);
    // 350 * 2 + 100 = 800, returned as text with three decimals.
    EXPECT_EQ(result, CString(L"800.000"));
    result = L"unchanged";
    // No drawing is loaded and L1 stands for no number, so the call returns 0 and leaves the
    // result untouched.
    EXPECT_EQ(view.EvalParam(L"L1*2", result), 0);
    EXPECT_EQ(result, CString(L"unchanged"));
}
