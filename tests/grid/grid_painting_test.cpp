// What a grid paints, read back from the screen: grid lines by their
// options, the flat and the raised fixed part, the indents and the
// formatted-text option; and columns that the user sizes in the header.
#include "support/grid_host_dialog.h"
#include "support/strings.h"

#include <controls/grid_ctrl_parms_value.h>
#include <dataservice/sys_com_params_set_table.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows real grids in a dialog and checks the pixels they leave on the screen. A test fills a
// dataset, builds a layout text, sets options in the host's m_setUp and then works inside
// DriveGridHost, where a Shot forces a paint and reads colours back; expectPixels bundles these
// steps for tables of pixels. The last tests post mouse messages instead, and check which area is
// to be repainted and how wide the columns end up. The sizes below repeat those in the layout
// text, so both have to change together.
constexpr int kHeader = 22;
constexpr int kRow = 20;
constexpr int kFixedRight = 40;  // the fixed column 0
constexpr int kCellRight = 140;  // column 1
// 22 + 3 * 20 = 82, the first pixel below the three rows that fillRows makes.
constexpr int kLastBottom = kHeader + 3 * kRow;
constexpr COLORREF kLine = RGB(160, 160, 160);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A fixed column and two more; the fixed part's style is given.
CString layoutWith(const wchar_t* fixedPart, int rowHeight = kRow, const wchar_t* alignment = L"left") {
    CString layout;
    // Format fills the placeholders in order: the alignment, the row height, then the whole
    // FixedPart element. The header height and the widths 40 and 100 are written out here and must
    // agree with kHeader, kFixedRight and kCellRight.
    layout.Format(
        L"<GridSet><GridHeaderFace>"
        L"<Section Caption=\"序号\" ColumnName=\"id\" Width=\"40\"/>"
        L"<Section Caption=\"名称\" ColumnName=\"name\" Width=\"100\" Alignment=\"%s\"/>"
        L"<Section Caption=\"数量\" ColumnName=\"count\" Width=\"100\"/>"
        L"</GridHeaderFace><GridStytle><HeaderStytle Height=\"22\"/><Rows Height=\"%d\"/>%s"
        L"</GridStytle></GridSet>",
        alignment, rowHeight, fixedPart);
    return layout;
}

const wchar_t kFlat[] = L"<FixedPart count=\"1\" Flat=\"1\"/>";
const wchar_t kFlatColoured[] = L"<FixedPart count=\"1\" Flat=\"1\" GridColor=\"RGB(0,0,128)\"/>";
const wchar_t kRaised[] = L"<FixedPart count=\"1\" Flat=\"0\"/>";

void fillRows(NDataModelDataSet& set) {
    set.AddField(L"id", DM_FIELD_INTEGER);
    set.AddField(L"name", DM_FIELD_WSTRING);
    set.AddField(L"count", DM_FIELD_INTEGER);
    for (int i = 1; i <= 3; ++i) {
        // The new row's number comes from InsertRow, and the fields are set by that number rather
        // than by the loop counter.
        const int row = set.InsertRow(0);
        set.SetAsInteger(L"id", row, i);
        set.SetAsString(L"name", row, L"钢筋");
        set.SetAsInteger(L"count", row, i);
    }
}

// The grid's client area as it is on the screen, once it has painted.
class Shot {
public:
    // RDW_UPDATENOW makes the grid paint before the call returns; without it the pixels read next
    // could be those of an earlier state.
    explicit Shot(HWND grid) : m_grid(grid) { RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }
    // Coordinates count from the top left of the client area, so the header's 22 pixels come
    // first. For a point outside the clipping region GetPixel returns CLR_INVALID, which equals
    // none of the expected colours.
    COLORREF At(int x, int y) const {
        HDC dc = GetDC(m_grid);
        const COLORREF color = GetPixel(dc, x, y);
        ReleaseDC(m_grid, dc);
        return color;
    }
    // The top of the highest pixel in a rectangle that is not the colour, or -1.
    int TopOther(CRect rect, COLORREF color) const {
        HDC dc = GetDC(m_grid);
        int top = -1;
        // Both loops also stop on the found flag, so the first differing pixel ends the scan. As
        // rows are scanned from the top, that pixel lies in the highest such row.
        for (int y = rect.top; y < rect.bottom && top < 0; ++y)
            for (int x = rect.left; x < rect.right && top < 0; ++x)
                if (GetPixel(dc, x, y) != color) top = y;
        ReleaseDC(m_grid, dc);
        return top;
    }

private:
    // A borrowed handle. No image is kept either: each read goes to the screen again, so the
    // window must still exist and be unchanged.
    HWND m_grid;
};

// A point in client coordinates with the colour expected there.
struct Pixel {
    int x;
    int y;
    COLORREF color;
};

