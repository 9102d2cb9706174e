/*
 * Registers the grid's window class for the test program and runs a modal dialog around a grid
 * bound to a dataset. As the dialog opens, the grid is attached to its control, then layout,
 * dataset and the test's own set-up follow in that order. The grid's notifications pile up in
 * m_notices, which a test can compare after the script has ended.
 */
#include "support/tree_grid_host.h"

#include <mfc/afx.h>

#include <gtest/gtest.h>

namespace kwtest {

namespace {

class TreeGridClassEnvironment : public testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(CTreeGridCtrl::RegisterWindowClass(GetModuleHandleW(nullptr))); }
};
// GoogleTest takes ownership of the environment, so nothing deletes it here.
testing::Environment* const treeGridClass = testing::AddGlobalTestEnvironment(new TreeGridClassEnvironment);

}  // namespace

std::ostream& operator<<(std::ostream& out, const TreeGridNotice& n) {
    return out << n.code << " (" << n.row << "," << n.column << ")";
}

TreeGridHostDialog::TreeGridHostDialog(NDataModelDataSet& set, const CString& layout)
    : CDialog(IDD_TREE_GRID_HOST), m_set(set), m_layout(layout) {}

std::vector<TreeGridNotice> TreeGridHostDialog::NoticesOf(int code) const {
    std::vector<TreeGridNotice> out;
    for (const TreeGridNotice& n : m_notices)
        if (n.code == code) out.push_back(n);
    return out;
}

// Halves in whole pixels: a rect from 80 to 240 across and 20 to 40 down gives (160,30).
POINT TreeGridHostDialog::CellCentre(const DialogWindow& window, int row, int column) {
    const CRect rect = window.OnDialogThread([&] { return HostedGrid().GetCellRect(row, column); });
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void TreeGridHostDialog::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TREE, HostedGrid()); }

BOOL TreeGridHostDialog::OnInitDialog() {
    // The base call runs DoDataExchange, which ties the grid to its window. PrepareGrid comes
    // last, so that it finds the columns and rows in place.
    CDialog::OnInitDialog();
    CTreeGridCtrlForDataSet& grid = HostedGrid();
    if (!m_layout.IsEmpty()) EXPECT_TRUE(grid.LoadGridXML(m_layout));
    grid.SetDataSet(&m_set);
    PrepareGrid();
    return TRUE;
}

BOOL TreeGridHostDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
    // Only the header is read until the id matches, since other controls send blocks of other
    // types.
    if (info->hdr.idFrom != IDC_TREE) return CDialog::OnNotify(wParam, lParam, result);
    m_notices.push_back({int(info->hdr.code), info->item.row, info->item.col});
    *result = 0;
    return TRUE;
}

void DriveTreeGridHost(TreeGridHostDialog& dialog, DialogDriver& driver, const TreeGridHostScript& script) {
    INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                [&](Screen& screen) {
                                    DialogWindow d = screen.WaitDialog(L"树表测试");
                                    script(screen, d);
                                    d.Click(IDOK);
                                    d.WaitClosed();
                                });
    EXPECT_EQ(result, IDOK);
}

}  // namespace kwtest
