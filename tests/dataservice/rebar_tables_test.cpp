// The project's rebar tables and the rebar illustrations of the system
// database, on the sample databases.
#include <baseclass/fun.h>
#include <dataservice/connect_manager.h>
#include <dataservice/vector_graph_tables.h>
#include <projectdb/kw_com_params_opr.h>
#include <projectdb/project_var.h>
#include <projectdb/rebar_tables.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kwtest::ws;

class RebarTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, though googletest still runs TearDown, which
        // therefore has to cope with a project that did not open.
        ASSERT_TRUE(CProjectVar::Instance()->OpenProject(KwMfc::Fun::GetSysDataPath() + L"\\projects\\ProjectA.kwdb"));
    }
    void TearDown() override {
        CProjectVar::Release();
        CConnectManager::Release();
    }
};

}  // namespace

TEST_F(RebarTablesTest, KnownDiametersAndTheirNeighbours) {
    CAccessProject_SpecificGravityTable table;
    struct Case {
        const wchar_t* diameter;
        bool known;
        const wchar_t* after;
        const wchar_t* before;
    };
    // A known diameter steps to its neighbour in the list, an unknown one to the nearest known on
    // that side: 7 gives 8 after and 6.5 before. At either end the diameter itself comes back, not
    // an empty text. 6.52 would pass as the known 6.5 if it were rounded, and "6.50" is known
    // although its text differs from "6.5".
    const Case cases[] = {
        {L"6", true, L"6.5", L"6"},  // the smallest: nothing before it
        {L"6.5", true, L"8", L"6"},
        {L"8", true, L"10", L"6.5"},
        {L"7", false, L"8", L"6.5"},  // unknown, between two known ones
        // Compared as the numbers typed, not rounded to tenths.
        {L"6.52", false, L"8", L"6.5"},
        {L"6.50", true, L"8", L"6"},
        {L"25", true, L"25", L"22"},  // the largest: nothing after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ws(c.diameter));
        EXPECT_EQ(bool(table.JugeDiameter(c.diameter)), c.known);
        EXPECT_EQ(ws(table.GetAfterDiameter(c.diameter)), c.after);
        EXPECT_EQ(ws(table.GetBeforDiameter(c.diameter)), c.before);
    }
}

TEST_F(RebarTablesTest, SharedUnitWeightsReloadDropsUnsavedEditsAndTheFilter) {
    CAccessProject_SpecificGravityTable table;
    CSQLDataSet* set = table.GetDataSet();
    ASSERT_NE(set, nullptr);
    // A second, temporary table object hands out the same pointer, so the set outlives the object
    // it was asked from and is shared by its users; an edit or filter left on it is seen by the
    // others.
    EXPECT_EQ(set, CAccessProject_SpecificGravityTable().GetDataSet());
    EXPECT_EQ(set->GetRowCount(), 15);
    // Three kinds of leftover are set up before the reload: an applied filter, a changed weight
    // and an appended row.
    set->SetFilter(L"gjlx", L"=", L"5");
    set->DoFilter();
    set->SetAsString(L"sg", 1, L"9.999");
    set->InsertRow(0);
    ASSERT_TRUE(table.ReloadDataSet());
    // The old pointer is read on purpose: the reload has to refill the same object, or holders of
    // the shared set would be left with a stale one.
    EXPECT_EQ(set->GetRowCount(), 15);
    EXPECT_EQ(ws(set->GetAsString(L"sg", 12)), L"0.222");
}

TEST_F(RebarTablesTest, JointTypesAndHiddenColumns) {
    // Each entry is a name, a backslash and its number, closed by a semicolon, the last entry
    // included.
    EXPECT_EQ(ws(CKwComParamsOpr::GetDjxs()),
              L"绑扎\\1;单面焊接\\2;双面焊接\\3;电渣压力焊\\4;锥螺纹连接\\5;直螺纹连接\\6;闪光对焊\\7;套管冷挤压\\8;");
    EXPECT_EQ(ws(CProjectInfoOpr().GetInvisibleColumns()), L"zj;jt");
    // With the project closed, the same calls have to answer with an empty text and a null set
    // instead of the data they gave before.
    CProjectVar::Instance()->CloseProject();
    EXPECT_EQ(ws(CKwComParamsOpr::GetDjxs()), L"");
    EXPECT_EQ(CAccessProject_SpecificGravityTable().GetDataSet(), nullptr);
}

TEST_F(RebarTablesTest, IllustrationsByKindAndById) {
    BYTE* buffer = nullptr;
    int length = 0;
    CAccessSysData_VectorGraph_GjTable gj;
    EXPECT_TRUE(gj.GetVectorGraph(3, 1, buffer, length));
    EXPECT_GT(length, 0);
    CSysDataVectorGraphGjOpr mesh;
    EXPECT_TRUE(mesh.GetVectorGraph(55909, 1, buffer, length));
    // The hit above left its pointer and length behind; clearing them lets the next check show
    // that a miss hands out no buffer.
    buffer = nullptr;
    length = 0;
    EXPECT_FALSE(mesh.GetVectorGraph(55910, 1, buffer, length));
    EXPECT_EQ(buffer, nullptr);
    CAccessSysData_VectorGraph_GraphicsTable graphics;
    EXPECT_TRUE(graphics.GetVectorGraph_VectorID(50657, buffer, length));
    EXPECT_GT(length, 0);
    // The id directly after a stored one misses, so the lookup matches exactly and does not fall
    // back to a neighbour.
    EXPECT_FALSE(graphics.GetVectorGraph_VectorID(50658, buffer, length));
}
