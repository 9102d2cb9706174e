// Which dataset row a cell of the dataset grid shows.
#include <grid/dataset_grid.h>

#include <gtest/gtest.h>

namespace {

TEST(DatasetGridRowsTest, ACellShowsTheDatasetRowAfterItsGridRowOrNone) {
    CGridCtrlForDataSet grid;
    EXPECT_EQ(grid.DataRowOf(CGridCell(0, 0)), 0);  // nothing bound
    NDataModelDataSet set;
    set.AddField(L"name", DM_FIELD_WSTRING);
    for (int i = 0; i < 3; ++i) set.InsertRow(0);
    grid.SetDataSet(&set);
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {2, 3}, {3, 0}, {99, 0}};
    for (const auto& [gridRow, dataRow] : cases) EXPECT_EQ(grid.DataRowOf(CGridCell(5, gridRow)), dataRow) << gridRow;
}

}  // namespace
