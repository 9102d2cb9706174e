// A real modal dialog that hosts one tree grid, for tests that drive it the
// way a user does: the template IDD_TREE_GRID_HOST ("树表测试") holds the
// tree grid IDC_TREE (a "TreeGridCtrl" window, whose class the support
// registers for the program before any test), an edit IDC_TREE_OTHER to
// move the focus to, OK and Cancel.
//
//   kwtest::TreeGridHost<CTreeGridCtrlForDataSet> dialog(set, layoutXml);
//   kwtest::DriveTreeGridHost(dialog, driver, [&](kwtest::Screen&, kwtest::DialogWindow& d) {
//       d.ClickAt(IDC_TREE, dialog.CellCentre(d, 1, 1));
//       d.Type(IDC_TREE, L"12");
//       d.Key(VK_RETURN);
//   });
//   EXPECT_EQ(dialog.m_notices, ...);
#pragma once

#include "support/tree_grid_host_ids.h"

#include "driver/dialog_driver.h"

#include <treegrid/tree_grid.h>

#include <functional>
#include <ostream>
#include <vector>

namespace kwtest {

// One notification the tree grid sent its parent.
struct TreeGridNotice {
    int code;
    int row;
    int column;
    bool operator==(const TreeGridNotice&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TreeGridNotice& notice);

class TreeGridHostDialog : public CDialog {
public:
    TreeGridHostDialog(NDataModelDataSet& set, const CString& layout);

    std::vector<TreeGridNotice> m_notices;
    std::vector<TreeGridNotice> NoticesOf(int code) const;
    // The centre of a cell, in the grid's client area, as the grid shows it
    // at the time: worked out on the dialog's thread, for the script.
    POINT CellCentre(const DialogWindow& window, int row, int column);

protected:
    virtual CTreeGridCtrlForDataSet& HostedGrid() = 0;
    virtual void PrepareGrid() {}

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    NDataModelDataSet& m_set;
    CString m_layout;
};

template <class Grid>
class TreeGridHost : public TreeGridHostDialog {
public:
    TreeGridHost(NDataModelDataSet& set, const CString& layout) : TreeGridHostDialog(set, layout) {}

    Grid m_grid;
    std::function<void(Grid&)> m_setUp = [](Grid&) {};

protected:
    CTreeGridCtrlForDataSet& HostedGrid() override { return m_grid; }
    void PrepareGrid() override { m_setUp(m_grid); }
};

using TreeGridHostScript = std::function<void(Screen&, DialogWindow&)>;

// Runs the dialog while the script drives it; OK then closes it.
void DriveTreeGridHost(TreeGridHostDialog& dialog, DialogDriver& driver, const TreeGridHostScript& script);

}  // namespace kwtest
