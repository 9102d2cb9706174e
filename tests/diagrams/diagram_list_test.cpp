// The thumbnail list: its layout and scrolling arithmetic from a table, and a
// real list of cells over the sample drawings in a host window.
#include "support/error_log.h"
#include "support/sample_data.h"
#include "support/strings.h"
#include "support/view_host.h"

#include <diagrams/diagram_list_layout.h>
#include <diagrams/steel_diagram_manager.h>
#include <diagrams/vector_diagram_list.h>

#include <logicdata/vector_parms_table.h>
#include <mfc/msgmap.h>

#include <gtest/gtest.h>

#include <vector>

using diagrams::ComputeLayout;
using diagrams::DiagramListLayout;

namespace {

bool same(const DiagramListLayout& a, const DiagramListLayout& b) {
    return a.nRows == b.nRows && a.nCols == b.nCols && a.nCells == b.nCells && a.nVisRows == b.nVisRows;
}

TEST(DiagramListLayout, CellsFillTheClientArea) {
    const struct {
        int width, height, cellWidth, cellHeight, count;
        DiagramListLayout expected;
    } cases[] = {
        {450, 250, 150, 100, 7, {3, 3, 9, 2}},  // a partly shown last row gets cells too
        {100, 200, 150, 100, 3, {3, 1, 2, 2}},  // narrower than one cell: one column
        {450, 300, 150, 100, 9, {3, 3, 9, 3}}, {450, 300, 150, 100, 0, {0, 3, 9, 3}},
        {450, 300, 0, 100, 7, {0, 0, 0, 0}},  // no pitch, no layout
        {450, 300, 150, -5, 7, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same(ComputeLayout(c.width, c.height, c.cellWidth, c.cellHeight, c.count), c.expected))
            << c.width << "x" << c.height << " " << c.count;
}

TEST(DiagramListLayout, ScrollingStaysInsideTheRows) {
    const DiagramListLayout layout{3, 3, 9, 2};
    const struct {
        int code, top, track, expected;
    } cases[] = {
        {SB_LINEUP, 0, 0, 0}, {SB_LINEDOWN, 0, 0, 1},   {SB_LINEDOWN, 2, 0, 2},      {SB_PAGEDOWN, 0, 0, 2},
        {SB_PAGEUP, 1, 0, 0}, {SB_THUMBTRACK, 0, 1, 1}, {SB_THUMBPOSITION, 0, 9, 2}, {SB_THUMBTRACK, 2, -3, 0},
        {SB_TOP, 2, 0, 0},    {SB_BOTTOM, 0, 0, 2},     {SB_ENDSCROLL, 1, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(diagrams::ClampTopRow(diagrams::ScrollRequest(c.code, c.top, c.track, layout), layout), c.expected)
            << "code " << c.code << " from " << c.top;
    // Without drawings the top row is 0 whatever is asked.
    EXPECT_EQ(diagrams::ClampTopRow(-1000, DiagramListLayout{0, 3, 9, 2}), 0);
    EXPECT_EQ(diagrams::ClampTopRow(4, DiagramListLayout{0, 3, 9, 2}), 0);

    EXPECT_EQ(diagrams::WantedScroll(layout, 1).max, 2);
    EXPECT_EQ(diagrams::WantedScroll(layout, 1).page, 2);
    EXPECT_EQ(diagrams::WantedScroll(DiagramListLayout{3, 3, 9, 3}, 0).max, 0);
}

// A host that records what its list reports.
class ListHost : public kwtest::HostWindow {
public:
    std::vector<std::pair<UINT, LPARAM>> reports;

protected:
    DECLARE_MESSAGE_MAP()
    LRESULT OnClick(WPARAM, LPARAM lParam) {
        reports.push_back({CVectorDiagram::kClickMessage, lParam});
        return 0;
    }
    LRESULT OnDoubleClick(WPARAM, LPARAM lParam) {
        reports.push_back({CVectorDiagram::kDoubleClickMessage, lParam});
        return 0;
    }
};

BEGIN_MESSAGE_MAP(ListHost, kwtest::HostWindow)
    ON_MESSAGE(CVectorDiagram::kClickMessage, &ListHost::OnClick)
    ON_MESSAGE(CVectorDiagram::kDoubleClickMessage, &ListHost::OnDoubleClick)
END_MESSAGE_MAP()

// A list whose client area is 3 cells wide and 2.5 cells high, over sample drawings.
struct ListFixture : ::testing::Test {
    kwtest::SampleData data;
    ListHost host;
    CVectorDiagramList list;
    CArray<CMemFile*, CMemFile*> files;

    ListFixture() {
        EXPECT_TRUE(host.Open());
        EXPECT_TRUE(list.Create(CVectorDiagramList::kClassName, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL,
                                CRect(0, 0, 600, 400), &host, 100));
        // Sized so that the client (inside the edge and the scroll bar) is 450 x 250.
        CRect window, client;
        list.GetWindowRect(&window);
        list.GetClientRect(&client);
        list.MoveWindow(0, 0, 450 + window.Width() - client.Width(), 250 + window.Height() - client.Height());
    }
    ~ListFixture() override { CSteeldiagramManager::Release(); }

    void show(std::vector<int> ids) {
        files.RemoveAll();
        for (int id : ids) files.Add(CSteeldiagramManager::Instance()->GetDiagramFile(id));
        list.SetVectorFiles(files, FALSE);
        list.RedrawVector();
    }
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (int i = 0; i < list.GetCellCount(); ++i) out.push_back(list.GetCell(i)->IsWindowVisible() != FALSE);
        return out;
    }
    int scrollMax() {
        SCROLLINFO info{sizeof info, SIF_ALL};
        list.GetScrollInfo(SB_VERT, &info);
        return info.nMax;
    }
};

TEST_F(ListFixture, SevenDrawingsShowInNineCellsAndScrollToTheLastRow) {
    list.SetDiaCount(7);
    list.InitDia();
    show({1001, 2101, 4001, 4101, 4200, 4201, 4209});
    ASSERT_EQ(list.GetCellCount(), 9);
    EXPECT_EQ(list.GetDrawInfo().nRows, 3);
    EXPECT_EQ(list.GetDrawInfo().nVisRows, 2);
    EXPECT_EQ(scrollMax(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true, true, true, true, false, false}));
    EXPECT_GT(list.GetCell(0)->GetDocument()->GetDrawableObjs().GetSize(), 0);

    list.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(list.GetTopRow(), 2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    list.SendMessage(WM_VSCROLL, SB_PAGEUP);
    EXPECT_EQ(list.GetTopRow(), 0);
}

TEST_F(ListFixture, AClickSelectsTheDrawingOfTheCellAndTellsTheParent) {
    list.InitDia();
    show({1001, 2101, 4001, 4101, 4200, 4201, 4209, 4210, 4221, 1001, 2101});
    list.SetTopRow(2);
    ASSERT_EQ(list.GetTopRow(), 2);
    kwtest::click(*list.GetCell(1), CPoint(5, 5));
    EXPECT_EQ(list.GetSelItem(), 7);
    EXPECT_EQ(list.GetCell(1)->GetSelect(), 1);
    ASSERT_EQ(host.reports.size(), 1u);
    EXPECT_EQ(host.reports[0], std::make_pair(CVectorDiagram::kClickMessage, LPARAM(7)));
    // A thumbnail click starts no in-place edit.
    EXPECT_EQ(list.GetCell(1)->GetEditParm(), nullptr);

    list.GetCell(0)->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(list.GetSelItem(), 6);
    EXPECT_EQ(host.reports.back(), std::make_pair(CVectorDiagram::kDoubleClickMessage, LPARAM(6)));
    EXPECT_EQ(list.GetCell(1)->GetSelect(), 0);

    // A report from a window that is not a cell only clears the selection.
    list.SendMessage(CVectorDiagram::kClickMessage, 0, reinterpret_cast<LPARAM>(&host));
    EXPECT_EQ(host.reports.size(), 2u);
    EXPECT_EQ(list.GetCell(0)->GetSelect(), 0);
}

TEST_F(ListFixture, TheSelectionDatasetTakesTheChosenDrawingsParameters) {
    CProject_VectorParmsTable parms;
    parms.InitFieldStr();
    list.SetSelVectorDataSet(&parms);
    list.InitDia();
    show({1001, 4201});
    kwtest::click(*list.GetCell(1), CPoint(5, 5));
    EXPECT_EQ(parms.GetRowCount(), 2);  // H and B of the stirrup
    EXPECT_EQ(parms.GetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, 1), CString(L"H"));
    // Scrolled out of view the selection is not shown: nothing is taken.
    list.SetSelectItem(40);
    EXPECT_EQ(list.GetCurSelItemVectorParm2DataSet(), 0);
}

TEST_F(ListFixture, WithoutDrawingsTheTopRowStaysZero) {
    list.InitDia();
    show({});
    list.SetSelectItem(5);
    list.ReSetVectorPos();
    EXPECT_EQ(list.GetTopRow(), 0);
    EXPECT_EQ(shown(), std::vector<bool>(9, false));
    // Scrolling an empty list leaves it at the top.
    list.SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(list.GetTopRow(), 0);
}

TEST_F(ListFixture, TheSelectedCellIsFramedRedTheOthersBlue) {
    list.InitDia();
    show({4201, 4001});
    kwtest::click(*list.GetCell(0), CPoint(5, 5));
    for (int i = 0; i < 2; ++i) {
        CVectorDiagram* cell = list.GetCell(i);
        RedrawWindow(cell->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = ::GetDC(cell->GetSafeHwnd());
        EXPECT_EQ(GetPixel(dc, 0, 40), i == 0 ? CVectorDiagram::kSelectedColor : CVectorDiagram::kFrameColor) << i;
        ::ReleaseDC(cell->GetSafeHwnd(), dc);
    }
}

TEST_F(ListFixture, EveryCellsFrameFollowsTheSelectedDrawingAcrossEmptyDrawings) {
    CMemFile empty;
    list.InitDia();
    files.RemoveAll();
    for (int id : {4201, 4001, 1001}) files.Add(CSteeldiagramManager::Instance()->GetDiagramFile(id));
    files.Add(&empty);  // drawing 3, the first of the second row
    for (int id : {4101, 4200, 4209}) files.Add(CSteeldiagramManager::Instance()->GetDiagramFile(id));
    list.SetVectorFiles(files, FALSE);
    list.RedrawVector();
    const auto selected = [this] {
        std::vector<int> flags;
        for (int i = 0; i < list.GetCellCount(); ++i) flags.push_back(list.GetCell(i)->GetSelect());
        return flags;
    };
    kwtest::click(*list.GetCell(0), CPoint(5, 5));
    // Scrolled one row down the selected drawing is off screen; the empty
    // drawing now in the first cell is not framed as selected.
    list.SetTopRow(1);
    EXPECT_EQ(selected(), std::vector<int>(9, 0));
    // An empty drawing that is the selected one is framed like a clicked cell.
    list.SetSelectItem(3);
    list.RedrawVector();
    EXPECT_EQ(selected(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// A cell whose labels fail to draw.
class FailingCell : public CVectorDiagram {
public:
    void DrawSpecInfo(CDC*, const CGraphicDocument&, const CVectorViewCoordTran&) override { throw 1; }
};

TEST_F(ListFixture, AFailingCellIsLoggedOnceAndPaintedEmpty) {
    FailingCell cell;
    ASSERT_TRUE(cell.Create(0, CRect(0, 0, 146, 96), &host, 200));
    cell.GetDocument()->OpenDocument(CSteeldiagramManager::Instance()->GetDiagramFile(4201));
    cell.ZoomAll();
    const std::string logged = kwtest::LoggedBy([&] {
        for (int i = 0; i < 3; ++i) RedrawWindow(cell.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    });
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
    EXPECT_NE(logged.find("CVectorView::OnPaint()"), std::string::npos);
    HDC dc = ::GetDC(cell.GetSafeHwnd());
    EXPECT_EQ(GetPixel(dc, 70, 48), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 0, 40), CVectorDiagram::kFrameColor);
    ::ReleaseDC(cell.GetSafeHwnd(), dc);
}

}  // namespace
