// The rules of the project's bill and norm items, on datasets of the
// table's layout, and the bill and norm libraries they read.
#include "support/sample_data.h"
#include "support/strings.h"

#include <dataservice/qdde_library_tables.h>
#include <frame/globel_function.h>
#include <project_dialogs/bill_items_rules.h>
#include <projectdb/qdde_customize_table.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Field = CProject_QddeCustomizeTable::CFieldInfo;
using namespace project_dialogs;

// A row whose code and parent are the same text is a bill item, and one whose parent is another
// code is a norm item under it. {1, 010101001, 010101001} gets level "1" and {3, 1-1, 010101001}
// gets level "2".
struct Row {
    int id;
    const wchar_t* code;
    const wchar_t* parent;
};

// Rows of the layout, bill items of level "1" and norm items of level "2".
std::unique_ptr<NDataModelDataSet> rowsOf(std::initializer_list<Row> rows) {
    std::unique_ptr<NDataModelDataSet> set(CAccessProject_QddeCustomizeTable().GetEmptyDataSet());
    for (const Row& r : rows) {
        // The setters below use the row number InsertRow returns, so nothing here depends on where
        // the new row lands.
        const int row = set->InsertRow(0);
        set->SetAsInteger(Field::qdde_id, row, r.id);
        set->SetAsString(Field::qdde_code, row, r.code);
        set->SetAsString(Field::qdde_parent, row, r.parent);
        // The CString makes this a comparison of texts; two plain wchar_t pointers would be
        // compared by address.
        set->SetAsString(Field::qdde_level, row, CString(r.code) == r.parent ? L"1" : L"2");
    }
    return set;
}

// "code index" per row, in the dataset's order.
std::vector<std::wstring> shown(const NDataModelDataSet& set) {
    std::vector<std::wstring> out;
    // Dataset rows count from 1, so the last one is GetRowCount() itself.
    for (int row = 1; row <= set.GetRowCount(); ++row)
        out.push_back(
            (set.GetAsString(Field::qdde_code, row) + L" " + set.GetAsString(Field::qdde_index, row)).GetString());
    return out;
}

TEST(BillItemsRulesTest, ArrangeGroupsNormItemsUnderTheirBillItemAndNumbersThem) {
    // The input is out of order on purpose: 1-9 comes before its own bill item, and 1-2 before
    // 1-1. The expected result keeps 1-2 ahead of 1-1, so norm items are not sorted by code.
    auto set = rowsOf({{5, L"1-9", L"010101002"},
                       {4, L"010101002", L"010101002"},
                       {2, L"1-2", L"010101001"},
                       {1, L"010101001", L"010101001"},
                       {3, L"1-1", L"010101001"}});
    // The set is rearranged in place, and the returned vector holds one level per row in the new
    // order. This has to run before the rows are read below.
    EXPECT_EQ(ArrangeBillItems(*set), (std::vector<int>{1, 2, 2, 1, 2}));
    EXPECT_EQ(shown(*set),
              (std::vector<std::wstring>{L"010101001 1", L"1-2 1.1", L"1-1 1.2", L"010101002 2", L"1-9 2.1"}));
}