// Hosts a grid of the given type and compares the listed pixels. The cursor is placed after the
// caller's setup, so that row 0 takes the colours of the current row and row 1 shows plain cells.
template <class Grid>
void expectPixels(const CString& layout, NDataModelDataSet& set, const std::function<void(Grid&)>& setUp,
                  std::initializer_list<Pixel> pixels) {
    kwtest::GridHost<Grid> dialog(set, layout);
    // Captures by reference, which holds because the dialog is run and finished before this
    // function returns.
    dialog.m_setUp = [&](Grid& g) {
        setUp(g);
        g.SetCursor(CGridCell(1, 0), TRUE, TRUE);  // the focus and the current row on row 0
    };
    kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        const Shot shot(d.Control(IDC_GRID));
        for (const Pixel& p : pixels) EXPECT_EQ(shot.At(p.x, p.y), p.color) << "at " << p.x << "," << p.y;
    });
}

TEST(GridPaintingTest, GridLinesFollowTheirOptions) {
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Taken from a fresh grid object, as the system colours above are taken from Windows, so that
    // the expected values follow the machine and the grid's default.
    const COLORREF fixedBack = CVirtualGridCtrl().m_clrFixedBack;
    struct Case {
        const char* name;
        const wchar_t* fixedPart;
        // A cell's lines lie on its last pixels: column 1 ends at x = 139 and row 1 at y = 61. A
        // flat fixed part without a colour of its own has an edge two pixels wide, the line at x =
        // 38 and white at 39. With a GridColor there is a single line at 39, and 38 keeps the
        // background.
        UINT lines;
        // The list only refers to its pixels, which last as long as the array of cases; a copy of
        // the list must not outlive that array.
        std::initializer_list<Pixel> pixels;
    };
    // 22 + 20 + 10 = 52, half way down row 1 and so clear of its horizontal lines.
    const int y = kHeader + kRow + kRow / 2;  // inside row 1
    // 82 + 30 = 112, in the empty area under the rows. A line found here shows that an option
    // carries it on past the data.
    const int below = kLastBottom + 30;
    // One case to a line: its name, fixed part and options, then the pixels.
    // clang-format off
    const Case cases[] = {
        {"lines of every cell", kFlat, kLinesVert | kLinesHorz,
         {{kCellRight - 1, y, kLine}, {90, kHeader + 2 * kRow - 1, kLine}, {kCellRight - 1, below, kWhite},
          // the flat fixed part: a sunken line at its edge and below each row
          {kFixedRight - 2, y, kLine}, {kFixedRight - 1, y, kWhite}, {20, kHeader + 2 * kRow - 2, kLine},
          {20, kHeader + 2 * kRow - 1, kWhite}, {20, y, fixedBack}}},
        {"no lines", kFlat, 0, {{kCellRight - 1, y, kWhite}, {90, kHeader + 2 * kRow - 1, kWhite}}},
        {"vertical only", kFlat, kLinesVert, {{kCellRight - 1, y, kLine}, {90, kHeader + 2 * kRow - 1, kWhite}}},
        {"vertical to the end", kFlat, kLinesVert | kLinesHorz | kLinesVertToEnd,
         {{kCellRight - 1, below, kLine}, {90, kLastBottom + kRow - 1, kWhite}, {kFixedRight - 2, below, kLine}}},
        {"the whole height", kFlat, kLinesVert | kLinesHorz | kLinesFullHeight,
         {{kCellRight - 1, below, kLine}, {90, kLastBottom + kRow - 1, kLine}, {20, kLastBottom + kRow - 2, kLine}}},
        {"a grid colour", kFlatColoured, kLinesVert | kLinesHorz,
         {{kFixedRight - 1, y, RGB(0, 0, 128)}, {kFixedRight - 2, y, fixedBack}}},
        {"raised cells", kRaised, kLinesVert | kLinesHorz,
         {{kFixedRight - 1, y, shadow}, {0, y, highlight}, {20, kLastBottom, highlight}}},
        {"raised, vertical to the end", kRaised, kLinesVert | kLinesHorz | kLinesVertToEnd,
         {{kFixedRight - 1, below, shadow}, {20, kLastBottom, kWhite}}},
        {"raised, horizontal only", kRaised, kLinesHorz,
         {{20, kHeader + 2 * kRow - 1, shadow}, {kFixedRight - 1, y, fixedBack}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dataset and dialog for each case, so that no option or painted pixel of one case
        // reaches the next.
        NDataModelDataSet set;
        fillRows(set);
        const UINT lines = c.lines;
        expectPixels<CGridCtrlForDataSet>(
            layoutWith(c.fixedPart), set, [lines](CGridCtrlForDataSet& g) { g.m_gridLines = lines; }, c.pixels);
    }
}

TEST(GridPaintingTest, DottedLinesSetEveryOtherPixel) {
    for (const wchar_t* fixedPart : {kFlat, kFlatColoured}) {
        NDataModelDataSet set;
        fillRows(set);
        kwtest::GridHost<CGridCtrlForDataSet> dialog(set, layoutWith(fixedPart));
        dialog.m_setUp = [](CGridCtrlForDataSet& g) { g.m_gridLines = kLinesVert | kLinesHorz | kLinesDotted; };
        kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
            const Shot shot(d.Control(IDC_GRID));
            const int y = kHeader + kRow + 4;
            // This compares addresses, not texts, and works because the loop runs over the two
            // arrays themselves. The plain layout is checked at the cell line x = 139, the
            // coloured one at the fixed part's edge x = 39.
            const int x = fixedPart == kFlat ? kCellRight - 1 : kFixedRight - 1;
            const COLORREF line = fixedPart == kFlat ? kLine : RGB(0, 0, 128);
            // Exactly one of two neighbouring pixels has the line's colour. Whether the dots begin
            // on an even or an odd pixel is left open; the next line checks that the pattern
            // repeats after two.
            EXPECT_NE(shot.At(x, y) == line, shot.At(x, y + 1) == line);
            EXPECT_EQ(shot.At(x, y), shot.At(x, y + 2));
        });
    }
}

