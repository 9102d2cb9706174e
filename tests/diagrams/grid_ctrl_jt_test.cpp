// The shape grid over QTGJ rows of the sample project: row heights from the
// shape tables, the texts of drawn shapes, painting, the wheel, and the
// shape-parameter editor opened by a double click on a drawing.
#include "support/grid_host_dialog.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "tools/fixtures/sample_rows.h"

#include <diagrams/grid_ctrl_jt.h>
#include <diagrams/steel_diagram_manager.h>
#include <resources/resource.h>

#include <dataservice/qtgj.h>
#include <vectorview/drawables.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Drives the shape grid over QTGJ rows, first as a bare object for row heights and shape texts,
// then inside a host dialog for painting, scrolling and editing. The tests build a dataset with
// rows(), hand it to the grid through SetDataSet, and keep it alive for as long as the grid uses
// it. In the window tests a script posts input and reads grid state through OnDialogThread, while
// the test body checks the outcome after the dialog has ended. This layout gives the columns
// widths that the mouse and pixel positions below depend on.
const wchar_t kLayout[] =
    L"<GridSet><GridHeaderFace>"
    L"<Section Caption=\"序号\" ColumnName=\"index\" Width=\"30\"/>"
    L"<Section Caption=\"钢筋名称\" ColumnName=\"steelname\" Width=\"60\"/>"
    L"<Section Caption=\"图号\" ColumnName=\"th\" Width=\"40\"/>"
    L"<Section Caption=\"箍筋\" ColumnName=\"gj\" Width=\"60\"/>"
    L"<Section Caption=\"简图\" ColumnName=\"jt\" Width=\"150\"/>"
    L"<Section Caption=\"数量\" ColumnName=\"xl\" Width=\"40\"/>"
    L"</GridHeaderFace></GridSet>";
// The four columns before the drawing end at 190 and half of its width of 150 is 75, which gives
// 265. A changed width in kLayout has to be changed here and in the painting test too.
constexpr int kDrawingX = 30 + 60 + 40 + 60 + 75;  // the middle of the drawing column

using fixtures::ShapeParmsText;

// QTGJ rows, one per drawing id, the first with saved parameters.
std::unique_ptr<NDataModelDataSet> rows(std::initializer_list<const wchar_t*> ids) {
    // The caller owns the set. At least one id is needed, because row 1 gets the saved parameters
    // and formula after the loop.
    std::unique_ptr<NDataModelDataSet> set(CKW_QTGJ::GetDataSet());
    for (const wchar_t* id : ids) {
        // InsertRow returns the number of the new row, counted from 1, while the grid counts its
        // rows from 0: dataset row 1 is grid row 0.
        const int row = set->InsertRow(0);
        set->SetAsString(CKW_QTGJ::th, row, id);
        set->SetAsString(CKW_QTGJ::jt, row, id);
    }
    set->SetAsString(CKW_QTGJ::JTParms, 1, ShapeParmsText({{L"H", L"500"}, {L"B", L"300"}}));
    set->SetAsString(CKW_QTGJ::JTFormula, 1, L"2*(H+B)");
    return set;
}

// Collects the text parameters of a drawing by name and skips other drawables through the cast.
// Two texts of the same name would leave one entry, with the text of the later one.
std::map<CString, CString> textsOf(CGraphicDocument& document) {
    std::map<CString, CString> texts;
    const CDrawableArray& drawables = document.GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i)
        if (auto* text = dynamic_cast<CTextParm*>(drawables[i])) texts[text->GetParmName()] = text->GetText();
    return texts;
}

struct ShapeGrid : ::testing::Test {
    kwtest::SampleData data{L"ProjectA"};
    // The manager is shared beyond a single grid, so it is released after each test. This body
    // runs before the sample data member is destroyed.
    ~ShapeGrid() override { CSteeldiagramManager::Release(); }
};

