// The facade's exchange of a view's parameters with a diagram-parameter dataset.
#include "diagram_test_support.h"

#include <frame/kw_common_ui_interface.h>

#include <gtest/gtest.h>

#include <memory>

using namespace kwtest;

namespace {

// The facade creates the data set and returns it through the reference, starting from a null
// pointer. The unique_ptr takes ownership, so tests need not delete it.
std::unique_ptr<NDataModelDataSet> exportOf(CVectorViewParm& view, int id) {
    NDataModelDataSet* dataSet = nullptr;
    EXPECT_EQ(CKwCommonUIInterface::Instance()->SetVectorParm2DataSet(id, &view, dataSet), 1);
    return std::unique_ptr<NDataModelDataSet>(dataSet);
}

}  // namespace

TEST(FacadeExchange, ExportsOneRowPerParameterWithoutMessageInfos) {
    CVectorViewParm_Parms view;
    load(view, testShape(L"exchange"));
    // A message info would appear at the end of the text that rows builds for H, so the expected
    // list below shows that it is left out.
    textParm(view, L"H")->SetMsgInfo(L"not exported");
    auto dataSet = exportOf(view, 4201);
    EXPECT_EQ(rows(*dataSet),
              (std::vector<CString>{L"4201 L1=300 1 TextParm", L"4201 H=500 2 TextParm", L"4201 LX=100 0 Line",
                                    L"4201 A=10 0 PLine", L"4201 B=20 0 PLine"}));
    // Beyond the rows, the concrete table type is part of what is checked.
    EXPECT_NE(dynamic_cast<CProject_VectorParmsTable*>(dataSet.get()), nullptr);
}

// The two vertices named S export as two rows with the values s0 and s1. Import goes by name alone
// and cannot tell them apart.
TEST(FacadeExchange, AnArcExportsAsACircleAndSharedVertexNamesLoseOneValue) {
    CVectorViewParm_Parms view;
    load(view, testShape(L"exchange_variant"));
    auto dataSet = exportOf(view, 7);
    const std::vector<CString> all = rows(*dataSet);
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[5], CString(L"7 R=r1 0 Circle"));
    EXPECT_EQ(all[6], CString(L"7 S=s0 0 PLine"));
    EXPECT_EQ(all[7], CString(L"7 S=s1 0 PLine"));

    // Back in: the later row of S wins on both vertices.
    EXPECT_EQ(CKwCommonUIInterface::Instance()->SetDataSet2VectorParm(dataSet.get(), &view), 1);
    // Each row named S writes to both vertices: first s0, then s1. The element that read s0 before
    // therefore reads s1 now.
    auto again = exportOf(view, 7);
    EXPECT_EQ(rows(*again)[6], CString(L"7 S=s1 0 PLine"));
}

TEST(FacadeExchange, ImportWritesValuesByNameWhateverTheDiagramId) {
    CVectorViewParm_Parms view;
    load(view, testShape(L"exchange"));
    CProject_VectorParmsTable table;
    table.InitFieldStr();
    // The id 999 matches neither this view nor the id 1 used for the export below; only the names
    // decide.
    addRow(table, L"999", L"H", L"650");
    addRow(table, L"999", L"LX", L"120");
    addRow(table, L"999", L"B", L"25");
    // No parameter has this name. The row is passed over and the import still returns 1.
    addRow(table, L"999", L"nobody", L"1");
    EXPECT_EQ(CKwCommonUIInterface::Instance()->SetDataSet2VectorParm(&table, &view), 1);
    auto dataSet = exportOf(view, 1);
    // L1 and A had no row and keep 300 and 10, while the first column shows the id given to
    // exportOf.
    EXPECT_EQ(rows(*dataSet), (std::vector<CString>{L"1 L1=300 1 TextParm", L"1 H=650 2 TextParm", L"1 LX=120 0 Line",
                                                    L"1 A=10 0 PLine", L"1 B=25 0 PLine"}));
}

TEST(FacadeExchange, NullArgumentsChangeNothing) {
    CVectorViewParm_Parms view;
    CProject_VectorParmsTable table;
    // The pointer starts out non-null to show that a refused export returns 0 and leaves the
    // caller's pointer as it was.
    NDataModelDataSet* untouched = &table;
    EXPECT_EQ(CKwCommonUIInterface::Instance()->SetVectorParm2DataSet(1, nullptr, untouched), 0);
    EXPECT_EQ(untouched, &table);
    EXPECT_EQ(CKwCommonUIInterface::Instance()->SetDataSet2VectorParm(nullptr, &view), 0);
    EXPECT_EQ(CKwCommonUIInterface::Instance()->SetDataSet2VectorParm(&table, nullptr), 0);
}
