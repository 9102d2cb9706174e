// The diameter ranges of the floor joint-type table, through the facade, on
// the sample project's floor joint types and unit-weight diameters.
#include <dataservice/connect_manager.h>
#include <frame/kw_common_ui_interface.h>
#include <projectdb/rebar_tables.h>

#include "support/sample_data.h"
#include "support/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kwtest::ws;

// Each row as "id zjfw jc", the joint type telling the rows apart.
std::vector<std::wstring> rowsOf(NDataModelDataSet& set) {
    std::vector<std::wstring> rows;
    // Dataset rows count from 1, with GetRowCount() as the last valid row.
    for (int row = 1; row <= set.GetRowCount(); ++row)
        rows.push_back(ws(set.GetAsString(L"id", row) + L" " + set.GetAsString(L"zjfw", row) + L" " +
                          set.GetAsString(L"jc", row)));
    return rows;
}

void readFloorJoints(CSQLDataSet& set) {
    // An ASSERT failure here leaves only this helper, so the calling test goes on with an unfilled
    // set.
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    ASSERT_TRUE(db);
    // The order by id ties row n of the set to the sample's joint type n, which the row numbers in
    // the cases rely on.
    ASSERT_TRUE(set.Query(db, CSQLSelect(CProject_FloorDJXSTable::TableName).OrderBy(L"id")));
}

}  // namespace

TEST(DiameterRangesTest, ANewRangeSplitsMergesAndDeletesItsNeighbours) {
    kwtest::SampleData sample(L"ProjectA");
    struct Case {
        int row;
        const wchar_t* range;
        int done;
        std::vector<std::wstring> rows;
    };
    // The sample starts as 6-10, 12-16, 18-25 with joint types 1, 6, 7. Giving row 2 the range
    // 14-16 uncovers 12, so a row 12-12 keeps type 6 and the ids shift. Giving it 12-20 takes 18
    // and 20 from row 3, which shrinks to 22-25. Giving it 8-25 swallows row 3 and cuts row 1 back
    // to 6.5, the known diameter before 8.
    const Case cases[] = {
        {2, L"10-16", 1, {L"1 6-8 1", L"2 10-16 6", L"3 18-25 7"}},
        {2, L"14-16", 1, {L"1 6-10 1", L"2 12-12 6", L"3 14-16 6", L"4 18-25 7"}},
        {2, L"12-20", 1, {L"1 6-10 1", L"2 12-20 6", L"3 22-25 7"}},
        {2, L"8-25", 1, {L"1 6-6.5 1", L"2 8-25 6"}},
        {2, L"6-16", 1, {L"1 6-16 6", L"2 18-25 7"}},
        {2, L"12-14", 1, {L"1 6-10 1", L"2 12-14 6", L"3 16-16 6", L"4 18-25 7"}},
        {1, L"6-6.5", 1, {L"1 6-6.5 1", L"2 8-10 1", L"3 12-16 6", L"4 18-25 7"}},
        // Refused, the dataset as it was: reversed, unknown, malformed, no such row.
        {2, L"16-12", 0, {L"1 6-10 1", L"2 12-16 6", L"3 18-25 7"}},
        {2, L"7-16", 0, {L"1 6-10 1", L"2 12-16 6", L"3 18-25 7"}},
        {1, L"6.52-12", 0, {L"1 6-10 1", L"2 12-16 6", L"3 18-25 7"}},
        {2, L"16", 0, {L"1 6-10 1", L"2 12-16 6", L"3 18-25 7"}},
        {4, L"6-8", 0, {L"1 6-10 1", L"2 12-16 6", L"3 18-25 7"}},
    };
    CKwCommonUIInterface* ui = CKwCommonUIInterface::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(ws(c.range));
        CSQLDataSet set;
        // Each case reads the table afresh, since a successful change edits the set and the
        // expected rows all start from the sample.
        readFloorJoints(set);
        EXPECT_EQ(ui->ChangeWithZj(&set, c.row, c.range), c.done);
        EXPECT_EQ(rowsOf(set), c.rows);
    }
    EXPECT_EQ(ui->ChangeWithZj(nullptr, 1, L"6-8"), 0);
}

TEST(DiameterRangesTest, ARowWithoutACurrentRangeIsRefusedUnchanged) {
    kwtest::SampleData sample(L"ProjectA");
    CSQLDataSet set;
    readFloorJoints(set);
    // The range is emptied in the loaded set; the two spaces in the expected "3  7" stand around
    // that empty text.
    set.SetAsString(L"zjfw", 3, L"");
    EXPECT_EQ(CKwCommonUIInterface::Instance()->ChangeWithZj(&set, 3, L"18-25"), 0);
    EXPECT_EQ(rowsOf(set), (std::vector<std::wstring>{L"1 6-10 1", L"2 12-16 6", L"3  7"}));
}

TEST(DiameterRangesTest, RangesOfKnownDiametersInOrder) {
    kwtest::SampleData sample(L"ProjectA");
    // Both ends must be known diameters and the first may not exceed the second, so 10-10 passes
    // as a single diameter. Ends compare as numbers, 6.50 passing like 6.5, but near misses such
    // as 6.52 and 12.04 are not rounded to a known one.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"8-10", 1}, {L"6.5-12", 1}, {L"10-10", 1}, {L"10-8", 0},    {L"7-10", 0},    {L"8", 0},
        {L"8-", 0},   {L"-10", 0},    {L"a-b", 0},   {L"6.52-12", 0}, {L"8-12.04", 0}, {L"6.50-12", 1},
    };
    for (const auto& [range, valid] : cases)
        EXPECT_EQ(CKwCommonUIInterface::Instance()->JugeDjxsZj(range), valid) << ws(range);
}