TEST(GridPaintingTest, ThePlainTextOptionAndTheRightIndentPlaceTheText) {
    struct Case {
        const char* name;
        BOOL formatted;
        bool nearTheTop;
    };
    const Case cases[] = {{"formatted: centred", TRUE, false}, {"plain: at the top indent", FALSE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NDataModelDataSet set;
        fillRows(set);
        // Twice the usual height, so that centred text begins clearly lower than text at the top
        // indent.
        const int rowHeight = 40;
        kwtest::GridHost<CGridCtrlForDataSet> dialog(set, layoutWith(kFlat, rowHeight, L"right"));
        dialog.m_setUp = [&](CGridCtrlForDataSet& g) {
            g.m_formattedText = c.formatted;
            g.m_rightIndent = 30;
            // With the lines off, whatever is not white in the cell must be text.
            g.m_gridLines = 0;
        };
        kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
            const Shot shot(d.Control(IDC_GRID));
            const int top = kHeader + rowHeight;  // row 1, not the current row
            const CRect cell(kFixedRight, top, kCellRight, top + rowHeight);
            const int ink = shot.TopOther(CRect(cell.left, cell.top, cell.right - 30, cell.bottom), kWhite);
            // Without this check a cell with no text would give -1, which the next comparison
            // would count as near the top.
            ASSERT_GE(ink, 0);
            // Row 1 begins at 22 + 40 = 62, so text that starts above 72 counts as placed at the
            // top.
            EXPECT_EQ(ink < top + 10, c.nearTheTop) << ink - top;
            // Nothing in the right indent.
            EXPECT_EQ(shot.TopOther(CRect(cell.right - 29, cell.top, cell.right, cell.bottom), kWhite), -1);
        });
    }
}

TEST(GridPaintingTest, TheParameterGridsFixedPartFollowsItsRowsOwnHeights) {
    using Fields = CSysComParamsSetTable::CFieldInfo;
    CSysComParamsSetTable set;
    set.InitFieldStr();
    // The long value wraps in its 60 pixel column and makes row 0 taller; the short one leaves row
    // 1 at the default height. Only such a mixture shows whether the fixed part uses the heights
    // of the rows themselves.
    for (const wchar_t* value : {L"按图纸说明另行计算并在施工方案中注明", L"短"}) {
        const int row = set.InsertRow(0);
        set.SetAsString(Fields::parmname, row, L"cs");
        set.SetAsString(Fields::InputMode, row, L"1");
        set.SetAsString(Fields::parmvalue, row, value);
        set.SetAsString(Fields::Hide, row, L"0");
    }
    const wchar_t layout[] =
        L"<GridSet><GridHeaderFace><Section ColumnName=\"parmname\" Width=\"40\"/>"
        L"<Section ColumnName=\"parmvalue\" Width=\"60\" WordWrap=\"true\"/></GridHeaderFace>"
        L"<GridStytle><HeaderStytle Height=\"22\"/><Rows Height=\"20\"/><FixedPart count=\"1\" Flat=\"1\"/>"
        L"</GridStytle></GridSet>";
    kwtest::GridHost<CGridCtrl_ParmsValue> dialog(set, layout);
    int tall = 0;
    kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        // The grid belongs to the dialog's thread, so it is asked there and only the number is
        // brought over.
        tall = d.OnDialogThread([&] { return dialog.m_grid.GetRowHeight(0); });
        const Shot shot(d.Control(IDC_GRID));
        // In the flat style the line is the last pixel but one of a row, hence the - 2 here and in
        // the two checks below.
        EXPECT_EQ(shot.At(20, kHeader + tall - 2), kLine);  // below the tall row
        EXPECT_NE(shot.At(20, kHeader + kRow - 2), kLine);  // where a row of the default height would end
        EXPECT_EQ(shot.At(20, kHeader + tall + kRow - 2), kLine);
    });
    EXPECT_GT(tall, kRow);
}