TEST_F(ShapeGrid, RowsTakeTheHeightsOfTheirShapes) {
    auto set = rows({L"4201", L"Z1", L"", L"9999", L"2101", L"Z2", L"0", L"z10", L"Z3"});
    CGridCtrl_JT grid;
    // Counted from zero in kLayout, column 2 is th and column 4 is jt.
    grid.SetDataSet(2, 4, set.get());
    const int standard = grid.GetRows().GetHeight();
    // Only 4201 and Z1 get a height of their own here. An empty id, an unknown one and the
    // lower-case "z10" fall back to the standard height.
    const int expected[] = {80, 120, standard, standard, standard, standard, standard, standard, standard};
    for (int row = 0; row < 9; ++row) EXPECT_EQ(grid.GetRowHeight(row), expected[row]) << row;
    // An index past the last row gives the standard height as well, and the range below includes
    // both ends: 80 + 120 = 200.
    EXPECT_EQ(grid.GetRowHeight(9), standard);
    EXPECT_EQ(grid.GetRowsHeight(0, 1), 200);
    EXPECT_EQ(grid.GetCsSteeldiagramRowHeight(L"Z10"), 80);  // the id is compared as stored
}

TEST_F(ShapeGrid, TextsShowTheRowsValuesOrTheirNames) {
    CGridCtrl_JT grid;
    // The set mixes the cases: H, L1 and L9 have values, B has an empty one, and L2 is left out.
    CParms parms;
    parms.Add(CParm(L"H", L"500", L"", 0));
    parms.Add(CParm(L"B", L"", L"", 0));
    parms.Add(CParm(L"L1", L"300", L"", 0));
    parms.Add(CParm(L"L9", L"7", L"", 0));
    CGraphicDocument* stirrup = grid.GetDocument(4201);
    ASSERT_NE(stirrup, nullptr);
    grid.SetDiagramText(stirrup, parms);
    // B has no value, so its name is shown. L1 and L9 have no text in this shape and add nothing.
    EXPECT_EQ(textsOf(*stirrup), (std::map<CString, CString>{{L"H", L"500"}, {L"B", L"B"}}));

    // L9 is no formula parameter of Z1: it shows its value all the same.
    CGraphicDocument* z1 = grid.GetCsDocument(L"Z1");
    ASSERT_NE(z1, nullptr);
    grid.SetCsDiagramText(L"Z1", z1, parms);
    EXPECT_EQ(textsOf(*z1), (std::map<CString, CString>{{L"L1", L"300"}, {L"L2", L"L2"}, {L"L9", L"7"}}));
    // Z10 has no formula parameters: its texts stay as drawn.
    CGraphicDocument* z10 = grid.GetCsDocument(L"Z10");
    ASSERT_NE(z10, nullptr);
    // The texts are copied before the call, as SetCsDiagramText works on the document itself.
    const auto drawn = textsOf(*z10);
    grid.SetCsDiagramText(L"Z10", z10, parms);
    EXPECT_EQ(textsOf(*z10), drawn);
    EXPECT_EQ(grid.GetDocument(9999), nullptr);
    EXPECT_EQ(grid.GetDocument(0), nullptr);
}

