// The grid's pure logic: layout texts, value lists and row arithmetic.
#include <grid/dataset_grid.h>
#include <grid/grid_geometry.h>
#include <grid/grid_layout.h>
#include <grid/value_list.h>

#include "support/strings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises the parts of the grid that need no window: parsing a layout text into sections and
// styles, splitting a value list into two parallel arrays, and answering scrolling and hit-test
// questions from a per-row height function. The last test goes through a whole grid object that
// has no window, from loading a layout to binding, editing and losing a dataset. The helper copies
// a CStringArray into a vector so that one expectation can compare a whole list.
std::vector<CString> toVector(const CStringArray& array) {
    std::vector<CString> out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) out.push_back(array[i]);
    return out;
}

TEST(GridLayoutTest, ReadsSectionsAndStylesWhateverTheDeclaredEncoding) {
    // The text is already wide, so the GB2312 in its declaration says nothing true about its
    // encoding; a parser that obeyed it would spoil the Chinese captions. The three sections carry
    // different attributes, so that given values and defaults both get checked.
    const CString xml =
        L"<?xml version=\"1.0\" encoding=\"GB2312\" ?>"
        L"<GridSet><GridHeaderFace>"
        L"<Section Caption=\"直径(mm)\" ColumnName=\"diameter\" Width=\"100\" Enable=\"0\" "
        L"ColumnColor=\"RGB(255, 255,64)\" Alignment=\"left\"/>"
        L"<Section Caption=\"特征值\" ColumnName=\"parmvalue\" Width=\"70\" Alignment=\"Right\" WordWrap=\"true\" "
        L"HeaderAlignment=\"center\"/>"
        L"<Section Caption=\"名称\" ColumnName=\"qdde_name\" DisEnable=\"TRUE\"/>"
        L"</GridHeaderFace>"
        L"<GridStytle><HeaderStytle Height=\"24\"/><Rows Height=\"18\"/>"
        L"<FixedPart count=\"1\" Flat=\"1\" GridColor=\"RGB(0,0,128)\"/></GridStytle></GridSet>";
    kwgrid::GridLayout layout;
    CString error;
    ASSERT_TRUE(kwgrid::ParseGridLayout(xml, layout, error)) << error.GetString();
    // An assertion rather than an expectation, because the lines below index three sections.
    ASSERT_EQ(layout.sections.size(), 3u);
    const kwgrid::GridSectionLayout& a = layout.sections[0];
    EXPECT_EQ(a.caption, L"直径(mm)");
    EXPECT_EQ(a.columnName, L"diameter");
    EXPECT_EQ(a.width, 100);
    // Two attributes lead to read-only: Enable="0" here and DisEnable="TRUE" in the third section.
    // The second section has neither and stays editable.
    EXPECT_TRUE(a.readOnly);
    EXPECT_TRUE(a.hasColor);
    EXPECT_EQ(a.color, RGB(255, 255, 64));
    EXPECT_EQ(a.alignment, kwgrid::kAlignLeft);
    EXPECT_FALSE(a.wordWrap);
    const kwgrid::GridSectionLayout& b = layout.sections[1];
    // Attribute words are matched in any case: "Right" here, "left" above, and "true" as well as
    // "TRUE" for the flags. The header's own "center" must not leak into the alignment of the
    // cells.
    EXPECT_EQ(b.alignment, kwgrid::kAlignRight);
    EXPECT_TRUE(b.wordWrap);
    EXPECT_FALSE(b.readOnly);
    EXPECT_FALSE(b.hasColor);
    EXPECT_TRUE(layout.sections[2].readOnly);
    // This section gives no Width, so 64 is the default.
    EXPECT_EQ(layout.sections[2].width, 64);
    EXPECT_EQ(layout.headerHeight, 24);
    EXPECT_EQ(layout.rowHeight, 18);
    EXPECT_EQ(layout.fixedCount, 1);
    EXPECT_TRUE(layout.fixedFlat);
    EXPECT_TRUE(layout.hasFixedGridColor);
    EXPECT_EQ(layout.fixedGridColor, RGB(0, 0, 128));
}

