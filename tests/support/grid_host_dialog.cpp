#include "support/grid_host_dialog.h"

#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <string>

namespace kwtest {

namespace {

// The template names the grid's class, as a host's templates do: it is
// registered with the program's instance before any test runs.
class GridClassEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(CVirtualGridCtrl::RegisterWindowClass(GetModuleHandleW(nullptr))); }
};
testing::Environment* const gridClass = testing::AddGlobalTestEnvironment(new GridClassEnvironment);

}  // namespace

std::ostream& operator<<(std::ostream& out, const GridNotice& n) {
    return out << n.code << " (" << n.column << "," << n.row << ") "
               << testing::PrintToString(std::wstring(n.text.GetString()));
}

GridHostDialog::GridHostDialog(NDataModelDataSet& set, const CString& layout)
    : CDialog(IDD_GRID_HOST), m_set(set), m_layout(layout) {}

std::vector<GridNotice> GridHostDialog::NoticesOf(int code) const {
    std::vector<GridNotice> out;
    for (const GridNotice& n : m_notices)
        if (n.code == code) out.push_back(n);
    return out;
}

void GridHostDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GRID, HostedGrid()); }

BOOL GridHostDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CGridCtrlForDataSet& grid = HostedGrid();
    EXPECT_TRUE(grid.LoadGridSet(m_layout)) << grid.GetLayoutError().GetString();
    grid.SetDataSet(&m_set);
    PrepareGrid();
    return TRUE;
}

BOOL GridHostDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* block = reinterpret_cast<GridNotify*>(lParam);
    if (block->hdr.idFrom != IDC_GRID) return CDialog::OnNotify(wParam, lParam, result);
    m_notices.push_back({int(block->hdr.code), block->column, block->row, block->text});
    *result = Answer(*block, wParam, lParam);
    return TRUE;
}

void GridHostDialog::OnOK() {
    CGridCtrlForDataSet& grid = HostedGrid();
    SCROLLINFO info{sizeof(info), SIF_POS};
    grid.GetScrollInfo(SB_VERT, &info);
    m_scrollPos = info.nPos;
    m_topRow = grid.GetTopRow();
    m_focused = grid.GetCellFocused();
    CDialog::OnOK();
}

void DriveGridHost(GridHostDialog& dialog, DialogDriver& driver, const GridHostScript& script) {
    INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                [&](Screen& screen) {
                                    DialogWindow d = screen.WaitDialog(L"表格测试");
                                    script(screen, d);
                                    d.Click(IDOK);
                                    d.WaitClosed();
                                });
    EXPECT_EQ(result, IDOK);
}

void DriveGridHost(GridHostDialog& dialog, const GridHostScript& script) {
    DialogDriver driver;
    DriveGridHost(dialog, driver, script);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

}  // namespace kwtest
