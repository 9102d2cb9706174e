// Kept row heights: measured once per row and inputs, measured again when
// anything they were measured from changed.
#include <controls/grid_ctrl_parms_value.h>
#include <controls/row_height_cache.h>
#include <dataservice/sys_com_params_set_table.h>

#include <gtest/gtest.h>

namespace {

TEST(RowHeightCacheTest, ARowIsMeasuredAgainOnlyWhenItsInputsChanged) {
    RowHeightCache cache;
    int measured = 0;
    // Stands in for real text measuring: it counts its calls and returns the default height plus
    // the number of cells, so plain gives 20 + 1 = 21.
    const RowHeightCache::Measure measure = [&](const RowHeightInputs& inputs) {
        ++measured;
        return inputs.defaultHeight + int(inputs.cells.size());
    };
    const RowHeightInputs plain{20, {{100, L"短"}}};
    struct Step {
        const char* what;
        int row;
        RowHeightInputs inputs;
        int height;
        int measuredSoFar;
    };
    // The steps share one cache and depend on their order, as each is compared with what the same
    // row kept before. Changing the text or the width leaves the height at 21, so only the call
    // count shows that the row was measured again.
    const Step steps[] = {
        {"first request", 3, plain, 21, 1},
        {"asked again", 3, plain, 21, 1},
        {"another row", 0, plain, 21, 2},
        {"the text changed", 3, {20, {{100, L"长"}}}, 21, 3},
        {"the width changed", 3, {20, {{90, L"长"}}}, 21, 4},
        {"a cell more", 3, {20, {{90, L"长"}, {60, L"x"}}}, 22, 5},
        {"the default height changed", 3, {24, {{90, L"长"}, {60, L"x"}}}, 26, 6},
        {"kept again", 3, {24, {{90, L"长"}, {60, L"x"}}}, 26, 6},
        {"no row", -1, plain, 21, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(cache.HeightOf(s.row, s.inputs, measure), s.height);
        EXPECT_EQ(measured, s.measuredSoFar);
    }
    cache.Clear();
    // Row 0 was kept since the third step with these same inputs, so the eighth call comes from
    // Clear alone.
    cache.HeightOf(0, plain, measure);
    EXPECT_EQ(measured, 8);
}

TEST(RowHeightCacheTest, TheParameterGridsKeptHeightsFollowColumnsLayoutsAndBindings) {
    const wchar_t layout[] =
        L"<GridSet><GridHeaderFace><Section ColumnName=\"parmname\" Width=\"60\"/>"
        L"<Section ColumnName=\"parmvalue\" Width=\"60\" WordWrap=\"true\"/></GridHeaderFace>"
        L"<GridStytle><Rows Height=\"20\"/></GridStytle></GridSet>";
    using Fields = CSysComParamsSetTable::CFieldInfo;
    // One shown row of a typed value, long or short.
    auto fill = [](CSysComParamsSetTable& set, const wchar_t* value) {
        set.InitFieldStr();
        const int row = set.InsertRow(0);
        set.SetAsString(Fields::InputMode, row, L"1");
        set.SetAsString(Fields::Hide, row, L"0");
        set.SetAsString(Fields::parmvalue, row, value);
    };
    CSysComParamsSetTable set;
    fill(set, L"按图纸说明另行计算并在施工方案中注明");
    CGridCtrl_ParmsValue grid;
    ASSERT_TRUE(grid.LoadGridSet(layout));
    grid.SetDataSet(&set);
    const int tall = grid.GetRowHeight(0);
    // The checks below need a row that really wraps; if it stayed at 20, they could not tell a
    // kept height from a new one.
    ASSERT_GT(tall, 20);
    // At this width the text fits on one line and the row falls back to the default height.
    grid.GetColumns()[1].SetWidth(2000);
    EXPECT_EQ(grid.GetRowHeight(0), 20);
    grid.GetColumns()[1].SetWidth(60);
    EXPECT_EQ(grid.GetRowHeight(0), tall);
    // The default is now above the wrapped height, and the larger one wins.
    grid.GetRows().SetHeight(200);
    EXPECT_EQ(grid.GetRowHeight(0), 200);
    // Loading the layout again brings back its row height of 20, and with it the wrapped height.
    ASSERT_TRUE(grid.LoadGridSet(layout));
    EXPECT_EQ(grid.GetRowHeight(0), tall);

    // Another binding's first row is another row.
    CSysComParamsSetTable other;
    fill(other, L"短");
    // The row index is 0 as before, but the text is short, so a height kept for the index alone
    // would still be the tall one.
    grid.SetDataSet(&other);
    EXPECT_EQ(grid.GetRowHeight(0), 20);
}

}  // namespace