// Each text must fail as a whole: a false result, a message that names the faulty place, and a
// layout left as the caller had it. Only a fragment of the message is looked for, so its wording
// can change while the tag or attribute name stays in it.
TEST(GridLayoutTest, DamagedTextsAreRefusedWithTheirFaultAndChangeNothing) {
    struct Case {
        const wchar_t* xml;
        const wchar_t* errorPart;
    };
    // The first two texts fail as XML and the third has the wrong root. The rest are well formed
    // and fail on one attribute value; 2147483648 is exactly one more than the largest int.
    const Case cases[] = {
        {L"", L"XML"},
        {L"<GridSet><GridHeaderFace><Section Caption=\"a\"></GridHeaderFace></GridSet>", L"XML"},
        {L"<Grid/>", L"GridSet"},
        {L"<GridSet><GridHeaderFace><Section ColumnName=\"a\" Width=\"wide\"/></GridHeaderFace></GridSet>", L"Width"},
        {L"<GridSet><GridHeaderFace><Section ColumnName=\"a\" ColumnColor=\"red\"/></GridHeaderFace></GridSet>",
         L"ColumnColor"},
        {L"<GridSet><GridStytle><Rows Height=\"-3\"/></GridStytle></GridSet>", L"Height"},
        // Numbers too big for an int are no numbers either.
        {L"<GridSet><GridHeaderFace><Section ColumnName=\"a\" Width=\"99999999999\"/></GridHeaderFace></GridSet>",
         L"Width"},
        {L"<GridSet><GridStytle><Rows Height=\"2147483648\"/></GridStytle></GridSet>", L"Height"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        kwgrid::GridLayout layout;
        // A marker that none of the texts contains. A parser that wrote into the caller's layout
        // before it met the fault would overwrite it.
        layout.rowHeight = 99;
        CString error;
        EXPECT_FALSE(kwgrid::ParseGridLayout(c.xml, layout, error));
        EXPECT_NE(error.Find(c.errorPart), -1) << error.GetString();
        EXPECT_EQ(layout.rowHeight, 99);
        EXPECT_TRUE(layout.sections.empty());
    }
}

TEST(GridLayoutTest, ColourTexts) {
    struct Case {
        const wchar_t* text;
        bool ok;
        COLORREF color;
    };
    // Blanks and lower case are accepted. The refused texts are a component one past 255, too few
    // and too many components, and a list without the RGB( ) around it.
    const Case cases[] = {
        {L"RGB(255,255,64)", true, RGB(255, 255, 64)},
        {L"rgb( 1 , 2 , 3 )", true, RGB(1, 2, 3)},
        {L"RGB(256,0,0)", false, 0},
        {L"RGB(1,2)", false, 0},
        {L"RGB(1,2,3,4)", false, 0},
        {L"255,255,64", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A refused text must leave the caller's colour alone, so the refused cases are compared
        // with this 7 and not with the 0 in their table line.
        COLORREF color = 7;
        EXPECT_EQ(kwgrid::ParseRgbText(c.text, color), c.ok);
        EXPECT_EQ(color, c.ok ? c.color : 7);
    }
}

TEST(ValueListTest, SplitsEntriesIndexByIndex) {
    struct Case {
        const wchar_t* list;
        std::vector<CString> texts;
        std::vector<CString> values;
    };
    // A semicolon ends an entry and a backslash parts its text from its value. "A" has no value
    // and stands for itself, "x\1\2" keeps only the 1, empty entries vanish, and the last entry
    // needs no semicolon.
    const Case cases[] = {
        {L"是\\1;否\\0;", {L"是", L"否"}, {L"1", L"0"}},
        {L"A;B\\b;", {L"A", L"B"}, {L"A", L"b"}},
        {L"x\\1\\2;", {L"x"}, {L"1"}},
        {L";;是\\1", {L"是"}, {L"1"}},
        {L"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CStringArray values, texts;
        // Left over on purpose: the split has to empty both arrays first. Otherwise the empty list
        // would end with one value and no text, and the two arrays would no longer match index by
        // index.
        values.Add(L"old");
        kwgrid::SplitValueList(c.list, values, texts);
        EXPECT_EQ(toVector(texts), c.texts);
        EXPECT_EQ(toVector(values), c.values);
    }
}

TEST(ValueListTest, StoredValueOfADisplayTextOrTheTextItself) {
    CStringArray values, texts;
    kwgrid::SplitValueList(L"是\\1;否\\0;是\\9;", values, texts);
    EXPECT_EQ(kwgrid::StoredValueOf(values, texts, L"否"), L"0");
    EXPECT_EQ(kwgrid::StoredValueOf(values, texts, L"是"), L"1");  // the first match
    // No entry shows "7", so the text itself comes back. That way a typed value that is not in the
    // list is kept, and without a list every text passes through.
    EXPECT_EQ(kwgrid::StoredValueOf(values, texts, L"7"), L"7");
    EXPECT_EQ(kwgrid::StoredValueOf(CStringArray(), CStringArray(), L"是"), L"是");
}

TEST(RowGeometryTest, HeightsPerRowEnterEveryAnswer) {
    // Rows alternate 20 and 40 pixels.
    const kwgrid::RowHeightFn height = [](int row) { return row % 2 ? 40 : 20; };
    // Both ends count: rows 0 to 3 give 20 + 40 + 20 + 40 = 120. A range whose end lies before its
    // start sums to 0.
    EXPECT_EQ(kwgrid::SumRowHeights(0, 3, height), 120);
    EXPECT_EQ(kwgrid::SumRowHeights(2, 1, height), 0);
    // 100 pixels from row 1: 40 + 20 + 40 are shown (the last one partly).
    EXPECT_EQ(kwgrid::VisibleRowCount(1, 10, 100, height), 3);
    // Rows 8 and 9 take only 60 of the 100 pixels; the count stops at the last row and does not go
    // on into the empty space.
    EXPECT_EQ(kwgrid::VisibleRowCount(8, 10, 100, height), 2);
    EXPECT_EQ(kwgrid::VisibleRowCount(0, 0, 100, height), 0);

    struct Hit {
        int y;
        int row;
    };
    // First shown row 1 at top 22, cell area down to 200.
    const Hit hits[] = {{21, -1}, {22, 1}, {61, 1}, {62, 2}, {82, 3}, {121, 3}, {122, 4}};
    // Row 1 covers 22 to 61, row 2 covers 62 to 81 and row 3 covers 82 to 121, so the pixel at a
    // row's bottom edge already belongs to the next row. At 21 the point is above the cells and
    // hits no row.
    for (const Hit& hit : hits) EXPECT_EQ(kwgrid::RowAtY(1, 5, 22, 200, hit.y, height), hit.row) << hit.y;
    // Below the last row.
    EXPECT_EQ(kwgrid::RowAtY(3, 5, 22, 200, 22 + 40 + 20, height), -1);

    // Whole rows: the highest top row from which row 5 still shows whole.
    EXPECT_EQ(kwgrid::TopRowShowing(5, 100, height), 3);  // 40 + 20 + 40
    // One pixel short of the 100 that rows 3 to 5 need, so the top moves down to row 4, where 20 +
    // 40 = 60 fit.
    EXPECT_EQ(kwgrid::TopRowShowing(5, 99, height), 4);
    // Row 5 alone is 40 high and does not fit into 30. The answer is still row 5 itself, never a
    // row below the one asked for.
    EXPECT_EQ(kwgrid::TopRowShowing(5, 30, height), 5);
    EXPECT_EQ(kwgrid::TopRowShowing(0, 100, height), 0);
}

TEST(WindowlessGridTest, ABoundGridReadsAndWritesItsDatasetAndLetsGoOfADestroyedOne) {
    CGridCtrlForDataSet grid;
    ASSERT_TRUE(
        grid.LoadGridSet(L"<GridSet><GridHeaderFace><Section ColumnName=\"name\"/>"
                         L"<Section ColumnName=\"count\"/><Section ColumnName=\"nosuchfield\"/>"
                         L"</GridHeaderFace></GridSet>"));
    // A text that fails to parse keeps the earlier layout in force; only the error text is new.
    EXPECT_FALSE(grid.LoadGridSet(L"<GridSet>"));
    EXPECT_NE(grid.GetLayoutError().Find(L"XML"), -1);
    EXPECT_EQ(grid.GetColumns().GetCount(), 3);  // the refused text changed nothing
    EXPECT_EQ(grid.GetFieldName(1), L"count");
    EXPECT_EQ(grid.GetFieldName(5), L"");
    {
        // The dataset lives in a block of its own so that it is destroyed while the grid is still
        // bound to it.
        NDataModelDataSet set;
        set.AddField(L"name", DM_FIELD_WSTRING);
        set.AddField(L"count", DM_FIELD_INTEGER);
        // The dataset counts its rows from 1 and the grid from 0: what is stored in dataset row 1
        // is read back below as grid row 0. A CGridCell takes the column first, then the row.
        set.SetAsString(L"name", set.InsertRow(0), L"KL1");
        set.SetAsInteger(L"count", 1, 4);
        grid.SetDataSet(&set);
        EXPECT_EQ(grid.GetDataSet(1), &set);
        EXPECT_EQ(grid.GetRowCount(), 1);
        EXPECT_EQ(grid.GetCellText(CGridCell(0, 0)), L"KL1");
        EXPECT_EQ(grid.GetCellText(CGridCell(1, 0)), L"4");
        EXPECT_EQ(grid.GetCellText(CGridCell(2, 0)), L"");  // no such field
        EXPECT_EQ(grid.GetCellText(CGridCell(0, 1)), L"");  // no such row
        CString text = L"12";
        // The edited text goes straight into the bound field, converted to the field's integer
        // type.
        grid.SetEditText(CGridCell(1, 0), text);
        EXPECT_EQ(set.GetAsInteger(L"count", 1), 12);
        // With a row present, -1 does not leave this grid without a current row; it ends on row 0.
        grid.SetRow(-1);
        EXPECT_EQ(grid.GetRow(), 0);
    }
    // The grid must have dropped its pointer when the dataset went. Reading a cell afterwards
    // gives an empty text, as for a grid that was never bound.
    EXPECT_EQ(grid.GetDataSet(1), nullptr);
    EXPECT_EQ(grid.GetCellText(CGridCell(0, 0)), L"");

    grid.SetListValue(L"是\\1;否\\0;");
    // The grid's own list follows the lookup rule of StoredValueOf: the value for a known text,
    // and the text itself for an unknown one.
    EXPECT_EQ(grid.GetListValue(L"否"), L"0");
    EXPECT_EQ(grid.GetListValue(L"7"), L"7");
    grid.FreeGridList();
    EXPECT_EQ(grid.GetListTexts().GetSize(), 0);
}

}  // namespace