// A click or double click at a client point of the grid, handled before the script goes on.
void mouseAt(kwtest::DialogWindow& d, int x, int y, bool twice) {
    HWND grid = d.Control(IDC_GRID);
    // Posting returns at once, which leaves the script free to answer a dialog or message box that
    // the click opens.
    PostMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    if (twice) {
        // Windows reports a double click as down, up, double click, up. The third message is
        // posted outright, so the result does not hang on the system's double-click time.
        PostMessageW(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
        PostMessageW(grid, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
}

// Adds the header, the rows above and half of the row itself. With 4201 in row 0, the middle of
// row 1 is header + 80 + half of row 1. For row 0 the range ends at -1 and has to count as no
// rows. The grid is read on the thread that runs the dialog.
int rowMiddle(kwtest::DialogWindow& d, kwtest::GridHost<CGridCtrl_JT>& dialog, int row) {
    return d.OnDialogThread([&] {
        return dialog.m_grid.GetHeaderHeight() + dialog.m_grid.GetRowsHeight(0, row - 1) +
               dialog.m_grid.GetRowHeight(row) / 2;
    });
}

TEST_F(ShapeGrid, DrawnRowsPaintTheirShapes) {
    auto set = rows({L"4201", L"Z1"});
    kwtest::GridHost<CGridCtrl_JT> dialog(*set, kLayout);
    dialog.m_setUp = [&](CGridCtrl_JT& grid) { grid.SetDataSet(2, 4, set.get()); };
    // The script fills both counters by reference; they are checked once the dialog has closed.
    int inked = 0, belowLast = 0;
    kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        HWND grid = d.Control(IDC_GRID);
        // RDW_UPDATENOW paints before the call returns, so the pixels read next belong to a
        // finished picture.
        RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(grid);
        const int top = d.OnDialogThread([&] { return dialog.m_grid.GetHeaderHeight(); });
        // The two rows are 80 and 120 high, 200 together. Two pixels are left out at each edge of
        // the area, which keeps the outer cell borders from counting as ink.
        for (int y = top + 2; y < top + 200 - 2; ++y)
            for (int x = 30 + 60 + 40 + 60 + 2; x < 30 + 60 + 40 + 60 + 148; ++x)
                if (GetPixel(dc, x, y) == RGB(0, 0, 0)) ++inked;
        ReleaseDC(grid, dc);
        // Five pixels below the last row there is no row, which GetRowAt reports as -1.
        belowLast = d.OnDialogThread([&] { return dialog.m_grid.GetRowAt(kDrawingX, top + 200 + 5); });
    });
    EXPECT_GT(inked, 100);
    EXPECT_EQ(belowLast, -1);
}

TEST_F(ShapeGrid, OneWheelNotchScrollsOneRow) {
    auto set = rows({L"4201", L"Z1", L"4001", L"4101", L"4200", L"4201"});
    kwtest::GridHost<CGridCtrl_JT> dialog(*set, kLayout);
    dialog.m_setUp = [&](CGridCtrl_JT& grid) { grid.SetDataSet(2, 4, set.get()); };
    kwtest::DriveGridHost(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
        // A negative delta turns the wheel towards the user and scrolls down; one WHEEL_DELTA
        // moves the top row from 0 to 1.
        PostMessageW(d.Control(IDC_GRID), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(50, 50));
        d.Key(VK_SHIFT);
    });
    EXPECT_EQ(dialog.m_topRow, 1);
}

TEST_F(ShapeGrid, ADoubleClickOnADrawingEditsTheRowsShape) {
    // Both rounds make the same changes in the editor, so the button alone decides whether they
    // reach the dataset.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        auto set = rows({L"4201", L""});
        const CString savedParms = set->GetAsString(CKW_QTGJ::JTParms, 1);
        kwtest::GridHost<CGridCtrl_JT> dialog(*set, kLayout);
        dialog.m_setUp = [&](CGridCtrl_JT& grid) { grid.SetDataSet(2, 4, set.get()); };
        kwtest::DialogDriver driver;
        kwtest::DriveGridHost(dialog, driver, [&](kwtest::Screen& screen, kwtest::DialogWindow& d) {
            mouseAt(d, kDrawingX, rowMiddle(d, dialog, 0), true);
            kwtest::DialogWindow editor = screen.WaitDialog(L"参数修改");
            // The row's own formula, not the library's.
            EXPECT_EQ(editor.Text(IDC_STEELPARM_FORMULA), L"2*(H+B)");
            editor.Type(IDC_STEELPARM_GRID, L"350");  // B, the first value
            editor.Key(VK_RETURN);
            editor.Type(IDC_STEELPARM_FORMULA, L"2*(H+B)+50");
            editor.Click(ok ? IDOK : IDCANCEL);
            editor.WaitClosed();

            // A row without a figure number says so and opens nothing.
            mouseAt(d, kDrawingX, rowMiddle(d, dialog, 1), true);
            kwtest::MessageBoxWindow box = screen.WaitMessageBox();
            EXPECT_EQ(box.Text(), L"请先输入图号！");
            box.Answer(IDOK);
        });
        if (ok) {
            // The saved parameters follow the editor's order, B before H, though the row started
            // with H first. The comparison is on the stored text, so the order counts.
            EXPECT_EQ(set->GetAsString(CKW_QTGJ::JTParms, 1), ShapeParmsText({{L"B", L"350"}, {L"H", L"500"}}));
            EXPECT_EQ(set->GetAsString(CKW_QTGJ::JTFormula, 1), L"2*(H+B)+50");
        } else {
            EXPECT_EQ(set->GetAsString(CKW_QTGJ::JTParms, 1), savedParms);
            EXPECT_EQ(set->GetAsString(CKW_QTGJ::JTFormula, 1), L"2*(H+B)");
        }
        // The refused double click on the second row must leave its parameters empty.
        EXPECT_EQ(set->GetAsString(CKW_QTGJ::JTParms, 2), L"");
    }
}

}  // namespace