// Repaints its fixed part alone on a click, and sees what is to be repainted.
class CMarkerGrid : public CGridCtrlForDataSet {
public:
    CRect toRepaint;
    CRect fixed;
    // The base class may invalidate parts of the window on a click. Validating everything first
    // leaves only what InvalidateFixed adds, and the update rectangle has to be read at once
    // because the next paint empties it.
    void CellClick(CGridCell cell, UINT flags, int x, int y) override {
        CGridCtrlForDataSet::CellClick(cell, flags, x, y);
        ::ValidateRect(m_hWnd, nullptr);
        InvalidateFixed();
        ::GetUpdateRect(m_hWnd, &toRepaint, FALSE);
        fixed = GetFixedRect();
    }
};

TEST(GridPaintingTest, InvalidatingTheFixedPartRepaintsItAlone) {
    NDataModelDataSet set;
    fillRows(set);
    kwtest::GridHost<CMarkerGrid> dialog(set, layoutWith(kFlat));
    kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        // The click falls at (90, 47), on a cell outside the fixed part, so the repainted area
        // cannot come from the place of the click.
        PostMessageW(d.Control(IDC_GRID), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(90, kHeader + kRow + 5));
        PostMessageW(d.Control(IDC_GRID), WM_LBUTTONUP, 0, MAKELPARAM(90, kHeader + kRow + 5));
        d.Key(VK_SHIFT);
    });
    EXPECT_TRUE(dialog.m_grid.toRepaint == dialog.m_grid.fixed);
    // Two empty rectangles would be equal too; these edges prove that the area is a real one,
    // starting below the header and ending at the fixed column.
    EXPECT_EQ(dialog.m_grid.toRepaint.top, kHeader);
    EXPECT_EQ(dialog.m_grid.toRepaint.right, kFixedRight);
}

// Drags a column's right edge in the header by some pixels.
void dragHeaderEdge(kwtest::DialogWindow& d, int x, int by) {
    HWND grid = d.Control(IDC_GRID);
    // y = 10 lies within the header, which is 22 pixels high.
    PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 10));
    // Half the way first, then all of it. The width must follow the distance from the start: a
    // drag by 30 passes 15 and still adds 30, not 45.
    PostMessageW(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + by / 2, 10));
    PostMessageW(grid, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + by, 10));
    PostMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(x + by, 10));
    d.Key(VK_SHIFT);  // returns once the drag was handled
}

TEST(GridColumnSizingTest, TheUserDragsAColumnsEdgeInTheHeaderButNotAFixedSizeOne) {
    NDataModelDataSet set;
    fillRows(set);
    kwtest::GridHost<CGridCtrlForDataSet> dialog(set, layoutWith(kFlat));
    // Column 0 is locked before the drags begin, so the third drag below meets an edge that must
    // not move.
    dialog.m_setUp = [](CGridCtrlForDataSet& g) { g.GetColumns()[0].SetFixedSize(TRUE); };
    std::vector<int> widths;
    kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        // Each drag starts where the one before left the edge. Column 1 goes from 100 to 130 and
        // its edge from 140 to 170, then 50 back to a width of 80 and an edge at 120. Column 2
        // therefore ends at 220, is grabbed at 221 and grows from 100 to 110.
        dragHeaderEdge(d, kCellRight, 30);                 // column 1 grows
        dragHeaderEdge(d, kCellRight + 30, -50);           // and shrinks
        dragHeaderEdge(d, kFixedRight, 30);                // the fixed-size column keeps its width
        dragHeaderEdge(d, kCellRight - 20 + 100 + 1, 10);  // column 2, grabbed a pixel right of its edge
        PostMessageW(d.Control(IDC_GRID), WM_MOUSEMOVE, 0, MAKELPARAM(300, 10));  // no button: no drag
        d.Key(VK_SHIFT);
        d.OnDialogThread([&] {
            for (int i = 0; i < 3; ++i) widths.push_back(dialog.m_grid.GetColumns()[i].GetWidth());
        });
    });
    EXPECT_EQ(widths, (std::vector<int>{40, 80, 110}));
    EXPECT_TRUE(dialog.m_notices.empty());  // the header is no cell: nothing was picked
}

}  // namespace