TEST(BillItemsRulesTest, TheNextBillCodeFollowsTheHighestSerial) {
    struct Case {
        const char* name;
        std::unique_ptr<NDataModelDataSet> rows;
        const wchar_t* code;
    };
    // The serial is whatever follows the node's six digits, taken as a number of any length and
    // written back with at least three digits. 999 gives 1000, and 0012 beats 011 because 12 is
    // more than 11, giving 013. Norm codes such as 1-1 do not count.
    Case cases[] = {
        {"an empty node", rowsOf({}), L"010101001"},
        {"after 007",
         rowsOf({{1, L"010101001", L"010101001"}, {2, L"010101007", L"010101007"}, {3, L"1-1", L"010101007"}}),
         L"010101008"},
        {"past 999 the serial is read whole", rowsOf({{1, L"010101999", L"010101999"}}), L"0101011000"},
        {"and 1000 is not read as 000", rowsOf({{1, L"010101999", L"010101999"}, {2, L"0101011000", L"0101011000"}}),
         L"0101011001"},
        {"a serial past the int range", rowsOf({{1, L"0101012147483647", L"0101012147483647"}}), L"0101012147483648"},
        {"and one of any length",
         rowsOf({{1, L"01010199999999999999999999", L"01010199999999999999999999"},
                 {2, L"0101018999999999999999999", L"0101018999999999999999999"}}),
         L"010101100000000000000000000"},
        {"leading zeros count for nothing",
         rowsOf({{1, L"0101010012", L"0101010012"}, {2, L"010101011", L"010101011"}}), L"010101013"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each set is arranged before the code is asked for, so these cases say nothing about a
        // set that is not arranged.
        ArrangeBillItems(*c.rows);
        EXPECT_EQ(std::wstring(NextBillCode(*c.rows, L"010101").GetString()), c.code);
    }
}

TEST(BillItemsRulesTest, DeletingABillItemTakesItsNormItemsAndNothingElse) {
    struct Case {
        const char* name;
        // Counted from 1 in the arranged order; 0 means that no row is chosen.
        int row;
        std::vector<std::wstring> left;
        // The row DeleteBillRow returns as the next one to focus, or 0 when there is none.
        int focus;
    };
    // The focus keeps its row number while that row still exists. Deleting row 1 takes rows 1 to
    // 3, and the old row 4 becomes row 1. Deleting row 4 takes rows 4 and 5, so the focus falls
    // back to row 3, the new last row.
    const Case cases[] = {
        {"a bill item with its norms", 1, {L"010101002 1", L"1-9 1.1"}, 1},
        {"a norm item alone", 2, {L"010101001 1", L"1-2 1.1", L"010101002 2", L"1-9 2.1"}, 2},
        {"the last bill item: the focus moves up", 4, {L"010101001 1", L"1-1 1.1", L"1-2 1.2"}, 3},
        {"no row", 0, {L"010101001 1", L"1-1 1.1", L"1-2 1.2", L"010101002 2", L"1-9 2.1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting changes the set, so each case builds its own.
        auto set = rowsOf({{1, L"010101001", L"010101001"},
                           {2, L"1-1", L"010101001"},
                           {3, L"1-2", L"010101001"},
                           {4, L"010101002", L"010101002"},
                           {5, L"1-9", L"010101002"}});
        ArrangeBillItems(*set);
        EXPECT_EQ(DeleteBillRow(*set, c.row), c.focus);
        // Arranging again renumbers what is left: with the first bill item gone, 010101002 goes
        // from 2 to 1 and its norm item from 2.1 to 1.1.
        ArrangeBillItems(*set);
        EXPECT_EQ(shown(*set), c.left);
    }
    auto single = rowsOf({{1, L"010101001", L"010101001"}});
    // Once the single row is deleted there is nothing left to focus.
    EXPECT_EQ(DeleteBillRow(*single, 1), 0);
}

TEST(BillItemsRulesTest, ABillItemIsCopiedWithItsNormItems) {
    auto set = rowsOf({{1, L"010101001", L"010101001"}, {2, L"1-1", L"010101001"}, {4, L"010101002", L"010101002"}});
    ArrangeBillItems(*set);
    std::unique_ptr<NDataModelDataSet> target(CAccessProject_QddeCustomizeTable().GetEmptyDataSet());
    // The result is the number of rows copied. A norm item copies nothing and leaves the target
    // empty, as the two rows found after the next call confirm.
    EXPECT_EQ(CopyBillItem(*set, 2, *target), 0);  // a norm item
    EXPECT_EQ(CopyBillItem(*set, 1, *target), 2);
    // The target is not arranged here, so the indexes 1 and 1.1 came over with the copied rows.
    EXPECT_EQ(shown(*target), (std::vector<std::wstring>{L"010101001 1", L"1-1 1.1"}));
}

TEST(BillLibrariesTest, TheSampleLibrariesAnswerByNodeAndNumber) {
    kwtest::SampleData data(L"ProjectA");
    // The lookups below read these two libraries, so the test stops here if either connection
    // fails.
    ASSERT_EQ(Globel_Function::ReConnectQDDataBase(), 1);
    ASSERT_EQ(Globel_Function::ReConnectDEDataBase(), 1);
    CString number, name, unit;
    ASSERT_TRUE(CAccessQDData_RuleIndex_mTable().GetQdInfo(L"010101", number, name, unit));
    EXPECT_EQ(number + L" " + name + L" " + unit, L"010101001 平整场地 m2");
    // A text with quotes and SQL in it is just a node that matches nothing.
    EXPECT_FALSE(CAccessQDData_RuleIndex_mTable().GetQdInfo(L"'; DROP TABLE QDRuleIndex_m; --", number, name, unit));

    std::unique_ptr<NDataModelDataSet> variables(CAccessQDData_RuleIndex_mTable().GetVariableDataSet(L"010101"));
    ASSERT_TRUE(variables);
    ASSERT_EQ(variables->GetRowCount(), 2);
    EXPECT_EQ(variables->GetAsString(L"name", 2) + variables->GetAsString(L"value", 2), L"弃土运距1km");
    // A node without variables gives a null pointer, unlike the norm lookup further down, which
    // gives an object without rows.
    EXPECT_EQ(CAccessQDData_RuleIndex_mTable().GetVariableDataSet(L"010102"), nullptr);

    std::unique_ptr<NDataModelDataSet> features(CAccessQDData_QDAttTable().GetDataSet_QDNumber(L"010101001"));
    ASSERT_TRUE(features);
    ASSERT_EQ(features->GetRowCount(), 2);
    // The three feature texts sit at positions 1 to 3.
    EXPECT_EQ(features->GetFieldName(1) + features->GetFieldName(2) + features->GetFieldName(3),
              L"parmdisplaynameparmvaluelistdata");
    EXPECT_EQ(features->GetAsString(L"parmdisplayname", 1), L"土壤类别");
    EXPECT_EQ(features->GetAsInteger(L"output1", 2), 0);

    std::unique_ptr<CKWSQLTableCtrl> norm(CAccessDEData_RationTable().GetTableCtrl_DeNumber(L"1-2"));
    ASSERT_TRUE(norm);
    // The norm comes as a cursor that has to be moved to its first row before a field can be read.
    ASSERT_TRUE(norm->TableNextRow());
    CString subname;
    norm->GetAsString(CDERationTable::CFieldInfo::subname, subname);
    EXPECT_EQ(subname, L"机械平整场地");
    std::unique_ptr<CKWSQLTableCtrl> unknown(CAccessDEData_RationTable().GetTableCtrl_DeNumber(L"9-99"));
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->TableNextRow());

    // The sample's highest id is 4, so the next new row can take 5.
    EXPECT_EQ(CAccessProject_QddeCustomizeTable().GetMaxID(), 4);
    std::unique_ptr<CSQLDataSet> node(CAccessProject_QddeCustomizeTable().GetDataSet(L"010101"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetRowCount(), 4);
}

}  // namespace
