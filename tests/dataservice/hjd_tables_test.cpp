// The post-pour-strip data of the system database: one template scheme per
// section kind with its rebar rows, and the other-rebar rows added once.
#include <dataservice/connect_manager.h>
#include <dataservice/hjd_tables.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kwtest::ws;

using Scheme = CHjdDataSetOpr::constdata;
using Face = CSysHjdface_InfoTable::CFieldInfo;

// No SetUp connects a database here, so the calls under test have to reach the system data on
// their own. Releasing the manager after each test keeps one test's connections out of the next.
struct HjdTablesTest : ::testing::Test {
    void TearDown() override { CConnectManager::Release(); }
};

}  // namespace

TEST_F(HjdTablesTest, EveryKindHasOneTemplateSchemeOfItsOwnSectionType) {
    // Kinds 0, 11 and 19 share the id 80901, so an id alone does not tell which kind a scheme
    // belongs to.
    const std::pair<int, const wchar_t*> cases[] = {{0, L"80901"},  {3, L"120719"}, {6, L"120722"},
                                                    {11, L"80901"}, {12, L"80903"}, {18, L"120736"},
                                                    {19, L"80901"}, {20, L"80902"}, {25, L"120730"}};
    for (const auto& [kind, id] : cases) {
        std::unique_ptr<NDataModelDataSet> set(CHjdDataSetOpr::GetDataSet(CHjdDataSetOpr::CType(kind)));
        // A fatal check, because the reads below address row 1; the kind is streamed so that a
        // failure names its case.
        ASSERT_EQ(set->GetRowCount(), 1) << kind;
        EXPECT_EQ(ws(set->GetAsString(Scheme::VectorID, 1)), id) << kind;
        EXPECT_EQ(ws(set->GetAsString(Scheme::FAName, 1)), L"方案1");
        EXPECT_EQ(ws(set->GetAsString(Scheme::FAContent, 1)), L"250<=B<=650|250<=H<=650");
        EXPECT_EQ(ws(set->GetAsString(Scheme::VectorParm, 1)), L"");
    }
}

TEST_F(HjdTablesTest, TheSchemeRowsLoadAndTheOtherRebarRowsAreAddedOnce) {
    std::unique_ptr<NDataModelDataSet> set(CHjdDataSetOpr::GetDataSet(CHjdDataSetOpr::Kind19));
    std::unique_ptr<NDataModelDataSet> face(CHjdDataSetOpr::GetMainFaceDataSet());
    // The MainFace text is itself a saved dataset: it has to be loaded into the face set before
    // its rebar rows can be read.
    ASSERT_TRUE(face->LoadDataSetXMLBuf(set->GetAsString(Scheme::MainFace, 1), 0));
    ASSERT_EQ(face->GetRowCount(), 2);
    EXPECT_EQ(ws(face->GetAsString(Face::GJMC, 1)), L"上部纵筋");
    EXPECT_EQ(ws(face->GetAsString(Face::LenHitInfo, 1)), L"HJDK:后浇带宽|La:锚固值");
    EXPECT_EQ(ws(face->GetAsString(Face::CheckValue, 2)), L"($A6.5@100$)");
    // The first call returns 1 and takes the set from 2 rows to 3. The repeat finds the row
    // present, returns 0 and leaves 3.
    EXPECT_EQ(CHjdDataSetOpr::AddQtgjInfo(face.get(), CHjdDataSetOpr::Kind19), 1);
    EXPECT_EQ(CHjdDataSetOpr::AddQtgjInfo(face.get(), CHjdDataSetOpr::Kind19), 0);
    ASSERT_EQ(face->GetRowCount(), 3);
    EXPECT_EQ(ws(face->GetAsString(Face::GJMC, 3)), L"后浇带其他钢筋");
    std::unique_ptr<NDataModelDataSet> total(CHjdDataSetOpr::GetTotalDataSet());
    EXPECT_EQ(total->GetRowCount(), 0);
    EXPECT_EQ(total->GetFieldCount(), 5);
}
